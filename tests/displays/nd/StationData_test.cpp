// The station blocks of the PFD and of the ND rose pages.
#include <cstring>

#include "../system/DisplayFixture.h"
#include "DisplayTru.h"
#include "StationData.h"

using namespace DisplayColour;
using draw::Rect;

namespace {

// The tests draw through data into the fixture's picture, then ask Shows for a text at a point
// that data itself reports, so expected positions follow the item's own layout.
struct Station : DisplayFixture {
    StationData data;
    Station() { data.Initialise(DisplayItemPlacement{25, 12, 1, 85, 0.4625, 0, 0, &display, 0, 0}); }
    // True when the text is drawn at the point in the colour and font.
    bool Shows(const draw::Point& p, const char* text, draw::Colour colour, int font) {
        draw::Picture reference(370, 370);
        draw::Canvas c(&reference);
        // The shared display is borrowed to draw the expected text on a local canvas. It has to be
        // pointed back at the fixture's canvas before returning, or later drawing would go through
        // a canvas that no longer exists.
        display.SetDC(&c);
        display.DrawText(p, text, Black, colour, font);
        display.SetDC(&canvas);
        // The match is one-way: pixels of the expected glyphs must be in the picture, but extra
        // pixels of that colour go unnoticed. Counting the ink keeps a text that draws nothing
        // from passing.
        int ink = 0;
        for (int y = 0; y < 370; ++y)
            for (int x = 0; x < 370; ++x)
                if (reference.GetPixel(x, y) == colour) {
                    ++ink;
                    if (picture.GetPixel(x, y) != colour) return false;
                }
        return ink > 0;
    }
};

TEST_F(Station, PfdBlockWithDistanceForms) {
    // Distances are in hundredths: 950 shows one decimal, 999 rounds up to 10.0, and from 1000 the
    // fraction is dropped, so 65535 gives 655.
    struct Case {
        std::uint16_t distance;
        const char* shown;  // nullptr: no distance, no "NM"
    } cases[] = {{950, " 9.5"}, {999, "10.0"}, {1000, "  10"}, {65535, " 655"}, {0, nullptr}};
    PfdIlsRecord ils{};
    ils.valid = 1;
    std::memcpy(ils.ident, "IZRHX", 5);  // five characters, no terminator: four are shown
    ils.frequency = 110.3f;
    for (const Case& c : cases) {
        ils.distance = c.distance;
        Clear();
        data.Draw(ils);
        EXPECT_TRUE(Shows(data.GetLabel(), "IZRH", Magenta, 213));
        EXPECT_TRUE(Shows(data.GetCrs(), "110.30", Magenta, 213));
        if (c.shown) {
            EXPECT_TRUE(Shows(data.GetDistance(), c.shown, Magenta, 213)) << c.distance;
            EXPECT_TRUE(Shows(data.GetNm(), "NM", Cyan, 160)) << c.distance;
        } else {
            EXPECT_EQ(Of(Cyan).count, 0);
        }
    }
    // The distance is still 0 from the last case, so the red "DME" does not depend on having a
    // distance.
    ils.valid = 0;
    Clear();
    data.Draw(ils);
    EXPECT_TRUE(Shows(data.GetLabel(), "ILS", Red, 213));
    EXPECT_TRUE(Shows(data.GetDistance(), "DME", Red, 213));
    EXPECT_EQ(Of(Magenta).count, 0);
}

TEST_F(Station, NdBlockByKindAndSide) {
    // Course 360 is still a number, while 361 and -1 become dashes. The frequency is split after
    // the point: 108.05 is checked as "108." in font 213 and "05" in font 160.
    struct Case {
        int kind, side;
        double frequency;
        int course;
        const char *label, *whole, *hundredths, *course_text;
        draw::Colour frequencyColour, courseColour;
    } cases[] = {{1, 0, 108.05, 360, "ILS 1", "108.", "05", "360", Magenta, Magenta},
                 {2, 1, 112.15, 361, "VOR 2", "112.", "15", "---", White, Cyan},
                 {0, 0, 115.9, -1, nullptr, "115.", "90", "---", Cyan, Cyan}};
    for (const Case& c : cases) {
        StationRecord s{c.kind, "ABC", c.course, c.frequency};
        Clear();
        data.DrawNd(c.side, s);
        if (c.label) {
            EXPECT_TRUE(Shows(data.GetLabel(), c.label, White, 213)) << c.kind;
        }
        EXPECT_TRUE(Shows(data.GetFrequency(), c.whole, c.frequencyColour, 213)) << c.kind;
        EXPECT_TRUE(Shows(data.GetDecimals(), c.hundredths, c.frequencyColour, 160)) << c.kind;
        EXPECT_TRUE(Shows(data.GetCrs(), "CRS", White, 213)) << c.kind;
        EXPECT_TRUE(Shows(data.GetCourse(), c.course_text, c.courseColour, 213)) << c.kind;
        EXPECT_TRUE(Shows(data.GetIdent(), "ABC", c.frequencyColour, 213)) << c.kind;
    }
    // Below 1 MHz only the label.
    StationRecord low{2, "XYZ", 90, 0.5};
    Clear();
    data.DrawNd(0, low);
    EXPECT_TRUE(Shows(data.GetLabel(), "VOR 1", White, 213));
    // All ink must be white and above the CRS row, which rules out frequency, course and ident at
    // once.
    EXPECT_EQ(Ink().count, Of(White, Rect{0, 0, 370, data.GetCrs().y}).count);
}

TEST_F(Station, TruIsBoxedInCyan) {
    DisplayTru tru;
    tru.Initialise(DisplayItemPlacement{7, 4, 35, 78, 0.4625, 0, 0, &display, 0, 0});
    tru.DrawOutline();
    const Rect b = tru.GetBounds();
    EXPECT_TRUE(Shows(draw::Point{b.left + 1, b.top + 1}, "TRU", Cyan, 213));
    EXPECT_EQ(Ink().count, Of(Cyan).count);  // text and box, nothing blue or red
    // The text starts inside the bounds, so cyan in this strip to their left belongs to the box.
    EXPECT_GT(Of(Cyan, Rect{b.left - 4, b.top - 2, b.left, b.bottom + 20}).count, 5);
}

}  // namespace
