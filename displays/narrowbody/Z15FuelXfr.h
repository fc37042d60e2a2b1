#pragma once
// A transfer-valve symbol of the narrow-body FUEL page: a circle with a bar
// out of its right or left side (open) or out of its bottom (closed).
#include <cstdint>

#include "BaseDisplayItem.h"

class Z15FuelXfr : public BaseDisplayItem {
public:
    Z15FuelXfr();
    void SetLengthFactor(int factor);
    // 0 the bar to the right when open, 1 to the left; held to 0..1.
    void SetSide(int side) { side_ = side < 0 ? 0 : (side > 1 ? 1 : side); }
    int GetSide() const { return side_; }
    void Layout() override;
    void DrawOpen(draw::Colour colour);
    void DrawClosed(draw::Colour colour);
    const draw::Rect& GetBar(int k) const { return bar_[k < 0 ? 0 : (k > 2 ? 2 : k)]; }

private:
    std::int32_t factor_ = 4;
    std::int32_t side_ = 0;
    draw::Rect rect_;
    draw::Rect bar_[3];  // right, left, lower
};
