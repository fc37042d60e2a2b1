#pragma once
// The wing and tank outline of the narrow-body FUEL page: a five-tank box
// with its partitions and the wing tips, in white.
#include "BaseDisplayItem.h"

class Z15WingOutline : public BaseDisplayItem {
public:
    static constexpr int kLines = 10;
    Z15WingOutline();
    void Layout() override;
    void DrawOutline() override;
    const draw::Rect& GetLine(int k) const { return line_[k < 0 ? 0 : (k >= kLines ? kLines - 1 : k)]; }

private:
    draw::Rect line_[kLines];
};
