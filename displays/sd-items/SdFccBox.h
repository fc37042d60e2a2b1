#pragma once
// One flight-control computer box of the F/CTL page's staggered stacks: the
// bottom and right edges with a short top stub, the computer number at the
// top right and, on the first box of a stack, the computer name at the top
// left; white with a green number while the computer is valid, else amber.
#include "BaseDisplayItem.h"

class SdFccBox : public BaseDisplayItem {
public:
    SdFccBox();
    void Layout() override;
    void DrawBox(char digit, bool valid);
    void DrawBoxWithText(const char* name, char digit, bool valid);

    const draw::Rect& GetLine(int i) const { return line_[i]; }
    const draw::Point& GetNumberPoint() const { return number_; }
    const draw::Point& GetNamePoint() const { return name_; }

private:
    bool CanDraw() const { return display_ && scale_ > 0.0; }
    draw::Rect line_[3];  // bottom, right, top stub
    draw::Point number_, name_;
};
