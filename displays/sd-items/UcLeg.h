#pragma once
// One gear leg of the WHEEL page: a right-angled triangle with four hatch
// lines, green when down and locked, red in transit, absent when up and
// locked, an amber "XX" without data.
#include "BaseDisplayItem.h"

class UcLeg : public BaseDisplayItem {
public:
    UcLeg();
    void SetSide(int side) { side_ = side < 0 ? 0 : (side > 1 ? 1 : side); }
    // Before placing: the nose gear's hatching.
    void SetNoseForm() { nose_ = true; }
    void Layout() override;
    void Draw(int state);
    int GetSide() const { return side_; }
    const draw::Point& GetHatch(int side, int i) const { return hatch_[side][i]; }

private:
    int side_ = 0;
    bool nose_ = false;
    draw::Point xx_;
    draw::Point hatch_[2][4];
};
