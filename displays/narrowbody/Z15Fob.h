#pragma once
// The narrow-body fuel-on-board readout of the E/WD. So far a placed item
// that draws nothing.
#include "BaseDisplayItem.h"

class Z15Fob : public BaseDisplayItem {
public:
    void Draw(float fuelOnBoard, int status, bool pounds);
};
