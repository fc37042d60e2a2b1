#pragma once
// The intercept arrow of the ND map: a horizontal arrow pointing right with
// a zigzag step in its shaft.
#include "BaseDisplayItem.h"

class InterceptSymbol : public BaseDisplayItem {
public:
    InterceptSymbol();

    void Layout() override;
    // The arrow ending at (x, y), in a colour.
    void Draw(int x, int y, draw::Colour colour);

private:
    int w_ = 0, h_ = 0, a_ = 0, b_ = 0, c_ = 0;
};
