#pragma once
// The unit captions between the wheels of the WHEEL pages: the wide body's
// main column (degree sign and "C", "R", "PSI"), its nose "PSI", and the
// narrow body's degree sign with "C" and "REL".
#include "BaseDisplayItem.h"

class WheelUnits : public BaseDisplayItem {
public:
    WheelUnits();
    void Layout() override;
    void DrawOutline() override;
    void Draw();
    void DrawNarrow();
    const draw::Point& GetPoint(int i) const { return point_[i]; }

private:
    bool CanDraw() const { return display_ && scale_ > 0.0; }
    void DrawDegree(draw::Colour colour);
    draw::Point point_[3];
    draw::Rect degree_;
};
