/*
 * Turns raw bytes, words and doubles of the generic block into the flags, timers and decoded
 * states the warning logic works on, once per step. Read drives it all: the keys first, then
 * ground, engine and autopilot state, then values derived from these. Timers, latches and key
 * holds live in the shared record, so they carry over from step to step. The flap positions are
 * taken from that record, not from the block, so they must be filled in elsewhere. SetPhaseFlags
 * is not called by Read and needs the flight phase that Read stores.
 */
#include "EcamInputReader.h"

#include <cmath>
#include <cstddef>

#include "BlockField.h"
#include "EcamInputs.h"
#include "EcamInterfaceData.h"
#include "EcamPanelOutputs.h"

namespace in = ecam_inputs;

namespace {
constexpr std::size_t kWideKeys = EcamPanelOutputs::kOffset;
constexpr std::size_t kNarrowKeys = EcamPanelOutputs::kNarrowBodyOffset;
constexpr std::int32_t kToConfigButton = 0;
constexpr std::int32_t kEmerCancButton = 1;
constexpr std::int32_t kToConfigHold = 20;  // steps the T.O CONFIG key stays set
constexpr double kFortyFeet = 12.192;        // m
constexpr double kEngineRunningN = 40.0;
constexpr double kFlapFirst = 16.0, kFlapSecond = 16.0;
constexpr double kNarrowFlapFirst = 17.0, kNarrowFlapSecond = 22.0;
}  // namespace

void EcamInputReader::Initialise(void* block, EcamInterfaceData* data) {
    shm_ = static_cast<unsigned char*>(block);
    data_ = data;
    apOnDelay_.Start(block);
    apOffDelay_.Start(block);
}

// These accessors check neither the pointer nor the offset; the early return in Read keeps them
// off a null block.
bool EcamInputReader::Flag(std::size_t offset) const { return shm_[offset] != 0; }
std::int32_t EcamInputReader::Word(std::size_t offset) const { return GetField<std::int32_t>(shm_, offset); }
double EcamInputReader::Double(std::size_t offset) const { return GetField<double>(shm_, offset); }

void EcamInputReader::Read(double dt, bool apOffPresented) {
    if (!shm_ || !data_) return;
    // A negative, zero or non-finite step counts as 0, so the timers stand still. A single NaN
    // added to AirborneTime would otherwise stay there until the next landing.
    dt_ = std::isfinite(dt) && dt > 0.0 ? dt : 0.0;
    EcamInterfaceData& d = *data_;
    ReadKeys();
    d.RadioHeightAbove40Ft = Double(in::kRadioHeight) > kFortyFeet;
    // The reader just clears this result above 40 ft; it does not set it.
    if (d.RadioHeightAbove40Ft) d.ToConfigNormal = false;
    d.OnGround = Flag(in::kLeftMainOnGround) && Flag(in::kRightMainOnGround);
    // One main gear off the ground is enough to start the count, and both must be down to reset
    // it.
    d.AirborneTime = d.OnGround ? 0.0 : d.AirborneTime + dt_;
    d.Engine1Running = Flag(in::kEngine1Running);
    d.Engine2Running = Flag(in::kEngine2Running);
    d.AnyEngineRunning = d.Engine1Running || d.Engine2Running;
    d.BothEnginesAbove40 = Double(in::kEngine1N) > kEngineRunningN && Double(in::kEngine2N) > kEngineRunningN;
    d.OneEngineRunning = d.Engine1Running != d.Engine2Running;
    d.ApEngaged = Flag(in::kAp1Engaged) || Flag(in::kAp2Engaged);
    // The delays work crosswise: apOnDelay_ is held at its start while an autopilot is engaged, so
    // its elapsed time measures how long none has been, and the other way round.
    if (d.ApEngaged) apOnDelay_.Restart();
    else apOffDelay_.Restart();
    d.ApOffOver1s = apOnDelay_.Elapsed(1);
    d.ApOnOver1s = apOffDelay_.Elapsed(1);
    if (apOffPresented) d.ApOffWarningSeen = true;
    // Comes after the line that sets the latch, so an engaged autopilot wins when both happen in
    // one step.
    if (d.ApEngaged) d.ApOffWarningSeen = false;
    d.EngineTypeNotGe = Word(in::kEngineType) == 0 || Word(in::kEngineType) == 2;
    d.HydBlock59168 = Flag(in::kHydBlock59168) && !narrowBody_;
    d.AirborneOver15s = d.AirborneTime > 15.0;
    d.AirborneOver30s = d.AirborneTime > 30.0;
    d.CockpitByte88593 = Flag(in::kReverseSelect1);
    d.CockpitByte88633 = Flag(in::kReverseSelect2);
    d.EngineByte47880 = Flag(in::kEngineByte47880);
    d.EngineByte47928 = Flag(in::kEngineByte47928);
    // Both flags test the same selector word, so at most one is set; any position other than 7 or
    // 1 clears both.
    const std::int32_t attHdg = Word(narrowBody_ ? in::kNarrowAttHdgSwitching : in::kAttHdgSwitching);
    d.AttHdgCaptOn3 = attHdg == 7;
    d.AttHdgFoOn3 = attHdg == 1;
    d.EcamFlightPhase = Word(in::kEcamFlightPhase);
    d.DisplayedSdPage = DisplayedPage(Word(in::kDisplayedSdPage));

    // Needs ApEngaged of this step, set above.
    ReadAutopilot();
    const std::int32_t detent1 = Word(in::kThrottleDetent);
    const std::int32_t detent2 = Word(lever_fields::DetentOf(1));
    // Detent 7 (60..80) does not count as take-off thrust, while 4 (near 80) does. One lever in
    // such a detent is enough.
    auto takeoffDetent = [](std::int32_t w) { return w == 4 || w == 5 || w == 8; };
    d.TakeoffThrustSet = takeoffDetent(detent1) || takeoffDetent(detent2);
    d.BothEnginesAbove40Time = d.BothEnginesAbove40 ? d.BothEnginesAbove40Time + dt_ : 0.0;
    const double first = narrowBody_ ? kNarrowFlapFirst : kFlapFirst;
    const double second = narrowBody_ ? kNarrowFlapSecond : kFlapSecond;
    // Either side beyond the threshold is enough. On a narrow body a position of 20 sets the first
    // flag (above 17) but not the second (22); on a wide body both thresholds are 16, so the two
    // flags agree.
    d.FlapsBeyondFirst = d.FlapLeftPosition > first || d.FlapRightPosition > first;
    d.FlapsBeyondSecond = d.FlapLeftPosition > second || d.FlapRightPosition > second;
    d.GearLeverUp = Flag(narrowBody_ ? in::kNarrowGearLeverUp : in::kGearLeverUp);
    DecodeThrustFlags(detent1, d.Engine1ThrustFlags);
    DecodeThrustFlags(detent2, d.Engine2ThrustFlags);
}

void EcamInputReader::ReadKeys() {
    EcamInterfaceData& d = *data_;
    const std::size_t keys = narrowBody_ ? kNarrowKeys : kWideKeys;
    d.ClrKey = Flag(keys + offsetof(EcamPanelOutputs, clrHeld));
    d.RclKey = Flag(keys + offsetof(EcamPanelOutputs, rclHeld));
    d.StsKey = Flag(keys + offsetof(EcamPanelOutputs, stsHeld));
    const std::int32_t button = Word(keys + offsetof(EcamPanelOutputs, pageRequest));
    // The key is word 0, so a zeroed panel area reads as T.O CONFIG pressed.
    if (button == kToConfigButton) {
        d.ToConfigKey = true;
        d.ToConfigKeyHoldCount = kToConfigHold;
    } else {
        // Pressed for one step, the count is 20; the next 19 steps bring it down to 1 with the key
        // still set, and the 20th clears it. Pressing again reloads the full count.
        if (d.ToConfigKeyHoldCount > 0) --d.ToConfigKeyHoldCount;
        if (d.ToConfigKeyHoldCount <= 0) d.ToConfigKey = false;
    }
    d.EmerCancKey = button == kEmerCancButton;
}

void EcamInputReader::ReadAutopilot() {
    EcamInterfaceData& d = *data_;
    // The last engaged state of each autopilot, held after it disengages.
    if (d.ApEngaged) {
        // Clearing both first drops an autopilot that has been replaced: with 1 off and 2 engaged,
        // just the second latch remains. With none engaged, nothing is cleared and the last state
        // holds.
        d.Ap1WasEngaged = false;
        d.Ap2WasEngaged = false;
    }
    if (Flag(in::kAp1Engaged)) d.Ap1WasEngaged = true;
    if (Flag(in::kAp2Engaged)) d.Ap2WasEngaged = true;
    d.Ap1Aux = Flag(in::kAp1Aux);
    d.Ap2Aux = Flag(in::kAp2Aux);
}

void EcamInputReader::SetPhaseFlags(EcamInterfaceData& d) {
    // Phase 6 lies in neither group, so it inhibits nothing.
    d.TakeoffPhases = d.EcamFlightPhase >= 3 && d.EcamFlightPhase <= 5;
    d.LandingPhases = d.EcamFlightPhase == 7 || d.EcamFlightPhase == 8;
    d.PhaseForInhibit = d.EcamFlightPhase;
    d.PhaseInhibit = d.TakeoffPhases || d.LandingPhases;
}

std::int32_t EcamInputReader::DisplayedPage(std::int32_t word) {
    switch (word) {
    case 6: case 30: return 2;   // ENGINE
    case 7: case 29: return 3;   // BLEED
    case 8: case 31: return 4;   // PRESS
    case 9: case 21: return 5;   // ELAC
    case 10: return 6;           // ELDC
    case 11: case 23: return 7;  // HYD
    case 12: return 8;           // CB
    case 13: return 9;           // APU
    case 14: case 24: return 10; // COND
    case 15: case 25: return 11; // DOOR
    case 16: case 26: return 12; // WHEEL
    case 17: case 27: return 13; // FLTCTL
    case 18: case 22: return 14; // FUEL
    case 19: return 17;          // STATUS
    default: return 128;         // CRUISE
    }
}

void EcamInputReader::DecodeThrustFlags(std::int32_t detent, bool flags[8]) {
    // Detents: 0 full reverse, 1 near -10 deg, 2 idle, 3 idle..60, 6 near 60,
    // 7 60..80, 4 near 80, 5 near 99, 8 above 99.
    static constexpr std::uint8_t kSet[9] = {
        0b00001101,  // 0: flags 0, 2, 3
        0b00001100,  // 1: 2, 3
        0b00001110,  // 2: 1, 2, 3
        0b00111100,  // 3: 2, 3, 4, 5
        0b01100000,  // 4: 5, 6
        0b11000000,  // 5: 6, 7
        0b00111000,  // 6: 3, 4, 5
        0b01101000,  // 7: 3, 5, 6
        0b11000000,  // 8: 6, 7
    };
    // The range check must come before the lookup, as the word comes straight from the block and
    // could index outside the table.
    const std::uint8_t set = detent >= 0 && detent <= 8 ? kSet[detent] : 0;
    // Bit i gives flag i, and the shift binds before the mask: detent 4 is 0b01100000, so i = 5
    // and 6 yield 1. All eight are written, so none survives from the previous detent.
    for (int i = 0; i < 8; ++i) flags[i] = (set >> i & 1) != 0;
}
