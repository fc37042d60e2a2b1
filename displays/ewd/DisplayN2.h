#pragma once
// One engine's N2 as a number below the EGT dial: on the wide-body and the
// narrow-body E/WD and on the SD engine page, each with its own rule for
// missing data and the grey box of a low speed.
#include "BaseDisplayItem.h"

class DisplayN2 : public BaseDisplayItem {
public:
    DisplayN2();
    void Layout() override;

    void DrawEwdValue(float value, int status);
    void DrawNarrowEwdValue(float value, int status);
    void DrawSdValue(float value, int status);
    void DrawXX();

    const draw::Point& GetValueAnchor() const { return valueAnchor_; }
    const draw::Rect& GetGreyBox() const { return greyBox_; }

private:
    // The number, on the grey box at or below the threshold.
    void DrawValueOver(float value, int status, float greyUpTo);
    void DrawNumber(float value, int status, draw::Colour background);

    draw::Point valueAnchor_;
    draw::Rect greyBox_;
};
