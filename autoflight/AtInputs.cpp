// The autothrust's inputs: air and inertial data of bus 1, engine N1 of bus
// 3, the FCU targets and push-button, the levers, the AFCS requests and the
// PFD speed limits. A value that is not a number, or is beyond what its
// source can give, counts as absent.
#include <cmath>
#include <cstring>

#include "AtInterface.h"
#include "AfcsFields.h"
#include "BlockField.h"
#include "FiniteField.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_ArincBus.h"
#include "LimitFunctions.h"

namespace {
constexpr double kKnot = 0.5144456333854638;
constexpr std::size_t kDisconnectInputs[] = {88389, 88473, 88553, 88592, 88632};
constexpr std::size_t kTla[2] = {47840, 47888};
constexpr std::size_t kDetent[2] = {47936, 47940};
constexpr std::size_t kRunning[2] = {GenericBlock::kEngine1Running, GenericBlock::kEngine2Running};
constexpr std::size_t kPfd[2] = {89404, 89676};  // airspeed f32, use flag i32 at +4,
                                                  // maximum f32 at +16 with its flag at +20, minimum f32 at +24
constexpr double kRunningN1 = 18.0;
constexpr double kMaxSpeed = 300.0;  // m/s; PFD limits beyond it are absent

// A PFD speed of the record: f32 in m/s, NaN or absurd values absent (-1).
double PfdSpeed(const void* block, std::size_t offset) {
    const float v = GetField<float>(block, offset);
    return std::isfinite(v) && v > 0.0f && v < kMaxSpeed ? v : -1.0;
}
}  // namespace

AtInterface::AtInterface()
    : AtBase("%Z% KTP0001_02 KT-P-0001-02-7601 AtInterface.cpp $Revision: 1.3 $ ",
             "%Z% KTP0001_02 KT-P-0001-02-7601 AtInterface.h $Revision: 1.2 $ ") {}

AtInterface::~AtInterface() = default;

void AtInterface::SetAircraftFit(int fit) {
    if (!data_) return;
    AtsData& d = *data_;
    if (fit == 5 || fit == 6) {
        d.fit5or6 = 1, d.wideBody = 0, d.narrowBody = 0;
    } else if (fit >= 7 && fit <= 9) {
        d.fit5or6 = 0, d.wideBody = 1, d.narrowBody = 0;
        vmo_ = 169.76705901720305, mmo_ = 0.86, commandLimit_ = 6.0, panel_ = 97512;
    } else if (fit >= 10 && fit <= 13) {
        d.fit5or6 = 0, d.wideBody = 0, d.narrowBody = 1;
        vmo_ = 180.05597168491232, mmo_ = 0.82, commandLimit_ = 18.0, panel_ = 169788;
    }
    narrowBody_ = d.narrowBody;
}

void AtInterface::Initialise() {
    unsigned char* block = static_cast<unsigned char*>(block_);
    bus1_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block, 1));
    bus3_ = std::make_unique<KTP0001_02_ArincBus>(3, ArincBusArea::InBlock(block, 3));
    bus4_ = std::make_unique<KTP0001_02_ArincBus>(4, ArincBusArea::InBlock(block, 4));
    AtsData& d = *data_;
    const AtsData cleared{};
    const auto first = reinterpret_cast<unsigned char*>(&d.speedTargetValid);
    const auto end = reinterpret_cast<unsigned char*>(&d.timeInAir) + sizeof d.timeInAir;
    std::memcpy(first, &cleared.speedTargetValid, static_cast<std::size_t>(end - first));
    offAlertTimer_ = 0.0;
}

bool AtInterface::Byte(std::size_t offset) const { return GetField<std::uint8_t>(block_, offset) != 0; }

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
    if (!r.valid || !std::isfinite(v) || v < -10.0 || v > 200.0) {
        value = 0.0;
        return false;
    }
    value = v;
    return true;
}

void AtInterface::ReadPushButton() {
    AtsData& d = *data_;
    const std::uint8_t p = Byte(panel_ + 7) || pressLatched_;
    pressLatched_ = 0;
    const bool candidate = p && !samples_[0] && !samples_[1] && !samples_[2] && !samples_[3];
    samples_[3] = samples_[2], samples_[2] = samples_[1], samples_[1] = samples_[0], samples_[0] = p;
    pushButton_.SetBool(candidate);
    d.fcuPbPressed = pushButton_.Rose();
}

void AtInterface::LatchPushButton() {
    if (block_ && Byte(panel_ + 7)) pressLatched_ = 1;
}

void AtInterface::ReadInputs() {
    if (!bus1_) return;
    AtsData& d = *data_;
    d.targetCas = GetFiniteField<double>(block_, afcs_fields::kSpeedTarget) * kKnot;
    if (std::fabs(d.targetCas) > kMaxSpeed) d.targetCas = 0.0;
    d.targetMach = GetFiniteField<double>(block_, afcs_fields::kMachTarget);
    if (d.targetMach < 0.0 || d.targetMach > 1.0) d.targetMach = 0.0;
    d.speedTargetValid = Byte(50088);
    ReadPushButton();
    ReadAirData();
    d.onGround = Byte(afcs_fields::kOnGround);
    const double sign = d.onGround ? 1.0 : -1.0;
    d.timeOnGround = Limit(0.0, d.timeOnGround + sign * d.dt, 60.0);
    d.timeInAir = Limit(0.0, d.timeInAir - sign * d.dt, 60.0);
    d.tlaLeft = GetBoundedField(block_, kTla[0], -60.0, 60.0);
    d.tlaRight = GetBoundedField(block_, kTla[1], -60.0, 60.0);
    d.disconnectPbPressed = 0;
    for (std::size_t b : kDisconnectInputs) d.disconnectPbPressed |= Byte(b);
    d.radioAltitudeValid = ReadBus(*bus1_, 116, d.radioAltitude, 10000.0);
    if (!d.radioAltitudeValid) d.radioAltitude = 0.0;
    ReadEngines();
    d.apClimbThrust = Byte(50536);
    d.apIdleThrust = Byte(50537);
    d.apEngaged = Byte(50329) || Byte(50332);
    d.altAcquire = GetField<std::int32_t>(block_, afcs_fields::kPitchModeWord) == 4;
    d.alphaFloor = Byte(44433);
    if (d.oneEngineRunning && (!Byte(44438) || Byte(95411))) d.alphaFloor = 0;
    if (d.radioAltitudeValid && d.radioAltitude < 30.48) d.alphaFloor = 0;
    if (d.mach > 0.53) d.alphaFloor = 0;
    d.athrDataPresent = !(narrowBody_ && Byte(159817));
    ReadSpeedLimits();
    const unsigned flex = GetField<std::uint16_t>(block_, 95368);
    d.flexTemp = flex > 2 && flex < 99 ? static_cast<std::int32_t>(flex) : 100;
    if (d.wideBody) {
        const std::int32_t m1 = GetField<std::int32_t>(block_, 60568), m2 = GetField<std::int32_t>(block_, 60744);
        d.engineReversion = (m1 != 0 && m1 != 3) || (m2 != 0 && m2 != 3);
    } else {
        d.engineReversion = (Byte(47518) && d.leftRunning) || (Byte(47742) && d.rightRunning);
    }
    const std::int32_t phase = GetField<std::int32_t>(block_, GenericBlock::kFmgsPhase);
    d.takeoffClimbPhase = (phase == 2 || phase == 3 || phase == 7) && !Byte(95402);
    d.fmgsPhase = phase;
}

void AtInterface::ReadAirData() {
    AtsData& d = *data_;
    KTP0001_02_ArincBus& bus = *bus1_;
    d.machValid = ReadBus(bus, 43, d.mach, 5.0);
    d.vcasValid = ReadBus(bus, 44, d.vcas, 1000.0);
    d.altitudeValid = ReadBus(bus, 40, d.altitude, 30000.0);
    d.vtasValid = ReadBus(bus, 48, d.vtas, 1000.0);
    int powered = 0;
    for (int lri = 1; lri <= 3; ++lri) powered += bus.IsLriPowered(lri) ? 1 : 0;
    d.adirsAvailable = powered >= 2;
    const double left = PfdSpeed(block_, kPfd[0]), right = PfdSpeed(block_, kPfd[1]);
    if (GetField<std::int32_t>(block_, kPfd[0] + 4) == 1 && left >= 0.0) d.displayedSpeed = left;
    else if (GetField<std::int32_t>(block_, kPfd[1] + 4) != 1 || right < 0.0) d.displayedSpeed = d.vcas;
    else d.displayedSpeed = right;
    d.longAccelValid = ReadBus(bus, 27, d.longAccel, 20.0);
    d.pitchValid = ReadBus(bus, 21, d.pitch, 90.0);
}

void AtInterface::ReadEngines() {
    AtsData& d = *data_;
    d.n1LeftValid = ReadN1(54, 0, d.n1Left);
    d.n1RightValid = ReadN1(55, 1, d.n1Right);
    d.leftRunning = d.n1Left > kRunningN1 && Byte(kRunning[0]);
    d.rightRunning = d.n1Right > kRunningN1 && Byte(kRunning[1]);
    d.oneEngineRunning = d.leftRunning != d.rightRunning;
    d.bothEnginesRunning = d.leftRunning && d.rightRunning;
    d.noEngineRunning = !d.leftRunning && !d.rightRunning;
    for (int e = 0; e < 2; ++e) {
        const std::int32_t detent = GetField<std::int32_t>(block_, kDetent[e]);
        (e == 0 ? d.detentLeft : d.detentRight) = detent >= 0 && detent <= 10 ? detent : kUnknownDetent;
    }
}

void AtInterface::ReadSpeedLimits() {
    AtsData& d = *data_;
    const double left = PfdSpeed(block_, kPfd[0] + 16), right = PfdSpeed(block_, kPfd[1] + 16);
    if (GetField<std::int32_t>(block_, kPfd[0] + 20) == 1 && left >= 0.0) d.vmax = left;
    else if (GetField<std::int32_t>(block_, kPfd[1] + 20) != 1 || right < 0.0) d.vmax = vmo_;
    else d.vmax = right;
    const double minLeft = PfdSpeed(block_, kPfd[0] + 24), minRight = PfdSpeed(block_, kPfd[1] + 24);
    d.vmin = minLeft > 0.0 ? minLeft : (minRight > 0.0 ? minRight : 100.0 * kKnot);
    d.mmo = mmo_;
    d.machMin = Limit(0.4, GetFiniteField<double>(block_, afcs_fields::kVlsMach, 0.4), 0.82);
}
