/*
 * Turns the strut's velocity, load and brake command into wheel forces, and the braking into heat,
 * temperature and tyre pressure. SideForce and LongitudinalForce both refresh the speeds through
 * Kinematics and return 0 until SetParameters has run. UpdateThermal works from the brake force
 * and rolling speed they leave behind, and its tyre pressure in turn scales the next brake force.
 */
#include "AircraftWheel.h"

#include <cmath>

#include "ConfigControl.h"
#include "LimitFunctions.h"
#include "FiniteField.h"

namespace {
constexpr double kDegPerRad = 57.29577951308232;
// Spread of the wheels' temperatures and pressures, by wheel number.
constexpr double kSpread[16] = {0.12, 0.1, 0.9, 0.34, 0.2, 0.8, 0.3, 0.7, 0.4, 0.6, 0.5, 0.4, 0.6, 0.3, 0.7, 0.8};

// A wheel number outside the table gives 1.0, for which the temperature and pressure offsets in
// UpdateThermal vanish.
double Spread(std::int32_t n) { return n >= 0 && n < 16 ? kSpread[n] : 1.0; }
}  // namespace

AircraftWheel::AircraftWheel()
    : p_{10.0, 5.0, 100000.0, 50000.0, 80.0, 0.0, 1.0, 1.0, 0.01, 14.0, 0, 0},
      bayFilter_(1000.0),
      temperatureFilter_(2.0),
      sideFilter_(0.05) {
    static bool registered = false;
    RegisterClassIdents(registered, "AircraftWheel", {"%Z% KT2130 AircraftWheel $Revision: 1.8 $ "});
    bayFilter_.SetOutput(120.0);
    temperatureFilter_.SetOutput(15.0);
    sideFilter_.SetOutput(0.0);
}

void AircraftWheel::SetParameters(const Parameters& p) {
    p_ = p;
    configured_ = 1;
}

void AircraftWheel::SetWheelNumber(std::int32_t n) {
    p_.wheelNumber = n;
    wearFactor_ = 1.0 - n * 1e-5;
}

void AircraftWheel::Reset() {
    brakingTime_ = 0.0;
    burst_ = 0;
    tyrePressure_ = 20.0;
    temperature_ = 15.0;
    brakeHeat_ = tyreHeat_ = 0.0;
    pressureFactor_ = 1.0;
    bayTemperatureRise_ = 64.0;
    bayFilter_.SetOutput(64.0);
    temperatureFilter_.SetOutput(15.0);
    sideFilter_.SetOutput(0.0);
    p_.basePressure = 20.0;
}

void AircraftWheel::SetTyrePressure(double psi) {
    // Converts psi to bar and takes off 0.01 bar per wheel number: 200 psi on wheel 3 gives 13.789
    // - 0.03 = 13.759. A new pressure also ends a burst.
    tyrePressure_ = FiniteOr(psi) * 0.06894651832258482 - p_.wheelNumber * 0.01;
    burst_ = 0;
    p_.basePressure = tyrePressure_;
}

// Each call takes 0.005 bar off the base pressure, down to 0; the tyre pressure follows at the
// next UpdateThermal.
void AircraftWheel::Leak() { p_.basePressure = Limit(0.0, p_.basePressure - 0.005, 20.0); }

double AircraftWheel::GetBrakeControlValue() const {
    return p_.brakeForce > 0.0 ? brakeForceOut_ / p_.brakeForce : 0.0;
}

void AircraftWheel::Kinematics(const Input& in) {
    const double theta = Limit(-p_.steerLimit, FiniteOr(in.steerAngle), p_.steerLimit);
    const double vx = FiniteOr(in.vx), vy = FiniteOr(in.vy);
    double a = std::cos(theta) * vx + std::sin(theta) * vy;
    const double b = std::cos(theta) * vy + std::sin(theta) * vx;
    if (in.notRolling) a = 0.0;
    sideSpeed_ = std::fabs(b);
    rollSpeed_ = std::fabs(a);
    angle_ = theta;
    if (p_.cornering) {
        const double s = Limit(0.0, 1.0 - rollSpeed_ / p_.speedScale, 1.0);
        const double d = theta * kDegPerRad;
        // Squaring loses the sign of the angle, so it is put back here.
        corneringForce_ = d * d * (d > 0.0 ? 1.0 : -1.0) * 1000.0 * s;
        // Fades the force out with the speed, so that a turned wheel at rest produces none.
        if (rollSpeed_ < 1.0) corneringForce_ *= rollSpeed_;
        corneringForceX_ = std::cos(theta) * corneringForce_;
        corneringForceY_ = std::sin(theta) * corneringForce_ * 0.01;
    } else {
        corneringForceX_ = corneringForceY_ = 0.0;
    }
}

double AircraftWheel::SideForce(const Input& in) {
    if (!configured_) return 0.0;
    Kinematics(in);
    const double sign = FiniteOr(in.vy) > 0.0 ? -1.0 : 1.0;
    const double d =
        sideSpeed_ * p_.sideForce * (1.0 - Limit(0.0, rollSpeed_ / p_.speedScale, 0.9)) * 0.01;
    // A cornering wheel returns here and leaves the side filter untouched. Up to 1 m/s it gives
    // the side-slip force, directed against vy.
    if (p_.cornering) return rollSpeed_ > 1.0 ? corneringForceX_ : d * sign;
    return sideFilter_.Filter((d + corneringForceX_) * sign, p_.dt);
}

double AircraftWheel::BrakeForce(double command) {
    pressureFactor_ = Limit(0.0, tyrePressure_ * 1e-5 / 20.0, 1.0);
    brakeForce_ = Limit(0.0, FiniteOr(command), 1.0) * p_.brakeForce * pressureFactor_;
    // Braking time runs back ten times faster than it builds up, so 30 s of braking is gone after
    // 3 s. As it advances here, LongitudinalForce should run once per step.
    brakingTime_ += brakeForce_ > 0.0 ? p_.dt : -p_.dt / 0.1;
    brakingTime_ = Limit(0.0, brakingTime_, 3600.0);
    return brakeForce_;
}

double AircraftWheel::LongitudinalForce(const Input& in) {
    if (!configured_) return 0.0;
    Kinematics(in);
    const double sign = FiniteOr(in.vx) > 0.0 ? -1.0 : 1.0;
    corneringLongForce_ = corneringForceY_;
    // At 0.02 m/s the factor is 0.4. It scales the brake and rolling resistance but not the
    // cornering part.
    const double hold = Limit(0.0, rollSpeed_ / kHoldSpeed, 1.0);
    brakeForceOut_ = BrakeForce(in.brake) * wearFactor_;
    brakeFanOn_ = in.brakeFan;
    const double load = std::max(0.0, FiniteOr(in.load));
    rollingResistance_ = rollSpeed_ < 1e-5 ? 0.0 : FiniteOr(in.rollingFriction) * load;
    return (corneringLongForce_ + (brakeForceOut_ + rollingResistance_) * hold) * sign;
}

void AircraftWheel::UpdateThermal(double ambient, Record& record) {
    ambient = FiniteOr(ambient);
    const double t = Spread(p_.wheelNumber);
    const double offset = (1.0 - t) * 10.0;
    const double pressureOffset = 0.05 * p_.basePressure * (1.0 - t);
    const double h = Limit(0.0, (temperature_ - ambient) / 200.0, 1.5);
    double x;
    if (record.airborne) {
        // In the air the temperature drifts through the slow bay filter towards ambient plus the
        // bay rise, and the brake and tyre heat are dropped.
        x = bayFilter_.Filter(ambient + bayTemperatureRise_ + offset, p_.dt);
        brakeHeat_ = tyreHeat_ = 0.0;
    } else {
        // The cooling factor grows with speed: it is 1 up to 16 m/s and reaches 20 at 35 m/s.
        const double g = Limit(1.0, rollSpeed_ - 15.0, 20.0);
        const double c = brakeFanOn_ ? 0.25 : 0.05;
        // The force test also protects the division, since a force above 0.1 requires a positive
        // p_.brakeForce. Heat is added per call, without dt.
        if (brakeForce_ > 0.1 && rollSpeed_ > 2.0)
            brakeHeat_ += brakeForce_ / p_.brakeForce * p_.brakeHeating * rollSpeed_;
        else
            brakeHeat_ -= h * brakeCooling_ * g * c;
        brakeHeat_ = Limit(0.0, brakeHeat_, 350.0);
        if (rollSpeed_ > 1.0)
            tyreHeat_ = rollSpeed_ * p_.tyreHeating;
        else
            tyreHeat_ -= g * tyreCooling_;
        tyreHeat_ = Limit(0.0, tyreHeat_, 350.0);
        x = burst_ ? ambient : ambient + offset + brakeHeat_ + tyreHeat_;
        x = Limit(ambient, x, 350.0);
        // Holds the bay filter at the ground value, so that after lift-off it starts from the
        // wheel's present temperature.
        bayFilter_.SetOutput(x);
    }
    braking_ = brakeForce_ > 0.1;
    temperature_ = temperatureFilter_.Filter(x, p_.dt);
    // Summed in bar, then turned into Pa. With the constructor's values, wheel 0 at 15 degrees has
    // 0.15 + 14 + 0.616 = 14.766 bar, or 1,476,600 Pa.
    tyrePressure_ = burst_ ? 0.0 : (p_.pressureRise * temperature_ + p_.basePressure + pressureOffset) * 100000.0;
    record.brakingTime = brakingTime_;
    record.temperature = temperature_;
    record.tyrePressure = tyrePressure_;
    record.braking = braking_;
    record.burst = burst_;
}
