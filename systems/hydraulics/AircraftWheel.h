#pragma once
// One wheel with its tyre and brake: rolling and side speeds from the strut's
// velocity, cornering, side, rolling-resistance and brake forces, braking
// time, brake temperature and tyre pressure. The strut calls it with its own
// input record, the load already shared among its wheels.
#include <cstdint>

#include "EngineeringFilter.h"

class AircraftWheel {
public:
    // The wheel's set-up, copied whole.
    struct Parameters {
        double brakeForce;       // N at full command
        double steerLimit;       // limit of the steering angle
        double sideForce;        // side-force coefficient
        double unused3;
        double speedScale;       // m/s, of the side and cornering forces
        double dt;               // s, step of the wheel's filters and timers
        double tyreHeating;      // per m/s of rolling speed
        double brakeHeating;
        double pressureRise;     // bar per degree
        double basePressure;     // bar
        std::uint8_t cornering;  // cornering-force model on (nose wheels)
        std::int32_t wheelNumber;
    };
    // What the strut hands each wheel.
    struct Input {
        std::uint8_t brakeFan;
        std::uint8_t notRolling;
        double steerAngle;  // rad
        double vx, vy;      // m/s at the strut
        double load;        // N on this wheel
        double brake;       // 0..1
        double rollingFriction;
        double ambient;       // degrees C, not read by the wheel
        double noseWheelDeg;  // not read by the wheel
    };
    // What the thermal update leaves; airborne is read by it.
    struct Record {
        double brakingTime;
        double temperature;
        double tyrePressure;  // Pa
        std::uint8_t braking, burst, airborne, spare;
    };
    // Below this rolling speed the brake and the rolling resistance fade out
    // in proportion (m/s), so that a standing aircraft is held without the
    // force changing sign from one step to the next.
    static constexpr double kHoldSpeed = 0.05;

    AircraftWheel();

    void SetParameters(const Parameters& p);
    void SetWheelNumber(std::int32_t n);
    void Reset();
    void SetTyrePressure(double psi);
    void Burst() { burst_ = 1; }
    void Leak();

    double SideForce(const Input& in);
    double LongitudinalForce(const Input& in);
    void UpdateThermal(double ambient, Record& record);

    double GetAngleDeg() const { return angle_ * 57.29577951308232; }
    double GetSideSpeed() const { return sideSpeed_; }
    double GetRollSpeed() const { return rollSpeed_; }
    double GetBrakeForceOut() const { return brakeForceOut_; }
    // The value the brake control reads: the brake force as a fraction of full.
    double GetBrakeControlValue() const;
    double GetTemperature() const { return temperature_; }
    double GetTyrePressure() const { return tyrePressure_; }
    bool IsBurst() const { return burst_ != 0; }
    bool IsConfigured() const { return configured_ != 0; }
    const Parameters& GetParameters() const { return p_; }

private:
    void Kinematics(const Input& in);
    double BrakeForce(double command);

    Parameters p_;
    EngineeringFilter bayFilter_;
    EngineeringFilter temperatureFilter_;
    EngineeringFilter sideFilter_;
    double corneringLongForce_ = 0.0;
    double rollingResistance_ = 0.0;
    double brakeForceOut_ = 0.0;
    double rollSpeed_ = 0.0;
    double sideSpeed_ = 0.0;
    double corneringForce_ = 0.0;
    double corneringForceX_ = 0.0;
    double corneringForceY_ = 0.0;
    double angle_ = 0.0;
    double brakingTime_ = 0.0;
    double temperature_ = 15.0;
    double tyrePressure_ = 20.0;
    std::uint8_t braking_ = 0;
    std::uint8_t burst_ = 0;
    std::uint8_t configured_ = 0;
    double brakeForce_ = 0.0;
    double pressureFactor_ = 1.0;
    double wearFactor_ = 1.0;
    double brakeHeat_ = 0.0;
    double tyreHeat_ = 0.0;
    double brakeCooling_ = 0.025;
    double tyreCooling_ = 1.0 / 48.0;
    double bayTemperatureRise_ = 64.0;
    std::uint8_t brakeFanOn_ = 0;
};
