#pragma once
// The marker-beacon passage on the PFD: "OM" in cyan for the outer marker,
// "MM" in amber for the middle marker.
#include <cstdint>

#include "BaseDisplayItem.h"

class Marker : public BaseDisplayItem {
public:
    Marker();

    void Layout() override;
    void Draw(std::uint8_t outer, std::uint8_t middle);

    const draw::Point& GetTextPoint() const { return point_; }

private:
    draw::Point point_;
};
