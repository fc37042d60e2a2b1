// The DOOR/OXY page builders: the door table, the cabin vertical speed, the
// ground flag and the oxygen state, for both type families.
#include <cstddef>
#include <cstring>

#include "BlockField.h"
#include "DisplayOxygen.h"
#include "DisplaySystemData.h"
#include "DmcSd.h"
#include "DoorsArea.h"
#include "NarrowBodyFields.h"
#include "OxygenOut.h"
#include "PneumaticSystemOut.h"
#include "SdDoorsFields.h"
#include "SdInputs.h"
#include "SdPageData.h"

using namespace sdpage;
namespace dr = sdpage::doors;

namespace {
// The oxygen panel's fourth key (its crew supply), wide and narrow body.
constexpr std::size_t kWideOxygenFlag = small_panel_areas::kOxygenOutput + offsetof(FourKeyPanelOutputs, button[3]),
                      kNarrowOxygenFlag = small_panel_areas::kOxygenNarrowOutput + offsetof(FourKeyPanelOutputs, button[3]);
constexpr std::size_t kNarrowDoorFlag = narrow_body_fields::kDoorFlag;
// The wide page takes the rate itself, a double, while the narrow page takes the prepared display
// pair at kRateDisplay. Both are 8 bytes long but are not interchangeable.
constexpr std::size_t kCabinRate = PneumaticArea::kOffset + offsetof(PneumaticArea, cabinVerticalSpeed);
constexpr std::size_t kRateDisplay =
    PneumaticArea::kOffset + offsetof(PneumaticArea, display) + offsetof(CabPressDisplay, verticalSpeed);
}  // namespace

// The oxygen pressure and its state by the oxygen model's levels; boxed on
// the ground below the lowest level.
void DmcSd::SetOxygenState(std::size_t at, std::size_t boxedAt, std::size_t flagByte) {
    const auto* block = static_cast<const unsigned char*>(block_);
    const OxygenArea o = GetField<OxygenArea>(block, OxygenArea::kOffset);
    const double p = o.pressure;
    // The tests run from the highest level down and rely on green, amber and critical descending.
    // With levels of 1500, 1000 and 400, for example, 1500 gives 1, 1200 gives 8, 1000 gives 5 and
    // 400 gives 3.
    std::int32_t state = p >= o.green ? 1 : (p > o.amber ? 8 : (p > o.critical ? 5 : 3));
    // The panel flag replaces only states 1 and 8. At or below the amber level the low-pressure
    // states 5 and 3 stay, so the flag cannot hide them.
    if (p > o.amber && block[flagByte]) state = 4;
    Set<OxygenData>(*sd_, at, OxygenData{ToFloat(p), state});
    // Without input data the aircraft counts as not on the ground, so no box is drawn.
    const bool ground = data_ && data_->ground;
    // The box depends on its own level and not on the state chosen above; the byte is written on
    // each call, which also clears an earlier box.
    Bytes(*sd_)[boxedAt] = ground && p < o.underline ? 1 : 0;
}

void DmcSd::BuildDoorsPage() {
    BeginPage(kDoors);
    unsigned char* out = Bytes(*sd_);
    const auto* block = static_cast<const unsigned char*>(block_);
    std::memcpy(out + dr::kVerticalSpeed, block + kCabinRate, 8);
    SetOxygenState(dr::kOxygen, dr::kBoxed, kWideOxygenFlag);
    for (int i = 0; i < dr::kDoors; ++i) {
        const std::size_t door = DoorsArea::kOffset + sizeof(DoorRecord) * i;
        out[dr::kOpen + i] = block[door + offsetof(DoorRecord, open)];
        // The page's slide byte is filled from the record's locked member, copied as it stands.
        out[dr::kSlide + i] = block[door + offsetof(DoorRecord, locked)];
    }
    out[dr::kOnGround] = data_ && data_->ground ? 1 : 0;
}

void DmcSd::BuildNarrowDoorsPage() {
    namespace n = dr::narrow;
    BeginPage(kNarrowDoors);
    unsigned char* out = Bytes(*sd_);
    const auto* block = static_cast<const unsigned char*>(block_);
    std::memcpy(out + n::kVerticalSpeed, block + kRateDisplay, 8);
    SetOxygenState(n::kOxygen, n::kBoxed, kNarrowOxygenFlag);
    std::memcpy(out + n::kFit, block + sdinputs::kAircraftFit, 4);
    // The source interleaves two bytes per door, the page keeps two separate rows. Door 3, for
    // example, is read from bytes 6 and 7 and goes to place 3 of each row.
    for (int i = 0; i < dr::kDoors; ++i) {
        out[n::kFirst + i] = block[sdinputs::kNarrowDoors + 2 * i];
        out[n::kSecond + i] = block[sdinputs::kNarrowDoors + 2 * i + 1];
    }
    out[n::kOnGround] = data_ && data_->ground ? 1 : 0;
    out[n::kDoorFlag] = block[kNarrowDoorFlag];
}
