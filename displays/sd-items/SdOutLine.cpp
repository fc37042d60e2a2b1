/*
 * Draws a fin from six lines and a label, using end points that Layout derives from the item
 * rectangle.
 */
#include "SdOutLine.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "TextItemAt.h"

namespace {
const char kSourceIdent[] = "%Z% SdOutLine KT-P-0001-03-1159 SdOutLine.cpp $Revision: 1.2 $ ";
const char kHeaderIdent[] = "%Z% TailOutLine KT-P-0001-03-1159 TailOutLine.h $Revision: 1.2 $ ";
}  // namespace

SdOutLine::SdOutLine() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void SdOutLine::Layout() {
    const draw::Rect r = GetRect();
    const int W = r.right - r.left, H = r.bottom - r.top;
    draw::Point mid;
    GetLeftCentre(mid);
    const int m = mid.y;
    line_[0] = draw::Rect{r.left, r.bottom, r.left, m};
    // The slanted edges reach the top a quarter of the width in from each side, and no line joins
    // them there.
    line_[1] = draw::Rect{r.left, m, r.left + W / 4, r.top};
    line_[2] = draw::Rect{r.right, m, r.right - W / 4, r.top};
    line_[3] = draw::Rect{r.right, r.bottom, r.right, m};
    line_[4] = draw::Rect{r.left, r.bottom, r.left + W / 3, r.bottom - H / 8};
    // The lower edges rise by H / 8 toward the middle and leave a gap: with W = 120 and H = 160
    // each runs 40 across and 20 up, with 40 open between them and the label 40 above the bottom.
    line_[5] = draw::Rect{r.right, r.bottom, r.right - W / 3, r.bottom - H / 8};
    label_ = draw::Point{r.left + W / 2, r.bottom - 2 * (H / 8)};
}

void SdOutLine::Draw() {
    if (!display_ || scale_ <= 0.0) return;
    for (int i : {0, 1, 3, 2, 4, 5}) display_->DrawLine(line_[i], 1, DisplayColour::White);
    DrawTextItemAt(*display_, label_, "RUD", DisplayColour::White, DisplayItemFlag::Centred | DisplayItemFlag::Font213);
}
