/*
 * Keeps one label text with its format and puts it on the display at the item's top left corner.
 * SetText fills the text and flags, Layout derives the anchor and the bottom line from the placed
 * rectangle, and both draw calls end in DrawItem, so they share the anchor and the black
 * background. Neither draws without a display and a positive scale.
 */
#include "SdText.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "TextFunctions.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% SdText KT-P-0001-03-1901 SdText.cpp 1.2";
const char kHeaderIdent[] = "%Z% SdText KT-P-0001-03-1901 SdText.h 1.1";
}  // namespace

SdText::SdText() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void SdText::SetText(const char* text, bool large, bool centred, bool line, bool boxed) {
    CopyText(text_, text ? text : "", kTextSize);
    // Assigned, not or-ed, so centring or a box from an earlier call does not survive a new text.
    format_ = large ? DisplayItemFlag::Font213 : DisplayItemFlag::Font160;
    if (centred) format_ |= DisplayItemFlag::Centred;
    if (line) lineFlag_ = 1;
    if (boxed) format_ |= DisplayItemFlag::Box;
}

void SdText::Layout() {
    draw::Point left, right, bottom;
    GetLeftCentre(left);
    GetRightCentre(right);
    GetBottomCentre(bottom);
    line_ = draw::Rect{left.x, bottom.y, right.x, bottom.y};
    const draw::Rect r = GetRect();
    anchor_ = draw::Point{r.left, r.top};
}

void SdText::DrawOutline() { BaseDisplayItem::DrawOutline(); }

bool SdText::CanDraw() const { return display_ && scale_ > 0.0; }

void SdText::DrawItem(const char* text, std::uint16_t format, draw::Colour colour) {
    DisplayTextItem item;
    item.x = anchor_.x;
    item.y = anchor_.y;
    item.text = text;
    item.background = Black;
    item.colour = colour;
    item.flags = format;
    item.lineColour = White;
    display_->DrawTextItem(item);
}

void SdText::Draw(draw::Colour colour) {
    if (!CanDraw()) return;
    DrawItem(text_, format_, colour);
    if (lineFlag_) display_->DrawLine(line_, thickLineWidth_, White);
}

void SdText::DrawText(const char* text, std::uint16_t format, draw::Colour colour) {
    if (!CanDraw() || !text) return;
    // Gives a passed text the same limit as the stored label: 23 characters and the terminator.
    char bounded[kTextSize];
    CopyText(bounded, text, kTextSize);
    DrawItem(bounded, format, colour);
}
