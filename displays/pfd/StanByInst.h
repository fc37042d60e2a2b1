#pragma once
// The standby instruments' interface model (standby attitude, airspeed and
// altitude), run every fourth model step.
#include "BaseModel.h"

class StanByInst : public BaseModel {
public:
    explicit StanByInst(void* block);
    ~StanByInst() override;

    bool Initialise();
    void Iterate(double dt);
};
