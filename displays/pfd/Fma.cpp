/*
 * Draws the mode annunciator as five columns by three lines of short texts, with messages that can
 * span columns. Layout turns percentages into pixel boundaries and must run before Draw, which
 * copies the record, rules the column lines and then passes the cells to DrawCell. There, one
 * attribute word per cell decides placement, colour and box. PrepareText and WriteText share text_
 * and font_, so the font has to be chosen before a cell is drawn.
 */
#include "Fma.h"

#include <cstring>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% Fma KT-P-0001-03-1140 Fma.cpp 1.7";
const char kHeaderIdent[] = "%Z% Fma KT-P-0001-03-1140 Fma.h 1.1";

constexpr int kMessageSize = 28;
constexpr int kCellTextSize = 14;

// Cell index of column c (0..4), line l (0..2) in the record; -1 for none.
constexpr int kCellOf[5][3] = {{0, 1, 2}, {3, 4, -1}, {6, 7, -1}, {9, 10, 11}, {12, 13, 14}};

// The text of a field that need not be terminated within it.
template <int N>
void ReadField(char (&out)[N + 1], const char* field) {
    // strnlen stops at the field's end, so a 14-character text that fills its field is copied
    // whole and terminated in the extra byte of out.
    const std::size_t n = strnlen(field, N);
    std::memcpy(out, field, n);
    out[n] = '\0';
}
}  // namespace

Fma::Fma() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

draw::Colour Fma::TextColour(std::uint16_t a) {
    // The pair has to be tested before its single bits: 0x0028 is amber, while 0x0008 alone is
    // yellow and 0x0020 alone is red. Among the other bits the first match wins, and a word with
    // no colour bit gives red.
    if ((a & 0x0008) && (a & 0x0020)) return Amber;
    if (a & 0x0008) return Yellow;
    if (a & 0x0010) return Green;
    if (a & 0x0020) return Red;
    if (a & 0x0040) return White;
    if (a & 0x0080) return Magenta;
    if (a & 0x0100) return Cyan;
    return Red;
}

draw::Colour Fma::BoxColour(std::uint16_t a) {
    if (a & 0x0200) return White;
    if (a & 0x0400) return Amber;
    if (a & 0x0800) return Green;
    // Zero means no box to the callers.
    return 0;
}

void Fma::Layout() {
    const draw::Rect rect = GetRect();
    top_ = rect.top;
    bottom_ = rect.bottom;
    const double columns[5] = {0, 20, 40, 60, 80};
    for (int i = 0; i < 5; ++i) boundary_[i] = PercentToPoint(columns[i], 0).x;
    lineTop_[0] = PercentToPoint(0, 0).y;
    lineTop_[1] = PercentToPoint(25, 33).y;
    lineTop_[2] = PercentToPoint(50, 66).y;
    lineHeight_ = lineTop_[2] - lineTop_[1];
    margin_ = 2 * thinLineWidth_;
    // The first column's width serves all five. With boundaries at 0 and 20 and a margin of 2, the
    // texts get 18 pixels.
    columnWidth_ = boundary_[1] - boundary_[0] - margin_;
    for (int i = 0; i < 5; ++i) origin_[i] = Sum(boundary_[i], margin_);
}

void Fma::PrepareText(const char* text, std::uint16_t attribute) {
    std::memset(text_, 0, sizeof text_);
    if (attribute & kCentre) {
        const int tw = display_->GetTextWidth(font_, text);
        const int sw = display_->GetTextWidth(font_, " ");
        // Centring is done with whole leading spaces. A column of 100, a text of 40 and a space of
        // 6 give 30 / 6 = 5 spaces. A space narrower than 2 pixels gives none, which also avoids
        // dividing by zero.
        int n = sw >= 2 ? ((columnWidth_ - tw) / 2) / sw : 0;
        // Leading spaces and the text stay within the buffer.
        if (n < 0) n = 0;
        // Leaves at least one byte after the spaces for CopyText.
        if (n > kTextSize - 1) n = kTextSize - 1;
        std::memset(text_, ' ', static_cast<std::size_t>(n));
        CopyText(text_ + n, text, kTextSize - n);
    }
    if (attribute & kAsIs) FormatText(text_, kTextSize, "%s", text);
    if (attribute & kLeft) FormatText(text_, kTextSize, "%-s", text);
}

void Fma::WriteText(int x, int y, const char* text, std::uint16_t attribute, draw::Colour colour) {
    // The '@' itself is not drawn: "AB@12" shows "AB" in the given colour, then a small gap and
    // "12" in cyan.
    const char* at = (attribute & kSplitAt) ? std::strchr(text, '@') : nullptr;
    if (!at) {
        display_->DrawText(draw::Point{x, y}, text, Black, colour, font_);
        return;
    }
    char first[kTextSize] = {};
    const std::size_t n = static_cast<std::size_t>(at - text);
    // The buffer starts zeroed and at most kTextSize - 1 characters go in, so the first part stays
    // terminated. It includes any centring spaces, which keeps the second part's position right.
    std::memcpy(first, text, n < kTextSize ? n : kTextSize - 1);
    display_->DrawText(draw::Point{x, y}, first, Black, colour, font_);
    const int x2 = Sum(x, display_->GetTextWidth(font_, first), ScaleLength(4));
    display_->DrawText(draw::Point{x2, y}, at + 1, Black, Cyan, font_);
}

void Fma::DrawCell(const FmaCell& cell, int column, int line) {
    char text[kCellTextSize + 1];
    ReadField<kCellTextSize>(text, cell.text);
    const std::uint16_t a = cell.attribute;
    // An empty text or one without a placement bit draws nothing, not even its box.
    if (!text[0] || !(a & (kCentre | kAsIs | kLeft))) return;
    const int x = origin_[column], y = lineTop_[line];
    PrepareText(text, a);
    WriteText(x, y, text_, a, TextColour(a));
    boxColour_ = BoxColour(a);
    if (!boxColour_) return;
    const int m = margin_;
    const draw::Rect box{Sum(x, m), Sum(y, -m), Sum(x, -m, columnWidth_), Sum(y, -m, lineHeight_)};
    if (a & kJoinLines) {
        display_->DrawRectangle(box, 2, boxColour_);
        // Two stacked cells with this bit look like one box: the first line loses its bottom edge
        // and a lower line its top edge, painted over in black. The stroke is inset at both ends
        // to spare the box's sides.
        const int edge = line == 0 ? box.bottom : box.top;
        display_->DrawLine(Sum(box.left, thinLineWidth_), edge, Sum(box.right, -thinLineWidth_), edge,
                           thickLineWidth_, Black);
    } else if (!(a & kNoBox)) {
        display_->DrawRectangle(box, 2, boxColour_);
    }
}

void Fma::DrawMessage(const char* field, std::uint16_t attribute, int y, int font) {
    if (!attribute) return;
    char text[kMessageSize + 1];
    ReadField<kMessageSize>(text, field);
    DisplayTextItem item;
    item.x = origin_[2];
    item.y = y;
    item.text = text;
    item.background = Black;
    item.colour = TextColour(attribute);
    item.flags = DisplayItemFlag::Centred | (font == 160 ? DisplayItemFlag::Font160 : DisplayItemFlag::Font213);
    display_->DrawTextItem(item);
}

void Fma::DrawBoxedMessage() {
    char text[kMessageSize + 1];
    ReadField<kMessageSize>(text, record_.boxedMessage);
    if (!record_.boxedShown || !text[0]) return;
    const int y = lineTop_[2];
    const draw::Rect box{boundary_[0], y, Sum(boundary_[2], -margin_), Sum(y, lineHeight_, margin_)};
    // Blacks out what was drawn before on the third line of the first two columns, so this message
    // has to come last.
    display_->FillRect(box, Black);
    const std::uint16_t a = record_.boxedAttribute;
    if (BoxColour(a)) display_->DrawRectangle(box, thinLineWidth_, BoxColour(a));
    display_->DrawText(draw::Point{origin_[0], y}, text, Black, TextColour(a), font_);
}

void Fma::Draw(const PfdBusRecord& record) {
    if (!display_) return;
    font_ = normalFont_;
    record_ = record;
    const bool wide = record_.wideAttribute != 0;
    for (int i : {1, 3, 4}) display_->DrawLine(boundary_[i], top_, boundary_[i], bottom_, thinLineWidth_, White);
    // Stops one line height short, leaving the third line open for the lower message. A wide
    // message takes the place of columns 1 and 2, so this divider and their cells are dropped.
    if (!wide) display_->DrawLine(boundary_[2], top_, boundary_[2], Sum(bottom_, -lineHeight_), thinLineWidth_, White);
    if (record_.noHealthyFmgc && !record_.guidanceValid) {
        DrawMessage(record_.lowerMessage, record_.lowerAttribute, lineTop_[2], 160);
        return;
    }
    // Without valid guidance the column lines stand alone.
    if (!record_.guidanceValid) return;
    for (int column = 0; column < 5; ++column)
        for (int line = 0; line < 3; ++line) {
            const int cell = kCellOf[column][line];
            if (cell < 0 || (wide && (column == 1 || column == 2))) continue;
            // Set before DrawCell, since the font is used both to measure the centring and to
            // draw.
            font_ = column == 3 && line == 2 ? smallFont_ : normalFont_;
            DrawCell(record_.cells[cell], column, line);
        }
    font_ = normalFont_;
    DrawMessage(record_.wideMessage, record_.wideAttribute, lineTop_[0], 213);
    DrawMessage(record_.lowerMessage, record_.lowerAttribute, lineTop_[2], 160);
    DrawBoxedMessage();
}
