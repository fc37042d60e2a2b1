#pragma once
// The temperature control of one zone or duct on the COND pages: a small
// dial whose needle shows the trim valve position, the duct temperature
// above it, optional "C" and "H" end labels, and the duct line from the dial
// down to the item's bottom edge.
#include "BaseDisplayItem.h"
#include "DisplayDial.h"
#include "DisplaySdValue.h"

class TempCtl : public BaseDisplayItem {
public:
    TempCtl();
    void Layout() override;
    void HideValue() { showValue_ = false; }
    void ShowHotLabel() { showHot_ = true; }
    void ShowColdLabel() { showCold_ = true; }
    // A temperature or position that is no number, or `invalid`, draws the
    // value as amber "XX" and holds the needle at its zero end.
    void Draw(float temperature, float position, draw::Colour duct, bool invalid = false);

    DisplayDial& GetDial() { return dial_; }
    DisplaySdValue& GetValue() { return value_; }
    const draw::Point& GetColdPoint() const { return cold_; }
    const draw::Point& GetHotPoint() const { return hot_; }
    const draw::Rect& GetDuct() const { return duct_; }

private:
    DisplaySdValue value_;
    DisplayDial dial_;
    bool showValue_ = true, showHot_ = false, showCold_ = false;
    draw::Point cold_, hot_;
    draw::Rect duct_, mark_;
};
