// Whether any bytes are a whole picture: the structure of BMP, PNG and JPEG
// files, and for small inputs the decoding too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "PictureCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string problem;
    draw::PictureCheck::IsWholeData(data, size, problem, size < 4096);
    return 0;
}
