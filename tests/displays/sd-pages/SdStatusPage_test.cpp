// The STATUS page drawn by the SD unit at scale 1 from the two payloads the
// formatter alternates: PLEASE WAIT on the first paints, the INOP column with
// its lead entry, maintenance items and arrow, the left column's sections
// through the 21-line allocator, and payloads of any bytes.
#include <cstring>
#include <string>
#include <vector>

#include "DisplayStatus.h"
#include "SdInputs.h"
#include "SdPageFixture.h"

using namespace DisplayColour;

namespace {
// Feeds the STATUS page its two payloads, the INOP list and the status data, by writing them into
// an SD record and painting it, then checks the page's getters and the pixels on the picture.
// Tests fill list and status first and then call Show, which repaints from the start of the wait.
// The page keeps a copy of each payload, so both show although a paint carries one. The fit goes
// into the block before the unit is placed, which is why a test for another fit passes it through
// the constructor.
struct StatusPageTest : SdPageFixture {
    SdStatusListBlock list{};
    StatusPageData status{};
    explicit StatusPageTest(std::int32_t fit = 9) {
        SetField<std::int32_t>(block.data(), sdinputs::kAircraftFit, fit);
        Place();
        for (auto& m : status.maintenance) m.id = -1;
    }
    DisplayStatus& Page() { return unit.GetStatusPage(); }
    void Entries(int n) {
        list.lineCount = static_cast<std::uint16_t>(n);
        // A line holds 16 bytes of text and then its id. The count is stored as given, but writing
        // stops at the 17 lines the list has room for.
        for (int i = 0; i < n && i < 17; ++i) {
            std::snprintf(reinterpret_cast<char*>(list.lines[i]), 16, "SYSTEM %d", i + 1);
            const std::int32_t id = 1000 + i;
            std::memcpy(list.lines[i] + 16, &id, 4);
        }
    }
    // The lead entry is packed as the id at byte 0, text from byte 4 and the colour at byte 20.
    // The text area is cleared first because the copy brings no terminator, so a text may have at
    // most 15 characters.
    void Lead(std::int32_t id, const char* text, std::int32_t colour) {
        std::memcpy(list.excludedFault, &id, 4);
        std::memset(list.excludedFault + 4, 0, 16);
        std::memcpy(list.excludedFault + 4, text, std::strlen(text));
        std::memcpy(list.excludedFault + 20, &colour, 4);
    }
    // Both payloads in turn, then the paints up to the given one of the page.
    void Show(int paints = DisplayStatus::kWaitPaints) {
        Area<std::int32_t>(sdpage::kStatusView, 0);
        Area(sdpage::kStatusList, list);
        // Another page is painted first so that STATUS is entered anew and its count of wait
        // paints starts over; without it a second Show would carry on from the first.
        Paint(sdpage::kCb);
        Paint(sdpage::kStatus);
        Area<std::int32_t>(sdpage::kStatusView, 1);
        Area(60, status);
        // The loop starts at 1 because the list's paint was already the first of the page. Show(1)
        // therefore never paints the status payload.
        for (int i = 1; i < paints; ++i) Paint(sdpage::kStatus);
    }
    std::string Line(int i) { return Page().GetLineText(i); }
};

TEST_F(StatusPageTest, PleaseWaitStandsAloneOnTheFirstFourteenPaints) {
    Entries(3);
    // Paints 14 and 15 stand on either side of the limit. While the page waits, the divider and
    // the entries must be missing as well, not just covered by the message.
    for (int paints : {1, 14, 15}) {
        Show(paints);
        if (paints == 1) {
            ASSERT_TRUE(big.SavePng(probe::PictureFolder() + "/sd-status-wait.png"));
        }
        const bool waiting = paints < DisplayStatus::kWaitPaints;
        const draw::Point m = Page().GetMessagePoint();
        EXPECT_EQ(OfBig(Green, {m.x - 100, m.y, m.x + 100, m.y + 30}).count > 0, waiting) << paints;
        EXPECT_EQ(OfBig(White, {560, 80, 580, 640}).count > 0, !waiting) << "the divider, paint " << paints;
        EXPECT_EQ(OfBig(Amber, {570, 0, 800, 700}).count > 0, !waiting) << "the INOP entries, paint " << paints;
    }
}

TEST_F(StatusPageTest, InopColumnMakesRoomForMaintenanceAndALeadEntry) {
    // Of 17 rows, maintenance takes two and the lead entry one more: 17, 15, 14. Both belong to
    // page 0, so page 1 has all 17 again. The arrow shows while the shown index is below the last.
    struct Case {
        std::uint8_t maintenance;
        std::int32_t lead;
        std::uint16_t shown, last;
        int drawn;
        bool arrow;
    } cases[] = {
        {0, 0, 0, 0, 17, false}, {1, 0, 0, 1, 15, true}, {1, 7, 0, 2, 14, true},
        {1, 7, 1, 2, 17, true},  // a later page: neither lead entry nor maintenance
    };
    Entries(17);
    for (const Case& c : cases) {
        status.maintenanceActive = c.maintenance;
        Lead(c.lead, "ELEC EMER", 1);
        list.pageMode = c.shown;
        list.pagesBelow = c.last;
        Show();
        EXPECT_EQ(Page().GetInopDrawn(), c.drawn) << int(c.maintenance) << " " << c.lead << " " << c.shown;
        EXPECT_EQ(Page().IsLeadEntryShown(), c.lead > 0 && c.shown == 0);
        EXPECT_EQ(Page().IsArrowShown(), c.arrow);
        const draw::Point first = Page().GetInopPoint(0);
        EXPECT_EQ(OfBig(Red, {first.x, first.y, 800, first.y + 20}).count > 0, Page().IsLeadEntryShown());
    }
    // No arrow while no entry of the page has an id.
    for (auto& line : list.lines) std::memset(line + 16, 0, 4);
    // The last case left page 1 of 2 with a line count of 17, so it is the ids, and not the count,
    // that take away the arrow and the entries.
    Show();
    EXPECT_FALSE(Page().IsArrowShown());
    EXPECT_EQ(Page().GetInopDrawn(), 0);
}

TEST_F(StatusPageTest, SectionsFillTheLeftColumnInOrderWithTheirGaps) {
    struct Case {
        std::int32_t limitation, procedure, information;
        int entries;
        std::vector<std::string> lines;
    } cases[] = {
        {17, 0, 0, 1, {"MAX SPEED ... 320/.77", "MANEUVER WITH CARE"}},
        {0, 7, 0, 1, {"", "~9HYD G LO PR", "IF GREEN OVHT OUT"}},
        {0, 1, 0, 0, {"", " NORMAL "}},
        {0, 1, 0, 2, {""}},
        {0, 0, 3, 1, {"", "", "PACKS AT FIXED TEMP"}},
        {99, 999, -5, 0, {""}},
    };
    for (const Case& c : cases) {
        status.limitation = c.limitation;
        status.procedure = c.procedure;
        status.information = c.information;
        // Entries writes just the lines it is asked for, so the list is emptied to keep an earlier
        // case's lines out of this one.
        list = {};
        Entries(c.entries);
        Show();
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(Line(static_cast<int>(i)), c.lines[i]) << c.limitation << "/" << c.procedure << " line " << i;
        if (c.lines.size() == 1) {
            EXPECT_EQ(Line(1), "");
        }
    }
    // APP_PROC stands on the title's line, left of it.
    status.procedure = 7;
    status.limitation = 0;
    Show();
    // The "~9" before a title places it at column 9, which leaves the columns before it free for
    // APP_PROC; the two colours are therefore looked for on either side of that column.
    const draw::Rect r = Page().GetLine(1).GetRect();
    const int column9 = Page().GetLine(1).GetColumn(9).x;
    EXPECT_GT(OfBig(White, {r.left, r.top, column9, r.bottom + 4}).count, 0) << "APP_PROC";
    EXPECT_GT(OfBig(Amber, {column9, r.top, r.right, r.bottom + 4}).count, 0) << "HYD G LO PR";
}

struct Fit8StatusTest : StatusPageTest {
    Fit8StatusTest() : StatusPageTest(8) {}
};

TEST_F(Fit8StatusTest, TheZ26FitChoosesItsOwnGroupsAndTheColumnEndsAtLine21) {
    status.limitation = 17;
    Show();
    EXPECT_EQ(Line(3), "MANEUVER WITH CARE") << "four lines at fit 8";
    status.limitation = 0;
    status.limitationBits = 0x3;
    status.maxSpeed = 320;
    status.maxMach = 77;
    status.procedure = 36;  // 26 lines on this fit
    status.information = 3;
    std::strcpy(status.cancelled[0], "ENG 1 OIL LO PR");
    Show();
    EXPECT_EQ(Line(0), "MAX SPD...320/.77");
    EXPECT_EQ(Line(1), "MIN RAT SPD...140 KT");
    // The gaps still count past the full column.
    EXPECT_EQ(Page().GetStatusLineCount(), 23);
    EXPECT_EQ(Line(3), "~9DUAL HYD LO PR");
    EXPECT_EQ(Line(20), ".FOR L/G GRVTY EXTN:") << "the procedure's 18th line is the column's last";
    const draw::Rect last = Page().GetLine(20).GetRect();
    EXPECT_EQ(probe::NotOf(big, Black, {0, last.bottom + 6, 560, 700}).count, 0) << "nothing under line 21";
}

struct StatusPicture : StatusPageTest {};

TEST_F(StatusPicture, ProcedureInformationAndThreeInopEntries) {
    Entries(3);
    status.procedure = 36;
    status.information = 3;
    for (int i = 0; i < 19; ++i) Show(1 + (i == 18 ? 19 : 0));
    // Twenty paints in one call go past the wait, which each Show starts again, so the saved
    // picture holds the full page.
    Show(20);
    ASSERT_TRUE(big.SavePng(probe::PictureFolder() + "/sd-status.png"));
    EXPECT_GT(OfBig(Red, {0, 40, 560, 90}).count, 0) << "DUAL HYD LO PR";
    EXPECT_GT(OfBig(Amber, {570, 0, 800, 200}).count, 0);
    const probe::Box divider = OfBig(White, {560, 60, 585, 660});
    // The sum of the edges is compared with twice the centre, which tests that the divider is
    // centred on x 570 without halving an odd number.
    EXPECT_EQ(divider.left + divider.right, 2 * 570);
}

TEST_F(StatusPageTest, PayloadsOfAnyBytesStayInTheirFields) {
    // Filled with 0xFF, signed numbers read as -1, the line count as 65535, and texts have no
    // terminator, so the page has to bound counts and lengths itself.
    std::memset(&list, 0xFF, sizeof list);
    std::memset(&status, 0xFF, sizeof status);
    Show();
    EXPECT_LE(Page().GetInopDrawn(), 17);
    // The bound is above the column's 21 lines because the count may run past what is drawn, as
    // the 23 at fit 8 shows.
    EXPECT_LE(Page().GetStatusLineCount(), 40);
    for (int i = 0; i < DisplayStatus::kStatusLines; ++i) EXPECT_LE(Line(i).size(), 23u);
    // A kind other than 0 or 1 leaves both copies as they were.
    const int drawn = Page().GetInopDrawn();
    Area<std::int32_t>(sdpage::kStatusView, 7);
    Paint(sdpage::kStatus);
    EXPECT_EQ(Page().GetInopDrawn(), drawn);
}
}  // namespace
