#pragma once
// Final approach (pitch mode 13): a flight-path-angle target that steepens to
// -3 degrees, corrected by the vertical deviation from the approach path.
#include "Fpa.h"

class Final : public Fpa {
public:
    Final();

    double Compute(bool engage);

private:
    double reference_ = 0.0;
    double fadeIn_ = 0.0;
};
