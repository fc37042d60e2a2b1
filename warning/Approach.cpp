// The approach group (flight phases 7 and 8), its four lists three times per
// cycle, and the roll-out group of phase 9.
#include "BlockField.h"
#include "AirDataArea.h"
#include "CEcamWarningEngine.h"
#include "CheckLineStyle.h"
#include "EcamAlert.h"
#include "EcamInputs.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"
#include "FlightControlFields.h"
#include "GpwsPanelOutputs.h"
#include "KTP0001_02_ArincBus.h"
#include "LandingGearPanelArea.h"

using namespace check_line_style;

namespace {
using E = EcamCheck;
constexpr E kGear[] = {E::CheckEngThrustLocked, E::CheckGearNotDown};
constexpr E kSpoilers[] = {E::CheckGndSplrArmed};
constexpr E kGearDown[] = {E::CheckLdgGearDn};
// A pattern of four slots repeated three times, the second of them empty, so each of the four
// checks comes up three times in the twelve steps.
constexpr std::span<const E> kSteps[12] = {kGear, {}, kSpoilers, kGearDown, kGear, {},
                                           kSpoilers, kGearDown, kGear, {}, kSpoilers, kGearDown};
constexpr E kAll[] = {E::CheckGearNotDown, E::CheckEngThrustLocked};
}  // namespace

void CEcamWarningEngine::RunApproachGroup() { RunSpreadGroup(kSteps, &CEcamWarningEngine::RunApproachGroupAll); }

void CEcamWarningEngine::RunApproachGroupAll() { RunList(kAll); }

// The reservoir overheat checks once per running engine.
void CEcamWarningEngine::RunRolloutGroup() {
    // With both engines stopped neither check runs; with both running, the pair runs twice in one
    // call.
    for (bool running : {data_->Engine1Running, data_->Engine2Running}) {
        if (!running) continue;
        RunCheck(EcamCheck::CheckHydGRsvrOvht);
        RunCheck(EcamCheck::CheckHydYRsvrOvht);
    }
}

// The landing memo: below 2000 ft after five minutes in phases 6 to 8, until
// the speed falls below 80 kt.
namespace {
constexpr std::size_t kGearLeverUp = LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp);
constexpr std::size_t kSeatBeltsSignOn = ecam_inputs::kSeatBeltsSignOn;
constexpr std::size_t kGroundSpoilersArmed = flight_control_fields::kGroundSpoilersArmed;
constexpr std::size_t kGpwsFlapModeOff = GpwsPanelOutputs::kOffset + offsetof(GpwsPanelOutputs, latched[3]);
constexpr std::size_t kCalibratedAirspeed = AirDataArea::kCalibratedAirspeed;  // f64, m/s
constexpr int kRadioAltitudeSignal = 116;           // f64, m, on bus 1
constexpr double kMemoHeight = 609.6000000024384;   // 2000 ft
constexpr double kMemoMinSpeed = 41.155650670837105;  // 80 kt
// Compared with greater-than on either side: left 17 and right 15 count as flaps 3, while 16.0 on
// both sides does not yet.
constexpr double kFlap3 = 16.0;
constexpr double kFlapFull = 24.0;
constexpr const char* kPlaceholder = "Modifed";
}  // namespace

// The texts in the spec are only fillers: the title and all four lines are written anew on each
// run, between BeginCheck and EndCheck. An item still to be done is shown with dots before the
// action, a completed one without.
void CEcamWarningEngine::CheckLdgGearDn() {
    static constexpr CheckSpec kSpec = {kPlaceholder, EcamLineRecord::kUnderline, kGreen, ecam::kTakeoffConfig,
                                        ecam::kPageNone,
                                        {{kPlaceholder, kIndent, kGreen},
                                         {kPlaceholder, kIndent, kGreen},
                                         {kPlaceholder, kIndent, kGreen},
                                         {kPlaceholder, kIndent, kGreen}}};
    CEcamWarningRecord& memo = landingMemoRecord_;
    BeginCheck(memo, kSpec);
    memo.SetTitle(Flag(kGearLeverUp) ? "LDG GEAR...DN" : "LDG GEAR DN");
    memo.SetActionLine(0, Flag(kSeatBeltsSignOn) ? "      SIGNS ON" : "      SIGNS ...ON");
    memo.SetActionLine(1, "      CABIN READY");
    memo.SetActionLine(2, Flag(kGroundSpoilersArmed) ? "      SPLRS ARMED" : "      SPLRS ...ARM");
    const double left = data_->FlapLeftPosition;
    const double right = data_->FlapRightPosition;
    if (!Flag(kGpwsFlapModeOff))
        memo.SetActionLine(3, left > kFlap3 || right > kFlap3 ? "      FLAPS 3" : "      FLAPS ...3");
    else
        memo.SetActionLine(3, left > kFlapFull || right > kFlapFull ? "      FLAPS FULL" : "      FLAPS ...FULL");
    input_.Active = IsLandingMemoActive();
    // All four lines are shown throughout; progress is told by their wording and not by hiding
    // them.
    for (int i = 0; i < 4; ++i) input_.LineVisible[i] = true;
    EndCheck(memo);
}

// NaN heights and speeds fail.
bool CEcamWarningEngine::IsLandingMemoActive() {
    double height = 0.0;
    // With no bus, or when the signal cannot be read, there is no height to judge by and the memo
    // stays off.
    if (!bus1_ || !bus1_->ReadSignal(kRadioAltitudeSignal, height, 1)) return false;
    // Written as a negated comparison because any comparison with NaN is false: a NaN speed makes
    // this test true and leaves the memo off, which a plain less-than would let through. 40 m/s
    // fails, 42 m/s passes.
    if (!(GetField<double>(shm_, kCalibratedAirspeed) >= kMemoMinSpeed)) return false;
    if (!flightPhaseTimeOver_) return false;
    // A NaN height compares false here, so it too gives no memo.
    return height < kMemoHeight;
}
