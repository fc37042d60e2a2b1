#pragma once
// The roll channel: the bank command to the flight controls and the
// flight-director roll bar.
#include "ApBase.h"
#include "EngineeringFilter.h"

class ApRoll : public ApBase {
public:
    ApRoll();

    void SetAircraftFit();
    void Iterate(double command, double dt);

private:
    EngineeringFilter lag_{0.5};
};
