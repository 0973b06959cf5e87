// libFuzzer target: the stored form-description parser alone, many times faster than the whole
// reader, so that it gets deep into the syntax.
#include "FuzzMain.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::parseForm(data, size);
    return 0;
}
