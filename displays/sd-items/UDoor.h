#pragma once
// One gear door of the wide-body WHEEL page: the hinge circle, the frame
// line either side and the door closed (green), open or in transit (amber).
#include "BaseDisplayItem.h"

class UDoor : public BaseDisplayItem {
public:
    UDoor();
    // Both before placing.
    void SetSide(int side) { side_ = side < 0 ? 0 : (side > 1 ? 1 : side); }
    void SetNoseForm() { nose_ = true; }
    void Layout() override;
    void Draw(int state);
    enum LineIndex { kNearFrame, kFarFrame, kClosed, kOpen, kTransit, kLines };
    const draw::Rect& GetLine(int i) const { return line_[i]; }
    const draw::Rect& GetHinge() const { return hinge_; }

private:
    int side_ = 0;
    bool nose_ = false;
    draw::Rect hinge_;
    draw::Rect line_[kLines];
};
