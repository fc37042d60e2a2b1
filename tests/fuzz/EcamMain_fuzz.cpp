// The flight-warning computers over a generic block that other programs
// wrote: the input is a list of patches {offset (4 bytes), length (1 byte),
// bytes} laid into a zeroed block with both FWC powered and audio on (the
// first byte also picks key presses), then the model runs 12 s of frames.
// The E/WD lines must stay terminated texts and the aural code in 0..30.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "BlockField.h"
#include "EcamMain.h"
#include "EwdLineArea.h"
#include "FuzzSupport.h"
#include "GenericBlockMap.h"
#include "GlareShieldPanelArea.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<unsigned char> block(GenericBlock::kSize);
    std::memset(block.data(), 0, block.size());
    block[55472] = block[55392] = 1;
    block[52671] = 1;
    const std::uint8_t keys = size > 0 ? data[0] : 0;
    fuzz::LayPatches(block.data(), block.size(), data, size, 1);
    auto ecam = std::make_unique<EcamMain>(block.data(), 8);
    for (int frame = 0; frame < 12 * 60; ++frame) {
        if (frame > 400) {
            block[97784 + 8] = (keys & 1) && frame % 30 < 2;   // CLR
            block[97784 + 10] = (keys & 2) && frame % 45 < 2;  // STS
            block[glareshield::KeyOffset(0, glareshield::kMasterWarn)] = (keys & 4) && frame % 70 < 2;
        }
        ecam->Iterate(1.0 / 60.0);
    }
    for (std::size_t area : {EwdLineArea::kWarningOffset, EwdLineArea::kMemoOffset}) {
        const auto* a = reinterpret_cast<const EwdLineArea*>(block.data() + area);
        for (const EcamLineRecord& line : a->lines)
            if (strnlen(line.text, sizeof line.text) == sizeof line.text) std::abort();
    }
    const std::int32_t code = GetField<std::int32_t>(block.data(), 52296);
    if (code < 0 || code > 30) std::abort();
    return 0;
}
