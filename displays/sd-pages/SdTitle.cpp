/*
 * Draws the title lines at two points that Layout stores, the second set below the first by a
 * distance taken from the height of the title font.
 */
#include "SdTitle.h"

#include <cstring>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% SdTitle KT-P-0001-03-2006 SdTitle.cpp 1.2";
const char kHeaderIdent[] = "%Z% SdTitle KT-P-0001-03-2006 SdTitle.h 1.1";
constexpr int kFont = DisplayFont::Title;
}  // namespace

SdTitle::SdTitle() : BaseDisplayItem(kSourceIdent, kHeaderIdent), colour_(White), secondColour_(White) {}

void SdTitle::Layout() {
    letterHeight_ = display_ ? display_->GetFontHeight(kFont) : 0;
    first_ = PercentToPoint(0.0, 0.0);
    second_ = draw::Point{first_.x, displaymath::Sum(first_.y, letterHeight_, 10LL * letterHeight_ / 11)};
}

void SdTitle::DrawAt(const draw::Point& point, const char* text, bool underline) {
    // strnlen stops at two, so a long text is not scanned to its end.
    if (!display_ || scale_ <= 0.0 || !text || strnlen(text, 2) < 2) return;
    if (underline)
        display_->DrawUnderlinedText(point.x, point.y, text, Black, colour_, kFont);
    else
        display_->DrawTextXY(point.x, point.y, text, Black, colour_, kFont);
}

void SdTitle::DrawTitle(const char* text, bool underline) { DrawAt(first_, text, underline); }

void SdTitle::DrawTwoTitles(const char* first, const char* second) {
    DrawAt(first_, first, true);
    DrawAt(second_, second, true);
}
