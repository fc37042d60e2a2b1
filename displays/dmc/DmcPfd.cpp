// The PFD formatter: set-up, channels, targets, attitude, heading, vertical
// speed, altitude, Mach and the speed scale's maximum and trend.
#include "DmcPfd.h"

#include <cmath>
#include <cstring>

#include "AirDataBusLabels.h"
#include "BlockField.h"
#include "CAtmosphere.h"
#include "DisplayMath.h"
#include "DisplaySystemData.h"
#include "DmcFields.h"
#include "DmcInputs.h"
#include "DmcSignal.h"
#include "FiniteField.h"
#include "FlapSpeedTables.h"
#include "IrBusLabels.h"
#include "KTP0001_02_ArincBus.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "PhaseOfFlightOut.h"
#include "SlatFlapBusLabels.h"
#include "Table.h"
#include "TextFunctions.h"
#include "Z26_PerformanceTables.h"

using namespace dmcinputs;
using namespace dmcfields;

namespace {
enum Signal : int {
    kSideslip = ir_bus::kSideslip, kFlightPath = ir_bus::kFlightPath, kIrVerticalSpeed = ir_bus::kVerticalSpeed,
    kHeading = ir_bus::kYaw, kPitch = ir_bus::kPitch, kRoll = ir_bus::kRoll,
    kLateralAccel = ir_bus::kLatAccel, kTrack = ir_bus::kTrack, kAltitude = air_data_bus::kAltitude,
    kBaro = air_data_bus::kBaroSet, kMach = air_data_bus::kMach, kCas = air_data_bus::kCas, kTat = air_data_bus::kTat,
    kOat = air_data_bus::kOat,
    kAdrVerticalSpeed = air_data_bus::kAltitudeRate, kFlapL = slat_flap_bus::kFlapLeft,
    kFlapR = slat_flap_bus::kFlapRight, kSlatL = slat_flap_bus::kSlatLeft, kSlatR = slat_flap_bus::kSlatRight,
    kGearDiscretes = 56,
};
constexpr int kGearLri = 28;
constexpr double kVle = 128.61140834636595;         // 250 kt
constexpr double kNarrowVle = 144.04477734792985;   // 280 kt
constexpr double kNoFlapLimit = 1.2861140834636595;  // VMO + 2.5 kt: no flap limit
constexpr double kNarrowSlatSpeed = 118.83694131204213;  // 231 kt
constexpr double kTrendShown = 1.0288912667709276;  // 2 kt in 10 s
constexpr double kTrendMinimumSpeed = 20.577825335418552;  // 40 kt
constexpr double kDisagreement = 2.0;  // degrees
}  // namespace

DmcPfd::DmcPfd(int dmcIndex, void* block, DisplaySystemData* data)
    : block_(block),
      data_(data),
      dmcIndex_(dmcIndex < 0 ? 0 : (dmcIndex > 2 ? 2 : dmcIndex)),
      trendWashout_(FilterDefinition{EngineeringFilter::kWashout, 1.0, 1.0, 0.1}),
      airspeedLag_(FilterDefinition{EngineeringFilter::kLag, 0.5, 0.0, 0.1}),
      verticalDeviationLag_(FilterDefinition{EngineeringFilter::kLag, 1.0, 0.0, 0.1}),
      bus1_(std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block, 1))),
      bus3_(std::make_unique<KTP0001_02_ArincBus>(3, ArincBusArea::InBlock(block, 3))),
      atmosphere_(std::make_unique<CAtmosphere>(0)),
      performance_(std::make_unique<Z26_PerformanceTables>()),
      wideFlapSpeeds_(std::make_unique<Table>(flapspeeds::WideAxis(), flapspeeds::WideData())),
      narrowFlapSpeeds_(std::make_unique<Table>(flapspeeds::NarrowAxis(), flapspeeds::NarrowData())) {}

DmcPfd::~DmcPfd() = default;

void DmcPfd::SetNarrowBody() {
    narrowBody_ = true;
    vmo_ = kNarrowVmo;
    mmo_ = kNarrowMmo;
}

void DmcPfd::BindAreas(PfdDuRecord* pfd, PfdBusRecord* bus) {
    pfd_ = pfd;
    bus_ = bus;
}

DmcSignal DmcPfd::Ir(int signal) { return DmcSignal::Read(*bus1_, irLri_, signal, irSlot_); }
DmcSignal DmcPfd::Adr(int signal) { return DmcSignal::Read(*bus1_, adrLri_, signal, adrSlot_); }

void DmcPfd::Iterate(int irSource, int adrSource, int side, double dt) {
    if (!block_ || !data_ || !pfd_ || !bus_) return;
    dt_ = std::isfinite(dt) && dt > 0.0 ? dt : 0.0;
    side_ = side == 1 ? 1 : 0;
    ground_ = data_->ground != 0;
    SelectChannels(irSource, adrSource);
    WriteFcuTargets();
    WriteTrack();
    WriteAttitude();
    WriteHeading();
    WriteVerticalSpeed();
    WriteAltitudeAndMach();
    WriteMaximumSpeed();
    WriteSpeedTrend();
    WriteBaroText();
    WriteAirspeed();
    WriteSideslip();
    WriteRadioAltitude();
    WriteAlphaSpeeds();
    WriteGuidance();
    pfd_->metricAltitude = Byte(block_, kMetricAltitude);
    WriteBusArea();
    WriteLandingSystem();
    WriteIlsData();
    WriteSideStick();
    WriteFmsDeviations();
    WriteElevationAndMinimums();
    WriteTcas();
    WriteCharacteristicSpeeds();
    WriteTemperatures();
}

void DmcPfd::SelectChannels(int irSource, int adrSource) {
    irSlot_ = irSource < 0 ? 0 : (irSource > 2 ? 2 : irSource);
    adrSlot_ = adrSource < 0 ? 0 : (adrSource > 2 ? 2 : adrSource);
    irLri_ = 4 + irSlot_;
    adrLri_ = 1 + adrSlot_;
    switch (dmcIndex_) {
        case 0: fmgcSide_ = 0; break;
        case 1: fmgcSide_ = 1; break;
        default: fmgcSide_ = data_->duDmc[dmc::kPfdL] == 2 ? 0 : 1; break;
    }
}

void DmcPfd::WriteFcuTargets() {
    PfdDuRecord& r = *pfd_;
    r.fcuMach = SaturateU16(Double(block_, kFcuMach) * 1000.0);
    switch (Int(block_, kFcuAltitudeWord)) {
        case 0:
        case 3:
            r.fcuAltitude = SaturateU16(Double(block_, kFcuAltitude0));
            r.altitudeConstraint = 0;
            break;
        case 1:
            r.fcuAltitude = SaturateU16(Double(block_, kFcuAltitude1));
            r.altitudeConstraint = 1;
            break;
        case 2:
            r.fcuAltitude = SaturateU16(Double(block_, kFcuAltitude2));
            r.altitudeConstraint = 1;
            break;
        default: break;
    }
    r.selectedHeading = GetField<std::uint16_t>(block_, kSelectedHeadingWord);
    r.selectedHeadingShown =
        (r.heading.status != 2 && !Byte(block_, kHeadingHiddenPfd)) || headingWindow_ ? 1 : 0;
    r.speedTargetAvailable = Byte(block_, kSpeedTargetAvailable);
    r.zero208 = 0;
    r.byte209 = r.speedTargetManaged = Byte(block_, kManagedSpeed);
    r.byte221 = Byte(block_, kByte96996);
    // The target the autothrust flies: the FCU's, which with the speed
    // managed is the flight management's target of the phase and, in the
    // approach and the go-around, of the flap configuration. The flight
    // management's approach speed (VAPP) is no target before FULL.
    r.fcuSpeed = SaturateU16(Double(block_, kFcuSpeed));
}

void DmcPfd::WriteTrack() {
    PfdDuRecord& r = *pfd_;
    const NdDuRecord nd = DuRecord::ReadRecord<NdDuRecord>(block_, DuRecord::NdOffset(side_));
    const DmcSignal heading = Ir(kHeading);
    const DmcSignal track = Ir(kTrack);
    const DmcSignal path = Ir(kFlightPath);
    if (r.heading.status == 1 && nd.track.status == 1 && heading.valid && track.valid && path.valid) {
        r.flightPathVector = Byte(block_, kTrackFpa);
        r.flightPathAngle = static_cast<float>(Normalise180(path.value));
        r.drift = static_cast<float>(Normalise180(track.value - heading.value));
    } else {
        r.flightPathAngle = 999.0f;
        r.drift = 999.0f;
    }
}

bool DmcPfd::PitchDisagrees() const {
    const PfdDuRecord left = DuRecord::ReadRecord<PfdDuRecord>(block_, DuRecord::PfdOffset(0));
    const PfdDuRecord right = DuRecord::ReadRecord<PfdDuRecord>(block_, DuRecord::PfdOffset(1));
    if (left.pitch.status == 4 || right.pitch.status == 4) return false;
    if (!DuRecord::HasBit(left.header.powered, DuRecord::kPfdLBit) ||
        !DuRecord::HasBit(right.header.powered, DuRecord::kPfdRBit))
        return false;
    // A difference that is not a number counts as none.
    return std::fabs(left.pitch.value - right.pitch.value) > kDisagreement ||
           std::fabs(left.roll.value - right.roll.value) > kDisagreement;
}

void DmcPfd::WriteAttitude() {
    PfdDuRecord& r = *pfd_;
    const DmcSignal pitch = Ir(kPitch);
    if (pitch.valid) {
        r.pitch.value = static_cast<float>(pitch.value);
        r.pitch.status = PitchDisagrees() ? 5 : 1;
    } else {
        r.pitch.status = 4;
    }
    const DmcSignal roll = Ir(kRoll);
    if (roll.valid) {
        r.roll.value = static_cast<float>(roll.value);
        const bool normal = Byte(block_, kNormalLawBytes) || Byte(block_, kNormalLawBytes + 1) ||
                            Byte(block_, kNormalLawBytes + 2);
        const bool degraded = Byte(block_, kDegradedLaw1) || Byte(block_, kDegradedLaw2);
        r.roll.status = normal && !degraded ? 1 : 5;
    } else {
        r.roll.status = 2;
    }
}

void DmcPfd::WriteHeading() {
    PfdDuRecord& r = *pfd_;
    const DmcSignal heading = Ir(kHeading);
    if (heading.valid) r.heading.value = static_cast<float>(heading.value);
    r.heading.status = heading.valid ? 1 : 2;
    r.trueNorth = data_->ndOption;
}

void DmcPfd::WriteVerticalSpeed() {
    PfdDuRecord& r = *pfd_;
    const DmcSignal ir = Ir(kIrVerticalSpeed);
    const DmcSignal adr = ir.valid ? DmcSignal{} : Adr(kAdrVerticalSpeed);
    if (!ir.valid && !adr.valid) {
        r.verticalSpeed.status = 2;
        return;
    }
    double vs = ir.valid ? ir.value : adr.value;
    if (ground_) vs = Limit(-10.0, vs, 10.0);
    bool amber;
    if (radioAltitude_ < 304.8000000012192)
        amber = vs <= -6.096000000024384;
    else if (radioAltitude_ < 762.0000000030481)
        amber = vs <= -10.16000000004064;
    else
        amber = std::fabs(vs) >= 30.48000000012192;
    r.verticalSpeed.value = static_cast<float>(vs);
    if (ir.valid)
        r.verticalSpeed.status = amber ? 5 : 1;
    else
        r.verticalSpeed.status = amber ? 3 : 4;
}

void DmcPfd::WriteAltitudeAndMach() {
    PfdDuRecord& r = *pfd_;
    const DmcSignal altitude = Adr(kAltitude);
    if (altitude.valid) {
        r.altitude.value = static_cast<float>(altitude.value);
        lastValidAltitude_ = altitude.value;
    }
    r.altitude.status = altitude.valid ? 1 : 2;
    const DmcSignal mach = Adr(kMach);
    if (mach.valid) r.mach.value = static_cast<float>(mach.value);
    if (!mach.valid)
        r.mach.status = 2;
    else if (mach.value > mmo_)
        r.mach.status = 3;
    else if (mach.value > mmo_ - 0.01)
        r.mach.status = 5;
    else if (mach.value > kLowestMach)
        r.mach.status = 1;
    else
        r.mach.status = 2;
}

double DmcPfd::FlapSpeed() {
    const DmcSignal flapL = DmcSignal::ReadMean(*bus3_, kFlapL);
    const DmcSignal flapR = DmcSignal::ReadMean(*bus3_, kFlapR);
    const DmcSignal slatL = DmcSignal::ReadMean(*bus3_, kSlatL);
    const DmcSignal slatR = DmcSignal::ReadMean(*bus3_, kSlatR);
    const double flaps = std::fmin(flapL.value, flapR.value);
    const double slats = std::fmin(slatL.value, slatR.value);
    double speed = vmo_ + kNoFlapLimit;
    if (narrowBody_) {
        if (flaps > 0.2)
            speed = (data_->narrowBody ? narrowFlapSpeeds_ : wideFlapSpeeds_)->Lookup(flaps);
        else if (slats > 0.2)
            speed = kNarrowSlatSpeed;
    } else if (Byte(block_, kFlapDataValid) && (flaps > 0.2 || slats > 0.2)) {
        speed = Double(block_, slat_flap_fields::kVfe, speed);
    }
    return speed;
}

void DmcPfd::WriteMaximumSpeed() {
    PfdDuRecord& r = *pfd_;
    double maximum = std::fmin(vmo_, atmosphere_->MachToCas(mmo_, lastValidAltitude_));
    const std::uint8_t gear = bus3_->GetDiscreteBit(kGearDiscretes, 0, kGearLri, 0) |
                              bus3_->GetDiscreteBit(kGearDiscretes, 2, kGearLri, 0) |
                              bus3_->GetDiscreteBit(kGearDiscretes, 3, kGearLri, 0);
    if (gear) maximum = narrowBody_ ? kNarrowVle : kVle;
    maximum = std::fmin(maximum, FlapSpeed());
    r.maxSpeed.value = static_cast<float>(FiniteOr(maximum, vmo_));
    r.maxSpeed.status = 1;
    r.speed140 = static_cast<float>(Double(block_, kMaxSpeedFms));
}

void DmcPfd::WriteSpeedTrend() {
    PfdDuRecord& r = *pfd_;
    const DmcSignal cas = Adr(kCas);
    const bool usable = r.airspeed.status == 1 && cas.valid;
    double output = 0.0;
    if (usable)
        output = trendWashout_.Filter(Limit(0.0, cas.value, 1000.0), dt_);
    else
        trendWashout_.SetOutput(Limit(0.0, cas.value, 1000.0));
    const double speed = Limit(0.0, cas.value, 1000.0);
    r.speedTrend.value = static_cast<float>(speed + 10.0 * output);
    r.speedTrend.status = usable && std::fabs(10.0 * output) > kTrendShown && r.speedTrend.value > 0.0f &&
                                  speed > kTrendMinimumSpeed
                              ? 1
                              : 2;
}

void DmcPfd::WriteBaroText() {
    PfdDuRecord& r = *pfd_;
    const DmcSignal baro = Adr(kBaro);
    bool standard = false;
    if (!baro.valid) {
        FormatText(r.baroReference, sizeof r.baroReference, "%s", "xxxx");
    } else if (displaymath::Trunc(baro.value * 100.0) == 101325) {
        standard = true;
        FormatText(r.baroReference, sizeof r.baroReference, "%s", "Std");
    } else {
        FormatText(r.baroReference, sizeof r.baroReference, "%4d", displaymath::Trunc(baro.value));
    }
    const double transition = Float(block_, kTransitionAltitude);
    if (!baro.valid || transition < 10.0 || !Byte(block_, GenericBlock::kHalfSecondFlasher)) return;
    const std::int32_t phase = Int(block_, phase_of_flight::kFmgsPhase);
    const bool flash = phase >= 0 && phase <= 4 ? !standard && lastValidAltitude_ > transition
                                                : phase >= 5 && phase <= 8 && standard &&
                                                      lastValidAltitude_ < transition;
    if (flash) std::memset(r.baroReference, 0, sizeof r.baroReference);
}

void DmcPfd::WriteAirspeed() {
    PfdDuRecord& r = *pfd_;
    const DmcSignal cas = Adr(kCas);
    if (cas.valid)
        r.airspeed.value = static_cast<float>(airspeedLag_.Filter(Limit(0.0, cas.value, 1000.0), dt_));
    else if (cas.nonFinite)
        r.airspeed.value = static_cast<float>(airspeedLag_.SetOutput(0.0));
    else
        airspeedLag_.Filter(0.0, dt_);
    r.airspeed.status = cas.valid ? 1 : 2;
}

void DmcPfd::WriteSideslip() {
    PfdDuRecord& r = *pfd_;
    double index = 200.0;
    if (ground_) {
        if (Ir(kLateralAccel).valid) index = Limit(-0.3, -(Double(block_, kLateralAcceleration) / 9.8065), 0.3);
    } else if (Byte(block_, kSideslipShown)) {
        if (Byte(block_, kSideslipUse)) {
            const double v = Limit(-0.3, Float(block_, kSideslipValue), 0.3);
            index = v >= 0.0 ? v + 90.0 : v - 90.0;
        } else {
            const DmcSignal slip = Ir(kSideslip);
            if (slip.valid) index = Limit(-0.3, slip.value / 66.0, 0.3);
        }
    }
    r.sideslip = static_cast<float>(index);
}
