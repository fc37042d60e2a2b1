/*
 * Draws one ECAM record as a row of text on a fixed column grid. Layout must run first, as it
 * derives the grid, the right limit and the underline height that drawing relies on. The text,
 * flag and plain-text entry points all end in DrawRecordColour, which works on local copies of the
 * text, finds the start column, draws the text and then adds the underline and box. Horizontal
 * positions pass through InItem so that they stay within the item.
 */
#include "DisplayEcamLine.h"

#include <cstring>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

using namespace DisplayColour;
using displaymath::ClampToInt;

namespace {
constexpr int kFont = DisplayFont::Ecam;
// One less than the field, which leaves room for the terminator.
constexpr int kTextChars = EcamLineRecord::kTextSize - 1;
const char kSourceIdent[] = "%Z% DisplayEcam KT-P-0001-03-1802 DisplayEcamLine.cpp 1.4";
const char kHeaderIdent[] = "%Z% DisplayEcam KT-P-0001-03-1802 DisplayEcamLine.h 1.2";
}  // namespace

DisplayEcamLine::DisplayEcamLine() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {
    item_.background = Black;
    item_.flags = DisplayItemFlag::Font200;
}

void DisplayEcamLine::SetColumns(int n) { columns_ = n < 1 ? 1 : (n > kMaxColumns ? kMaxColumns : n); }

int DisplayEcamLine::Width(const char* text) const { return display_ ? display_->GetTextWidth(kFont, text) : 0; }

void DisplayEcamLine::Layout() {
    const draw::Rect r = GetRect();
    const int width = ClampToInt(static_cast<long long>(r.right) - r.left);
    // Whole pixels only: a width of 490 over 24 columns gives 20 and leaves 10 unused at the
    // right.
    pitch_ = width / columns_;
    indent_ = pitch_;
    textHeight_ = display_ ? display_->GetTextHeight(kFont, "ABC") : 0;
    underlineOffset_ = textHeight_ * 9 / 10;
    // Fills all 24 points whatever the column count, so GetColumn has a value for every index it
    // accepts.
    for (int k = 0; k < kMaxColumns; ++k)
        column_[k] = draw::Point{ClampToInt(static_cast<long long>(r.left) + 2 + static_cast<long long>(k) * pitch_), r.top};
    rightLimit_ = ClampToInt(static_cast<long long>(column_[columns_ - 1].x) + Width("W"));
    bottom_ = ClampToInt(static_cast<long long>(top_) + textHeight_);
    // The item's bottom follows the height of the font, not the placed height.
    bounds_.bottom = bottom_;
    laidOut_ = true;
}

// Code 7 and unknown codes give black, the same as the item's background.
draw::Colour DisplayEcamLine::TextColour(int code) {
    switch (code) {
        case 1: return Red;
        case 2: return Amber;
        case 3: return Cyan;
        case 4: return Green;
        case 5: return White;
        case 6: return Magenta;
        case 8: return DimRed;
        case 9: return DimAmber;
        case 10: return Blue;
        case 11: return DimGreen;
        case 12: return DimMagenta;
        default: return Black;
    }
}

// Dimmed codes frame in the full colour, so 1 and 8 are both red; cyan text (3) gets a blue frame.
draw::Colour DisplayEcamLine::FrameColour(int code) {
    switch (code) {
        case 1:
        case 8: return Red;
        case 2:
        case 9: return Amber;
        case 3:
        case 10: return Blue;
        case 4:
        case 11: return Green;
        case 5: return White;
        case 6:
        case 12: return Magenta;
        default: return Black;
    }
}

// Uses display_ unchecked; DrawRecordColour has tested it before any call.
void DisplayEcamLine::DrawAt(int x, int y, const char* text, draw::Colour colour) {
    item_.x = x;
    item_.y = y;
    item_.text = text;
    item_.colour = colour;
    display_->DrawTextItem(item_);
}

void DisplayEcamLine::DrawRecordColour(const EcamLineRecord* record, draw::Colour right) {
    if (!laidOut_ || !record || !display_) return;
    // The record is block data: its text is read within its 24 bytes.
    char stored[EcamLineRecord::kTextSize];
    std::memcpy(stored, record->text, kTextChars);
    stored[kTextChars] = '\0';
    const int length = static_cast<int>(std::strlen(stored));
    // Limits the length for centring only; the text itself is not cut to the columns.
    const int n = length > columns_ ? columns_ : length;
    const draw::Colour colour = TextColour(record->colour);
    const draw::Colour frame = FrameColour(record->colour);

    long long offset = 0;
    // Indent wins when both flags are set. Centring counts whole columns: 6 characters in 24 start
    // at column 9, and 7 in 12 start at column 2.
    if (record->flags & EcamLineRecord::kIndent)
        offset = indent_;
    else if (record->flags & EcamLineRecord::kCentre)
        offset = static_cast<long long>(pitch_) * ((columns_ - n) / 2);
    const char* text = stored;
    // A tilde sets the start column only before a digit; otherwise it is text.
    if (text[0] == '~' && text[1] >= '0' && text[1] <= '9') {
        offset = static_cast<long long>(pitch_) * (text[1] - '0');
        text += 2;
    }
    char shown[EcamLineRecord::kTextSize];
    // A second copy, because the dots split cuts this one while the box still needs the stored
    // text whole.
    std::memcpy(shown, text, std::strlen(text) + 1);
    const long long x0 = column_[0].x;
    const int y = column_[0].y;
    // Every x stays inside the item: a text start up to the right limit, the
    // rest up to the item's right edge.
    const int start = InItem(x0 + offset, rightLimit_);
    char* dots = std::strstr(shown, "...");
    // Ending the string at the dots leaves the left part in shown and the right part behind it in
    // the same buffer, so shown means only the left part from here on.
    if (dots) {
        *dots = '\0';
        const char* rightPart = dots + 3;
        DrawAt(start, y, shown, colour);
        const int rightWidth = Width(rightPart);
        const long long rightEdge = right_;
        DrawAt(InItem(rightEdge - rightWidth - ScaleLength(10), right_), y, rightPart, right);
        // At least 1, so that the loop advances even at a very small scale.
        const long long step = ScaleLength(25) > 0 ? ScaleLength(25) : 1;
        long long x = x0 + offset + Width(shown) + step;
        const long long end = rightEdge - rightWidth - ScaleLength(14);
        // With the right edge at 500, a right part 60 wide and lengths at scale 1, dots stop
        // before 426. Starting at 125 in steps of 25 they reach 425, which makes 13; kMaxDots
        // bounds the count on wide items.
        for (int d = 0; d < kMaxDots && x < end; ++d, x += step) DrawAt(InItem(x, right_), y, ".", right);
    } else {
        DrawAt(start, y, shown, colour);
    }

    if (record->flags & EcamLineRecord::kUnderline) {
        char word[EcamLineRecord::kTextSize];
        std::memcpy(word, shown, sizeof word);
        // The underline ends at the first space, or runs under the whole shown text when there is
        // none.
        if (char* space = std::strchr(word, ' ')) *space = '\0';
        const int yLine = ClampToInt(static_cast<long long>(y) + underlineOffset_);
        display_->DrawLine(start, yLine, InItem(static_cast<long long>(start) + Width(word), right_), yLine,
                           thinLineWidth_, frame);
    }
    if (record->flags & EcamLineRecord::kBox) {
        // The box takes the text as stored and frames what follows the first
        // word; a text of one word is framed whole.
        const char* space = std::strchr(stored, ' ');
        char first[EcamLineRecord::kTextSize] = {};
        const char* boxed = stored;
        if (space) {
            // Always shorter than the stored text, so the first word and its terminator fit the
            // buffer. "NAV ILS" gives "NAV" here and boxes "ILS".
            const std::size_t firstLength = static_cast<std::size_t>(space - stored);
            std::memcpy(first, stored, firstLength);
            first[firstLength] = '\0';
            boxed = space + 1;
        }
        const int left = InItem(x0 + Width(first), right_);
        const int boxRight = InItem(static_cast<long long>(left) + Width(boxed) + 2, right_);
        const int bottom = ClampToInt(static_cast<long long>(y) + display_->GetTextHeight(kFont, space ? first : stored));
        display_->DrawRectangle(draw::Rect{left, y, boxRight, bottom}, thinLineWidth_, frame);
    }
}

// The lower bound is applied last and so wins if the limit lies left of it. With left_ at -5 and a
// limit of 300, -20 becomes 0 and 350 becomes 300.
int DisplayEcamLine::InItem(long long x, int limit) const {
    const long long lower = left_ < 0 ? 0 : left_;
    if (x > limit) x = limit;
    if (x < lower) x = lower;
    return ClampToInt(x);
}

// Cyan applies only to the dots and the part right of them; the left part keeps the record's
// colour.
void DisplayEcamLine::DrawRecord(const EcamLineRecord* record) { DrawRecordColour(record, Cyan); }

// Builds a zeroed record, so null text draws as an empty line. Longer text is cut to kTextChars,
// and the terminator is set by hand because strncpy adds none when it fills the field.
void DisplayEcamLine::DrawTextFlags(const char* text, std::uint8_t flags, int colourCode) {
    EcamLineRecord record{};
    if (text) {
        std::strncpy(record.text, text, kTextChars);
        record.text[kTextChars] = '\0';
    }
    record.flags = flags;
    record.colour = colourCode;
    DrawRecord(&record);
}

void DisplayEcamLine::DrawText(const char* text, int colourCode) { DrawTextFlags(text, 0, colourCode); }
