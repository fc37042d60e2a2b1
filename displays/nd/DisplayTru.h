#pragma once
// The boxed cyan "TRU" shown when the headings are referenced to true north.
#include "BaseDisplayItem.h"

class DisplayTru : public BaseDisplayItem {
public:
    DisplayTru();

    void Layout() override;
    // The indication in place of the item's outline.
    void DrawOutline() override;

private:
    draw::Rect rect_;
};
