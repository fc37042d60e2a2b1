// The start-up banner's step over status areas that the main program (or
// anything else) wrote: each chunk of the input is one step's status area
// (texts without terminators, verdict bytes of any value, any percentage),
// stepped in turn by one banner, and the stream it shows broken into the
// lines of a frame. Links bannerly and joymux.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "GenericBlockMap.h"
#include "StartBannerStep.h"
#include "StartupStatusArea.h"
#include "WrappedLines.h"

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
    // The frame's lines keep every character but the blanks and line feeds
    // they are broken at, and only a line of one character is wider than it.
    const std::string& shown = step.GetStatusArea();
    const int width = 6 * (1 + (size > 0 ? data[size - 1] % 80 : 0));
    const WrappedLines::Measure pitch = [](const std::string& s) { return 6 * static_cast<int>(s.size()); };
    std::string kept;
    for (const std::string& line : WrappedLines::Wrap(shown, width, pitch)) {
        if (pitch(line) > width && line.size() > 4) __builtin_trap();
        kept += line;
    }
    auto visible = [](const std::string& s) {
        std::string v;
        for (char c : s)
            if (c != ' ' && c != '\n') v += c;
        return v;
    };
    if (visible(kept) != visible(shown)) __builtin_trap();
    return 0;
}
