#pragma once
// One to three hydraulic-system letters beside a flight-control surface:
// upper case green while the system is pressurised, lower case drawn as the
// upper-case letter in amber, a space (no data) a grey "O", anything else an
// amber "X"; an amber box behind the letter of a failed actuator.
#include "BaseDisplayItem.h"

class FltCtlsSysId : public BaseDisplayItem {
public:
    FltCtlsSysId();
    void Layout() override;
    void SetId(char c) { letter_ = c; }
    // The stored letter, in lower case (amber) when not pressurised.
    void DrawSingle(bool pressurised);
    void DrawTwo(char c0, char c1);
    void DrawTwo(char c0, char c1, bool ok0, bool ok1);
    void DrawThree(char c0, char c1, char c2);

    // The drawn letter and its colour for a stored char.
    static char Shown(char c, draw::Colour& colour);
    const draw::Rect& GetFailureBox(int i) const { return failure_[i ? 1 : 0]; }
    int GetCharWidth() const { return charWidth_; }

private:
    bool CanDraw() const { return display_ && scale_ > 0.0; }
    void DrawLetter(int k, char c);

    int charWidth_ = 0;
    draw::Rect failure_[2];
    char letter_ = 0;
};
