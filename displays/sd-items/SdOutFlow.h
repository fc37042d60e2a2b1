#pragma once
// One outflow valve of the CAB PRESS pages: a needle pivoting on the hull's
// lower edge over a short scale, its label ("FWD" or "AFT") and "MAN".
#include "BaseDisplayItem.h"
#include "DisplayDial.h"
#include "SdText.h"

class SdOutFlow : public BaseDisplayItem {
public:
    SdOutFlow();
    void Layout() override;
    // Label "AFT" for any flag but 0, else "FWD".
    void SetSide(int aft);
    // The opening as a fraction 0..1 (held to it; no number is closed).
    void DrawWithMan(float opening, bool showMan);
    void DrawNarrowBody(float opening, bool showMan, bool showLabel, bool normal);

    int GetSide() const { return side_; }
    const char* GetLabelText() const { return text_; }
    DisplayDial& GetDial() { return dial_; }
    SdText& GetLabel() { return label_; }
    SdText& GetMan() { return man_; }

private:
    void DrawValve(float opening, bool showMan, bool showLabel, draw::Colour needle);

    DisplayDial dial_;
    SdText label_, man_;
    char text_[4] = "---";
    int side_ = 0;
    draw::Rect duct_, mask_, pivot_, mark_;
};
