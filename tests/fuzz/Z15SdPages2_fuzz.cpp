// The narrow-body BLEED, CAB PRESS, ELEC, COND, HYD, WHEEL and DOOR/OXY pages
// over SD records of any bytes, as a display computer of another build could
// leave them in the shared block: the first byte picks the page, the second
// the ELEC layout byte and the flasher, the next 504 bytes are the whole SD
// record (its page code then set to the page's). Each record is painted
// twice at scale 1, so that the WHEEL page's flash countdown runs too.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "BaseDisplay.h"
#include "Canvas.h"
#include "DuRecord.h"
#include "GenericBlockMap.h"
#include "Picture.h"
#include "SdInputs.h"
#include "SdPageData.h"
#include "SystemDisplay.h"
#include "Z15Elex.h"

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
        const std::int32_t fit = 13;
        std::memcpy(block.data() + sdinputs::kAircraftFit, &fit, sizeof fit);
        DisplayHeadPlacement p;
        p.scale = 1.0;
        p.right = p.bottom = 800;
        p.display = &display;
        p.block = block.data();
        unit.Initialise(p);
    }
};
constexpr std::int32_t kCodes[] = {sdpage::kNarrowBleed, sdpage::kNarrowCabPress, sdpage::kNarrowElec,
                                   sdpage::kNarrowCond,  sdpage::kNarrowHyd,      sdpage::kNarrowWheel,
                                   sdpage::kNarrowDoors};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Rig rig;
    if (size < 2) return 0;
    const std::int32_t code = kCodes[data[0] % (sizeof kCodes / sizeof kCodes[0])];
    rig.block[Z15Elex::kLayoutByte] = data[1] & 3;
    rig.block[GenericBlock::kHalfSecondFlasher] = (data[1] >> 2) & 1;
    SdDuRecord record;
    static_assert(sizeof record == 504);
    std::memset(&record, 0, sizeof record);
    const std::size_t rest = size - 2 < sizeof record ? size - 2 : sizeof record;
    std::memcpy(&record, data + 2, rest);
    record.header.page = code;
    DuRecord::WriteRecord(rig.block.data(), DuRecord::kSd, record);
    for (int i = 0; i < 2; ++i) rig.unit.Update(record, &rig.canvas);
    return 0;
}
