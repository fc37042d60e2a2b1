#pragma once
// The small bent arrow of the CRUISE page that shows the cabin climbing or
// descending: a stem from the left edge to the middle, then up to the
// top-right corner or down to the bottom-right corner, with two barbs.
#include "BaseDisplayItem.h"

class UpDnArrow : public BaseDisplayItem {
public:
    UpDnArrow();
    void Layout() override;
    void Draw(bool up, draw::Colour colour);

private:
    draw::Rect stem_, branch_[2], barb_[2][2];  // [0] up, [1] down
};
