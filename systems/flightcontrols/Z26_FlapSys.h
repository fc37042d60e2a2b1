#pragma once
// The slat/flap system model, as far as the flight model needs it: the flap
// lever selects a configuration (1+F at low speed), the slat and flap drives
// move towards its angles at their rates, and the positions, the selected
// configuration and the flaps-up flag are published. Computers, pick-offs,
// wing-tip brakes and the ECAM outputs are not modelled here.
#include <cstdint>

#include "BaseModel.h"

class Z26_FlapSys : public BaseModel {
public:
    enum FlapConfig : std::int32_t { kClean = 1, kOne = 2, kTwo = 3, kThree = 4, kFull = 5, kOnePlusF = 16 };
    static constexpr double kSlatRate = 1.6;   // degrees per second, both motors
    static constexpr double kFlapRate = 1.76;
    static constexpr double kMaxSlat = 23.0;
    static constexpr double kMaxFlap = 32.0;

    explicit Z26_FlapSys(void* block);
    ~Z26_FlapSys() override;

    bool Initialise();
    // One step of 4 model steps.
    void Iterate(double dt);
    void Reset() override;

    std::int32_t GetConfiguration() const { return configuration_; }
    double GetSlatPosition() const { return slat_; }
    double GetFlapPosition() const { return flap_; }
    // Lever position 0 (UP) to 4 (FULL): the last set detent byte, 0 when none.
    int ReadLever() const;

private:
    std::int32_t configuration_ = kClean;
    bool lowSpeed_ = true;
    double slat_ = 0.0;
    double flap_ = 0.0;
};
