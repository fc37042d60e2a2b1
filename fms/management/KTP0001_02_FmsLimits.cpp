// The thrust-limit mode with its N1 or EPR limit for the engines and the
// autothrust, and the trim-tank transfer demands of the CG control.
#include <algorithm>
#include <cmath>

#include "AutoThrustFields.h"
#include "BlockField.h"
#include "AirDataArea.h"
#include "CPhaseOfFlight.h"
#include "Cf6Engine.h"
#include "EnginePanelFields.h"
#include "FiniteField.h"
#include "FlightControlSurfaceArea.h"
#include "FmsOutputArea.h"
#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_Fms.h"
#include "LimitFunctions.h"
#include "OptionFields.h"
#include "PhaseOfFlightOut.h"
#include "Pw4000Engine.h"
#include "TextFunctions.h"
#include "Trent700Engine.h"
#include "UndercarriageOut.h"

namespace {
constexpr std::size_t kEngineOption = OptionFieldArea::kOffset + offsetof(OptionFieldArea, engine);
constexpr std::size_t kStaticTemperatureC = AirDataArea::kStaticTemperatureC;  // air-data record, degrees C
// The autothrust's limit detents, the manual start panel's N1 mode buttons and
// the landing gear's leg position codes.
constexpr std::size_t kLeverDetent[2] = {autothrust_fields::LimitDetent(0), autothrust_fields::LimitDetent(1)};
constexpr std::size_t kN1Mode[2] = {engine_panel_fields::kN1Mode, engine_panel_fields::kN1Mode + 1};
// Byte offset of one leg's position code in the block: the start of the leg array plus the leg
// number times the record size.
constexpr std::size_t LegPositionCode(int leg) {
    return GearExtensionArea::kOffset + offsetof(GearExtensionArea, leg) +
           sizeof(GearExtensionArea::LegRecord) * static_cast<std::size_t>(leg) +
           offsetof(GearExtensionArea::LegRecord, positionCode);
}
constexpr std::size_t kGearState[3] = {LegPositionCode(0), LegPositionCode(1), LegPositionCode(2)};
constexpr std::int32_t kTogaDetent = 5;
constexpr double kCgTarget = 35.0;                 // % MAC
constexpr double kClimbLatchAltitude = 6858.0;     // 22,500 ft
constexpr double kHighAltitude = 7620.0;           // 25,000 ft
constexpr double kDescentTransferAltitude = 7467.6;  // 24,500 ft

// One limit in both forms. OutputN1Limit publishes one of the two, depending on the engine option
// and the N1 mode buttons.
struct Limits {
    double n1, epr;
};
constexpr Limits kTakeOffMaximum{103.2, 1.691};
constexpr Limits kClimb{98.0, 1.665};
constexpr Limits kApproach{102.2, 1.673};

// Turns an engine's temperature range into a line. For example, 100 at 0 degrees and 90 at 50
// degrees give a slope of 10 / 50 = 0.2 per degree. An empty range gives slope 0 instead of a
// division by zero.
KTP0001_02_Fms::FlatRating Rating(const ThrustParameterRecord& r) {
    const double span = r.upperTemperature - r.lowerTemperature;
    const double slope = span != 0.0 ? (r.lowerTemperatureValue - r.upperTemperatureValue) / span : 0.0;
    return {r.lowerTemperatureValue, r.upperTemperatureValue, slope, r.upperTemperature, r.lowerTemperature};
}

template <class Engine>
KTP0001_02_Fms::FlatRating EngineRating() {
    // The engine object lives just long enough to be asked for its range; the record starts
    // zeroed, so a field the engine leaves alone reads 0.
    Engine engine;
    ThrustParameterRecord r{};
    engine.GetThrustParameterRange(r);
    return Rating(r);
}

// Options outside 0 to 2 share the generic line, so -1 and 7 both give index 3 and the index stays
// inside ratings_.
int EngineIndex(std::int32_t option) { return option >= 0 && option <= 2 ? option : 3; }
}  // namespace

// The order must match EngineIndex, which uses the engine option directly as the index.
void KTP0001_02_Fms::SetFlatRatingRecords() {
    ratings_[0] = EngineRating<Trent700Engine>();
    ratings_[1] = EngineRating<Cf6Engine>();
    ratings_[2] = EngineRating<Pw4000Engine>();
    ratings_[3] = Rating({101.0, 85.0, 0.0, 70.0, -40.0});
}

const KTP0001_02_Fms::FlatRating& KTP0001_02_Fms::GetFlatRating(int engineOption) const {
    return ratings_[EngineIndex(engineOption)];
}

// A temperature that is not finite takes the lower end x2, which keeps NaN out of the thrust
// limit.
double KTP0001_02_Fms::FlatRate(int engineOption, double x) const {
    const FlatRating& r = GetFlatRating(engineOption);
    // Held to the line: above x1 the limit is B, below x2 it is A.
    const double held = std::isfinite(x) ? Limit(r.x2, x, r.x1) : r.x2;
    return r.a - held * r.slope;
}

// ---- CG control ------------------------------------------------------------------------------------

void KTP0001_02_Fms::ManageCg() {
    const double h = standardAltitude_;
    const double vs = altitudeRate_;
    // Deviation from the target, negative when the CG is forward of it: 34.4 % gives -0.6.
    const double cg = centreOfGravity_ - kCgTarget;
    bool enable = true;
    // Aft transfer needs all three legs at position code 1; one leg with another code is enough to
    // block it.
    for (std::size_t offset : kGearState) enable = enable && GetField<std::uint32_t>(block_, offset) == 1;
    const bool slatsIn = GetFiniteField(block_, flight_control_surfaces::kSlatLeftPosition) < 0.1;
    // Set by climbing through the altitude and kept in level flight, until a forward demand or
    // ClearCgFlags drops it.
    if (h > kClimbLatchAltitude && vs > 0.0) climbLatch_ = true;
    // Hysteresis around the target: 34.4 % starts the aft transfer, 34.7 % keeps it going and
    // 34.95 % ends it. Below 34.5 % the latch is worked out anew in each run, so extending the
    // slats ends it there too.
    if (cg < -0.5) aftTransferLatch_ = enable && slatsIn && climbLatch_;
    else if (cg > -0.1) aftTransferLatch_ = false;
    // Arms both automatic forward transfers, so a flight that stays at or below 7620 m gets
    // neither of them.
    if (h > kHighAltitude) highAltitudeLatch_ = true;
    // Not a latch: at 7400 m the demand holds while the aircraft descends and goes away when it
    // levels off.
    descentTransfer_ = h < kDescentTransferAltitude && vs < 0.0 && highAltitudeLatch_;
    // Starts above 35.01 % and, once on, lasts until the CG is below 34.52 %: 35.2 % sets it, 34.6
    // % keeps it and 34.5 % ends it.
    if (cg > 0.01 || forwardTransferLatch_) forwardTransferLatch_ = !(cg < -0.48) && highAltitudeLatch_;
    else forwardTransferLatch_ = false;
    forwardTransferDemand_ = descentTransfer_ || Target().forwardTransfer || forwardTransferLatch_;
    // After a forward demand the climb condition has to be met again before a new aft transfer can
    // start.
    if (forwardTransferDemand_) climbLatch_ = false;
    FmsOutputArea& out = Output();
    // Forward has priority, so the two transfer flags are not set together.
    out.aftTransfer = !forwardTransferDemand_ && aftTransferLatch_ ? 1 : 0;
    out.forwardTransfer = forwardTransferDemand_ ? 1 : 0;
    out.above22500ft = h > kClimbLatchAltitude ? 1 : 0;
}

// ---- Thrust limit ------------------------------------------------------------------------------------

void KTP0001_02_Fms::ManageN1Limit() {
    // The phase selects the limits, and OutputN1Limit publishes them at the end. The take-off and
    // climb cases set the maximum here and leave the current limit to their helper; the fixed
    // cases set both to the same pair. A phase value not listed gets the take-off maximum with
    // TOGA.
    const std::uint32_t phase = GetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase);
    auto set = [this](Limits current, Limits maximum) {
        currentN1_ = current.n1;
        currentEpr_ = current.epr;
        maximumN1_ = maximum.n1;
        maximumEpr_ = maximum.epr;
    };
    switch (phase) {
        case CPhaseOfFlight::FMS_POF_UNDETERMINED:
        case CPhaseOfFlight::FMS_POF_PREFLIGHT:
        case CPhaseOfFlight::FMS_POF_TAKEOFF:
        case CPhaseOfFlight::FMS_POF_GO_AROUND:
        case CPhaseOfFlight::FMS_POF_DONE:
            maximumN1_ = kTakeOffMaximum.n1;
            maximumEpr_ = kTakeOffMaximum.epr;
            TakeOffLimit(phase);
            break;
        case CPhaseOfFlight::FMS_POF_CLIMB:
            maximumN1_ = kClimb.n1;
            maximumEpr_ = kClimb.epr;
            ClimbLimit();
            break;
        case CPhaseOfFlight::FMS_POF_CRUISE:
        case CPhaseOfFlight::FMS_POF_DESCENT:
            thrustMode_ = kClb;
            set(kClimb, kClimb);
            break;
        case CPhaseOfFlight::FMS_POF_APPROACH:
            thrustMode_ = kClb;
            set(kApproach, kApproach);
            break;
        default:
            thrustMode_ = kToga;
            set(kTakeOffMaximum, kTakeOffMaximum);
            break;
    }
    OutputN1Limit();
}

void KTP0001_02_Fms::TakeOffLimit(std::uint32_t phase) {
    // The lever in the higher detent decides, so one lever at TOGA is enough.
    const std::int32_t lever = std::max(GetField<std::int32_t>(block_, kLeverDetent[0]),
                                        GetField<std::int32_t>(block_, kLeverDetent[1]));
    const std::uint16_t flex = Target().flexTemperature;
    const bool flexEntered = flex >= 3 && flex <= 98;
    const std::int32_t option = GetField<std::int32_t>(block_, kEngineOption);
    if (lever == kTogaDetent) {
        // The one flat-rating value goes into both forms, and OutputN1Limit picks from them later.
        currentN1_ = currentEpr_ = FlatRate(option, GetFiniteField(block_, kStaticTemperatureC, 15.0));
        thrustMode_ = kToga;
        return;
    }
    currentN1_ = currentEpr_ = FlatRate(option, flex);
    // A flex temperature of 45 gives FLX; 0 counts as not entered and gives CLB in preflight and
    // MCT in the other phases handled here.
    thrustMode_ = flexEntered ? kFlx : (phase == CPhaseOfFlight::FMS_POF_PREFLIGHT ? kClb : kMct);
}

void KTP0001_02_Fms::ClimbLimit() {
    const FmsOutputArea& out = Output();
    // These flags were written by OutputN1Limit in an earlier run, so a new derate selection acts
    // one run later. The first flag wins if both are set.
    thrustMode_ = out.derateClimb1 ? kDclb1 : (out.derateClimb2 ? kDclb2 : kClb);
    const double h = GetFiniteField(block_, GenericBlock::kFlightModelOutputArea);
    // Fades the derate out with height: 1 at 0 m, 0.5 at 3810 m and 0 from 7620 m up.
    const double f = Limit(0.0, (kHighAltitude - h) / kHighAltitude, 1.0);
    if (f < 0.001) thrustMode_ = kClb;
    const double derate = thrustMode_ == kDclb1 ? 0.1 : (thrustMode_ == kDclb2 ? 0.15 : 0.0);
    // DCLB1 at 3810 m gives 98.0 - 0.5 * 0.1 * 98.0 = 93.1 for N1.
    currentN1_ = kClimb.n1 - f * derate * kClimb.n1;
    currentEpr_ = kClimb.epr - f * derate * kClimb.epr;
}

void KTP0001_02_Fms::OutputN1Limit() {
    static const char* const kModeText[6] = {"TOGA", "CLB", "MCT", "FLX", "DCLB1", "DCLB2"};
    FmsOutputArea& out = Output();
    const FmsTargetBlock& t = Target();
    // The text table follows the order of ThrustMode; a mode outside it shows TOGA instead of
    // reading past the table.
    CopyText(out.modeText, thrustMode_ >= kClb && thrustMode_ <= kDclb2 ? kModeText[thrustMode_] : kModeText[0],
             sizeof out.modeText);
    out.flexMode = thrustMode_ == kFlx ? 1 : 0;
    out.flexTemperature = t.flexTemperature;
    out.thrustLimitValid = 1;
    out.derateClimb1 = t.climbDerateSet;
    out.derateClimb2 = t.climbDerate;
    const std::int32_t option = GetField<std::int32_t>(block_, kEngineOption);
    const bool n1Mode = GetField<std::uint8_t>(block_, kN1Mode[0]) && GetField<std::uint8_t>(block_, kN1Mode[1]);
    // Engine options 0 and 2 are limited by EPR unless both N1 mode bytes are set; one alone does
    // not switch over. The other options use N1. Both results are held to a fixed range before
    // they are published.
    if ((option == 0 || option == 2) && !n1Mode) {
        out.thrustLimit = Limit(1.2, currentEpr_, 1.9);
        out.maximumThrustLimit = Limit(1.2, maximumEpr_, 1.9);
    } else {
        out.thrustLimit = Limit(70.0, currentN1_, 104.0);
        out.maximumThrustLimit = Limit(70.0, maximumN1_, 104.0);
    }
}

// Drops the valid flag and leaves the limits as they are; the next OutputN1Limit sets the flag
// again.
void KTP0001_02_Fms::InvalidateN1Limit() { Output().thrustLimitValid = 0; }
