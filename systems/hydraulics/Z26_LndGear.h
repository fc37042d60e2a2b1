#pragma once
// The landing gear as far as the flight model needs it until the gear and
// brake systems are built: three spring-damper legs (nose and two mains)
// that hold the aircraft on the terrain, rolling friction and tyre side
// force, wheel brakes on the mains from the parking brake and the pedals,
// and the gear lever, which retracts the legs only while no leg touches the
// ground. It runs twice per model step at half the step time, each call
// before the flight model's half step, and publishes the gear forces and
// moments, the leg extensions and the on-ground bytes.
#include <cstdint>

#include "BaseModel.h"

class Z26_LndGear : public BaseModel {
public:
    // Height of the centre of gravity above the ground with the legs down and
    // unloaded (m): the aircraft put on the ground at the terrain's elevation
    // plus this height stands on its gear without falling onto it.
    static constexpr double kGearHeight = 4.5;
    static constexpr double kRollingFriction = 0.015;
    static constexpr double kBrakeFriction = 0.5;  // at full brake
    static constexpr double kMomentLimit = 1.0e7;  // N m
    // Compression beyond which a leg pushes no harder (m): an aircraft put
    // far below the terrain is not thrown back up by its springs.
    static constexpr double kStroke = 1.5;
    // Height of the lowest wheel above the ground (m) below which the weight
    // counts as on the wheels and the lever does not take the legs up.
    static constexpr double kRetractClearance = 1.0;

    // A leg: contact point in body axes from the centre of gravity (m, x
    // forward, y right, z down), spring (N/m) and damper (N s/m).
    struct Leg {
        double x, y, z;
        double spring, damper;
        double compression;  // m, 0 when the wheel is off the ground
        double normalForce;  // N, along the earth vertical, 0 off the ground
    };
    enum LegIndex : int { kNose = 0, kLeftMain = 1, kRightMain = 2, kLegCount = 3 };

    explicit Z26_LndGear(void* block);
    ~Z26_LndGear() override;

    bool Initialise();
    void Reset() override;
    // One half step of the flight model.
    void Iterate(double dt);

    bool IsDown() const { return down_; }
    bool IsOnGround() const;
    const Leg& GetLeg(int i) const { return legs_[i < 0 || i >= kLegCount ? 0 : i]; }

private:
    // What one call reads from the block.
    struct Inputs {
        double height;    // centre of gravity above the terrain, m
        double pitch, roll;  // rad
        double u, v;      // body velocities over the ground, m/s
        double yawRate;   // rad/s
        double brakeLeft, brakeRight;  // 0..1
        bool leverUp;
    };

    void ReadInputs();
    // How far the leg's wheel reaches below the centre of gravity (m).
    double Below(const Leg& l) const;
    void MoveGear();
    void LegForces(double dt);
    // Z26_LndGearOut.cpp
    void WriteOutputs();

    Inputs in_{};
    Leg legs_[kLegCount];
    bool down_ = true;
    bool settled_ = false;  // the compressions are those of the last call
    double force_[3] = {};
    double moment_[3] = {};
};
