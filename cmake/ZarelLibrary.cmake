include(GenerateExportHeader)
include(GNUInstallDirs)

# zarel_add_library(<target> ALIAS <Zarel::Name> HEADERS_AS <zarel/...> EXPORT_MACRO <PREFIX>
#                   PUBLIC_HEADERS <Name.h>... [LINK <targets>...])
#
# One library of the project from every .h and .cpp file of the current folder. Its headers are
# included as <HEADERS_AS/Name.h>: in the build tree through a link to the folder, once installed from
# include/HEADERS_AS. Only what is listed under LINK (and what those libraries link) is on its include
# path: a header of a library further up cannot be included, so a dependency that runs the wrong way
# fails to build.
#
# Only the PUBLIC_HEADERS are installed; every other header of the folder (private classes, the
# platform binding, helpers of the implementation) stays in the build tree, where the project's own
# code still includes it. A public header includes public ones only, which the package test checks by
# compiling each installed header on its own.
#
# The library is static unless BUILD_SHARED_LIBS is on. <HEADERS_AS>/Export.h defines <PREFIX>_EXPORT,
# which marks what a shared library shows to its users; nothing else is visible outside it.
function(zarel_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "ALIAS;HEADERS_AS;EXPORT_MACRO" "LINK;PUBLIC_HEADERS")
    if(NOT ARG_PUBLIC_HEADERS)
        message(FATAL_ERROR "zarel_add_library(${target}): PUBLIC_HEADERS names no header")
    endif()
    list(TRANSFORM ARG_PUBLIC_HEADERS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE public_headers)
    foreach(header IN LISTS public_headers)
        if(NOT EXISTS ${header})
            message(FATAL_ERROR "zarel_add_library(${target}): public header ${header} does not exist")
        endif()
    endforeach()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${target} ${sources})
    add_library(${ARG_ALIAS} ALIAS ${target})
    string(REPLACE "Zarel::" "" export_name ${ARG_ALIAS})
    set_target_properties(${target} PROPERTIES
        EXPORT_NAME ${export_name}
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        # Installed shared libraries find each other beside themselves, wherever the prefix is: a
        # program's own run path does not reach the libraries its libraries need.
        INSTALL_RPATH "$ORIGIN")

    set(include_root ${PROJECT_BINARY_DIR}/include/${target})
    get_filename_component(link_parent ${include_root}/${ARG_HEADERS_AS} DIRECTORY)
    file(MAKE_DIRECTORY ${link_parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${ARG_HEADERS_AS} SYMBOLIC)
    # The export header is generated beside, not into the linked source folder.
    set(generated_root ${PROJECT_BINARY_DIR}/include/${target}-generated)
    generate_export_header(${target} BASE_NAME ${ARG_EXPORT_MACRO}
        EXPORT_FILE_NAME ${generated_root}/${ARG_HEADERS_AS}/Export.h)
    if(NOT BUILD_SHARED_LIBS)
        target_compile_definitions(${target} PUBLIC ${ARG_EXPORT_MACRO}_STATIC_DEFINE)
    endif()
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${include_root}>
        $<BUILD_INTERFACE:${generated_root}>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
    target_link_libraries(${target} PUBLIC ${ARG_LINK})

    install(TARGETS ${target} EXPORT ZarelAnimationPanelTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${public_headers} ${generated_root}/${ARG_HEADERS_AS}/Export.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${ARG_HEADERS_AS})
endfunction()
