// The speed part of the FCU logic: managed or selected speed, the SPD/MACH
// window value, the CAS of a Mach target, its validity and the proposal to
// change the current-speed display between knots and Mach.
#include <cmath>

#include "AfcsFields.h"
#include "AirDataArea.h"
#include "AtmosphereStructures.h"
#include "BlockField.h"
#include "FcuPanelOutputs.h"
#include "FiniteField.h"
#include "FmsOutputArea.h"
#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_AfcsFgpInterface.h"
#include "PhaseOfFlightOut.h"

using namespace afcs_fields;
namespace rec = fcu_record;

namespace {
constexpr double kKnot = 0.5144456333854638;
constexpr double kMsToKnots = 1.94384;
constexpr std::size_t kFmsSpeed = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, targetCas);  // u16 m/s
constexpr std::size_t kFmsMach = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, targetMach);  // u16 Mach x 1000
constexpr std::size_t kV2 = FmsOutputArea::kOffset + offsetof(FmsOutputArea, v2);  // f64 m/s
constexpr std::size_t kPhase = phase_of_flight::kFmgsPhase;
constexpr std::size_t kApproachSpeed = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, speedTarget);  // f32
constexpr std::size_t kAirDataAltitude = AirDataArea::kPressureAltitude;
constexpr std::size_t kCurrentSpeedUnit = afcs_fields::kSpeedUnit;
constexpr int kPhaseClimb = 3, kPhaseCruise = 4, kPhaseDescent = 5, kPhaseApproach = 6;
// The FMS gives speeds in m/s and Mach numbers x 1000; beyond these it is no target.
constexpr unsigned kFmsSpeedMax = 250;  // m/s
constexpr unsigned kFmsMachMax = 990;
constexpr double k27000Ft = 8229.600000032919;
constexpr double k30500Ft = 9296.400000037185;
constexpr double kBand = 152.4;  // 500 ft
// The flight management's preselected climb and cruise speeds with their states.
constexpr std::size_t kClimbPreselectedSpeed = fms_target_layout::At(offsetof(FmsTargetBlock, climbPreselectedSpeed));
constexpr std::size_t kClimbPreselectedState = fms_target_layout::At(offsetof(FmsTargetBlock, climbPreselectedState));
constexpr std::size_t kCruisePreselectedSpeed = fms_target_layout::At(offsetof(FmsTargetBlock, cruisePreselectedSpeed));
constexpr std::size_t kCruisePreselectedState = fms_target_layout::At(offsetof(FmsTargetBlock, cruisePreselectedState));
}  // namespace

void KTP0001_02_AfcsFgpInterface::UpdateSpeed() {
    void* block = interfaceBlock_;
    unsigned fmsSpeed = GetField<std::uint16_t>(block, kFmsSpeed);
    unsigned fmsMach = GetField<std::uint16_t>(block, kFmsMach);
    // An out-of-range FMS figure becomes 0. A zero Mach falls to the CAS branch below, and a zero
    // CAS then fails SpeedTargetValid.
    if (fmsSpeed > kFmsSpeedMax) fmsSpeed = 0;
    if (fmsMach > kFmsMachMax) fmsMach = 0;
    const int knob = GetField<std::uint16_t>(block, panel_ + offsetof(FcuPanelOutputs, selectedSpeed));
    const std::uint8_t spdKnob = GetField<std::uint8_t>(block, panel_ + offsetof(FcuPanelOutputs, spdKnobAction));
    if (spdKnob == 1) managedSpeed_ = 1;
    else if (spdKnob == 2) managedSpeed_ = 0;
    const double v2 = GetFiniteField<double>(block, kV2);
    // Only the step on which V2 enters this range on the ground switches to managed speed, so a
    // standing V2 doesn't undo a later knob action 2.
    v2Entered_.SetBool(v2 > 40.0 && v2 < 400.0);
    if (onGround_ && v2Entered_.Rose()) managedSpeed_ = 1;
    const int phase = GetField<std::int32_t>(block, kPhase);
    bool pending = false;
    int preselected = 0;
    if (phase == kPhaseClimb) {
        pending = GetField<std::int32_t>(block, kClimbPreselectedState) == 0;
        preselected = GetField<std::uint16_t>(block, kClimbPreselectedSpeed);
    } else if (phase == kPhaseCruise) {
        pending = GetField<std::int32_t>(block, kCruisePreselectedState) == 0;
        preselected = GetField<std::uint16_t>(block, kCruisePreselectedSpeed);
    }
    preselection_.SetBool(pending);
    // Set to -50 on a rise, the counter reaches 1 on the 51st step after it, and the published
    // preselection goes back to 0. The clearing stands before the rise test so that a value
    // written in the same step survives.
    if (++preselectionCounter_ > 0) {
        preselectionCounter_ = 1;
        Put<std::uint32_t>(rec::kPreselection, 0);
    }
    // A rising preselection comes after the knob and V2 tests and so overrides both, forcing
    // selected speed.
    if (preselection_.Rose()) {
        managedSpeed_ = 0;
        SelectedTarget(preselected);
        Put<std::uint32_t>(rec::kPreselection, static_cast<std::uint32_t>(preselected));
        preselectionCounter_ = -50;
    }
    if (managedSpeed_) {
        record_[rec::kManagedSpeed] = 1;
        // A Mach figure up to 390 counts as no Mach target: 128 m/s then gives about 248.8 kt. A
        // figure of 780 gives Mach 0.78 and its CAS.
        if (fmsMach <= 390) {
            machTarget_ = 0.0;
            speedTarget_ = fmsSpeed * kMsToKnots;
            machFlag_ = 0;
        } else {
            machTarget_ = fmsMach / 1000.0;
            speedTarget_ = CasOfMach(machTarget_);
            machFlag_ = 1;
        }
    } else {
        record_[rec::kManagedSpeed] = 0;
        // On the step of the rise the knob is passed over, or it would overwrite the preselected
        // target just set.
        if (!preselection_.Rose()) SelectedTarget(knob);
    }
}

// One integer carries both units: below 10 is no target, 10 to 400 is knots with a floor of 100,
// and above 400 is Mach x 1000 capped at 999. So 60 gives 100 kt and 780 gives Mach 0.78.
void KTP0001_02_AfcsFgpInterface::SelectedTarget(int v) {
    if (v < 10) {
        speedTarget_ = 0.0;
        machTarget_ = 0.0;
        machFlag_ = 0;
    } else if (v <= 400) {
        speedTarget_ = v < 100 ? 100.0 : v;
        machTarget_ = 0.0;
        machFlag_ = 0;
    } else {
        machTarget_ = (v > 999 ? 999 : v) / 1000.0;
        machFlag_ = 1;
        speedTarget_ = CasOfMach(machTarget_);
    }
}

// Goes from Mach to true airspeed to CAS at altitude_. The CAS of a fixed Mach number changes with
// altitude, so the result must be worked out again as the aircraft climbs or descends.
double KTP0001_02_AfcsFgpInterface::CasOfMach(double mach) {
    const double tas = atmosphere_.MachToTas(mach, altitude_);
    AirDataRecord air{};
    atmosphere_.GetAirData(altitude_, tas, air);
    return FiniteOr(air.calibratedAirspeed * kMsToKnots);
}

// A selected target always passes. A managed one needs an approach speed of at least 1 in the
// approach phase, then a Mach number from 0.4 to mmo_ or a CAS from 1 m/s to vmo_, whose default
// is 330 kt.
bool KTP0001_02_AfcsFgpInterface::SpeedTargetValid() const {
    if (!managedSpeed_) return true;
    const int phase = GetField<std::int32_t>(interfaceBlock_, kPhase);
    if (phase == kPhaseApproach && !(GetFiniteField<float>(interfaceBlock_, kApproachSpeed) >= 1.0f)) return false;
    if (machFlag_) return machTarget_ >= 0.4 && machTarget_ <= mmo_;
    const double target = speedTarget_ * kKnot;
    return target >= 1.0 && target <= vmo_;
}

void KTP0001_02_AfcsFgpInterface::UpdateChangeover() {
    void* block = interfaceBlock_;
    const double h = GetFiniteField<double>(block, kAirDataAltitude);
    const double f = fcuAltitude_;
    // Both directions need more than 100 ft to go to the FCU altitude, which UpdateAltitudeTarget
    // stores, and a descent counts only above 18,000 ft.
    const bool climbing = h + 30.48 < f && !onGround_;
    const bool descending = h - 30.48 > f && !onGround_ && h > 5486.4;
    const int phase = GetField<std::int32_t>(block, kPhase);
    toMach_ = toSpeed_ = 0;
    if (managedSpeed_) {
        toMach_ = climbing && machFlag_;
        toSpeed_ = descending && phase == kPhaseDescent && !machFlag_;
    }
    near27_ = std::fabs(h - k27000Ft) <= kBand;
    near305_ = std::fabs(h - k30500Ft) <= kBand;
    // Together with the 500 ft band, selected speed proposes Mach only from 27,000 to 27,500 ft in
    // the climb, and knots only from 30,000 to 30,500 ft in the descent.
    if (!managedSpeed_ && climbing && h > k27000Ft) {
        toMach_ = near27_;
        toSpeed_ = 0;
    }
    if (!managedSpeed_ && descending && h < k30500Ft) {
        toMach_ = 0;
        toSpeed_ = near305_;
    }
    if ((!climbing && !descending) || onGround_ || GetField<std::uint8_t>(block, GenericBlock::kRepositionInProgress))
        toMach_ = toSpeed_ = 0;
    changeover_.SetBool(toMach_ || toSpeed_);
    // The unit is written once, on the rise, so a unit set elsewhere afterwards stands while the
    // proposal lasts.
    if (changeover_.Rose()) {
        changeoverTimer_ = 1.0;
        SetField<std::uint32_t>(block, kCurrentSpeedUnit, toMach_ ? 1u : 0u);
    }
    // The proposal shows for about a second, or less if its condition ends sooner. Parking the
    // timer at -1 keeps it from running down without limit.
    changeoverTimer_ -= dt_;
    const bool showing = changeoverTimer_ >= 0.0;
    if (!showing) changeoverTimer_ = -1.0;
    record_[rec::kChangeToSpeed] = showing && toSpeed_;
    record_[rec::kChangeToMach] = showing && toMach_;
}
