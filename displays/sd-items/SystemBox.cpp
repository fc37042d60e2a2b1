/*
 * Draws a framed box with a title and rows of a whole number and its units. SetUp turns the placed
 * rectangle and a record into text points, which the draw calls then reuse, so the item has to be
 * placed before SetUp and set up before its rows can appear. The draw calls that add a frame put
 * it on last, over the text backgrounds.
 */
#include "SystemBox.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
const char kSourceIdent[] = "%Z% SystemBox KT-P-0001-03-1905 SystemBox.cpp 1.3";
const char kHeaderIdent[] = "%Z% SystemBox KT-P-0001-03-1905 SystemBox.h 1.2";
}  // namespace

SystemBox::SystemBox() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

SystemBox::SystemBox(const char* cppIdent, const char* headerIdent) : BaseDisplayItem(cppIdent, headerIdent) {}

void SystemBox::Layout() { box_ = GetRect(); }

// Side 0 shifts the columns left by n, side 1 right, and another side cancels the shift. It is
// kept pending until the next SetUp, so call this first. The negation is done in 64 bits because
// the smallest int has no positive counterpart.
void SystemBox::SetOffset(int side, int n) {
    pendingOffset_ = side == 0 ? displaymath::ClampToInt(-static_cast<long long>(n)) : (side == 1 ? n : 0);
}

void SystemBox::SetUp(const SetUpRecord& record) {
    box_ = GetRect();
    font_ = record.font;
    valueColumn_ = record.valueColumn;
    unitsColumn_ = record.unitsColumn;
    textOffset_ = pendingOffset_;
    CopyText(title_, record.title ? record.title : "", kTextSize);
    noTitle_ = title_[0] == '\0' ? 1 : 0;
    // The rows come from the code; a code outside 0..3 would leave none to
    // share the height, so it is held to that range.
    rowCode_ = record.rowCode < 0 ? 0 : (record.rowCode > 3 ? 3 : record.rowCode);
    valueRows_ = rowCode_ + 1;
    unitsColour_ = record.unitsColour;
    // Rows not in use and null units become empty strings, so nothing remains from an earlier
    // set-up.
    for (int i = 0; i < kMaxRows; ++i)
        CopyText(units_[i], i < valueRows_ && record.units[i] ? record.units[i] : "", kTextSize);

    // The title takes a row of its own. With row code 1 and height 90, a titled box has three rows
    // of 30 and values at 32 and 62 below the top; an untitled one has two rows of 45 and values
    // at 3 and 48.
    const int rows = valueRows_ + (noTitle_ ? 0 : 1);
    const long long height = static_cast<long long>(box_.bottom) - box_.top;
    const long long width = static_cast<long long>(box_.right) - box_.left;
    const long long rowHeight = height / rows;
    const long long first = noTitle_ ? 1 : rowHeight;
    titlePoint_ = draw::Point{Sum(box_.left, width / 2), Sum(box_.top, 2LL * thinLineWidth_)};
    // Columns are percentages of the width: at width 200, column 40 with a shift of -5 lands 75
    // right of the left edge.
    const int valueX = Sum(box_.left, Trunc(width * valueColumn_ / 100.0), textOffset_);
    const int unitsX = Sum(box_.left, Trunc(width * unitsColumn_ / 100.0), textOffset_);
    for (int i = 0; i < kMaxRows; ++i) {
        // Unused rows get the box's top, so that each point in the arrays has a defined value.
        const int y = i < valueRows_ ? Sum(box_.top, rowHeight * i + first + 2) : box_.top;
        valuePoint_[i] = draw::Point{valueX, y};
        unitsPoint_[i] = draw::Point{unitsX, y};
    }
    setUp_ = 1;
    frameOnly_ = 0;
}

void SystemBox::DrawBox(draw::Colour title, draw::Colour background, draw::Colour frame, const Values& values) {
    if (!CanDraw()) return;
    // Tested before setUp_, so a box that is just a frame needs no set-up record.
    if (frameOnly_) {
        DrawFrame(frame);
        return;
    }
    if (!setUp_) return;
    display_->DrawCentredText(titlePoint_, title_, background, title, font_);
    for (int i = valueRows_ - 1; i >= 0; --i) {
        display_->DrawInteger(valuePoint_[i], values.row[i].value, background, values.row[i].colour, font_);
        display_->DrawText(unitsPoint_[i], units_[i], background, unitsColour_, font_);
    }
    DrawFrame(frame);
}

void SystemBox::Draw(draw::Colour background, draw::Colour frame, const Values& values) {
    DrawBox(White, background, frame, values);
}

void SystemBox::DrawTitled(draw::Colour title, draw::Colour background, draw::Colour frame, const Values& values) {
    DrawBox(title, background, frame, values);
}

// The title stays white, while the text and the frame share the given colour.
void SystemBox::DrawTextInBox(const char* text, draw::Colour colour) {
    if (!CanDraw() || !text) return;
    display_->DrawCentredText(titlePoint_, title_, Black, White, font_);
    display_->DrawCentredText(draw::Point{GetCentreX(), GetCentreY()}, text, Black, colour, font_);
    DrawFrame(colour);
}

void SystemBox::DrawTitle(draw::Colour colour) {
    if (CanDraw()) display_->DrawCentredText(titlePoint_, title_, Black, colour, font_);
}

// Uses the main font whatever font the record chose.
void SystemBox::DrawTitleLarge(draw::Colour colour) {
    if (CanDraw()) display_->DrawCentredText(titlePoint_, title_, Black, colour, DisplayFont::Main);
}

// The text takes the place of the title; neither the stored title nor the frame is drawn.
void SystemBox::DrawLine(const char* text, draw::Colour colour) {
    if (CanDraw() && text) display_->DrawCentredText(titlePoint_, text, Black, colour, DisplayFont::Main);
}

void SystemBox::DrawFrame(draw::Colour colour) { DrawFrameThick(colour, false); }

void SystemBox::DrawFrameThick(draw::Colour colour, bool thick) {
    if (CanDraw()) display_->DrawRectangle(box_, thick ? thickLineWidth_ : thinLineWidth_, colour);
}

void SystemBox::DrawTextCentred(const char* text, draw::Colour colour) {
    if (!CanDraw() || !text) return;
    // Raised by half the font height to sit about the middle: a height of 20 puts it 10 above the
    // centre.
    const int y = Sum(GetCentreY(), -static_cast<long long>(display_->GetFontHeight(DisplayFont::Main) / 2));
    display_->DrawCentredText(draw::Point{GetCentreX(), y}, text, Black, colour, DisplayFont::Main);
    DrawFrame(colour);
}

// Writes a text where the row's number would stand and repeats the units beside it, leaving title
// and frame alone. It needs an earlier SetUp for the points and units; row counts from 0.
void SystemBox::DrawRowText(int row, draw::Colour background, const char* text, draw::Colour colour) {
    if (!CanDraw() || !setUp_ || !text || row < 0 || row >= kMaxRows) return;
    display_->DrawText(valuePoint_[row], text, background, colour, font_);
    display_->DrawText(unitsPoint_[row], units_[row], background, unitsColour_, font_);
}
