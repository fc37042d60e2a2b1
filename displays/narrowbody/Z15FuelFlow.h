#pragma once
// One engine's narrow-body fuel-flow readout on the E/WD. So far a placed
// item that draws nothing.
#include "BaseDisplayItem.h"

class Z15FuelFlow : public BaseDisplayItem {
public:
    void Draw(int engine, float fuelFlow, int status, bool pounds);
};
