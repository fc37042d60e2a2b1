// The STATUS page's paint: the record's payload taken in, then the right
// column and the four sections of the left column through the 21-line
// allocator.
#include <cstring>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayStatus.h"
#include "DuRecord.h"
#include "StatusTexts.h"
#include "TextFunctions.h"

using namespace DisplayColour;

namespace {
constexpr std::size_t kKind = DuRecord::kSdPage;
constexpr std::size_t kPayload = DuRecord::kSdPagePayload;
// Buffers are made one character longer than this to hold the terminator.
constexpr int kNameLength = 14;         // characters of an INOP or lead-entry name
constexpr int kMaintenanceLength = 13;  // characters of a maintenance item
constexpr int kBitLines = 31;           // bits 0..30

// The position in the table is the bit number, so the order must not change; DrawInformation uses
// it for bits 0 to 9 only.
const char* const kInformationBits[10] = {
    "CKPT AT FIXED TEMP",   "PACK 2 AT FIXED TEMP", "BOTH PFD ON SAME FAC",    "SLATS SLOW",
    "FLAPS SLOW",           "SLATS / FLAPS SLOW",   "ENG 1 APPR IDLE ONLY",    "ENG 2 APPR IDLE ONLY",
    "APU BAT START NOT AVAIL", "CNTR TK FUEL UNUSABLE",
};

// Starts from a zeroed record, so fields not set here are 0.
EcamLineRecord Record(const char* text, int colour, std::uint8_t flags) {
    EcamLineRecord r{};
    CopyText(r.text, text, EcamLineRecord::kTextSize);
    r.colour = colour;
    r.flags = flags;
    return r;
}
}  // namespace

// Each call refreshes at most one of the two copies, and an unknown kind leaves both as they were.
// Until its first record arrives a copy holds the zeros it was created with.
void DisplayStatus::ReadRecord() {
    const auto* b = static_cast<const unsigned char*>(block_);
    std::int32_t kind;
    std::memcpy(&kind, b + kKind, sizeof kind);
    if (kind == 0)
        std::memcpy(&list_, b + kPayload, sizeof list_);
    else if (kind == 1)
        std::memcpy(&status_, b + kPayload, sizeof status_);
}

void DisplayStatus::Text(const draw::Point& at, const char* text, draw::Colour colour) {
    DisplayTextItem t;
    t.x = at.x;
    t.y = at.y;
    t.text = text;
    t.background = Black;
    t.colour = colour;
    t.flags = DisplayItemFlag::Font213;
    t.lineColour = White;
    display_->DrawTextItem(t);
}

// The one place where most left-column texts claim a row. A blank text takes no row, and texts
// beyond the last row are dropped. The test is >= because Update also raises the count without
// checking it.
void DisplayStatus::AddLine(const EcamLineRecord& record) {
    // Leading blanks count only to find an empty text; the text is drawn as it stands.
    const char* t = record.text;
    int i = 0;
    while (i < EcamLineRecord::kTextSize && t[i] == ' ') ++i;
    if (i >= EcamLineRecord::kTextSize || t[i] == '\0') return;
    if (lineCount_ >= kStatusLines) return;
    EcamLineRecord r = record;
    // The terminator is forced on a copy, as the caller's record is const and may fill its whole
    // text field.
    r.text[EcamLineRecord::kTextSize - 1] = '\0';
    lines_[lineCount_].DrawRecord(&r);
    CopyText(drawnText_[lineCount_], r.text, EcamLineRecord::kTextSize);
    ++lineCount_;
}

void DisplayStatus::AddText(const char* text, int colour, std::uint8_t flags) { AddLine(Record(text, colour, flags)); }

// Must run before DrawProcedures, which reads entriesDrawn_ from this paint. The lead entry, when
// present on page 0, takes the first row and moves the list down by one.
void DisplayStatus::DrawRightColumn() {
    const std::uint16_t page = list_.pageMode;  // +6: the page shown
    const std::uint16_t last = list_.pagesBelow;  // +8: the last page
    std::int32_t leadId;
    std::memcpy(&leadId, list_.excludedFault, sizeof leadId);
    leadShown_ = 0;
    // The entry is read as raw bytes: id at 0, name from 4, colour at 20. An id of zero or less
    // means there is none.
    if (leadId > 0 && page == 0) {
        char name[kNameLength + 1];
        CopyText(name, reinterpret_cast<const char*>(list_.excludedFault + 4), sizeof name);
        std::int32_t colour;
        std::memcpy(&colour, list_.excludedFault + 20, sizeof colour);
        Text(inop_[0], name, colour == 1 ? Red : (colour == 2 ? Amber : Cyan));
        leadShown_ = 1;
    }
    Text(inopHeading_, "INOP SYS", White);
    display_->DrawLine(inopUnderline_, 1, White);

    // The page has 17 rows, 15 when page 0 also shows maintenance items, and one fewer with a lead
    // entry. Page 0 with both leaves 17 - 2 - 1 = 14 entries, in rows 1 to 14.
    int n = !status_.maintenanceActive || page != 0 ? kInopLines : kInopLines - 2;
    n -= leadShown_;
    const int count = list_.lineCount < kInopLines ? list_.lineCount : kInopLines;
    entriesDrawn_ = false;
    inopDrawn_ = 0;
    for (int i = 0; i < n; ++i) {
        const unsigned char* entry = list_.lines[i];
        std::int32_t id;
        std::memcpy(&id, entry + 16, sizeof id);
        // A zero id inside the list is skipped but keeps its row, so the entries after it do not
        // move up.
        if (i >= count || id == 0) continue;
        char name[kNameLength + 1];
        CopyText(name, reinterpret_cast<const char*>(entry), sizeof name);
        Text(inop_[i + leadShown_], name, Amber);
        // Set by list entries only, not by the lead entry; the arrow below depends on it as well.
        entriesDrawn_ = true;
        ++inopDrawn_;
    }
    // The arrow needs a further page and at least one entry painted on this one, so an empty list
    // never shows it.
    arrowShown_ = page != last && count > 0 && entriesDrawn_;
    if (arrowShown_) {
        arrow_.Draw(Green);
        display_->DrawLine(shaft_, shaftWidth_, Green);
    }
    if (page == 0 && status_.maintenanceActive) {
        Text(maintenanceHeading_, "MAINTENANCE", White);
        display_->DrawLine(maintenanceUnderline_, 1, White);
        for (int k = 0; k < 2; ++k) {
            // Empty is -1 here, while 0 marks an empty entry in the INOP list. An empty item
            // leaves its place blank and the other one stays where it is.
            if (status_.maintenance[k].id == -1) continue;
            char text[kMaintenanceLength + 1];
            CopyText(text, status_.maintenance[k].text, sizeof text);
            Text(maintenance_[k], text, White);
        }
    }
}

void DisplayStatus::DrawLimitations() {
    if (const statustexts::Group* g = statustexts::Find(statustexts::kLimitations, statustexts::kLimitationsCount,
                                                        status_.limitation, z26_))
        for (int i = 0; i < g->count && i < 5; ++i) AddText(g->lines[i].text, g->lines[i].colour, g->lines[i].flags);
    // The bits add lines after those of the coded group, lowest bit first, so when rows run out
    // the highest bits are lost.
    for (int n = 0; n < kBitLines; ++n) {
        if (!(status_.limitationBits & (1u << n))) continue;
        if (n == 0) {
            char text[EcamLineRecord::kTextSize];
            // maxMach is in hundredths and is shown only above 40: speed 320 with 82 gives "MAX
            // SPD...320/.82", with 40 just "MAX SPD...320".
            if (status_.maxMach > 40)
                FormatText(text, sizeof text, "MAX SPD...%d/.%d", status_.maxSpeed, status_.maxMach);
            else
                FormatText(text, sizeof text, "MAX SPD...%d", status_.maxSpeed);
            AddText(text, EcamLineRecord::kCyan, 0);
        } else {
            AddText(n == 1 ? "MIN RAT SPD...140 KT" : "LIMIT...SOMETHING", EcamLineRecord::kCyan, 0);
        }
    }
}

void DisplayStatus::DrawProcedures() {
    const std::int32_t code = status_.procedure;
    if (code == 1) {
        // NORMAL only while the INOP column is empty.
        if (!entriesDrawn_) AddText(" NORMAL ", EcamLineRecord::kGreen, 0);
        return;
    }
    const statustexts::Group* g =
        statustexts::Find(statustexts::kProcedures, statustexts::kProceduresCount, code, z26_);
    if (!g) return;
    if (g->heading && lineCount_ < kStatusLines)
        lines_[lineCount_].DrawTextFlags("APP_PROC", EcamLineRecord::kUnderline, EcamLineRecord::kWhite);
    // The enable bytes count only if the group allows a selection, the selection is for this very
    // code and it is active; otherwise all lines of the group are shown.
    const bool selected = g->selection && status_.procedureSelectionCode == code && status_.procedureSelectionActive;
    // The limit of 30 is the size of procedureEnable, which i also indexes.
    for (int i = 0; i < g->count && i < 30; ++i) {
        if (selected && !status_.procedureEnable[i]) continue;
        const statustexts::Line& l = g->lines[i];
        // A speed line ignores its stored text and is built from the speed in the record, keeping
        // the colour and flags of the table.
        if (l.speed) {
            char text[EcamLineRecord::kTextSize];
            FormatText(text, sizeof text, "MAX SPEED...%d", status_.selectionSpeed);
            AddText(text, l.colour, l.flags);
        } else {
            AddText(l.text, l.colour, l.flags);
        }
    }
}

void DisplayStatus::DrawLawLines() {
    if (!status_.alternateLaw) return;
    // With protection lost the direct-law line is left out when z26_ is set; with reduced
    // protection it is shown either way.
    if (status_.protectionLost) {
        AddText("ALTN LAW : PROT LOST", EcamLineRecord::kGreen, 0);
        if (!z26_) AddText("WHEN L/G DN:DIRECT LAW", EcamLineRecord::kGreen, 0);
    } else {
        AddText("ALTN LAW : REDUCED PROT", EcamLineRecord::kGreen, 0);
        AddText("WHEN L/G DN:DIRECT LAW", EcamLineRecord::kGreen, 0);
    }
}

void DisplayStatus::DrawInformation() {
    // Once code 18 has been shown, the law lines stand first for good.
    const bool lawFirst = lawLinesFirst_;
    if (lawFirst) DrawLawLines();
    const std::int32_t code = status_.information;
    if (code == 18) lawLinesFirst_ = true;
    if (const statustexts::Group* g =
            statustexts::Find(statustexts::kInformation, statustexts::kInformationCount, code, z26_))
        for (int i = 0; i < g->count && i < 7; ++i)
            if (!status_.informationSelectionActive || status_.informationEnable[i])
                AddText(g->lines[i].text, g->lines[i].colour, g->lines[i].flags);
    static const char* const kLanding[4] = {nullptr, "CAT 1 ONLY", "CAT 2 ONLY", "CAT 3 SINGLE ONLY"};
    // Index 0 of the table is a null entry, so the range test must keep it out.
    if (status_.landing >= 1 && status_.landing <= 3) AddText(kLanding[status_.landing], EcamLineRecord::kGreen, 0);
    if (!lawFirst) DrawLawLines();
    for (int n = 0; n < kBitLines; ++n)
        if (status_.informationBits & (1u << n))
            AddText(n < 10 ? kInformationBits[n] : "WPIE OUT", EcamLineRecord::kGreen, 0);
}

// Draws directly and not through AddLine, so an empty caution between others still takes its row.
// An empty first caution means there is no section at all.
void DisplayStatus::DrawCancelledCautions() {
    if (status_.cancelled[0][0] == '\0') return;
    const char* const heading = "CANCELLED CAUTION";
    // Step -1 is the heading and 0 to 4 are the cautions. Starting at row 18, only the heading and
    // two cautions fit.
    for (int i = -1; i < 5 && lineCount_ < kStatusLines; ++i) {
        const EcamLineRecord r = Record(i < 0 ? heading : status_.cancelled[i], EcamLineRecord::kWhite, 0);
        lines_[lineCount_].DrawRecord(&r);
        CopyText(drawnText_[lineCount_], r.text, EcamLineRecord::kTextSize);
        ++lineCount_;
    }
}

// Keeps the row count and drawn texts for the getters and resets both before anything can return
// early past them, so they read as empty while the wait text is up.
void DisplayStatus::Update(int framesSinceChange) {
    frames_ = framesSinceChange;
    if (!usable_) return;
    // Read before the wait test because the two kinds arrive in turn: the paints spent waiting are
    // used to collect both.
    ReadRecord();
    for (auto& t : drawnText_) t[0] = '\0';
    lineCount_ = 0;
    if (DrawPleaseWait(framesSinceChange, kWaitPaints)) return;
    title_.DrawTitle("STATUS", true);
    divider_.DrawThickIf(White, true, true);
    DrawRightColumn();
    const EcamLineRecord separator = Record(" ", EcamLineRecord::kRed, 0);
    DrawLimitations();
    // The separator is blank, so AddLine draws nothing and leaves the count alone; the increment
    // after it makes the empty row.
    AddLine(separator);
    ++lineCount_;
    DrawProcedures();
    AddLine(separator);
    // The gap is made even when a section drew nothing. With no limitations and two procedure
    // lines, the procedures take rows 1 and 2 and the information starts at row 4.
    ++lineCount_;
    DrawInformation();
    ++lineCount_;
    DrawCancelledCautions();
}
