#pragma once
// The actuator of the trimmable horizontal stabiliser: it takes the trim rate
// of the first PRIM whose trim channel has power (or of the manual trim
// wheel), drives the THS while the blue or the yellow system is pressurised,
// and takes the simulator's set-position and hold requests. Its only state
// is the THS angle in the flight-control data record.
#include "BaseModel.h"

struct Z26_FltCtlsOut;

class StabTrimActuator : public BaseModel {
public:
    StabTrimActuator(void* block, Z26_FltCtlsOut* record);
    ~StabTrimActuator() override;

    void Iterate(double dt);
    // THS angle := the position, within the travel; a value that is not a
    // number is ignored.
    void SetPosition(double position);

private:
    void SelectController();

    Z26_FltCtlsOut* record_;
    double dt_ = 0.0;
    double rate_ = 0.0;
    double upperLimit_ = 2.0;
    double lowerLimit_ = -14.0;
};
