#pragma once
// A speed with its own label and "%" sign at the outer edge of the engine
// page: N3 of the three-spool engine, or N2 labelled "N2" on the two-spool
// EPR engine.
#include "BaseDisplayItem.h"

class DisplayN3 : public BaseDisplayItem {
public:
    DisplayN3();
    void Layout() override;

    void Draw(float value, int status, const char* label);
    void DrawN3(float value, int status) { Draw(value, status, "N3"); }

    const draw::Point& GetValueAnchor() const { return valueAnchor_; }
    const draw::Rect& GetGreyBox() const { return greyBox_; }

private:
    draw::Point labelAnchor_;
    draw::Point percentAnchor_;
    draw::Point valueAnchor_;
    draw::Rect greyBox_;
};
