// The start-up banner's step over status areas that the main program (or
// anything else) wrote: each chunk of the input is one step's status area
// (texts without terminators, verdict bytes of any value, any percentage),
// stepped in turn by one banner. Links bannerly.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "GenericBlockMap.h"
#include "StartBannerStep.h"
#include "StartupStatusArea.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::vector<std::uint8_t> block(GenericBlock::kSize);
    std::fill(block.begin(), block.end(), 0);
    StartBannerStep step;
    if (size > 0 && (data[0] & 1)) step.SetDetached("fuzz");
    constexpr std::size_t kArea = sizeof(StartupStatusArea);
    std::size_t at = 1;
    for (int i = 0; i < 64 && at < size; ++i) {
        const std::size_t n = std::min(kArea, size - at);
        std::memcpy(block.data() + StartupStatusArea::kOffset, data + at, n);
        at += n;
        step.Step(block.data());
        if (step.GetBarPosition() < 0 || step.GetBarPosition() > 100 + 64) __builtin_trap();
    }
    return 0;
}
