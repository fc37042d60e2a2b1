// The inertial part of an ADIRU: the IRS model fed with the aircraft state,
// the alignment watch, the unit's position and the bus outputs.
#include <cmath>

#include "Adiru.h"
#include "AdiruRecord.h"
#include "AdirsArea.h"
#include "AdirsOut.h"
#include "BlockField.h"
#include "EfisControlPanelArea.h"
#include "FlightModelOutputArea.h"
#include "FmsNavigationArea.h"
#include "IrBusLabels.h"
#include "IRS.h"
#include "KTP0001_02_ArincBus.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "NavSensorInputs.h"
#include "TerrainOut.h"
#include "Z26_EnginesOut.h"

namespace {
// Indexed by unit, so units aligned together give a position one after another. ComputePosition
// applies the delay.
constexpr double kPositionValidDelay[3] = {23.0, 28.0, 32.0};  // s of alignment
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kPolarLatitude = 82.0;
constexpr double kPolarAlignTime = 21600.0;
constexpr double kAttitudeAfter = 1.0;    // s of alignment
constexpr double kHeadingAfter = 200.0;   // s after the attitude
constexpr double kTrackSpeed = 10.0;      // m/s
constexpr double kFaultClearAfter = 10.0; // s of alignment
constexpr double kOnBatShown = 3.0;       // s of alignment
constexpr double kRefuseDistance = 1000.0;  // m between the entry and GPS
constexpr double kMaxVariation = 70.0;
// The flight model's outputs: its record and the area around it.
constexpr std::size_t FmRecordField(std::size_t member) {
    return FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record) + member;
}
constexpr std::size_t FmOutputField(std::size_t member) { return FlightModelOutputArea::kOffset + member; }
constexpr std::size_t kMagneticVariation = TerrainOutputArea::kOffset + offsetof(TerrainOutputArea, magneticVariation);

using namespace ir_bus;
constexpr int kIrSignals[] = {kVertAccel, kPitch, kRoll, kYaw, kPitchRate, kRollRate, kLongAccel, kLatAccel, kYawRate,
                              kVerticalSpeed, kGroundSpeed, kLatitude, kLongitude, kTrack, kDiscrete271,
                              kFlightPath, kSideslip};

double D(const void* block, std::size_t offset) { return GetFiniteField<double>(block, offset); }
bool Byte(const void* block, std::size_t offset) { return GetField<std::uint8_t>(block, offset) != 0; }

// The primary GPS record of unit u and its alternate (GpsArea pairs).
std::size_t GpsRecordOffset(int unit, bool alternate) {
    // Records lie in pairs, primary before alternate: unit 1 has entries 2 and 3.
    return GpsArea::kOffset + offsetof(GpsArea, records) + sizeof(GpsRecord) * (2 * unit + (alternate ? 1 : 0));
}
bool Usable(const GpsRecord& g) {
    return g.valid && !g.fail && std::isfinite(g.latitude) && std::isfinite(g.longitude) && std::isfinite(g.quality);
}
}  // namespace

void Adiru::InitialiseIr() {
    irLri_ = kFirstIrLri + index_;
    positionValidDelay_ = kPositionValidDelay[index_];
    SetUpIrSignals();
    gps_.latitude = 0.0;
    gps_.longitude = 0.0;
    groundSpeed_ = 0.0;
    Record().drift = 0.0;
    entryRefused_ = false;
}

void Adiru::SetUpIrSignals() {
    for (int s : kIrSignals) bus_->SetSource(s, index_, irLri_);
}

bool Adiru::IsIrFailed() const { return out_->irFailed[index_] != 0; }

// Reads the mode from the record, which IterateIr writes at its end, so during a step this still
// tells the mode of the step before.
bool Adiru::IsIrOk() const { return powered_ && Record().irsMode != AdiruRecord::kOff && !IsIrFailed(); }

bool Adiru::Dc1Powered() const { return Byte(block_, navinputs::kDc1Bus); }

// The order carries the data. Request and inputs go in before the model's step; UpdateIrMode then
// sets the validity flags and ground speed that the later calls read. GPS, position entry and
// position come after the bus output, so the position on the bus is the one computed in the
// previous step.
void Adiru::IterateIr(double dt) {
    AdiruRecord& r = Record();
    powered_ = r.acSupply || r.dcSupply;
    irs_->SetPower(powered_, dt);
    RequestIrMode();
    ReadIrInputs();
    irs_->SetInputs(irsIn_);
    irs_->Iterate(dt);
    UpdateIrMode();
    SetIrStatus();
    MonitorAlignment();
    ReadGps();
    UpdatePositionEntry();
    ComputePosition();
    r.irsMode = irs_->GetMode();
    r.remainingAlignTime = irs_->GetRemainingAlignTime();
}

void Adiru::RequestIrMode() {
    const std::int32_t selected = Record().selectedMode;
    if (!powered_ || selected == AdiruRecord::kSelectedOff) {
        // The alignment time is worked out only while the unit is powered and selected off, so it
        // is settled from the latitude before an alignment begins and does not shift during it.
        if (powered_) ComputeAlignTime();
        irs_->SetRequest(0);
        return;
    }
    // NAV and ATT make the same request; the model decides by its own state whether that means
    // test, alignment or navigation.
    irs_->SetRequest(1);
}

void Adiru::ComputeAlignTime() {
    const double L = std::fabs(D(block_, flight_model_out::kLatitude));
    // The formula comes to 90 + 1.5 L + 0.1 L squared: 45 degrees gives 360 s, while the equator
    // gives 90 s and is raised to 300 s. At 82 degrees it is still only 885.4 s; beyond that the
    // fixed polar time takes over.
    double T = Limit(300.0, 90.0 - L + L * (0.1 * L + 2.5), 1200.0);
    if (L > kPolarLatitude) T = kPolarAlignTime;
    irs_->SetAlignTime(T * unitFactor_);
}

void Adiru::ReadIrInputs() {
    IrsInputs& i = irsIn_;
    i.p = D(block_, FmRecordField(offsetof(FlightModelRecord, p)));
    i.q = D(block_, FmRecordField(offsetof(FlightModelRecord, q)));
    i.r = D(block_, FmRecordField(offsetof(FlightModelRecord, r)));
    i.pDot = D(block_, FmRecordField(offsetof(FlightModelRecord, pDot)));
    i.qDot = D(block_, FmRecordField(offsetof(FlightModelRecord, qDot)));
    i.rDot = D(block_, FmRecordField(offsetof(FlightModelRecord, rDot)));
    i.ax = D(block_, FmRecordField(offsetof(FlightModelRecord, uDot)));
    i.ay = D(block_, FmRecordField(offsetof(FlightModelRecord, vDot)));
    i.az = D(block_, FmRecordField(offsetof(FlightModelRecord, wDot)));
    i.u = D(block_, FmRecordField(offsetof(FlightModelRecord, u)));
    i.v = D(block_, FmRecordField(offsetof(FlightModelRecord, v)));
    i.w = D(block_, FmRecordField(offsetof(FlightModelRecord, w)));
    // Euler-angle rates in degrees per second in the block.
    i.rollRate = D(block_, FmOutputField(offsetof(FlightModelOutputArea, rollRateDeg))) * kDegToRad;
    i.pitchRate = D(block_, FmOutputField(offsetof(FlightModelOutputArea, pitchRateDeg))) * kDegToRad;
    i.yawRate = D(block_, FmOutputField(offsetof(FlightModelOutputArea, headingRateDeg))) * kDegToRad;
    i.eqm1 = D(block_, FmRecordField(offsetof(FlightModelRecord, pitch)));
    i.eqm2 = D(block_, FmRecordField(offsetof(FlightModelRecord, roll)));
    i.vertAccel = D(block_, FmRecordField(offsetof(FlightModelRecord, accelerationDown)));
    i.pitch = D(block_, FmRecordField(offsetof(FlightModelRecord, pitchDeg)));
    i.roll = D(block_, FmRecordField(offsetof(FlightModelRecord, rollDeg)));
    i.heading = D(block_, flight_model_out::kPubHeading);
    i.downVelocity = D(block_, FmRecordField(offsetof(FlightModelRecord, velocityDown)));
    // All three gears must be down on the ground, so the model's fast realignment and the
    // flight-path validity do not switch on a single wheel touching.
    i.onGround = Byte(block_, navinputs::kNoseGearOnGround) && Byte(block_, navinputs::kLeftGearOnGround) &&
                 Byte(block_, navinputs::kRightGearOnGround);
}

void Adiru::UpdateIrMode() {
    AdiruRecord& r = Record();
    // Cleared at each step, so a mode that does not raise them, such as OFF or TEST, leaves
    // everything invalid.
    positionValid_ = headingValid_ = attitudeValid_ = false;
    const double elapsed = irs_->GetElapsed();
    r.elapsedAlignTime = elapsed;
    const bool failed = IsIrFailed();
    switch (irs_->GetMode()) {
        case IRS::kOff:
            bus_->SetLriPowered(false, irLri_);
            bus_->SetValidForLri(index_, irLri_, false);
            bus_->SetDiscreteBit(kDiscrete271, 0, 0, irLri_, index_);
            gps_.latitude = 0.0;
            gps_.longitude = 0.0;
            groundSpeed_ = 0.0;
            irs_->SetElapsed(0.0);
            break;
        case IRS::kNav:
            positionValid_ = headingValid_ = true;
            attitudeValid_ = !failed;
            bus_->SetLriPowered(!failed, irLri_);
            bus_->SetValidForLri(index_, irLri_, !failed);
            OutputOnBus();
            bus_->SetDiscreteBit(kDiscrete271, 0, !failed, irLri_, index_);
            bus_->SetDiscreteBit(kDiscrete271, 2, 0, irLri_, index_);
            bus_->SetDiscreteBit(kDiscrete271, 3, 1, irLri_, index_);
            // Keeps the elapsed time far above the position delay of every unit, so
            // ComputePosition does not withdraw the latitude during navigation.
            irs_->SetElapsed(1000.0);
            break;
        case IRS::kAlign: {
            // Without a failure the attitude becomes valid after 1 s and the heading after 201 s.
            const double f = failed ? 0.0 : kAttitudeAfter;
            headingValid_ = elapsed > f + kHeadingAfter;
            attitudeValid_ = elapsed > f;
            bus_->SetLriPowered(true, irLri_);
            // The whole unit is marked invalid first, and OutputOnBus then raises single signals
            // again; swapped, attitude and heading would be lost during alignment.
            bus_->SetValidForLri(index_, irLri_, false);
            if (attitudeValid_) OutputOnBus();
            bus_->SetDiscreteBit(kDiscrete271, 0, 1, irLri_, index_);
            bus_->SetDiscreteBit(kDiscrete271, 2, 1, irLri_, index_);
            bus_->SetDiscreteBit(kDiscrete271, 3, 0, irLri_, index_);
            break;
        }
        default:
            break;  // TEST: the bus stays as it is
    }
    r.attitudeValid = attitudeValid_;
    r.headingValid = headingValid_;
    r.positionValid = positionValid_;
}

void Adiru::OutputOnBus() {
    const IrsOutputs& o = irs_->GetOutputs();
    // Only the first unit shows the discrepancy. Its pitch and roll read zero but keep their
    // validity, which depends on attitudeValid_ alone.
    const bool discrepancy = index_ == 0 && out_->attitudeDiscrepancy;
    const double vn = D(block_, flight_model_out::kVelocityNorth), ve = D(block_, flight_model_out::kVelocityEast);
    // Computed only here, so the speed keeps its last value in steps that skip the bus output,
    // until OFF clears it. MonitorAlignment and ComputePosition use it later in the step.
    groundSpeed_ = std::sqrt(vn * vn + ve * ve);
    auto write = [&](int signal, double value) {
        bus_->WriteValue(signal, value, ArincBus::kDouble, irLri_, index_);
    };
    write(kVertAccel, o.vertAccel);
    write(kLongAccel, o.longAccel);
    write(kLatAccel, o.latAccel);
    write(kPitch, discrepancy ? 0.0 : o.pitch);
    write(kRoll, discrepancy ? 0.0 : o.roll);
    write(kYaw, ToHeadingReference(D(block_, flight_model_out::kPubHeading)));
    write(kPitchRate, o.pitchRate);
    write(kRollRate, o.rollRate);
    write(kYawRate, o.yawRate);
    write(kVerticalSpeed, o.verticalSpeed);
    write(kGroundSpeed, groundSpeed_);
    write(kFlightPath, out_->flightPathAngle);
    write(kSideslip, out_->sideslipAngle);
    const bool nav = Record().selectedMode == AdiruRecord::kSelectedNav;
    // In ATT the position and track are not written; the old values may remain, which is why the
    // validity calls below repeat the nav condition.
    if (nav) {
        write(kLatitude, GetLatitudeOutput());
        write(kLongitude, GetLongitudeOutput());
        write(kTrack, ToHeadingReference(o.track));
    }
    bus_->SetValid(kLatitude, index_, irLri_, nav && positionValid_);
    bus_->SetValid(kLongitude, index_, irLri_, nav && positionValid_);
    bus_->SetValid(kTrack, index_, irLri_, nav && groundSpeed_ >= kTrackSpeed);
    bus_->SetValid(kFlightPath, index_, irLri_, !irsIn_.onGround);
    bus_->SetValid(kPitch, index_, irLri_, attitudeValid_);
    bus_->SetValid(kRoll, index_, irLri_, attitudeValid_);
    bus_->SetValid(kVerticalSpeed, index_, irLri_, attitudeValid_);
    bus_->SetValid(kYaw, index_, irLri_, headingValid_);
}

// Chooses between the pure inertial latitude, the blended one and the no-position marker. The
// unit's byte at the start of the GPS area selects the blended value; with that set and no GPS
// received, the marker goes out.
double Adiru::GetLatitudeOutput() {
    const AdiruRecord& r = Record();
    if (!positionValid_) return AdiruRecord::kNoLatitude;
    if (!Byte(block_, GpsArea::kOffset + index_)) return r.inertialLatitude;
    if (!gpsReceived_) return AdiruRecord::kNoLatitude;
    return r.latitude;
}

// Differs from the latitude: without GPS it falls back to the inertial longitude, as the marker is
// carried by the latitude alone. It also updates the record's received flag, which ReadGps writes
// again later in the step.
double Adiru::GetLongitudeOutput() {
    AdiruRecord& r = Record();
    r.gpsReceived = 0;
    if (!Byte(block_, GpsArea::kOffset + index_)) return r.inertialLongitude;
    if (!gpsReceived_) return r.inertialLongitude;
    r.gpsReceived = 1;
    return r.longitude;
}

// Turns a true angle into the reference selected on the control panel, and as a side effect sets
// the flag that shows which one is in use. A true heading of 10 with a variation of 15 gives -5;
// with the true switch on and DC 1 powered it stays 10.
double Adiru::ToHeadingReference(double degrees) {
    const double variation = Limit(-kMaxVariation, D(block_, kMagneticVariation), kMaxVariation);
    const bool dc1 = Dc1Powered();
    if (Byte(block_, EfisControlPanelArea::kTrueReferenceSwitch) && dc1) {
        SetField<std::uint8_t>(block_, AdirsArea::kTrueReferenceShown, 1);
        return degrees;
    }
    // With magnetic reference the flag is still lit by the lamp test, but only under DC 1 power.
    SetField<std::uint8_t>(block_, AdirsArea::kTrueReferenceShown, Byte(block_, GenericBlock::kLampTestFlag) && dc1);
    return Normalise180(degrees - variation);
}

void Adiru::SetIrStatus() {
    AdiruRecord& r = Record();
    const std::int32_t mode = irs_->GetMode();
    if (mode == IRS::kAlign) onBatTest_ = true;
    // Follows the line that sets the flag, so the indication covers just the first 3 s of an
    // alignment.
    if (irs_->GetElapsed() > kOnBatShown) onBatTest_ = false;
    r.onBat = onBatTest_ && mode != IRS::kOff;
    // An alignment fault flashes and takes precedence over a unit failure, which is steady.
    // MonitorAlignment runs after this, so the fault seen here is from the previous step.
    if (r.alignFault != AdiruRecord::kNoFault)
        r.irFaultLight = Byte(block_, GenericBlock::kHalfSecondFlasher);
    else
        r.irFaultLight = IsIrFailed();
    r.irOff = mode == IRS::kOff;
    r.irTest = powered_ && mode != IRS::kOff && r.selectedMode != AdiruRecord::kSelectedAtt && !positionValid_ &&
               mode != IRS::kAlign;
    r.aligning = mode == IRS::kAlign;
    r.navMode = mode == IRS::kNav;
    r.alignFaultCopy = r.alignFault;
}

void Adiru::MonitorAlignment() {
    AdiruRecord& r = Record();
    if (irs_->GetMode() != IRS::kAlign) {
        r.alignFault = AdiruRecord::kNoFault;
        return;
    }
    if (irs_->GetElapsed() > kFaultClearAfter) r.alignFault = AdiruRecord::kNoFault;
    const double n1Limit = 60.0 * unitFactor_;
    // Tested after the timed clear above, so motion that persists raises the fault again in the
    // same step.
    if (D(block_, engines_out::kEngine1N1) > n1Limit || D(block_, navinputs::kEngine2N1) > n1Limit ||
        groundSpeed_ > 0.5 * unitFactor_) {
        r.alignFault = AdiruRecord::kExcessMotion;
        irs_->RestartAlignment();
    }
    // Comes last, so a refused entry outranks excess motion. The status is the one
    // UpdatePositionEntry left in the previous step.
    if (r.alignStatus == AdiruRecord::kEntryRefused) r.alignFault = AdiruRecord::kPositionRefused;
}

// When no record is usable gps_ keeps its old contents, so readers must go by gpsReceived_ and not
// by the position alone.
void Adiru::ReadGps() {
    AdiruRecord& r = Record();
    const GpsRecord primary = GetField<GpsRecord>(block_, GpsRecordOffset(index_, false));
    const GpsRecord alternate = GetField<GpsRecord>(block_, GpsRecordOffset(index_, true));
    if (index_ == 2 && out_->SwitchingWord(0) == 1) {
        gpsReceived_ = Usable(alternate);
        if (gpsReceived_) gps_ = alternate;
    } else {
        gpsReceived_ = Usable(primary) || Usable(alternate);
        if (gpsReceived_) gps_ = primary;
    }
    const double speed = D(block_, FmOutputField(offsetof(FlightModelOutputArea, groundSpeed)));
    // Two speeds give hysteresis: above 5 the state is cleared, below 2 it is set if the nose gear
    // is on the ground and both engines are stopped, and between them it holds. A halt with an
    // engine running does not set it, so GPS aiding goes on.
    if (speed > 5.0) stationaryOnGround_ = false;
    if (Byte(block_, navinputs::kNoseGearOnGround) && speed < 2.0 && !Byte(block_, engines_out::kEngine1Running) &&
        !Byte(block_, engines_out::kEngine2Running))
        stationaryOnGround_ = true;
    r.gpsQuality = gps_.quality;
    r.gpsReceived = gpsReceived_;
    r.gpsAided = gpsReceived_ && !stationaryOnGround_;
}

void Adiru::UpdatePositionEntry() {
    AdiruRecord& r = Record();
    if (attitudeValid_) {
        r.gpsLatitude = gps_.latitude;
        r.gpsLongitude = gps_.longitude;
    } else {
        r.gpsLatitude = AdiruRecord::kNoLatitude;
        r.gpsLongitude = 0.0;
    }
    const std::int32_t mode = irs_->GetMode();
    if (mode == IRS::kOff) {
        r.errorLatitude = r.errorLongitude = 0.0;
        r.gpsLatitude = AdiruRecord::kNoLatitude;
        r.gpsLongitude = 0.0;
        r.drift = 0.0;
        r.crewEntry = 0;
        entryRefused_ = false;
        return;
    }
    // Entries are taken only during alignment, so in navigation the stored entry errors stay as
    // the alignment left them.
    if (mode != IRS::kAlign) return;
    // Set before the entry is examined, so that an accepted or refused position replaces it in the
    // same step. From 23 s on, the status is left as it was.
    if (r.elapsedAlignTime < 12.0)
        r.alignStatus = AdiruRecord::kAligning;
    else if (r.elapsedAlignTime < 23.0)
        r.alignStatus = AdiruRecord::kAligningPast12s;
    constexpr std::size_t kFms = FmsNavigationArea::kOffset;
    r.crewEntry = GetField<std::uint8_t>(block_, kFms + offsetof(FmsNavigationArea, positionConfirmed));
    const double latitude = GetField<double>(block_, kFms + offsetof(FmsNavigationArea, enteredLatitude));
    const double longitude = GetField<double>(block_, kFms + offsetof(FmsNavigationArea, enteredLongitude));
    // Only a position on the earth counts as an entry.
    const bool entered = r.crewEntry && latitude < FmsNavigationArea::kNoPosition && latitude >= -90.0 &&
                         std::fabs(longitude) <= 180.0;
    if (entered) {
        const LonLat gps{gps_.longitude, gps_.latitude};
        const LonLat entry{longitude, latitude};
        // Without GPS there is nothing to compare with and the entry is accepted. With it, an
        // entry 0.01 degrees of latitude away, about 1.1 km, is refused.
        entryRefused_ = gpsReceived_ && GetFlatDistance(&gps, &entry) > kRefuseDistance;
        if (entryRefused_) {
            r.alignStatus = AdiruRecord::kEntryRefused;
        } else {
            r.enteredLatitude = latitude;
            r.enteredLongitude = longitude;
            // The entry's offset from the flight model's position is stored and later applied to
            // the computed position: 50.01 entered at a true 50.00 stores 0.01.
            r.errorLatitude = latitude - D(block_, flight_model_out::kLatitude);
            r.errorLongitude = longitude - D(block_, flight_model_out::kLongitude);
            r.alignStatus = AdiruRecord::kEntryAccepted;
        }
    }
    // The model's own wait for an entry never holds during a unit's alignment.
    irs_->SetPositionEntered();
}

void Adiru::ComputePosition() {
    AdiruRecord& r = Record();
    r.drift += 1e-11 * unitFactor_ * groundSpeed_;
    const double trueLatitude = D(block_, flight_model_out::kLatitude);
    const double trueLongitude = D(block_, flight_model_out::kLongitude);
    r.inertialLatitude = trueLatitude + r.drift;
    r.inertialLongitude = trueLongitude + r.drift;
    // With aiding, the result is the mean of the inertial, GPS and flight-model positions, so with
    // no entry error and an exact GPS a drift of 0.003 degrees shows as 0.001. Without aiding,
    // drift and entry error count in full: 0.003 and 0.01 move a latitude of 50 to 50.013.
    if (r.gpsAided) {
        r.latitude = (r.inertialLatitude - r.errorLatitude + gps_.latitude + trueLatitude) / 3.0;
        r.longitude = (r.inertialLongitude - r.errorLongitude + gps_.longitude + trueLongitude) / 3.0;
    } else {
        r.latitude = r.inertialLatitude + r.errorLatitude;
        r.longitude = r.inertialLongitude + r.errorLongitude;
    }
    // Has to follow the blend, which would overwrite the marker. The longitude keeps its computed
    // value, so a reader must check the latitude to know whether there is a position.
    if (r.elapsedAlignTime < positionValidDelay_ || irs_->GetMode() == IRS::kOff) r.latitude = AdiruRecord::kNoLatitude;
    // Handed over at the end of the step; the model uses it at its next Iterate, where the track
    // is taken from successive positions.
    irs_->SetPosition(r.longitude, r.latitude);
}
