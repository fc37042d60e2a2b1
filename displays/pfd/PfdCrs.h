#pragma once
// The ILS course bar of the heading scale: a magenta stem with a crossbar,
// placed inside the heading tape and drawn at the course's x.
#include <cstdint>

#include "BaseDisplayItem.h"

class PfdCrs : public BaseDisplayItem {
public:
    PfdCrs();

    void Layout() override;
    void Draw(int x);

    int GetCrossbarY() const { return crossbarY_; }
    int GetHalfWidth() const { return halfWidth_; }

private:
    draw::Rect rect_;
    std::int32_t crossbarY_ = 0;
    std::int32_t halfWidth_ = 0;
};
