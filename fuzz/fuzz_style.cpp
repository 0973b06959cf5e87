// libFuzzer target: the stored visual-style reader.
#include "FuzzMain.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::readStyle(data, size);
    return 0;
}
