#pragma once
// The centre column of the E/WD engine part: the parameter labels ("EPR",
// "EGT", "N1", "N2", "FF") of the engine type, their units below them and,
// for the lower readouts, short connector lines towards both engines.
#include "BaseDisplayItem.h"
#include "BaseDisplayRecords.h"

class EwdCenter : public BaseDisplayItem {
public:
    EwdCenter();
    void Layout() override;

    void Update(int engineType, bool pounds);
    void SetEprEngine() { eprEngine_ = true; }

    enum Anchor { kEpr, kN1Narrow, kEgt, kN1Wide, kN2Wide, kFfType1, kN2Narrow, kFfNarrow, kAnchors };
    const draw::Point& GetAnchor(int a) const { return anchor_[a < 0 || a >= kAnchors ? 0 : a]; }

private:
    void DrawLabel(int anchor, const char* label, const char* unit);
    void DrawConnectors(int anchor);

    int unitOffset_ = 0;
    draw::Point anchor_[kAnchors];
    bool eprEngine_ = false;
    DisplayTextItem item_;
};
