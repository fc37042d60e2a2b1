// The text output of the base page into the side's screen block.
#include <cstdio>
#include <cstring>

#include "CMcduBasePage.h"
#include "McduScreenBlock.h"
#include "TextFunctions.h"

namespace {
constexpr const char* kTextPlace = "CMcduBasePage::SendText";
// ShowBoxField and the two number fields refuse a width above this, so a filled field and its
// closing zero take at most 25 bytes.
constexpr int kMaxText = 24;

// The scan stops at the size of the array, so a text without a closing zero counts as full and
// nothing behind it is read.
int Length(const char* text) { return static_cast<int>(strnlen(text, sizeof(McduTextRecord::Text))); }
}  // namespace


// All checks come before the first cell is written, so a refused record leaves the screen as it
// was, although attribute_ has already changed. The text overwrites its own cells and leaves the
// others: three characters at column 10 fill cells 10 to 12. To wipe a longer text the caller has
// to pad, as ShowPaddedLines does.
bool CMcduBasePage::SendText(const McduTextRecord& r) {
    McduScreenBlock* s = Screen();
    if (!s) {
        SetError(kTextPlace, "Shared Memory Not Yet Set");
        return false;
    }
    attribute_ = static_cast<std::uint8_t>(r.Colour + (r.LargeFont ? mcducolour::kLargeFont : 0));
    const int length = Length(r.Text);
    // The last cell of a line is kept for the closing zero, so column plus length may reach kCells
    // - 1 at most. A negative column can pass here and is caught by the next test.
    if (static_cast<long>(length) + r.Column >= McduScreenBlock::kCells) {
        SetError(kTextPlace, "String too Far over to right");
        return false;
    }
    if (r.Column < 0) {
        SetError(kTextPlace, "String starts past left side");
        return false;
    }
    if (r.Row > 5) {
        SetErrorNumber(kTextPlace, "Invalid Row", r.Row);
        return false;
    }
    if (r.Row < 0) {
        SetErrorNumber(kTextPlace, "Negative Row", r.Row);
        return false;
    }
    // The cells' bytes may alias anything, so the attribute and the first
    // cell are taken once, not again after every byte written.
    McduCell* cell = (r.LabelLine ? s->labelLines[r.Row] : s->dataLines[r.Row]) + r.Column;
    const std::uint8_t attribute = attribute_;
    for (int i = 0; i < length; ++i) {
        cell[i].character = r.Text[i];
        cell[i].attribute = attribute;
    }
    s->dataLines[r.Row][McduScreenBlock::kCells - 1].character = '\0';
    s->labelLines[r.Row][McduScreenBlock::kCells - 1].character = '\0';
    return true;
}

// Builds the record in the member text_, so each call replaces the fields of the one before. A
// null text is sent as an empty one.
bool CMcduBasePage::Write(int row, int column, const char* text, int colour, bool large, bool label) {
    text_.Row = row;
    text_.Column = column;
    CopyText(text_.Text, text ? text : "", sizeof text_.Text);
    text_.Colour = static_cast<std::uint8_t>(colour);
    text_.LargeFont = large ? 1 : 0;
    text_.LabelLine = label ? 1 : 0;
    text_.DashesForEmpty = 0;
    return SendText(text_);
}

// Kind 0 is the data line in the large font; any other kind is the label line in the small font.
bool CMcduBasePage::SendLine(int row, int kind, const char* text, int colour) {
    return Write(row, 0, text, colour, kind == 0, kind != 0);
}

bool CMcduBasePage::SendFormat(int row, int column, const char* text) {
    return Write(row, column, text, mcducolour::kGreen, true);
}

bool CMcduBasePage::ShowLines(const char (*lines)[25], int colour) { return ShowLabelDataLines(lines, colour, colour); }

// The twelve lines alternate label and data, two to a row: index 6 is the label of row 3 and index
// 7 its data line.
bool CMcduBasePage::ShowLabelDataLines(const char (*lines)[25], int labelColour, int dataColour) {
    if (!lines) return false;
    bool ok = true;
    for (int i = 0; i < 12; ++i) {
        char text[25];
        CopyText(text, lines[i], sizeof text);
        const bool label = i % 2 == 0;
        // SendLine stands before ok in the test, so the remaining lines are still sent after one
        // has failed.
        ok = SendLine(i / 2, label ? 1 : 0, text, label ? labelColour : dataColour) && ok;
    }
    return ok;
}

// Fills each line to 24 characters, so that a short text also wipes what stood behind it: "ABC"
// goes out with 21 spaces after it. A null entry becomes a blank line.
bool CMcduBasePage::ShowPaddedLines(const char* const lines[12], int colour) {
    if (!lines) return false;
    char padded[12][25];
    for (int i = 0; i < 12; ++i) {
        const char* src = lines[i] ? lines[i] : "";
        int n = 0;
        for (; n < 24 && src[n]; ++n) padded[i][n] = src[n];
        for (; n < 24; ++n) padded[i][n] = ' ';
        padded[i][24] = '\0';
    }
    return ShowLines(padded, colour);
}

// Takes the start from its own argument, not from r.Column, and rewrites the whole title line. The
// blanking loop gives every cell the title attribute, so the text loop writes characters alone.
bool CMcduBasePage::SendTitleAt(int column, const McduTextRecord& r) {
    McduScreenBlock* s = Screen();
    if (!s) {
        SetError(kTextPlace, "Shared Memory Not Yet Set");
        return false;
    }
    attribute_ = static_cast<std::uint8_t>(r.Colour | mcducolour::kTitleMark);
    const int length = Length(r.Text);
    if (length > McduScreenBlock::kCells) {
        SetError(kTextPlace, "String too large");
        return false;
    }
    for (McduCell& c : s->titleLine) {
        c.character = ' ';
        c.attribute = attribute_;
    }
    for (int i = 0; i < length && column + i < McduScreenBlock::kCells; ++i) {
        // A start left of the line clips the text: at column -2 the first two characters are
        // skipped and the third lands in cell 0.
        if (column + i < 0) continue;
        s->titleLine[column + i].character = r.Text[i];
    }
    s->titleLine[McduScreenBlock::kCells - 1].character = '\0';
    return true;
}

// Centres on cell 12: five characters start at 12 - 5 / 2 = 10 and fill cells 10 to 14.
bool CMcduBasePage::SendTitle(const McduTextRecord& r) { return SendTitleAt(12 - Length(r.Text) / 2, r); }

// Leaves the rest of the title as it is, so it can add a part in another colour or font. It has to
// follow SendTitle or SendTitleAt, whose blanking would remove it.
bool CMcduBasePage::SendTitlePart(const McduTextRecord& r) {
    McduScreenBlock* s = Screen();
    if (!s) {
        SetError(kTextPlace, "Shared Memory Not Yet Set");
        return false;
    }
    attribute_ = static_cast<std::uint8_t>(r.Colour | mcducolour::kTitleMark | (r.LargeFont ? mcducolour::kLargeFont : 0));
    const int length = Length(r.Text);
    if (r.Column < 0 || r.Column + length > McduScreenBlock::kCells) {
        SetError(kTextPlace, "String too Far over to right");
        return false;
    }
    for (int i = 0; i < length; ++i) {
        s->titleLine[r.Column + i].character = r.Text[i];
        s->titleLine[r.Column + i].attribute = attribute_;
    }
    return true;
}

// True means that an arrow was drawn. Kinds 0 and 1 use a title cell, so they too must come after
// the title is sent.
bool CMcduBasePage::SendScrollArrow(int kind, int colour) {
    McduScreenBlock* s = Screen();
    if (!s) return false;
    const std::uint8_t attribute = static_cast<std::uint8_t>(colour | mcducolour::kTitleMark);
    switch (kind) {
        case 0:
        case 1:
            s->titleLine[23].character = kind == 0 ? '{' : '}';
            s->titleLine[23].attribute = attribute;
            return true;
        case 2:
        case 3: s->moreLinesFlag = 1; return false;
        default: return false;
    }
}

// ---- Field display -------------------------------------------------------------------------------

namespace {
void FillWith(char* text, int width, char c) {
    for (int i = 0; i < width; ++i) text[i] = c;
    text[width] = '\0';
}
}  // namespace

// False has two causes: SendText refused the record, or a valid entry was empty and gave way to
// the fallback. In the second case the text is still sent, and the entry is marked changed and no
// longer valid.
bool CMcduBasePage::ShowTextField(const FmcEntryRecord& entry, McduTextRecord& r, const char* defaultText) {
    bool result = true;
    const char* fallback = defaultText ? defaultText : "";
    if (entry.IsValid() && entry.form == FmcEntryRecord::kText) {
        CopyText(r.Text, entry.text->Text, kMaxText + 1);
        // A fallback with no closing zero in its first 25 bytes is not taken; the empty text is
        // then sent and the entry keeps its state.
        if (r.Text[0] == '\0' && strnlen(fallback, 25) < 25) {
            CopyText(r.Text, fallback, sizeof r.Text);
            entry.SetChanged(true);
            entry.SetValid(false);
            result = false;
        }
    } else {
        CopyText(r.Text, fallback, sizeof r.Text);
    }
    return SendText(r) && result;
}

// A valid but empty entry is filled with '@' whatever DashesForEmpty says, and is marked changed
// and not valid. DashesForEmpty counts just for an entry that is not valid or has another form.
bool CMcduBasePage::ShowBoxField(const FmcEntryRecord& entry, McduTextRecord& r, int width) {
    if (width < 0 || width > kMaxText) return false;
    bool result = true;
    if (entry.IsValid() && entry.form == FmcEntryRecord::kText) {
        CopyText(r.Text, entry.text->Text, width + 1);
        if (r.Text[0] == '\0') {
            FillWith(r.Text, width, '@');
            entry.SetChanged(true);
            entry.SetValid(false);
            result = false;
        }
    } else {
        FillWith(r.Text, width, r.DashesForEmpty ? '-' : '@');
    }
    return SendText(r) && result;
}

bool CMcduBasePage::ShowIntegerField(const FmcEntryRecord& entry, McduTextRecord& r, int width) {
    if (width < 0 || width > kMaxText) return false;
    if (entry.IsValid() && entry.form == FmcEntryRecord::kInteger) {
        // The field is a minimum width, not a limit: 37 in width 4 gets two leading spaces, while
        // 12345 keeps all five digits.
        const int field = width >= 1 && width <= 6 ? width : 7;
        std::snprintf(r.Text, sizeof r.Text, "%*d", field, static_cast<int>(entry.integer->Value));
    } else {
        FillWith(r.Text, width, r.DashesForEmpty ? '-' : '@');
    }
    return SendText(r);
}

bool CMcduBasePage::ShowDecimalField(const FmcEntryRecord& entry, McduTextRecord& r, int width, int decimals) {
    if (width < 0 || width > kMaxText) return false;
    if (!(entry.IsValid() && entry.form == FmcEntryRecord::kDecimal)) {
        FillWith(r.Text, width, r.DashesForEmpty ? '-' : '@');
        return SendText(r);
    }
    // The width caps the decimals: width 3 with 5 decimals prints 3. Width 5 with 1 decimal prints
    // 12.34 as 12.3 after one space.
    int places = 0;
    switch (width) {
        case 1: places = decimals == 1 ? 1 : 0; break;
        case 2: places = decimals <= 1 ? (decimals < 0 ? 0 : decimals) : 2; break;
        case 3: places = decimals < 0 ? 0 : (decimals > 3 ? 3 : decimals); break;
        case 4: places = decimals < 0 ? 0 : (decimals > 4 ? 4 : decimals); break;
        case 5: places = decimals < 0 ? 0 : (decimals <= 3 ? decimals : (decimals == 5 ? 5 : 4)); break;
        default: CopyText(r.Text, "-", sizeof r.Text); return SendText(r);
    }
    const double value = entry.decimal->Value;
    char printed[64];
    std::snprintf(printed, sizeof printed, "%*.*f", width, places, value);
    // A large value outgrows its width, as 1e30 does with 31 digits; such a text is refused before
    // r.Text is touched.
    if (strnlen(printed, sizeof printed) > static_cast<std::size_t>(kMaxText)) {
        SetError(kTextPlace, "String too Far over to right");
        return false;
    }
    CopyText(r.Text, printed, sizeof r.Text);
    return SendText(r);
}
