#pragma once
// The hydraulic systems as far as their users need them until the pumps,
// reservoirs and monitoring are built: the green, blue and yellow systems
// at their normal pressure of 206.84 bar (3000 psi), published every fourth
// step in the distribution records and the consumer pressures. A system's
// pressure can be set, as a failure would take it.
#include "BaseModel.h"

class Z26_Hyd : public BaseModel {
public:
    static constexpr double kNormalPressure = 206.84;          // bar
    static constexpr double kPressurisedThreshold = 96.45617913329616;  // bar (1399 psi)
    static constexpr double kFluidTemperature = 40.0;          // degrees C

    explicit Z26_Hyd(void* block);
    ~Z26_Hyd() override;

    bool Initialise();
    // Every system back at its normal pressure.
    void Reset() override;
    void Iterate(double dt);

    // System 0 green, 1 blue, 2 yellow; bar, held to 0..300. Written at the next step.
    void SetSystemPressure(int system, double pressure);
    double GetSystemPressure(int system) const;

private:
    void WriteOutputs();

    double pressure_[3];
};
