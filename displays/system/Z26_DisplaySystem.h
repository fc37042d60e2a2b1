#pragma once
// The display-management computers' model ("DMCs model"): decides each
// display unit's picture and source, every model step.
#include "BaseModel.h"

class Z26_DisplaySystem : public BaseModel {
public:
    explicit Z26_DisplaySystem(void* block);
    ~Z26_DisplaySystem() override;

    bool Initialise();
    void SetAircraftFit(int fit) override;
    void Iterate(double dt);

    int GetAircraftFit() const { return fit_; }

private:
    int fit_ = 8;
};
