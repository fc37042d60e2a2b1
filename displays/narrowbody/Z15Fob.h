#pragma once
// The fuel-on-board line of the narrow-body E/WD: "FOB :", the quantity in
// green and its unit; a degraded quantity gets an amber frame open at the
// top and right.
#include "BaseDisplayItem.h"

class Z15Fob : public BaseDisplayItem {
public:
    Z15Fob();
    void Layout() override;
    void Draw(float fuelOnBoard, int status, bool pounds);
    const draw::Point& GetValuePoint() const { return value_; }
    const draw::Point& GetUnitPoint() const { return unit_; }

private:
    draw::Point label_, value_, unit_;
};
