// The ECAM line item: colours by code, the start column of an indent, a
// centred text and a "~n" text, a "..." line split into parts and dots, and
// texts longer than the line.
#include <cstdio>
#include <cstring>

#include "../system/DisplayFixture.h"
#include "DisplayEcamLine.h"

using namespace DisplayColour;

namespace {
struct LineFixture : DisplayFixture {
    DisplayEcamLine line;

    LineFixture() {
        line.SetColumns(24);
        DisplayItemPlacement p;
        p.width = 100.0;
        p.height = 5.0;
        p.y = 10.0;
        p.scale = 0.4625;
        p.display = &display;
        line.Initialise(p);
    }
    probe::Box Draw(const char* text, std::int32_t colour, std::uint8_t flags = 0, draw::Colour right = White) {
        Clear();
        EcamLineRecord r{};
        std::snprintf(r.text, sizeof r.text, "%s", text);
        r.colour = colour;
        r.flags = flags;
        line.DrawRecordColour(&r, right);
        return Ink();
    }
};
}  // namespace

TEST_F(LineFixture, ColourCodesGiveTheirTextColours) {
    ASSERT_TRUE(line.IsLaidOut());
    EXPECT_EQ(line.GetPitch(), 370 / 24);
    struct Case {
        std::int32_t code;
        draw::Colour colour;
    };
    for (const Case& c : {Case{1, Red}, Case{2, Amber}, Case{3, Cyan}, Case{4, Green}, Case{5, White},
                          Case{6, Magenta}, Case{11, DimGreen}}) {
        Draw("TEXT", c.code);
        EXPECT_GT(Of(c.colour).count, 10) << c.code;
    }
    EXPECT_TRUE(Draw("TEXT", 7).Empty());  // black on black
    EXPECT_TRUE(Draw("TEXT", 0).Empty());
}

TEST_F(LineFixture, StartColumnsOfIndentCentreAndTilde) {
    const int plain = Draw("AB", 4).left;
    EXPECT_NEAR(Draw("AB", 4, EcamLineRecord::kIndent).left, plain + line.GetPitch(), 1);
    EXPECT_NEAR(Draw("AB", 4, EcamLineRecord::kCentre).left, plain + line.GetPitch() * 11, 1);
    // "~5" starts at column 5 whatever the flags say.
    EXPECT_NEAR(Draw("~5AB", 4, EcamLineRecord::kIndent | EcamLineRecord::kCentre).left, plain + line.GetPitch() * 5,
                1);
    // A centred text longer than the line starts at column 0.
    EXPECT_NEAR(Draw("ABCDEFGHIJKLMNOPQRSTUVW", 4, EcamLineRecord::kCentre).left, plain, 1);
}

TEST_F(LineFixture, ADottedLineSplitsIntoALeftPartDotsAndARightPart) {
    Draw("FUEL...CHKD", 4, 0, White);
    const probe::Box green = Of(Green);
    const probe::Box white = Of(White);
    ASSERT_FALSE(green.Empty());
    ASSERT_FALSE(white.Empty());
    EXPECT_LT(green.right, 100);          // "FUEL" at the start
    EXPECT_GT(white.right, 370 - 20);     // "CHKD" against the right edge
    EXPECT_LT(white.left, green.right + 30);  // the dots start beside the left part
    // Two parts that nearly meet leave no room for a dot.
    Draw("ABCDEFGHIJ...KLMNOPQRST", 4, 0, White);
    const int whiteLeft = Of(White).left;
    EXPECT_GT(whiteLeft, Of(Green).right);
}
