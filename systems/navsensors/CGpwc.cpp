/*
 * Runs one ground proximity warning step: it takes the sound word from the block, reads the panel,
 * then computes the alerts or, without power or with the system off, resets them, and writes the
 * output area back. Inputs are read before the alert modes and the terrain scan; silencing follows
 * both and the self-test comes after that, because they share the one sound word. The fault check
 * closes the step, so its result acts on the next one. Parts that differ by aircraft are reached
 * through virtual operations.
 */
#include "CGpwc.h"

#include <cmath>
#include <cstring>

#include "AirDataBusLabels.h"
#include "ArincBusArea.h"
#include "BlockField.h"
#include "CTrnShm.h"
#include "GenericBlockMap.h"
#include "InitMessage.h"
#include "IrBusLabels.h"
#include "KTP0001_02_ArincBus.h"
#include "NavRadioArea.h"
#include "OptionFields.h"
#include "PhaseOfFlightOut.h"
#include "RadioAltimeterBusLabels.h"
#include "SurveillanceInputs.h"
#include "UndercarriageOut.h"

namespace {
constexpr int kStartupSlot = 35;
// Bus 1 sources: radio altimeter 1, ADR 1 and the inertial part of ADIRU 1, each its first slot.
constexpr int kRa1Lri = 58;
constexpr int kAdr1Lri = 1;
// The same number as Adiru::kFirstIrLri; the two must change together.
constexpr int kIr1Lri = 4;
enum BusSignal : int {
    kRadioAltitude = radio_altimeter_bus::kRadioAltitude, kAltitude = air_data_bus::kAltitude,
    kAltitudeRate = air_data_bus::kAltitudeRate, kCas = air_data_bus::kCas, kPitch = ir_bus::kPitch,
    kRoll = ir_bus::kRoll, kFlightPath = ir_bus::kFlightPath,
};
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kSensorWarmUp = 5.0;       // s after power-up
constexpr double kRateCutOff = 1524.0;      // m, 5000 ft
constexpr double kAirborneHeight = 304.8;   // m, 1000 ft
constexpr double kAirportDistance = 10000.0;
constexpr double kTestWindowLow = 2000.0;   // ft
constexpr double kTestWindowHigh = 8000.0;  // ft
constexpr std::size_t kGlideSlopeValid = NavRadioArea::kOffset + offsetof(NavRadioArea, ils) +
                                         offsetof(IlsAreaRecord, validCopy) + 1;
constexpr std::size_t kGlideSlopeDeviation = NavRadioArea::kOffset + offsetof(NavRadioArea, ils) +
                                             offsetof(IlsAreaRecord, glideSlopeDeviation);
// Pins the byte offsets in the block, so a change to the radio structures stops the build instead
// of making the computer read other fields.
static_assert(kGlideSlopeValid == 51521 && kGlideSlopeDeviation == 51508);
constexpr std::size_t kTerrainOption = OptionFieldArea::kOffset + offsetof(OptionFieldArea, egpwsFitted);

// A double of the first slot of an LRI; invalid unless valid, powered and a number.
bool ReadSource(KTP0001_02_ArincBus& bus, int lri, int signal, double& value) {
    const ArincSourceRecord& r = bus.GetSourceEntry(lri, signal, 0);
    const double v = r.GetDouble();
    if (!r.valid || !std::isfinite(v)) {
        // An invalid source reads as zero, not as its last value. Zero is also a plausible
        // reading, so callers must test the returned flag.
        value = 0.0;
        return false;
    }
    value = v;
    return true;
}
}  // namespace

// The envelopes must stand in the order of enum Line, which indexes them: GetLine(kL5) returns the
// eighth, the one starting with -1.25.
CGpwc::CGpwc(void* block)
    : block_(block),
      bus1_(std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block, 1))),
      bus3_(std::make_unique<KTP0001_02_ArincBus>(3, ArincBusArea::InBlock(block, 3))),
      message_(std::make_unique<InitMessage>(block, kStartupSlot)),
      lines_{Ymxc(1000.0, 10.0, 5000.0, 2450.0),
             Ymxc(1500.0, 300.0, 7000.0, 2450.0),
             Ymxc(3500.0, 1250.0, 9500.0, 2450.0),
             Ymxc(2000.0, 30.0, 9500.0, 2450.0),
             Ymxc(220.0, 1650.0, 310.0, 2450.0, 1650.0, 2450.0),
             Ymxc(190.0, 500.0, 250.0, 1000.0, 500.0, 1000.0),
             Ymxc(159.0, 245.0, 250.0, 1000.0, 245.0, 1000.0),
             Ymxc(-1.25, 160.0, -3.0, 30.0, 30.0, 245.0),
             Ymxc(10.0, 10.0, 140.0, 1500.0, 10.0, 1500.0)} {
    message_->Post("CGpwc::CGpwc", "Instansaited GPWC Model KT-P-0001-02-7049");
    // The ClearPanelLights call inside reaches the empty base version during construction, so a
    // derived computer's lights are not touched here.
    ResetOutputs();
    selfTestStep_ = 0;
    lastPhase_ = 0;
    airborneArmed_ = false;
    terrainAlert_ = false;
    AttachTerrainBlock();
    InitLookAhead();
}

// Defined here because the header only forward-declares the classes held by unique_ptr.
CGpwc::~CGpwc() = default;

void CGpwc::Iterate(double dt) {
    // Runs ahead of the freeze test, and so also while frozen, using the health flags left by the
    // last UpdateFault.
    SetModeValidity();
    dt_ = dt;
    // A total freeze or a null block ends the step here, leaving the output area, sound and timers
    // as they were.
    if (!block_ || GetField<std::uint8_t>(block_, GenericBlock::kTotalFreeze)) return;
    // The word as the block holds it: its reader may have cleared it.
    sound_ = GetField<std::int32_t>(block_, GpwsArea::kOffset);
    ReadPanel();
    gpwsButton_ = IsGpwsButtonPressed();
    // ResetOutputs also zeroes the time since power-up, so switching the system off and on starts
    // the sensor warm-up again.
    if (panel_.powered && panel_.sysOn) Compute();
    else ResetOutputs();
    out_.soundCode = sound_;
    // The whole area is replaced. Only the sound word was read back first, so other changes made
    // to it in the block are lost.
    std::memcpy(static_cast<unsigned char*>(block_) + GpwsArea::kOffset, &out_, sizeof out_);
    WriteOutputs();
    UpdateFault();
    WriteDebugPages();
}

void CGpwc::Compute() {
    warningActive_ = false;
    sincePowerUp_ += dt_;
    // From the values of the previous step: the inputs are read next.
    inWindow_ = in_.radioHeightValid && in_.radioHeight > kWindowLow && in_.radioHeight < kWindowHigh;
    ReadInputs();
    RunModes();
    // Called as a statement of its own so that it runs whether or not an alert mode already warns.
    if (TerrainAlert()) warningActive_ = true;
    // A press during a warning silences every GPWS sound until no warning remains.
    if (warningActive_ && gpwsButton_) silenced_ = true;
    if (!warningActive_) silenced_ = false;
    if (silenced_) CancelAllSounds();
    SelfTest();
    // A fault silences the word and leaves the terrain and self-test outputs at their last values.
    if (fault_) {
        sound_ = kSilent;
        return;
    }
    // Removes the current sound and latches its code: with 57 in the word, inhibit_[57] is set.
    // ResetOutputs clears the latches.
    if (GetField<std::int32_t>(block_, survinputs::kAuralCancel) == 1) InhibitSound(sound_);
    const bool live = GetField<std::uint8_t>(block_, survinputs::kTerrainDataLive) != 0;
    const bool option = GetField<std::uint8_t>(block_, kTerrainOption) != 0;
    // Standby needs the option fitted and terrain not switched off; without the option, missing
    // terrain data does not block the display.
    terrainStandby_ = !live && !panel_.terrOff && option;
    const bool blocked = panel_.terrOff || terrainStandby_;
    for (int side = 0; side < 2; ++side) {
        const bool flag = panel_.terrOnNd[side] || terrainAlert_;
        // The self-test shows terrain on both sides even when it is blocked.
        out_.showTerrain[side] = (flag && !blocked) || selfTestActive_;
    }
    out_.terrainWarning = terrainAlert_ && warningResult_;
    out_.terrainCaution = terrainAlert_ && cautionResult_;
    out_.selfTest = selfTestActive_;
    out_.terrainStandby = terrainStandby_;
}

void CGpwc::ReadInputs() {
    KTP0001_02_ArincBus& bus = *bus1_;
    in_.radioHeightValid = ReadSource(bus, kRa1Lri, kRadioAltitude, in_.radioHeight);
    in_.baroAltitudeValid = ReadSource(bus, kAdr1Lri, kAltitude, in_.baroAltitude);
    in_.verticalSpeedValid = ReadSource(bus, kAdr1Lri, kAltitudeRate, in_.verticalSpeed);
    in_.airspeedValid = ReadSource(bus, kAdr1Lri, kCas, in_.airspeed);
    in_.pitchValid = ReadSource(bus, kIr1Lri, kPitch, in_.pitch);
    in_.rollValid = ReadSource(bus, kIr1Lri, kRoll, in_.roll);
    in_.flightPathValid = ReadSource(bus, kIr1Lri, kFlightPath, in_.flightPathAngle);
    gearNotDown_ = IsGearNotDown();
    in_.lgciu1Healthy = GetField<std::uint8_t>(block_, survinputs::kLgciu1Healthy) != 0;
    in_.fmgc1Healthy = GetField<std::uint8_t>(block_, survinputs::kFmgc1Healthy) != 0;
    const float deviation = GetField<float>(block_, kGlideSlopeDeviation);
    in_.glideSlopeValid = GetField<std::uint8_t>(block_, kGlideSlopeValid) != 0 && std::isfinite(deviation);
    in_.glideSlope = in_.glideSlopeValid ? static_cast<double>(deviation) : 0.0;

    const bool attitude = in_.pitchValid && in_.rollValid;
    const bool adr1 = in_.baroAltitudeValid && in_.airspeedValid && in_.verticalSpeedValid;
    // One missing source or unhealthy computer makes the whole set invalid, and so do the first 5
    // s after power-up.
    sensorsValid_ = in_.radioHeightValid && attitude && adr1 && in_.fmgc1Healthy && in_.lgciu1Healthy &&
                    sincePowerUp_ > kSensorWarmUp;
    if (sensorsValid_) {
        // Projects the slanted radio beam onto the vertical: 300 m at 30 degrees of roll and 10 of
        // pitch gives about 256 m.
        correctedHeight_ = in_.radioHeight * std::cos(in_.roll * kDegToRad) * std::cos(in_.pitch * kDegToRad);
    } else {
        rateFilter_.SetOutput(0.0);
        correctedHeight_ = 0.0;
    }
    // Descent is negative: going from 100 m to 99 m in 0.2 s gives -5 m/s, which held steady is
    // about -984 ft/min. A zero step gives no rate instead of a division by zero.
    const double raw = dt_ > 0.0 ? (correctedHeight_ - previousCorrectedHeight_) / dt_ : 0.0;
    heightRate_ = rateFilter_.Filter(raw, dt_);
    // Done after filtering, so the rate is zero above 5000 ft or without radio height, and the
    // filter starts again from zero on return.
    if (!in_.radioHeightValid || in_.radioHeight > kRateCutOff) {
        rateFilter_.SetOutput(0.0);
        heightRate_ = 0.0;
    }
    radioHeightFeet_ = in_.radioHeight * kFeetPerMetre;
    heightRateFpm_ = heightRate_ * kFeetPerMinute;
    previousCorrectedHeight_ = correctedHeight_;
    // The valid flag is needed because an invalid angle reads as 0 and would pass as small.
    smallAngle_ = in_.flightPathValid && std::fabs(in_.flightPathAngle) < 0.5;
    airspeedKnots_ = in_.airspeed * kKnotsPerMetrePerSecond;
    onGround_ = GetField<std::uint8_t>(block_, undercarriage_fields::kOnGround) != 0 &&
                GetField<std::uint8_t>(block_, GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, rightMain)) != 0;
    const std::int32_t pitchMode = GetField<std::int32_t>(block_, survinputs::kPitchMode);
    approachMode_ = pitchMode == 6 || pitchMode == 7 || pitchMode == 8 || pitchMode == 13;
    takeOffMode_ = pitchMode == 9;
    takeOffOrGoAround_ = pitchMode == 9 || pitchMode == 10;
    // An unusable distance becomes 1e9, far beyond the limit, so it cannot inhibit the terrain
    // alerts.
    const double airportDistance = GetFiniteField<double>(block_, survinputs::kNearestAirportDistance, 1e9);
    // landingFlaps_ is still the previous step's value, as UpdateLandingFlaps runs at the end of
    // this method.
    terrainInhibit_ = approachMode_ || (GetField<std::int32_t>(block_, phase_of_flight::kFmgsPhase) == 6 &&
                                        airportDistance < kAirportDistance && landingFlaps_);
    // Arms above 1000 ft and stays armed through the descent until the aircraft is on the ground.
    // The ground test comes second, so it wins if both hold.
    if (in_.radioHeightValid && in_.radioHeight > kAirborneHeight) airborneArmed_ = true;
    if (onGround_) airborneArmed_ = false;
    UpdateLandingFlaps();
}

// Clears the word only if it holds one of these nine codes; any other code in it survives.
void CGpwc::CancelAllSounds() {
    for (std::int32_t code : {kPullUp, kGlideSlope, kSinkRate, kTooLowFlaps, kTooLowGear, kDontSink, kTooLowTerrain,
                              kTerrain, kTerrainAhead})
        CancelSound(code);
}

// A code outside 0 to 70 is still cancelled but sets no latch, which keeps the write inside the
// array.
void CGpwc::InhibitSound(std::int32_t code) {
    CancelSound(code);
    if (code >= 0 && code < kInhibitCodes) inhibit_[code] = 1;
}

bool CGpwc::IsSoundInhibited(std::int32_t code) const { return code >= 0 && code < kInhibitCodes && inhibit_[code]; }

// Unknown codes give a row of question marks, never null, so the result can be printed directly.
// The strings are literals and must not be freed.
const char* CGpwc::SoundName(std::int32_t code) {
    switch (code) {
        case kSilent: return "-------------";
        case kPullUp: return "PULL UP";
        case kSinkRate: return "SINK RATE";
        case kTerrain: return "TERRAIN";
        case kDontSink: return "DONT SINK";
        case kTooLowFlaps: return "TOO LOW FLAPS";
        case kTooLowGear: return "TOO LOW GEAR";
        case kGlideSlope: return "GLIDE SLOPE";
        case kTooLowTerrain: return "TOO LOW TRN";
        case kTerrainAhead: return "TERRAIN AHEAD";
        default: return "?????????????";
    }
}

// On the ground the test runs only while the button is held. In the air, between 2000 and 8000 ft,
// a press latches it and it runs on after release. A request ends on release or when a warning
// begins, and that end silences the word and rewinds the sequence.
void CGpwc::SelfTest() {
    const bool request = gpwsButton_ && !warningActive_;
    testRequest_.SetBool(request);
    if (testRequest_.FallingEdge(false)) {
        sound_ = kSilent;
        selfTestStep_ = 0;
    }
    testRequest_.Acknowledge();
    if (request && onGround_) {
        SelfTestSequencer();
        selfTestActive_ = true;
        return;
    }
    const bool window = in_.radioHeightValid && radioHeightFeet_ > kTestWindowLow && radioHeightFeet_ < kTestWindowHigh;
    if (request && !onGround_ && window) {
        // Repeated on each step while the button is held, so in the air the sequence moves on only
        // after release.
        selfTestStep_ = 0;
        airborneTest_ = true;
    }
    // Step 11 follows the silent entry, so an airborne test ends there after one pass; on the
    // ground entry 11 leads back to 0 and the test repeats.
    if (selfTestStep_ > 10) airborneTest_ = false;
    if (airborneTest_) {
        SelfTestSequencer();
        selfTestActive_ = true;
    } else {
        selfTestActive_ = false;
    }
}

void CGpwc::SelfTestSequencer() {
    // Counts down between entries: a hold of 50 lets 50 calls pass and takes the next entry on the
    // 51st. Entries without a hold leave the counter below zero and last one call.
    if (--selfTestHold_ < 0) {
        struct Action {
            std::int32_t sound;  // -1: none
            int hold;            // -1: unchanged
            int next;
        };
        // The path is 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11 and back to 0, sounding codes 51, 53, 57
        // and 59 and then silence. Each next value must stay within 0 to 11.
        static constexpr Action kSteps[12] = {
            {-1, -1, 1},         {kPullUp, 50, 2},     {-1, -1, 3},  {kTerrain, 50, 4},
            {-1, -1, 6},         {-1, -1, 6},          {kGlideSlope, 50, 7}, {-1, -1, 8},
            {kTerrainAhead, 50, 9}, {-1, -1, 10},      {kSilent, 4, 11},     {-1, -1, 0},
        };
        const Action& a = kSteps[selfTestStep_ < 0 || selfTestStep_ > 11 ? 0 : selfTestStep_];
        if (a.sound >= 0) sound_ = a.sound;
        if (a.hold >= 0) selfTestHold_ = a.hold;
        selfTestStep_ = a.next;
    }
    // Outside the countdown, so the lamps are driven on every call of the test, including the
    // holds.
    SelfTestLamps();
}

// Called on every step without power or with the system off, as well as by the constructor, so it
// must be harmless to repeat. Iterate then copies the cleared out_ to the block.
void CGpwc::ResetOutputs() {
    ClearPanelLights();
    mode2Timer_ = 0.0;
    sound_ = kSilent;
    selfTestHold_ = 0;
    warningActive_ = false;
    airborneTest_ = false;
    glideSlopeCancelled_ = false;
    sincePowerUp_ = 0.0;
    terrainAlert_ = false;
    rateFilter_.SetOutput(0.0);
    mode2Terrain_ = false;
    mode2PullUp_ = false;
    mode2Reference_ = 0.0;
    for (std::uint8_t& latch : inhibit_) latch = 0;
    out_ = GpwsArea{};
}

// Reads the first double of the flight-model output area and returns it as it stands, without
// testing that it is finite.
double CGpwc::AircraftAltitude() const {
    return GetField<double>(block_, GenericBlock::kFlightModelOutputArea);
}
