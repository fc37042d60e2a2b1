#pragma once
// The square pump symbol of the SD synoptics: a frame with a bar whose
// direction and colour give the pump's state, or "LO" for low pressure.
#include "BaseDisplayItem.h"

class SystemPump : public BaseDisplayItem {
public:
    SystemPump();

    void Layout() override;
    // The bar with the thin width too.
    void UseThinPen() { symbolWidth_ = frameWidth_ = thinLineWidth_; }
    // 1 full vertical, 2 short vertical, 3 full horizontal, 4 short
    // horizontal, 6..10 diagonal, all green; 11 amber "LO"; any other the
    // amber short horizontal bar.
    void Draw(int state);

private:
    enum Point : int {
        kTop, kBottom, kUpperQuarter, kLowerQuarter, kLeft, kRight, kLeftQuarter, kRightQuarter, kLowerLeft,
        kUpperRight, kPointCount
    };
    void Bar(Point from, Point to, draw::Colour colour);

    draw::Point point_[kPointCount];
    std::int32_t frameWidth_ = 1;
    std::int32_t symbolWidth_ = 3;
};
