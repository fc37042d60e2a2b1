#pragma once
// The cabin vertical speed dial: metres per second, shown in feet per
// minute; the dial spans -2000..2000 ft/min. The compact form (CRUISE)
// draws no title or units.
#include "CabinDial.h"

class SdCabVs : public CabinDial {
public:
    SdCabVs();
    void SetCompact() { compact_ = true; }
    void Draw(float metresPerSecond, int state);
    bool IsCompact() const { return compact_; }

private:
    bool compact_ = false;
};
