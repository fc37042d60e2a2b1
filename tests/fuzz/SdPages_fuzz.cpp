// The SD pages over page areas of any bytes, as the display system's copy of
// a formatter's record leaves them in the shared block: the first byte picks
// the ELEC AC, ELEC DC, APU, STATUS, ENGINE, FUEL, HYD, WHEEL, F/CTL, BLEED,
// CAB PRESS, COND, DOOR/OXY or CRUISE page (or the narrow-body ELEC or F/CTL page),
// the rest is the record from its page code on; STATUS is painted past its
// PLEASE WAIT paints, so that both payload kinds reach its columns.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "BaseDisplay.h"
#include "Canvas.h"
#include "DuRecord.h"
#include "GenericBlockMap.h"
#include "Picture.h"
#include "SdPageData.h"
#include "SystemDisplay.h"

namespace {
struct Rig {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture picture{380, 380};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    SystemDisplay unit;
    Rig() {
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        DisplayHeadPlacement p;
        p.scale = 370.0 / 800.0;
        p.left = p.top = 4;
        p.right = p.bottom = 374;
        p.display = &display;
        p.block = block.data();
        unit.Initialise(p);
    }
};
constexpr std::int32_t kCodes[] = {sdpage::kElecAc, sdpage::kElecDc, sdpage::kApu, sdpage::kStatus,
                                   sdpage::kNarrowElec,
                                   sdpage::kEngine, sdpage::kFuel,
                                   sdpage::kHyd, sdpage::kWheel, sdpage::kFltCtls, sdpage::kNarrowFltCtls,
                                   sdpage::kBleed, sdpage::kCabPress, sdpage::kCond, sdpage::kDoors, sdpage::kCruise};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Rig rig;
    if (size < 1) return 0;
    const std::int32_t code = kCodes[data[0] % (sizeof kCodes / sizeof kCodes[0])];
    SdDuRecord record;
    std::memset(&record, 0, sizeof record);
    const std::size_t rest = size - 1 < sizeof record - 12 ? size - 1 : sizeof record - 12;
    std::memcpy(reinterpret_cast<unsigned char*>(&record) + 12, data + 1, rest);
    record.header.page = code;
    DuRecord::WriteRecord(rig.block.data(), DuRecord::kSd, record);
    for (int i = 0; i < (code == sdpage::kStatus ? 16 : 2); ++i) rig.unit.Update(record, &rig.canvas);
    return 0;
}
