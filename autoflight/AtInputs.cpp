// The autothrust's inputs: air and inertial data of bus 1, engine N1 of bus
// 3, the FCU targets and push-button, the levers, the AFCS requests and the
// PFD speed limits. A value that is not a number, or is beyond what its
// source can give, counts as absent.
#include <cmath>
#include <cstddef>
#include <cstring>

#include "AirDataBusLabels.h"
#include "AtInterface.h"
#include "AfcsFields.h"
#include "BlockField.h"
#include "DuRecord.h"
#include "FiniteField.h"
#include "FlightControlFields.h"
#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"
#include "IrBusLabels.h"
#include "JoystickFields.h"
#include "KTP0001_02_ArincBus.h"
#include "LimitFunctions.h"
#include "PhaseOfFlightOut.h"
#include "RadioAltimeterBusLabels.h"
#include "SlatFlapData.h"
#include "ThrottleBoxOut.h"
#include "Z26_EnginesOut.h"
#include "Z26_FadecOut.h"

namespace {
// Metres per second in one knot: a speed target of 250 in the block becomes about 128.6 in the
// record.
constexpr double kKnot = 0.5144456333854638;
// The instinctive disconnect inputs of the joystick library: either station's
// combined byte, each station's, and the first two engine lever records'.
constexpr std::size_t kDisconnectInputs[] = {
    joystick_fields::kAnyAtDisconnect,
    joystick_fields::kStation1 + joystick_fields::kAtDisconnect,
    joystick_fields::kStation2 + joystick_fields::kAtDisconnect,
    joystick_fields::kLeverRecords + joystick_fields::kLeverAtDisconnect,
    joystick_fields::kLeverRecords + joystick_fields::kLeverRecordSize + joystick_fields::kLeverAtDisconnect};
// The throttle box's lever inputs and detents.
constexpr std::size_t kTla[2] = {lever_fields::Field(0, offsetof(LeverArea, rawInput)),
                                 lever_fields::Field(1, offsetof(LeverArea, rawInput))};
constexpr std::size_t kDetent[2] = {lever_fields::Detent(0), lever_fields::Detent(1)};
constexpr std::size_t kRunning[2] = {engines_out::kEngine1Running, engines_out::kEngine2Running};
// The engines' control-mode words (wide body) and reversion bytes (other fits).
constexpr std::size_t kControlMode[2] = {fadec_fields::Field(0, offsetof(FadecOutputArea, operatingMode)),
                                         fadec_fields::Field(1, offsetof(FadecOutputArea, operatingMode))};
constexpr std::size_t kReversion[2] = {engines_out::OutputField(0, engines_out::kEngineReversion),
                                       engines_out::OutputField(1, engines_out::kEngineReversion)};
// The flight-management bytes: thrust reduction passed, the alpha-floor inhibit.
constexpr std::size_t kThrustReductionPassed = fms_target_layout::At(offsetof(FmsTargetBlock, thrRedReached));
constexpr std::size_t kClimbDerateSet = fms_target_layout::At(offsetof(FmsTargetBlock, climbDerateSet));
constexpr std::size_t kFlexTemperature = fms_target_layout::At(offsetof(FmsTargetBlock, flexTemperature));
// The PFD records: the speed-trend speed the autothrust takes as the speed
// shown, the maximum speed, each with its use flag, and the minimum speed.
constexpr std::size_t PfdField(int side, std::size_t member) { return DuRecord::PfdOffset(side) + member; }
constexpr std::size_t kPfdSpeed[2] = {PfdField(0, offsetof(PfdDuRecord, speedTrend.value)),
                                      PfdField(1, offsetof(PfdDuRecord, speedTrend.value))};
constexpr std::size_t kPfdSpeedUsed[2] = {PfdField(0, offsetof(PfdDuRecord, speedTrend.status)),
                                          PfdField(1, offsetof(PfdDuRecord, speedTrend.status))};
constexpr std::size_t kPfdMaxSpeed[2] = {PfdField(0, offsetof(PfdDuRecord, maxSpeed.value)),
                                         PfdField(1, offsetof(PfdDuRecord, maxSpeed.value))};
constexpr std::size_t kPfdMaxSpeedUsed[2] = {PfdField(0, offsetof(PfdDuRecord, maxSpeed.status)),
                                             PfdField(1, offsetof(PfdDuRecord, maxSpeed.status))};
constexpr std::size_t kPfdMinSpeed[2] = {PfdField(0, offsetof(PfdDuRecord, lowestSelectableSpeed)),
                                         PfdField(1, offsetof(PfdDuRecord, lowestSelectableSpeed))};
// FCU panel areas of the wide and the narrow body.
constexpr std::size_t kFcuPanelArea = FcuPanelOutputs::kOffset;
constexpr std::size_t kNarrowFcuPanelArea = FcuPanelOutputs::kNarrowBodyOffset;
constexpr double kRunningN1 = 18.0;
constexpr double kMaxSpeed = 300.0;  // m/s; PFD limits beyond it are absent

// A PFD speed of the record: f32 in m/s, NaN or absurd values absent (-1).
double PfdSpeed(const void* block, std::size_t offset) {
    const float v = GetField<float>(block, offset);
    // Zero counts as absent too, so callers can test the result with either >= 0 or > 0 before
    // they fall back to another source.
    return std::isfinite(v) && v > 0.0f && v < kMaxSpeed ? v : -1.0;
}
}  // namespace

AtInterface::AtInterface()
    : AtBase("%Z% KTP0001_02 KT-P-0001-02-7601 AtInterface.cpp $Revision: 1.3 $ ",
             "%Z% KTP0001_02 KT-P-0001-02-7601 AtInterface.h $Revision: 1.2 $ ") {}

// Defined here, where the bus class is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
AtInterface::~AtInterface() = default;

// Needs the record bound first, otherwise it does nothing. Fits 5 and 6 change only the three body
// flags and keep the current limits and panel area; a fit outside 5 to 13 changes no flag and no
// limit.
void AtInterface::SetAircraftFit(int fit) {
    if (!data_) return;
    AtsData& d = *data_;
    if (fit == 5 || fit == 6) {
        d.fit5or6 = 1, d.wideBody = 0, d.narrowBody = 0;
    } else if (fit >= 7 && fit <= 9) {
        d.fit5or6 = 0, d.wideBody = 1, d.narrowBody = 0;
        // The maximum speed is in m/s: 330 kt here, 350 kt for the narrow body below.
        // ReadSpeedLimits falls back on it when neither PFD gives a maximum.
        vmo_ = 169.76705901720305, mmo_ = 0.86, commandLimit_ = 6.0, panel_ = kFcuPanelArea;
    } else if (fit >= 10 && fit <= 13) {
        d.fit5or6 = 0, d.wideBody = 0, d.narrowBody = 1;
        vmo_ = 180.05597168491232, mmo_ = 0.82, commandLimit_ = 18.0, panel_ = kNarrowFcuPanelArea;
    }
    narrowBody_ = d.narrowBody;
}

// Hides the base's Initialise(data, block), which must have run before, as both pointers are used
// here unchecked. Until this has made the buses, ReadInputs returns without reading anything.
void AtInterface::Initialise() {
    unsigned char* block = static_cast<unsigned char*>(block_);
    bus1_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block, 1));
    bus3_ = std::make_unique<KTP0001_02_ArincBus>(3, ArincBusArea::InBlock(block, 3));
    bus4_ = std::make_unique<KTP0001_02_ArincBus>(4, ArincBusArea::InBlock(block, 4));
    AtsData& d = *data_;
    // Resets by byte copy every member declared from speedTargetValid through timeInAir, and
    // leaves those outside that span as they are. The declaration order in AtsData therefore
    // decides what is cleared: a member moved across either end changes its behaviour at
    // initialisation.
    const AtsData cleared{};
    const auto first = reinterpret_cast<unsigned char*>(&d.speedTargetValid);
    const auto end = reinterpret_cast<unsigned char*>(&d.timeInAir) + sizeof d.timeInAir;
    std::memcpy(first, &cleared.speedTargetValid, static_cast<std::size_t>(end - first));
    offAlertTimer_ = 0.0;
}

bool AtInterface::Byte(std::size_t offset) const { return GetField<std::uint8_t>(block_, offset) != 0; }

// A value that is not finite or is beyond the limit becomes 0 and invalid. A value in range is
// stored even when the bus reports it invalid, so callers must look at the returned flag and not
// at the value alone.
bool AtInterface::ReadBus(KTP0001_02_ArincBus& bus, int signal, double& value, double limit) {
    double v = 0.0;
    const bool valid = bus.ReadSignal(signal, v, 1);
    if (!std::isfinite(v) || std::fabs(v) > limit) {
        value = 0.0;
        return false;
    }
    value = v;
    return valid;
}

bool AtInterface::ReadN1(int lri, int slot, double& value) {
    const ArincSourceRecord& r = bus3_->GetSourceEntry(lri, 60, slot);
    const double v = r.GetDouble();
    // Stricter than ReadBus: an invalid entry also gives 0, so in ReadEngines an engine without a
    // valid N1 cannot count as running.
    if (!r.valid || !std::isfinite(v) || v < -10.0 || v > 200.0) {
        value = 0.0;
        return false;
    }
    value = v;
    return true;
}

void AtInterface::ReadPushButton() {
    AtsData& d = *data_;
    // The latch adds a press that came and went between two steps. It is used up here, so one tap
    // counts in one step only.
    const std::uint8_t p = Byte(panel_ + offsetof(FcuPanelOutputs, athrButton)) || pressLatched_;
    pressLatched_ = 0;
    // A press counts only after four released samples in a row. With samples 0 0 0 0 1 1 the first
    // 1 is a candidate and the second is not; with 1 0 1 the second press is ignored, which keeps
    // a bouncing contact from toggling the A/THR twice.
    const bool candidate = p && !samples_[0] && !samples_[1] && !samples_[2] && !samples_[3];
    // Shifts from the oldest sample to the newest; in the reverse order the new sample would
    // overwrite all four.
    samples_[3] = samples_[2], samples_[2] = samples_[1], samples_[1] = samples_[0], samples_[0] = p;
    pushButton_.SetBool(candidate);
    d.fcuPbPressed = pushButton_.Rose();
}

void AtInterface::LatchPushButton() {
    // Only sets the latch and never clears it, so several calls between two steps add up to one
    // press. The null test allows calls before the block is bound.
    if (block_ && Byte(panel_ + offsetof(FcuPanelOutputs, athrButton))) pressLatched_ = 1;
}

// The order matters: the alpha-floor inhibits need the Mach from ReadAirData, the radio altitude
// and the engine flags from ReadEngines, and the reversion test needs those engine flags as well.
void AtInterface::ReadInputs() {
    if (!bus1_) return;
    AtsData& d = *data_;
    d.targetCas = GetFiniteField<double>(block_, afcs_fields::kSpeedTarget) * kKnot;
    if (std::fabs(d.targetCas) > kMaxSpeed) d.targetCas = 0.0;
    d.targetMach = GetFiniteField<double>(block_, afcs_fields::kMachTarget);
    // A Mach target out of range becomes 0, which AtMode::Iterate takes as no Mach target, so it
    // then holds speed instead of Mach.
    if (d.targetMach < 0.0 || d.targetMach > 1.0) d.targetMach = 0.0;
    d.speedTargetValid = Byte(afcs_fields::kSpeedTargetValid);
    ReadPushButton();
    ReadAirData();
    d.onGround = Byte(afcs_fields::kOnGround);
    // The two timers run against each other between 0 and 60 s and are not reset at lift-off or
    // touchdown. After a long flight, 10 s on the ground give 10 and 50; a bounce of 1 s then
    // makes them 9 and 51, so it hardly disturbs either.
    const double sign = d.onGround ? 1.0 : -1.0;
    d.timeOnGround = Limit(0.0, d.timeOnGround + sign * d.dt, 60.0);
    d.timeInAir = Limit(0.0, d.timeInAir - sign * d.dt, 60.0);
    d.tlaLeft = GetBoundedField(block_, kTla[0], -60.0, 60.0);
    d.tlaRight = GetBoundedField(block_, kTla[1], -60.0, 60.0);
    // One pressed input is enough. AtEngagement::Iterate times this flag and disables the A/THR
    // once it has been held for more than 15 s.
    d.disconnectPbPressed = 0;
    for (std::size_t b : kDisconnectInputs) d.disconnectPbPressed |= Byte(b);
    d.radioAltitudeValid = ReadBus(*bus1_, radio_altimeter_bus::kRadioAltitude, d.radioAltitude, 10000.0);
    // ReadBus may leave an in-range value behind an invalid flag; it is dropped here.
    if (!d.radioAltitudeValid) d.radioAltitude = 0.0;
    ReadEngines();
    d.apClimbThrust = Byte(afcs_fields::kThrustModeRequest);
    d.apIdleThrust = Byte(afcs_fields::kIdleThrustRequest);
    d.apEngaged = Byte(afcs_fields::kAutopilot1Engaged) || Byte(afcs_fields::kAutopilot2Engaged);
    d.altAcquire = GetField<std::int32_t>(block_, afcs_fields::kPitchModeWord) == 4;
    d.alphaFloor = Byte(flight_control_fields::kAlphaFloor);
    // Each of these three tests can only withdraw alpha floor: on one engine with the flaps out or
    // a climb derate set, below 30.48 m (100 ft) when the radio altitude is valid, and above Mach
    // 0.53. An invalid radio altitude does not inhibit it.
    if (d.oneEngineRunning && (!Byte(slat_flap_fields::kFlapsUp) || Byte(kClimbDerateSet))) d.alphaFloor = 0;
    if (d.radioAltitudeValid && d.radioAltitude < 30.48) d.alphaFloor = 0;
    if (d.mach > 0.53) d.alphaFloor = 0;
    d.athrDataPresent = !(narrowBody_ && Byte(flight_control_fields::kAttitudeProtectionLost));
    ReadSpeedLimits();
    const unsigned flex = GetField<std::uint16_t>(block_, kFlexTemperature);
    // 100 stands for no flex temperature: 55 is kept, while 2 and 99 both become 100. AtMode
    // chooses the flex mode only below 99.
    d.flexTemp = flex > 2 && flex < 99 ? static_cast<std::int32_t>(flex) : 100;
    if (d.wideBody) {
        const std::int32_t m1 = GetField<std::int32_t>(block_, kControlMode[0]);
        const std::int32_t m2 = GetField<std::int32_t>(block_, kControlMode[1]);
        // Mode words 0 and 3 count as normal control and anything else as reversion, whether or
        // not the engine runs. Reversion makes AtEngagement refuse the A/THR.
        d.engineReversion = (m1 != 0 && m1 != 3) || (m2 != 0 && m2 != 3);
    } else {
        // The byte counts only while its own engine runs, so a stopped engine does not keep the
        // A/THR from engaging on the other.
        d.engineReversion = (Byte(kReversion[0]) && d.leftRunning) || (Byte(kReversion[1]) && d.rightRunning);
    }
    const std::int32_t phase = GetField<std::int32_t>(block_, phase_of_flight::kFmgsPhase);
    d.takeoffClimbPhase = (phase == 2 || phase == 3 || phase == 7) && !Byte(kThrustReductionPassed);
    d.fmgsPhase = phase;
}

void AtInterface::ReadAirData() {
    AtsData& d = *data_;
    KTP0001_02_ArincBus& bus = *bus1_;
    d.machValid = ReadBus(bus, air_data_bus::kMach, d.mach, 5.0);
    d.vcasValid = ReadBus(bus, air_data_bus::kCas, d.vcas, 1000.0);
    d.altitudeValid = ReadBus(bus, air_data_bus::kAltitude, d.altitude, 30000.0);
    d.vtasValid = ReadBus(bus, air_data_bus::kTas, d.vtas, 1000.0);
    int powered = 0;
    for (int lri = 1; lri <= 3; ++lri) powered += bus.IsLriPowered(lri) ? 1 : 0;
    // Two of the three units are enough: losing one keeps the A/THR engageable, losing a second
    // ends it through AtEngagement::EquipmentOk.
    d.adirsAvailable = powered >= 2;
    const double left = PfdSpeed(block_, kPfdSpeed[0]), right = PfdSpeed(block_, kPfdSpeed[1]);
    // Prefers the left PFD, then the right, then the bus airspeed; a PFD speed needs both its use
    // flag at 1 and a usable value. AtMode compares the result with vmax and vmin.
    if (GetField<std::int32_t>(block_, kPfdSpeedUsed[0]) == 1 && left >= 0.0) d.displayedSpeed = left;
    else if (GetField<std::int32_t>(block_, kPfdSpeedUsed[1]) != 1 || right < 0.0) d.displayedSpeed = d.vcas;
    else d.displayedSpeed = right;
    d.longAccelValid = ReadBus(bus, ir_bus::kLongAccel, d.longAccel, 20.0);
    d.pitchValid = ReadBus(bus, ir_bus::kPitch, d.pitch, 90.0);
}

void AtInterface::ReadEngines() {
    AtsData& d = *data_;
    d.n1LeftValid = ReadN1(54, 0, d.n1Left);
    d.n1RightValid = ReadN1(55, 1, d.n1Right);
    // Needs both the N1 and the running byte, so an engine that is still turning after its byte
    // has dropped is not counted as running.
    d.leftRunning = d.n1Left > kRunningN1 && Byte(kRunning[0]);
    d.rightRunning = d.n1Right > kRunningN1 && Byte(kRunning[1]);
    d.oneEngineRunning = d.leftRunning != d.rightRunning;
    d.bothEnginesRunning = d.leftRunning && d.rightRunning;
    d.noEngineRunning = !d.leftRunning && !d.rightRunning;
    for (int e = 0; e < 2; ++e) {
        // A word outside 0 to 10 becomes the unknown detent, so the comparisons in AtMode and
        // AtEngagement never see a stray number.
        const std::int32_t detent = GetField<std::int32_t>(block_, kDetent[e]);
        (e == 0 ? d.detentLeft : d.detentRight) = detent >= 0 && detent <= 10 ? detent : kUnknownDetent;
    }
}

void AtInterface::ReadSpeedLimits() {
    AtsData& d = *data_;
    const double left = PfdSpeed(block_, kPfdMaxSpeed[0]), right = PfdSpeed(block_, kPfdMaxSpeed[1]);
    // Chosen in the same order as the displayed speed, with the fit's own maximum as the last
    // resort.
    if (GetField<std::int32_t>(block_, kPfdMaxSpeedUsed[0]) == 1 && left >= 0.0) d.vmax = left;
    else if (GetField<std::int32_t>(block_, kPfdMaxSpeedUsed[1]) != 1 || right < 0.0) d.vmax = vmo_;
    else d.vmax = right;
    const double minLeft = PfdSpeed(block_, kPfdMinSpeed[0]), minRight = PfdSpeed(block_, kPfdMinSpeed[1]);
    // Without a minimum speed from either PFD, 100 kt (about 51.4 m/s) is used, so the underspeed
    // test in AtMode still has a limit to work with.
    d.vmin = minLeft > 0.0 ? minLeft : (minRight > 0.0 ? minRight : 100.0 * kKnot);
    d.mmo = mmo_;
    d.machMin = Limit(0.4, GetFiniteField<double>(block_, afcs_fields::kVlsMach, 0.4), 0.82);
}
