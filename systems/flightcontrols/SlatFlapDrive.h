#pragma once
// The hydraulic drive of the slats (index 0) or of the flaps (index 1): two
// motors, one commanded by each slat/flap computer and fed by its own
// hydraulic system, summed into the drive rate; the wing-tip brake of the
// surface group stops it.
#include <cstdint>

struct SlatFlapData;

class SlatFlapDrive {
public:
    SlatFlapDrive(int index, void* block, SlatFlapData* data);

    void Iterate(double dt);
    // Degrees, within the travel; a value that is not a number is ignored.
    void SetPosition(double position);
    double GetPosition() const { return position_; }
    double GetRate() const { return rate_; }
    double GetMaxTravel() const { return maxTravel_; }

private:
    struct Motor {
        double rate;   // degrees per second
        double speed;  // output
        std::uint8_t extend;
        std::uint8_t retract;
        std::uint8_t pressure;
        int number;
        int kind;
    };

    int index_;
    void* block_;
    SlatFlapData* data_;
    double maxTravel_;
    Motor motors_[2];
    double position_ = 0.0;
    double rate_ = 0.0;
};
