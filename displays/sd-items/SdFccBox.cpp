/*
 * Draws one computer box from three line segments and up to two texts, all placed by Layout.
 */
#include "SdFccBox.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "TextItemAt.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% SdFccBox KT-P-0001-03-1157 SdFccBox.cpp $Revision: 1.1 $ ";
const char kHeaderIdent[] = "%Z% SdFccBox KT-P-0001-03-1157 SdFccBox.h $Revision: 1.1 $ ";
}  // namespace

SdFccBox::SdFccBox() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void SdFccBox::Layout() {
    const draw::Rect r = GetRect();
    const int W = r.right - r.left;
    line_[0] = draw::Rect{r.left, r.bottom, r.right, r.bottom};
    line_[1] = draw::Rect{r.right, r.bottom, r.right, r.top};
    // Multiplying before dividing keeps the percentage in whole pixels: a width of 55 gives 5,
    // where 10 / 100 alone would be 0.
    line_[2] = draw::Rect{r.right, r.top, r.right - W * 10 / 100, r.top};
    // The downward offset is taken from the width, not the height, so a taller box keeps its text
    // at the same distance from the top.
    number_ = draw::Point{r.right - W * 15 / 100, r.top + W * 7 / 100};
    name_ = draw::Point{r.left, r.top + W * 7 / 100};
}

void SdFccBox::DrawBox(char digit, bool valid) {
    if (!CanDraw()) return;
    for (const draw::Rect& l : line_) display_->DrawLine(l, thinLineWidth_, valid ? White : Amber);
    const char text[2] = {digit, '\0'};
    DrawTextItemAt(*display_, number_, text, valid ? Green : Amber, DisplayItemFlag::Font213);
}

void SdFccBox::DrawBoxWithText(const char* name, char digit, bool valid) {
    DrawBox(digit, valid);
    // DrawBox may have returned early without telling, so the check is repeated. The name stays
    // white even when the box is amber.
    if (CanDraw() && name) DrawTextItemAt(*display_, name_, name, White, DisplayItemFlag::Font213);
}
