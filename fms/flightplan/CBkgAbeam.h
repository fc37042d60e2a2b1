#pragma once
// The FIX INFO abeam search of one MCDU side: walks the flight plan one leg
// per step from slot 0 and answers the first leg on which the reference fix
// has an abeam point (the foot of the perpendicular) within 500 km of the
// leg's start waypoint. Legs to or from a discontinuity or a route end are
// passed over.
#include "BkgnTask.h"

class CBkgAbeam : public BkgnTask {
public:
    CBkgAbeam();

    // Copies the side's FmcSharedData state and runs one step; nothing when
    // the task is not set up or the side is not 0 or 1.
    void Service(int side);

    void Reset() override;
    void OnWorking() override;

private:
    void Fail(const char* text);

    int side_;
};
