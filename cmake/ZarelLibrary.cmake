# zarel_add_library(<target> ALIAS <Zarel::Name> HEADERS_AS <zarel/...> [LINK <targets>...])
#
# One library of the project from every .h and .cpp file of the current folder. Its headers are
# included as <HEADERS_AS/Name.h>, in the build tree through a link to the folder, once installed
# from include/HEADERS_AS. Only what is listed under LINK (and what those libraries link) is on its
# include path: a header of a library further up cannot be included, so a dependency that runs the
# wrong way fails to build.
function(zarel_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "ALIAS;HEADERS_AS" "LINK")
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${target} ${sources})
    add_library(${ARG_ALIAS} ALIAS ${target})

    set(include_root ${PROJECT_BINARY_DIR}/include/${target})
    get_filename_component(link_parent ${include_root}/${ARG_HEADERS_AS} DIRECTORY)
    file(MAKE_DIRECTORY ${link_parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${ARG_HEADERS_AS} SYMBOLIC)
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${include_root}>
        $<INSTALL_INTERFACE:include>)
    target_link_libraries(${target} PUBLIC ${ARG_LINK})
endfunction()
