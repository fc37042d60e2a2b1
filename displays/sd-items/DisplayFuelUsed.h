#pragma once
// The fuel used by one engine as a number, with an amber "CLOG" under it
// while the fuel filter is clogged.
#include "BaseDisplayItem.h"

class DisplayFuelUsed : public BaseDisplayItem {
public:
    static constexpr int kTextSize = 20;

    DisplayFuelUsed();

    void Layout() override;
    // Coloured, blank or invalid as the drawing base draws the status.
    void DrawValue(float value, int status);
    void DrawClog(bool flag);
    // The whole number: state 1 green, 3 red, 5 amber, 8 green (in the small
    // font, lowered to the large one's baseline, with the small flag); others
    // draw nothing.
    void Draw(float value, int state, bool small);

    const draw::Point& GetValuePoint() const { return valuePoint_; }
    const draw::Point& GetClogPoint() const { return clogPoint_; }
    const char* GetText() const { return text_; }

private:
    draw::Point valuePoint_, clogPoint_;
    char text_[kTextSize] = {};
};
