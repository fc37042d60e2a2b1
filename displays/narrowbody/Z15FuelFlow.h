#pragma once
// The fuel-flow block of the narrow-body E/WD for the engine type whose
// engine area has no fuel-flow readout: "F.F.", the unit and one value per
// engine, rounded down to 10.
#include "BaseDisplayItem.h"

class Z15FuelFlow : public BaseDisplayItem {
public:
    Z15FuelFlow();
    void Layout() override;
    // Engine 0 or 1; any other engine as 1.
    void Draw(int engine, float fuelFlow, int status, bool pounds);
    const draw::Point& GetValuePoint(int engine) const { return value_[engine == 0 ? 0 : 1]; }
    const draw::Point& GetLabelPoint() const { return label_; }

private:
    draw::Point value_[2], label_, unit_;
};
