#pragma once
// The gear door of the narrow-body WHEEL page, main or nose form: the
// closed line green, else the side's open line amber, with its white hinge,
// frame line and (main form) outer stub.
#include "BaseDisplayItem.h"

class Z15UDoor : public BaseDisplayItem {
public:
    Z15UDoor();
    void SetNoseForm() { nose_ = true; }
    void SetSide(int side) { side_ = side < 0 ? 0 : (side > 1 ? 1 : side); }
    void Layout() override;
    void Draw(int state);
    const draw::Rect& GetOpenLine(int side) const { return open_[side ? 1 : 0]; }
    const draw::Rect& GetClosedLine() const { return closed_; }

private:
    int side_ = 0;
    bool nose_ = false;
    draw::Rect hinge_[2], frame_[2], closed_, open_[2], stub_[2];
};
