// The permanent data line under every SD page, by pixels: each value's text
// and colour by its status, the weight's forms, the time's limits, and
// temperatures and CG that show only while their status says valid.
#include <cmath>

#include "SdPageFixture.h"
#include "StandardSd.h"

using namespace DisplayColour;

namespace {
// Writes values and statuses into the record's permanent data, paints, and compares the text at
// each point with the expected string and colour. The tests paint the C/B page, since the data
// line comes with it and its empty list leaves little else on the picture. Shows fixes the main
// font and hides the base fixture's function of that name. Data returns a reference, so changes go
// straight into the record that Paint draws.
struct DataLineTest : SdPageFixture {
    DataLineTest() { Place(); }
    StandardSd& Line() { return unit.GetStandardSd(); }
    bool Shows(const draw::Point& p, const char* text, draw::Colour colour) {
        return ShowsText(p, text, colour, DisplayFont::Main);
    }
    SdPermanentData& Data() { return record.permanent; }
};

TEST_F(DataLineTest, TemperaturesAndCgShowOnlyWhileValid) {
    // One value feeds both formats: 23.6 is +24 as a temperature, rounded to a whole degree, and
    // 23.6 as CG, with one decimal. NaN and infinity give XXX even in the valid status 1.
    struct Case {
        float value;
        std::int32_t status;
        const char* temperature;
        draw::Colour colour;
        const char* cg;
        draw::Colour cgColour;
    } cases[] = {
        {-5.4f, 1, "-05", Green, " -5.4", Green},  {0.2f, 1, "+00", Green, "  0.2", Green},
        {23.6f, 1, "+24", Green, " 23.6", Green},  {23.6f, 6, "XXX", Amber, "XXX", Yellow},
        {23.6f, 2, "XXX", Amber, "XXX", Yellow},   {23.6f, 5, "XXX", Amber, "XXX", Yellow},
        {NAN, 1, "XXX", Amber, "XXX", Yellow},     {INFINITY, 1, "XXX", Amber, "XXX", Yellow},
    };
    for (const Case& c : cases) {
        Data().sat = Data().tat = Data().cg = c.value;
        Data().satStatus = Data().tatStatus = Data().cgStatus = c.status;
        Paint(sdpage::kCb);
        EXPECT_TRUE(Shows(Line().GetSatPoint(), c.temperature, c.colour)) << c.value << " status " << c.status;
        EXPECT_TRUE(Shows(Line().GetTatPoint(), c.temperature, c.colour)) << c.value << " status " << c.status;
        EXPECT_TRUE(Shows(Line().GetCgPoint(), c.cg, c.cgColour)) << c.value << " status " << c.status;
    }
}

TEST_F(DataLineTest, GrossWeightRoundsAndShowsHundredsOrDashesByItsStatus) {
    // In status 1, 183456 rounds to the nearest ten, 183460. In statuses 3 and 5 it is cut to 1834
    // and two dashes, not rounded up to 1835. 3.0e38 is a finite float, yet it ends as XX like
    // NaN.
    struct Case {
        float weight;
        std::int32_t status;
        const char* text;
        draw::Colour colour;
    } cases[] = {
        {183456.0f, 1, " 183460", Green}, {183456.0f, 3, " 1834--", Green}, {183456.0f, 5, " 1834--", Green},
        {183456.0f, 4, "----", Cyan},     {NAN, 1, "XX", Amber},            {3.0e38f, 1, "XX", Amber},
    };
    for (const Case& c : cases) {
        Data().grossWeight = c.weight;
        Data().grossWeightStatus = c.status;
        Paint(sdpage::kCb);
        EXPECT_TRUE(Shows(Line().GetGwPoint(), c.text, c.colour)) << c.weight << " status " << c.status;
    }
}

TEST_F(DataLineTest, TimeShowsUpTo24Hours60MinutesElseXx) {
    // Both limits are included, so 24 and 60 still show. One value out of range turns both into
    // XX: with 25 and 0 the good minutes are lost too.
    struct Case {
        std::uint8_t hours, minutes;
        const char* h;
        const char* m;
        draw::Colour colour;
    } cases[] = {{7, 5, "07", "05", Green}, {24, 60, "24", "60", Green}, {25, 0, "XX", "XX", Amber},
                 {0, 61, "XX", "XX", Amber}, {255, 255, "XX", "XX", Amber}};
    for (const Case& c : cases) {
        Data().hours = c.hours;
        Data().minutes = c.minutes;
        Paint(sdpage::kCb);
        EXPECT_TRUE(Shows(Line().GetHoursPoint(), c.h, c.colour)) << int(c.hours);
        EXPECT_TRUE(Shows(Line().GetMinutesPoint(), c.m, c.colour)) << int(c.minutes);
    }
    ASSERT_TRUE(big.SavePng(probe::PictureFolder() + "/sd-data-line.png"));
    // The rule and the two column lines, white, across the strip at 88 %.
    EXPECT_EQ(OfBig(White, {0, 700, 800, 710}).Width(), 800);
}
}  // namespace
