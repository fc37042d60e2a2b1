#pragma once
// The yellow aircraft symbol of the PLAN page, drawn at a projected point
// and turned by the heading (north up).
#include "BaseDisplayItem.h"

class AcSymbol : public BaseDisplayItem {
public:
    void Draw(int x, int y, double heading);
};
