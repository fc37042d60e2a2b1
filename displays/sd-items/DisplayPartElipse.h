#pragma once
// The arc of the ellipse inscribed in the item's rectangle, from the radial
// through one corner counter-clockwise to the radial through another; the
// door pages build the fuselage's nose and tail from it.
#include "BaseDisplayItem.h"

class DisplayPartElipse : public BaseDisplayItem {
public:
    DisplayPartElipse();
    void Layout() override;
    // 0 upper-left half, 1 upper-right half, 2 all but the top quarter,
    // 3 the bottom quarter, 4 and above the left quarter.
    void Draw(unsigned part, draw::Colour colour);

private:
    draw::Point topLeft_, topRight_, bottomLeft_, bottomRight_;
};
