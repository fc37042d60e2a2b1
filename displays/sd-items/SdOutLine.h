#pragma once
// The white tail outline above the F/CTL page's rudder: six lines forming
// the fin inside the item rectangle and the label "RUD" under it.
#include "BaseDisplayItem.h"

class SdOutLine : public BaseDisplayItem {
public:
    SdOutLine();
    void Layout() override;
    void DrawOutline() override { Draw(); }
    void Draw();
    const draw::Rect& GetLine(int i) const { return line_[i]; }
    const draw::Point& GetLabelPoint() const { return label_; }

private:
    draw::Rect line_[6];
    draw::Point label_;
};
