#pragma once
// One engine's fuel flow as a number, rounded to the nearest 10, on N1
// engines (and the narrow-body display).
#include "BaseDisplayItem.h"

class DisplayFf : public BaseDisplayItem {
public:
    DisplayFf();
    void Layout() override;
    // The pounds flag is not used: the unit stands in the centre column.
    void Draw(bool pounds, float value, int status);
    // The value shown: int((value + 5) / 10) x 10, held inside the integer range.
    static int Rounded(float value);
    const draw::Point& GetValueAnchor() const { return valueAnchor_; }

private:
    draw::Point valueAnchor_;
};
