#pragma once
// The fixed white outline of the wing and centre tanks on the FUEL page: the
// flat lower edge, the upper edge stepping up towards the fuselage, the two
// tank ends, the four partitions and a short mark in each wing. Placed over
// the whole page, drawn before everything that lies on it.
#include <cstdint>

#include "BaseDisplayItem.h"

class FuelOutline : public BaseDisplayItem {
public:
    static constexpr int kSegments = 14;

    FuelOutline();
    void Layout() override;
    void DrawOutline() override;
    const draw::Rect& GetSegment(int i) const { return segment_[i < 0 || i >= kSegments ? 0 : i]; }

private:
    draw::Rect segment_[kSegments] = {};
};
