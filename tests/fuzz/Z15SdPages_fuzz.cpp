// The narrow-body SD pages over whole 504-byte SD records of any bytes at
// fit 13, as a display computer (or a later peer) may leave them in the
// block: the first byte picks the page code from the table of narrow-body
// codes, the next 504 bytes are the record (its page word replaced by the
// code); a byte after them sets the flashers.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "Canvas.h"
#include "DuRecord.h"
#include "GenericBlockMap.h"
#include "Picture.h"
#include "SdPageData.h"
#include "SystemDisplay.h"

namespace {
struct Rig {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture picture{800, 800};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    SystemDisplay unit;
    Rig() {
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        SetField<std::int32_t>(block.data(), 98808, 13);
        DisplayHeadPlacement p;
        p.scale = 1.0;
        p.right = p.bottom = 800;
        p.display = &display;
        p.block = block.data();
        unit.Initialise(p);
    }
};
// The narrow-body page codes this harness paints.
constexpr std::int32_t kCodes[] = {
    sdpage::kNarrowEngine,
    sdpage::kNarrowFuel,
    sdpage::kNarrowCruise,
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Rig rig;
    if (size < 1) return 0;
    const std::int32_t code = kCodes[data[0] % (sizeof kCodes / sizeof kCodes[0])];
    SdDuRecord record;
    std::memset(&record, 0, sizeof record);
    const std::size_t n = size - 1 < sizeof record ? size - 1 : sizeof record;
    std::memcpy(&record, data + 1, n);
    record.header.page = code;
    const std::uint8_t flags = size > 1 + sizeof record ? data[1 + sizeof record] : 0;
    SetField<std::uint8_t>(rig.block.data(), GenericBlock::kHalfSecondFlasher, flags & 1);
    SetField<std::uint8_t>(rig.block.data(), GenericBlock::kOneSecondFlasher, (flags >> 1) & 1);
    DuRecord::WriteRecord(rig.block.data(), DuRecord::kSd, record);
    for (int i = 0; i < 2; ++i) rig.unit.Update(record, &rig.canvas);
    return 0;
}
