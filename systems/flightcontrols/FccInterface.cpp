// The per-step readers of BaseFcc: the avionics buses and the generic block.
#include <algorithm>
#include <cmath>

#include "AirDataBusLabels.h"
#include "BaseFcc.h"
#include "BlockField.h"
#include "CAtmosphere.h"
#include "EngineeringFilter.h"
#include "FccFields.h"
#include "FiniteField.h"
#include "IrBusLabels.h"
#include "KTP0001_02_ArincBus.h"
#include "SlatFlapBusLabels.h"

using namespace fcc_fields;

namespace {
constexpr double k101Kt = 51.959008971931844;  // m/s: above it a missing Mach fails the air data
// Feet at 0.3048 m each: 50 ft is 15.24 m. The radio altitude they are compared with is in metres.
constexpr double k50Ft = 15.24, k100Ft = 30.48, k2000Ft = 609.6;
constexpr double k330Kt = 169.76705901720305;
constexpr double kTrendLimit = 200.0;

// Bus signals of the air-data and inertial parts.
enum Bus1Signal : int {
    kSignal13 = ir_bus::kSideslip,
    kSignal15 = ir_bus::kFlightPath,
    kPitch = ir_bus::kPitch,
    kRoll = ir_bus::kRoll,
    kPitchRate = ir_bus::kPitchRate,
    kRollRate = ir_bus::kRollRate,
    kYawRate = ir_bus::kYawRate,
    kLongitudinalAcceleration = ir_bus::kLongAccel,
    kLateralAcceleration = ir_bus::kLatAccel,
    kStandardAltitude = air_data_bus::kStandardAltitude,
    kMach = air_data_bus::kMach,
    kCalibratedAirspeed = air_data_bus::kCas,
};
enum Bus3Signal : int { kFlapLeftSignal = slat_flap_bus::kFlapLeft, kFlapRightSignal = slat_flap_bus::kFlapRight,
                        kSlatLeftSignal = slat_flap_bus::kSlatLeft, kSlatRightSignal = slat_flap_bus::kSlatRight };

// The configuration of a selected FlapConfig word; 0 keeps the previous one.
int ConfigurationOf(std::int32_t flapConfig) {
    // A result of 0 tells ReadFlaps to keep its configuration. Only 10 and 12 to 15 do so; other
    // unlisted words, 0 and 11 among them, give 1.
    switch (flapConfig) {
        case 1:
        case 2: return 1;
        case 3: return 3;
        case 4: return 4;
        case 5: return 5;
        case 16: return 2;
        case 10:
        case 12:
        case 13:
        case 14:
        case 15: return 0;
        default: return 1;
    }
}

// CAS of a Mach number, or the cap when the atmosphere gives no number.
double CasOfMach(const CAtmosphere& atmosphere, double mach, double altitude, double cap) {
    const double cas = atmosphere.MachToCas(mach, altitude);
    // The finite test comes first because std::min with a NaN would give a result that depends on
    // the argument order.
    return std::isfinite(cas) ? std::min(cas, cap) : cap;
}
}  // namespace

// On failure the field is left untouched. ReadInputs clears the record beforehand, so a lost
// signal reads 0 there.
bool BaseFcc::ReadBus1(int signal, double& field) {
    double value = 0.0;
    if (!bus1_->ReadSignal(signal, value, 1) || !std::isfinite(value)) return false;
    field = value;
    return true;
}

bool BaseFcc::ReadBus3(int signal, double& field) {
    double value = 0.0;
    if (!bus3_->ReadSignal(signal, value, 1) || !std::isfinite(value)) return false;
    field = value;
    return true;
}

void BaseFcc::ReadInputs() {
    // During a total freeze the whole previous record stays in place, and so do the height and
    // power flags set further down.
    if (!bus1_ || GetField<std::uint8_t>(genericBlock_, GenericBlock::kTotalFreeze)) return;
    input_ = FccInputRecord{};
    input_.inertialValid = input_.airDataValid = input_.radioAltitudeValid = 1;

    bool inertial = ReadBus1(kPitchRate, input_.pitchRate);
    // The read stands left of && so that it still runs after an earlier failure. With the operands
    // swapped, one lost signal would leave the later fields at 0.
    inertial = ReadBus1(kRollRate, input_.rollRate) && inertial;
    inertial = ReadBus1(kYawRate, input_.yawRate) && inertial;
    inertial = ReadBus1(kPitch, input_.pitchAttitude) && inertial;
    inertial = ReadBus1(kRoll, input_.rollAttitude) && inertial;
    inertial = ReadBus1(kSignal13, input_.inertialSignal13) && inertial;
    inertial = ReadBus1(kLateralAcceleration, input_.lateralAcceleration) && inertial;
    inertial = ReadBus1(kLongitudinalAcceleration, input_.longitudinalAcceleration) && inertial;
    input_.inertialValid = inertial;
    bool airData = ReadBus1(kCalibratedAirspeed, input_.calibratedAirspeed);
    airData = ReadBus1(kStandardAltitude, input_.pressureAltitude) && airData;
    input_.airDataValid = airData;
    // Has a validity of its own: losing this signal does not fail the inertial part.
    input_.signal15Valid = ReadBus1(kSignal15, input_.inertialSignal15);

    if (wideBody_) {
        UpdateAngleOfAttackWide();
        UpdateRadioAltitudeWide();
    } else {
        // The flight model gives radians: 0.1 becomes about 5.73 degrees.
        input_.angleOfAttack = GetFiniteField(genericBlock_, kTrueAlpha) * kRadiansToDegrees;
        input_.angleOfAttackValid = 1;
        ReadRadioAltitudeNarrow();
    }
    // Must follow the airspeed read. At or below the threshold a missing Mach is tolerated; if the
    // airspeed itself was lost it is 0 here, but the air data has already failed.
    if (!ReadBus1(kMach, input_.mach) && input_.calibratedAirspeed > k101Kt) input_.airDataValid = 0;

    const double trend = trendFilter_->Filter(input_.calibratedAirspeed, dt_);
    if (trend > kTrendLimit) trendFilter_->SetOutput(kTrendLimit);
    if (trend < -kTrendLimit) trendFilter_->SetOutput(-kTrendLimit);
    input_.airspeedTrend = trend;

    // Without a valid radio altitude all three height flags are false. A valid 20 m sets the 100
    // ft and 2000 ft flags but not the 50 ft one.
    const bool ra = input_.radioAltitudeValid != 0;
    below50Ft_ = ra && input_.radioAltitude < k50Ft;
    below100Ft_ = ra && input_.radioAltitude < k100Ft;
    below2000Ft_ = ra && input_.radioAltitude < k2000Ft;
    input_.greenCopy = greenPressurised_;
    input_.yellowCopy = yellowPressurised_;
    input_.blueCopy = bluePressurised_;
    ReadLriFlags();
}

void BaseFcc::ReadLriFlags() {
    for (int i = 0; i < 3; ++i) {
        // Units 4 to 6 fill the inertial flags and units 1 to 3 the air-data flags. bus1_ is used
        // untested because ReadInputs, which calls this, returns early when it is null.
        inertialLriPowered_[i] = bus1_->IsLriPowered(4 + i);
        airDataLriPowered_[i] = bus1_->IsLriPowered(1 + i);
    }
    afcsPower_[0] = GetField<std::uint8_t>(genericBlock_, kAfcsPower1);
    afcsPower_[1] = GetField<std::uint8_t>(genericBlock_, kAfcsPower2);
    radioAltimeterPowered_[0] = bus1_->IsLriPowered(58);
    radioAltimeterPowered_[1] = bus1_->IsLriPowered(59);
    narrowBodyBytes_[0] = GetField<std::uint8_t>(genericBlock_, kNarrowByte159640);
    narrowBodyBytes_[1] = GetField<std::uint8_t>(genericBlock_, kNarrowByte159645);
}

void BaseFcc::ReadAutopilotAndPower() {
    autopilot_.engaged = GetField<std::uint8_t>(genericBlock_, kAutopilot1Engaged) || GetField<std::uint8_t>(genericBlock_, kAutopilot2Engaged);
    // The order must match AutopilotInputs::Value, since the loop uses the enum value as index
    // into both arrays.
    constexpr std::size_t kOffsets[AutopilotInputs::kCount] = {kAutopilotRoll, kAutopilotPitch, kAutopilotRudder,
                                                               kAutopilotPitchUpper, kAutopilotPitchLower};
    for (int i = 0; i < AutopilotInputs::kCount; ++i) autopilot_.values[i] = GetFiniteField(genericBlock_, kOffsets[i]);
}

void BaseFcc::UpdateSpeedLimits() {
    if (!atmosphere_) return;
    // Uses the altitude stored by ReadInputs, so that has to run first. Near sea level these Mach
    // numbers lie well above the caps, and the results are the caps: about 169.8, 173.8 and 181.8
    // m/s. Higher up the Mach limits take over.
    const double h = input_.pressureAltitude;
    vmoSpeed_ = CasOfMach(*atmosphere_, 0.86, h, k330Kt);
    protectionSpeed_ = CasOfMach(*atmosphere_, 0.866, h, k330Kt + 4.0);
    maximumSpeed_ = CasOfMach(*atmosphere_, 0.89, h, k330Kt + 12.0);
}

void BaseFcc::ReadFlaps() {
    if (!bus3_) return;
    // These defaults are what remains when a flap signal is lost: clean, not extended and
    // configuration 1. flapPosition_ then keeps its last value.
    clean_ = 1;
    flapsExtended_ = 0;
    double left = 0.0, right = 0.0;
    const bool leftGood = ReadBus3(kFlapLeftSignal, left);
    const bool rightGood = ReadBus3(kFlapRightSignal, right);
    if (!leftGood || !rightGood) {
        flapConfiguration_ = 1;
        return;
    }
    flapPosition_ = (left + right) / 2.0;
    const int configuration = ConfigurationOf(GetField<std::int32_t>(genericBlock_, kFlapConfig));
    if (configuration != 0) flapConfiguration_ = configuration;
    // Follows the selected configuration, while the next flag follows the measured mean: 1 and 4
    // average 2.5, which counts as extended even if the configuration is 1.
    clean_ = flapConfiguration_ == 1;
    flapsExtended_ = flapPosition_ > 2.0;
}

void BaseFcc::ReadSlats() {
    if (!bus3_) return;
    double left = 0.0, right = 0.0;
    const bool leftGood = ReadBus3(kSlatLeftSignal, left);
    const bool rightGood = ReadBus3(kSlatRightSignal, right);
    if (leftGood && rightGood) {
        slatPosition_ = (left + right) / 2.0;
        slatsExtended_ = slatPosition_ > 2.0;
    } else {
        // Unlike the flap position, the slat position is not held when either side is lost; it
        // drops to 0.
        slatPosition_ = 0.0;
        slatsExtended_ = 0;
    }
}
