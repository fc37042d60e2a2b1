#pragma once
// The wing outline of the second narrow-body FUEL layout: a swept leading
// edge over a straight trailing edge, with four tank partitions, in white.
#include "BaseDisplayItem.h"

class Z17WingOutline : public BaseDisplayItem {
public:
    static constexpr int kLines = 12;
    Z17WingOutline();
    void Layout() override;
    void DrawOutline() override;
    const draw::Rect& GetLine(int k) const { return line_[k < 0 ? 0 : (k >= kLines ? kLines - 1 : k)]; }

private:
    draw::Rect line_[kLines];
};
