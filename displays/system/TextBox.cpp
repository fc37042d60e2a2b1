/*
 * Places a short text and draws it through the item's display. Layout takes the anchor from the
 * item's position, SetText measures the box from that anchor, and the drawing methods work from
 * the stored text, font code and geometry. Layout therefore has to run before SetText.
 */
#include "TextBox.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "TextFunctions.h"

namespace {
const char kSourceIdent[] = "%Z% TextBox KT-P-0001-03-1012 TextBox.cpp 1.2";
const char kHeaderIdent[] = "%Z% TextBox KT-P-0001-03-1012 TextBox.h 1.1";
}  // namespace

TextBox::TextBox() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void TextBox::Layout() {
    anchor_ = PercentToPoint(0, 0);
    if (!display_) return;
    const int w = display_->GetTextWidth(160, "C");
    const int h = display_->GetTextHeight(160, "C");
    // The mark takes the upper left quarter of a "C"-sized cell that ends at the anchor: w = 20
    // and h = 30 give 10 by 15 pixels, starting 20 left of it.
    degreeMark_ = draw::Rect{anchor_.x - w, anchor_.y, anchor_.x - w + w / 2, anchor_.y + h / 2};
}

void TextBox::SetText(const char* text, int fontCode) {
    CopyText(text_, text ? text : "", kTextSize);
    textFontCode_ = fontCode;
    // Without a display the text and font code are still stored, but the box keeps its former
    // value.
    if (!display_) return;
    const int w = display_->GetTextWidth(fontCode, text_);
    const int h = display_->GetTextHeight(fontCode, text_);
    // Halving drops an odd pixel: a text 15 wide gets a box 14 wide.
    box_ = draw::Rect{anchor_.x - w / 2, anchor_.y, anchor_.x + w / 2, anchor_.y + h};
}

void TextBox::Draw(draw::Colour colour) {
    if (display_) display_->DrawCentredText(anchor_, text_, DisplayColour::Black, colour, textFontCode_);
}

void TextBox::DrawFramed(draw::Colour colour, int width, draw::Colour frameColour) {
    if (!display_) return;
    Draw(colour);
    display_->DrawRectangle(box_, width, frameColour);
}

void TextBox::DrawText(const char* text, draw::Colour colour) {
    CopyText(text_, text ? text : "", kTextSize);
    Draw(colour);
}

void TextBox::DrawTextInItemFrame(const char* text, draw::Colour colour, int width, draw::Colour frameColour) {
    CopyText(text_, text ? text : "", kTextSize);
    if (!display_) return;
    // Set in from the item's corner instead of centred, as the frame here is bounds_ and not box_.
    display_->DrawText(draw::Point{anchor_.x + 6, anchor_.y + 2}, text_, DisplayColour::Black, colour,
                       textFontCode_);
    display_->DrawRectangle(bounds_, width, frameColour);
}

void TextBox::DrawDegreeC(draw::Colour colour) {
    if (!display_) return;
    display_->DrawEllipse(degreeMark_, 1, colour);
    display_->DrawCentredText(anchor_, "C", DisplayColour::Black, colour, textFontCode_);
}
