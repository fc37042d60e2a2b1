#pragma once
// One oleo-pneumatic gear leg with up to four wheels: the vertical force from
// compression and compression rate, stiffening near the end of the stroke and
// a very stiff bottoming force, and the sums of its wheels' forces.
// Lengths in metres, forces in newtons (a negative vertical force pushes the
// aircraft up), time in seconds.
#include "AircraftWheel.h"

class LandingGearStrut {
public:
    static constexpr int kMaxWheels = 4;
    static constexpr double kStiffening = 5.0;
    static constexpr double kBottomingFraction = 0.02;  // of the extended length
    static constexpr double kBottomingStiffness = 5e7;  // N/m
    // The damper follows compression rates up to this (m/s), beyond a hard
    // touchdown: an aircraft put somewhere else gets no kick from the jump.
    static constexpr double kMaxCompressionRate = 5.0;

    struct Config {
        double extendedLength, compressedLength, stiffness, damping;
        int wheelCount, strutId;
    };

    LandingGearStrut();

    void Configure(const Config& c);
    void AttachWheel(const AircraftWheel::Parameters& record, int wheelNumber, int slot);
    void ResetWheels();

    double VerticalForce(double length, double dt);
    // The input's load is the strut's; each wheel gets its share.
    double LongitudinalForce(AircraftWheel::Input& in);
    double LateralForce(AircraftWheel::Input& in);
    void UpdateWheel(double ambient, AircraftWheel::Record& record, int slot);
    void ApplyTyreFault(int kind, int slot);
    // out[1 + i] = the brake-control value of wheel i; returns the wheel count.
    int GetWheelValues(double* out) const;
    void SetTyrePressure(double psi);

    int GetWheelCount() const { return wheelCount_; }
    const AircraftWheel& GetWheel(int slot) const { return wheel_[slot < 0 || slot >= kMaxWheels ? 0 : slot]; }
    AircraftWheel& Wheel(int slot) { return wheel_[slot < 0 || slot >= kMaxWheels ? 0 : slot]; }
    double GetVerticalForce() const { return verticalForce_; }
    double GetCompressionRate() const { return compressionRate_; }
    double GetExtendedLength() const { return extendedLength_; }
    double AverageAngle() const;
    double AverageSideSpeed() const;
    double AverageRollSpeed() const;

private:
    double DampingForce(double length, double dt);
    bool UsedSlot(int slot) const { return slot >= 0 && slot < wheelCount_; }

    AircraftWheel wheel_[kMaxWheels];
    double extendedLength_ = 6.0;
    double compressedLength_ = 3.5;
    double stiffness_ = 0.0;
    double damping_ = 0.0;
    int wheelCount_ = 2;
    int strutId_ = 0;
    double verticalForce_ = 0.0;
    double currentLength_ = 0.0;
    double previousLength_ = 0.0;
    double compressionRate_ = 0.0;
    bool firstPass_ = true;
};
