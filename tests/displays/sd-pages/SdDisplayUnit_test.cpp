// The SD display unit drawn off-screen: the black blank of every paint, the
// page table by code (no page outside 6..31, one F/CTL object for both
// families, the STATUS page's paint count), the fit-8 options, and the C/B
// page by pixels: closed-up lines, cyan references beyond the separator,
// bounded texts from the shared block.
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "../system/DisplayFixture.h"
#include "DisplayApu.h"
#include "DisplayCb.h"
#include "DisplayFltCtls.h"
#include "DisplayStatus.h"
#include "DuRecord.h"
#include "SdPageData.h"
#include "StandardSd.h"
#include "SystemDisplay.h"

using namespace DisplayColour;

namespace {
// An SD unit over an 800 x 800 picture; the record it paints lives in the
// block, where the pages read their page areas.
struct SdUnitFixture : DisplayFixture {
    draw::Picture big{800, 800};
    draw::Canvas bigCanvas{&big};
    SystemDisplay unit;
    SdDuRecord record{};

    SdUnitFixture() { display.SetDCAndBlock(&bigCanvas, block.data()); }

    void Place(double scale, int left, int top, int right, int bottom) {
        DisplayHeadPlacement p;
        p.scale = scale;
        p.left = left;
        p.top = top;
        p.right = right;
        p.bottom = bottom;
        p.display = &display;
        p.block = block.data();
        unit.Initialise(p);
    }
    void Paint(std::int32_t code) {
        record.header.page = code;
        DuRecord::WriteRecord(block.data(), DuRecord::kSd, record);
        unit.Update(record, &bigCanvas);
    }
    // A breaker entry of the C/B page area: description and reference copied
    // whole (unterminated when they fill their fields).
    void Breaker(int slot, const std::string& description, const std::string& reference) {
        unsigned char* entry = record.page + slot * sdpage::kCbEntrySize;
        std::memset(entry, 0, sdpage::kCbEntrySize);
        std::memcpy(entry, description.data(),
                    description.size() < sdpage::kCbReference ? description.size() : sdpage::kCbReference);
        std::memcpy(entry + sdpage::kCbReference, reference.data(),
                    reference.size() < sdpage::kCbReferenceSize ? reference.size() : sdpage::kCbReferenceSize);
    }
    // Line i of the C/B page at scale 1: 2 %, 14 % + 4 % i, 70 % by 3.5 %.
    static draw::Rect LineRect(int i) { return draw::Rect{16, 112 + 32 * i, 16 + 560, 112 + 32 * i + 28}; }
    probe::Box OfBig(draw::Colour c, const draw::Rect& r) const { return probe::Of(big, c, r); }
    probe::Box OfBig(draw::Colour c) const { return probe::Of(big, c); }
};
}  // namespace

TEST_F(SdUnitFixture, CodesWithoutAPageDrawOnlyTheBlackBlank) {
    Place(0.5, 100, 100, 500, 500);
    for (std::int32_t code : {5, 32, -1, 0, INT_MIN, INT_MAX}) {
        big.Fill(Grey);
        Paint(code);
        const probe::Box black = OfBig(Black);
        EXPECT_EQ(black.left, 98) << code;
        EXPECT_EQ(black.top, 98) << code;
        EXPECT_EQ(black.right, 501) << code;   // right + 2, exclusive
        EXPECT_EQ(black.bottom, 503) << code;  // bottom + 4, exclusive
        // Above the permanent data line (from 88 %, y 452) nothing but the blank.
        EXPECT_EQ(OfBig(Black, {98, 98, 501, 448}).count, 403 * 350) << "nothing but the blank, code " << code;
    }
    EXPECT_EQ(unit.GetStandardSd().GetDrawCount(), 6) << "the permanent data line comes with every paint";
    // A page code draws its page over the blank.
    big.Fill(Grey);
    Paint(sdpage::kCb);
    EXPECT_GT(OfBig(White).count, 100);
}

TEST_F(SdUnitFixture, StatusCountsItsPaintsAndBothFlightControlCodesReachOnePage) {
    Place(1.0, 0, 0, 800, 800);
    Paint(sdpage::kStatus);
    EXPECT_EQ(unit.GetStatusPage().GetFramesSinceChange(), 1);
    Paint(sdpage::kStatus);
    EXPECT_EQ(unit.GetStatusPage().GetFramesSinceChange(), 2);
    Paint(sdpage::kCb);
    Paint(sdpage::kStatus);
    EXPECT_EQ(unit.GetStatusPage().GetFramesSinceChange(), 1) << "a return to STATUS counts again";

    DisplayFltCtls& flightControls = unit.GetFltCtlsPage();
    Paint(sdpage::kFltCtls);
    Paint(sdpage::kNarrowFltCtls);
    Paint(sdpage::kNarrowFltCtls);
    EXPECT_EQ(flightControls.GetUpdateCount(), 3);
    EXPECT_EQ(flightControls.GetNarrowUpdateCount(), 2);
}

TEST_F(SdUnitFixture, OnlyFitEightSwitchesTheFitEightOptions) {
    SetField<std::int32_t>(block.data(), 98808, 9);
    Place(1.0, 0, 0, 800, 800);
    EXPECT_FALSE(unit.GetApuPage().IsFit8());
    EXPECT_FALSE(unit.GetStatusPage().IsFit8());
    SystemDisplay fit8;
    SetField<std::int32_t>(block.data(), 98808, 8);
    DisplayHeadPlacement p;
    p.scale = 1.0;
    p.right = p.bottom = 800;
    p.display = &display;
    p.block = block.data();
    fit8.Initialise(p);
    EXPECT_TRUE(fit8.GetApuPage().IsFit8());
    EXPECT_TRUE(fit8.GetStatusPage().IsFit8());
}

TEST_F(SdUnitFixture, CbPageListsTheBreakersOnClosedUpLinesWithTheirReferences) {
    Place(1.0, 0, 0, 800, 800);
    const DisplayCb& cb = unit.GetCbPage();
    // Only the title and the separator while the list is empty.
    big.Fill(Grey);
    Paint(sdpage::kCb);
    EXPECT_EQ(OfBig(Cyan, {0, 0, 800, 700}).count, 0) << "none above the permanent data line";
    const probe::Box separator = OfBig(White, {590, 90, 620, 702});
    EXPECT_EQ(cb.GetSeparatorX(), 600);
    // From 100 to 700 with the thick pen's 5 pixels, its ends capped.
    EXPECT_EQ(separator.left + separator.right, 2 * 600);
    EXPECT_EQ(separator.Width(), 5);
    EXPECT_EQ(separator.top, 100 - 2);
    EXPECT_EQ(separator.bottom, 701) << "its capped end meets the permanent data line's rule at 702";
    const probe::Box title = OfBig(White, {0, 0, 800, 80});
    EXPECT_GE(title.left, 400) << "the title at 50 %";
    EXPECT_EQ(cb.GetShownCount(), 0);

    // Slots 0 and 5 go to lines 0 and 1; a 30-character description shows 23.
    Breaker(0, "HYD PUMP Y", "123VU");
    Breaker(5, "FUEL PUMP 2 A NAME THAT IS LONG", "49QA12345");
    big.Fill(Grey);
    Paint(sdpage::kCb);
    ASSERT_TRUE(big.SavePng(probe::PictureFolder() + "/sd-cb-page.png"));
    EXPECT_EQ(cb.GetShownCount(), 2);
    for (int line = 0; line < 2; ++line) {
        const draw::Point at = cb.GetReferencePoint(line);
        EXPECT_EQ(at.x, 600 + 20) << line;
        const draw::Rect rect = LineRect(line);
        EXPECT_EQ(at.y, rect.top) << line;
        EXPECT_GT(OfBig(White, {rect.left, rect.top, 590, rect.bottom + 6}).count, 20) << "description " << line;
        const probe::Box reference = OfBig(Cyan, {605, rect.top - 2, 800, rect.bottom + 8});
        EXPECT_GT(reference.count, 10) << "reference " << line;
        EXPECT_GE(reference.left, 620) << line;
    }
    const draw::Rect third = LineRect(2);
    EXPECT_EQ(OfBig(White, {third.left, third.top, 590, third.bottom}).count, 0);

    // The long description ends where its 23rd character ends.
    const draw::Rect second = LineRect(1);
    const int cut = OfBig(White, {0, second.top - 2, 590, second.bottom + 6}).right;
    Breaker(5, std::string("FUEL PUMP 2 A NAME THAT IS LONG").substr(0, 23), "49QA12345");
    big.Fill(Grey);
    Paint(sdpage::kCb);
    EXPECT_EQ(OfBig(White, {0, second.top - 2, 590, second.bottom + 6}).right, cut);
}

TEST_F(SdUnitFixture, CbTextsThatFillTheirFieldsAreCutToThem) {
    Place(1.0, 0, 0, 800, 800);
    // Every byte of every entry set: 23 and 9 characters drawn, nothing read
    // beyond the fields.
    std::memset(record.page, 'W', sdpage::kCbEntryCount * sdpage::kCbEntrySize);
    big.Fill(Grey);
    Paint(sdpage::kCb);
    EXPECT_EQ(unit.GetCbPage().GetShownCount(), 10);
    const probe::Box references = OfBig(Cyan);
    EXPECT_LT(references.right, 800);
    record = SdDuRecord{};
    std::memset(record.page, 'W', sdpage::kCbEntryCount * sdpage::kCbEntrySize);
    for (int i = 0; i < sdpage::kCbEntryCount; ++i) {
        record.page[i * sdpage::kCbEntrySize + 23] = '\0';
        record.page[i * sdpage::kCbEntrySize + sdpage::kCbReference + 9] = '\0';
    }
    big.Fill(Grey);
    Paint(sdpage::kCb);
    EXPECT_EQ(OfBig(Cyan).right, references.right);
    EXPECT_EQ(OfBig(Cyan).count, references.count);
}

// What the unit declares it draws from is all it reads: every page, from
// page areas of several kinds, draws the same picture when every other byte
// of the block is set to something else (a display manager that leaves the
// unit as it is while those bytes hold would otherwise show a stale page).
TEST_F(SdUnitFixture, EveryPageDrawsFromItsDeclaredInputsAlone) {
    Place(0.5, 100, 100, 500, 500);
    std::vector<bool> input(block.size(), false);
    for (const SystemDisplay::InputSpan& span : SystemDisplay::kInputSpans)
        for (std::size_t i = 0; i < span.size; ++i) input[span.offset + i] = true;
    std::uint32_t seed = 12345;
    for (int pattern = 0; pattern < 3; ++pattern) {
        for (std::size_t i = 0; i < sizeof record.page; ++i) {
            seed = seed * 1103515245u + 12345u;
            record.page[i] = pattern == 0   ? 1
                             : pattern == 1 ? (i % 4 == 0 ? 1 : 0)
                                            : static_cast<unsigned char>(seed >> 16);
        }
        record.permanent.satStatus = pattern;
        record.permanent.hours = static_cast<std::uint8_t>(10 + pattern);
        SetFastFlasher(pattern == 1);
        SetSlowFlasher(pattern == 2);
        for (std::int32_t code = sdpage::kFirstCode; code <= sdpage::kLastCode; ++code) {
            std::vector<unsigned char> shown;
            for (const unsigned char other : {0x00, 0x01, 0x02, 0x5A, 0xFF}) {
                for (std::size_t i = 0; i < block.size(); ++i)
                    if (!input[i]) block[i] = other;
                big.Fill(Grey);
                // STATUS past the "PLEASE WAIT" of a page change.
                const int paints = code == sdpage::kStatus ? DisplayStatus::kWaitPaints + 1 : 2;
                for (int paint = 0; paint < paints; ++paint) Paint(code);
                const auto* pixels = reinterpret_cast<const unsigned char*>(big.Row(0));
                const std::vector<unsigned char> now(pixels, pixels + static_cast<std::size_t>(big.Stride()) * 800);
                if (shown.empty())
                    shown = now;
                else
                    ASSERT_TRUE(now == shown) << "page " << code << ", pattern " << pattern << ", other bytes "
                                              << static_cast<int>(other);
            }
        }
    }
}
