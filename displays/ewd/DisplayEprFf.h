#pragma once
// One engine's fuel flow with its own "FF" label and unit, on EPR engines:
// the value truncated to a multiple of 10.
#include "BaseDisplayItem.h"

class DisplayEprFf : public BaseDisplayItem {
public:
    DisplayEprFf();
    void Layout() override;
    void Draw(bool pounds, float value, int status);
    // The value shown: int(value / 10) x 10, held inside the integer range.
    static int Truncated(float value);
    const draw::Point& GetValueAnchor() const { return valueAnchor_; }

private:
    draw::Point labelAnchor_;
    draw::Point unitAnchor_;
    draw::Point valueAnchor_;
};
