// Sound loading over random files: the input is taken as a whole WAVE file.
// A clip that loads must have a rate and a length that make sense.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "WaveClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::WaveClip clip;
    std::string error;
    if (clip.Parse(data, size, &error)) {
        if (clip.Rate() < 1000 || clip.Rate() > 192000) std::abort();
        if (clip.Samples().size() > size) std::abort();
        volatile std::int64_t sum = 0;
        for (std::int16_t s : clip.Samples()) sum = sum + s;
    } else if (error.empty() || !clip.Empty()) {
        std::abort();
    }
    return 0;
}
