#pragma once
// The gear position indicator of the narrow-body WHEEL page: a downward
// triangle in outline or hatched form, green down and locked, red in
// transit, absent up; without valid data an amber "XX" with the top edge
// and two short strokes.
#include "BaseDisplayItem.h"

class GearPosInd : public BaseDisplayItem {
public:
    GearPosInd();
    void Layout() override;
    void DrawNarrow(int state, bool valid);
    void DrawNarrowHatched(int state, bool valid);
    const draw::Rect& GetHatch(int i) const { return hatch_[i]; }

private:
    bool DrawInvalid(bool valid);
    bool StateColour(int state, draw::Colour& c) const;
    void DrawEdges(draw::Colour c);

    draw::Rect edge_[3], hatch_[6], centre_, invalid_[2];
    draw::Point xx_;
};
