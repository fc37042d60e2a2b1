/*
 * Checks the state that BaseDisplay draws with: pens, brushes, font sizes and metrics, colour
 * tables, flash phases and the attached canvas. Tests that need a picture use the fixture and then
 * ask its canvas which pen, brush or text colour is selected. The font tests build their own
 * instances, because a later scale does not change fonts already made. The flash phases come from
 * a block pointer shared by all instances, and constructing a BaseDisplay clears it, so a phase
 * must be read before another instance is made.
 */
#include "BaseDisplay.h"

#include <gtest/gtest.h>

#include <limits>

#include "DisplayFixture.h"

using namespace DisplayColour;

namespace {

using BaseDisplayObjects = DisplayFixture;

// Widths map to a few pens per colour: 4 gives 3 pixels and 2 gives 1, and Amber has a 5-pixel pen
// for 6 where Green's 5 gives only 3. Colours without a pen, such as Brown or 0x123456, are drawn
// Red, but LightGrey becomes Grey and Blue becomes Cyan.
TEST_F(BaseDisplayObjects, PenSelectionByWidthAndColour) {
    struct Case {
        int width;
        draw::Colour colour;
        int pixels;
        draw::Colour drawn;
    } cases[] = {{4, Amber, 3, Amber},      {6, Amber, 5, Amber},       {-2, Amber, 5, Amber},
                 {0, Green, 1, Green},      {2, Green, 1, Green},       {5, Green, 3, Green},
                 {-1, Black, 100, Black},   {-1, Red, 100, Red},        {1, LightGrey, 1, Grey},
                 {1, Brown, 1, Red},        {1, DimAmber, 1, Red},      {1, 0x123456, 1, Red},
                 {3, Blue, 3, Cyan},        {1, LightBlue, 1, LightBlue}};
    for (const Case& c : cases) {
        // Each case starts from a white pen, so a request that selects nothing shows up as White.
        display.SelectPen(0, 1, White);
        display.SelectPen(0, c.width, c.colour);
        EXPECT_EQ(canvas.GetPen().Width(), c.pixels) << c.width << " " << std::hex << c.colour;
        EXPECT_EQ(canvas.GetPen().GetColour(), c.drawn) << c.width << " " << std::hex << c.colour;
    }
    // Selecting nothing keeps the previous pen.
    display.SelectPen(0, 3, Magenta);
    // Width -1 gives a 100-pixel pen for Black and Red but nothing for Amber. The next call
    // selects nothing because its first argument is not 0.
    display.SelectPen(0, -1, Amber);
    display.SelectPen(1, 5, Green);
    EXPECT_EQ(canvas.GetPen().Width(), 3);
    EXPECT_EQ(canvas.GetPen().GetColour(), Magenta);
}

// Pens and brushes map colours differently, so one table cannot replace the other: Brown is a
// Brown brush but a Red pen, while LightBlue is a Red brush but a LightBlue pen.
TEST_F(BaseDisplayObjects, BrushSelectionKeepsItsOwnTable) {
    struct Case {
        draw::Colour colour, brush;
    } cases[] = {{LightGrey, LightGrey}, {LightBlue, Red}, {Blue, Cyan}, {Brown, Brown},
                 {DimGreen, Red},        {Grey, Grey},     {Black, Black}};
    for (const Case& c : cases) {
        const draw::Brush* selected = display.SelectBrush(c.colour);
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(selected->GetColour(), c.brush) << std::hex << c.colour;
        EXPECT_EQ(canvas.GetBrush().GetColour(), c.brush);
    }
}

// Sizes are the font code times the scale, rounded to tens: 213 x 0.4 = 85.2 gives 90 and 266 x
// 0.4 = 106.4 gives 110. Font 240 does not follow its code and is 220 at scale 1. A scale of 2
// counts as 1, and NaN gives a fixed set of sizes with 0 stored.
TEST(BaseDisplayFonts, SizesFromTheScale) {
    struct Case {
        double scale;
        int s213, s160, s200, s266, s193, s140, s240;
        double stored;
    } cases[] = {{1.0, 210, 160, 200, 270, 190, 140, 220, 1.0},
                 {0.4, 90, 60, 80, 110, 80, 60, 90, 0.4},
                 {2.0, 210, 160, 200, 270, 190, 140, 220, 1.0},
                 {std::numeric_limits<double>::quiet_NaN(), 90, 70, 90, 120, 80, 60, 90, 0.0}};
    for (const Case& c : cases) {
        BaseDisplay d;
        d.SetScale(c.scale);
        EXPECT_EQ(d.GetScale(), c.stored);
        const int got[7] = {d.GetFontPointSize(213), d.GetFontPointSize(160), d.GetFontPointSize(200),
                            d.GetFontPointSize(266), d.GetFontPointSize(193), d.GetFontPointSize(140),
                            d.GetFontPointSize(240)};
        // The order has to match the codes in got, with font 240 last.
        const int want[7] = {c.s213, c.s160, c.s200, c.s266, c.s193, c.s140, c.s240};
        for (int i = 0; i < 7; ++i) EXPECT_EQ(got[i], want[i]) << "scale " << c.scale << " font " << i;
        // Unlisted codes are font 213.
        EXPECT_EQ(d.GetFontPointSize(999), c.s213);
    }
    // Once the fonts exist the scale is neither stored nor used.
    BaseDisplay d;
    d.SetScale(2.0);
    d.SetScale(0.5);
    EXPECT_EQ(d.GetScale(), 1.0);
    EXPECT_EQ(d.GetFontPointSize(213), 210);
}

TEST(BaseDisplayFonts, TapeFontFromTheBlockWhenGreaterThanOne) {
    std::vector<unsigned char> block(GenericBlock::kSize);
    for (auto [configured, expected] : {std::pair{150, 150}, {1, 220}, {0, 220}}) {
        // Offset 28 is the eighth 32-bit size in the block's list. 150 is taken as it is, while 1
        // and 0 both fall back to 220, the size for scale 1.0.
        SetField<std::int32_t>(block.data(), GenericBlock::kFontSizes + 28, configured);
        BaseDisplay d;
        d.SetScaleAndBlock(1.0, block.data());
        EXPECT_EQ(d.GetFontPointSize(240), expected) << configured;
    }
    // Without a block the field is not read.
    BaseDisplay d;
    d.SetScale(1.0);
    EXPECT_EQ(d.GetFontPointSize(240), 220);
}

TEST(BaseDisplayFonts, CreateFontsGivesEveryFontADefinedSize) {
    BaseDisplay d;
    // The fourth argument sets font 200, the fifth font 266 and the last the tape font 240.
    // Explicit sizes leave the scale at 0.
    d.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
    EXPECT_TRUE(d.FontsMade());
    EXPECT_EQ(d.GetScale(), 0.0);
    EXPECT_EQ(d.GetFontPointSize(213), 90);
    EXPECT_EQ(d.GetFontPointSize(266), 120);
    // The start-up tape size 0 gives the size a display-unit scale computes.
    EXPECT_EQ(d.GetFontPointSize(240), 90);
    EXPECT_EQ(d.GetFontMetrics(240).height, 12);
    EXPECT_EQ(d.GetMainFontHeight(), 12);
    EXPECT_EQ(d.GetFontHeightDifference(), 12 - 9);
    // An integer half: 3 / 2 = 1.
    EXPECT_EQ(d.GetHalfFontHeightDifference(), 1);

    BaseDisplay bad;
    // Sizes of 0 or below are replaced by the font's default, here 90, 70 and 90, and 1000000 is
    // cut to 1000, so these fonts still get a usable size.
    bad.CreateFonts(-5, 0, 100, 1000000, 120, 80, 60, -1);
    EXPECT_EQ(bad.GetFontPointSize(213), 90);
    EXPECT_EQ(bad.GetFontPointSize(160), 70);
    EXPECT_EQ(bad.GetFontPointSize(200), 1000);
    EXPECT_EQ(bad.GetFontPointSize(240), 90);
    EXPECT_GT(bad.GetFontMetrics(200).height, 0);
}

TEST_F(BaseDisplayObjects, FontMetricsAreMeasured) {
    const BaseDisplay::FontMetrics& m = display.GetFontMetrics(213);
    EXPECT_EQ(m.pointSize, 90);
    // The table starts at the space, code 32, so a character's index is its code less 32.
    EXPECT_GT(m.advance['W' - 32], m.advance['i' - 32]);
    const BaseDisplay::FontMetrics& ecam = display.GetFontMetrics(200);
    EXPECT_EQ(ecam.advance['W' - 32], ecam.advance['i' - 32]);  // Courier New
    EXPECT_EQ(display.GetTextWidth(213, "0"), m.advance['0' - 32]);
}

TEST(BaseDisplayFonts, FixedFontOptionMakesTheEcamFontArial) {
    BaseDisplay d;
    // The option is set before CreateFonts, which makes the fonts. W and i then differ in width,
    // as in a proportional face.
    d.UseArialForFixedFont();
    d.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
    const BaseDisplay::FontMetrics& ecam = d.GetFontMetrics(200);
    EXPECT_NE(ecam.advance['W' - 32], ecam.advance['i' - 32]);
}

TEST_F(BaseDisplayObjects, StatusColours) {
    struct Case {
        int status;
        draw::Colour colour;
        bool drawn;
    } cases[] = {{0, Amber, true},  {1, Green, true},  {2, Amber, true},  {3, Red, true},      {5, Amber, true},
                 {6, Amber, true},  {8, Green, true},  {11, Amber, true}, {12, Red, true},     {13, Magenta, true},
                 {14, White, true}, {15, Blue, true},  {4, Yellow, true}, {7, Yellow, false},  {9, Yellow, false},
                 {10, Yellow, false}, {16, Yellow, false}, {-1, Yellow, false}};
    for (const Case& c : cases) {
        // Yellow is a marker: where it survives, the call set no colour. Status 4 keeps it yet
        // returns true, so drawing goes on in the colour already set, while 7, 9, 10, 16 and -1
        // return false.
        canvas.SetTextColour(Yellow);
        EXPECT_EQ(display.SetStatusTextColour(c.status), c.drawn) << c.status;
        EXPECT_EQ(canvas.GetTextColour(), c.colour) << c.status;
    }
    // The fast phase turns the flashing ones dim.
    SetFastFlasher(1);
    // Status 14 dims to DimRed, the fallback for White, and 15 to Cyan, as in DimColourEcam;
    // DimColour would turn Blue into DimRed. Status 1 does not flash and stays Green.
    const std::pair<int, draw::Colour> dim[] = {{8, DimGreen}, {11, DimAmber}, {12, DimRed}, {13, DimMagenta},
                                                 {14, DimRed},  {15, Cyan},     {1, Green}};
    for (auto [status, colour] : dim) {
        display.SetStatusTextColour(status);
        EXPECT_EQ(canvas.GetTextColour(), colour) << status;
    }
    // This function has to return some colour, so 4 and 9, for which SetStatusTextColour sets
    // none, come out Black.
    for (auto [status, colour] : {std::pair{0, Amber}, {1, Green}, {3, Red}, {5, Amber}, {4, Black}, {9, Black}})
        EXPECT_EQ(BaseDisplay::StatusToColour(status), colour) << status;
}

TEST(BaseDisplayColours, ColourMappings) {
    // The two dim tables part only at Blue, which gives DimRed in one and Cyan in the other.
    // NormaliseColour folds Cyan and LightBlue into Blue, and turns Grey and unknown colours into
    // Red.
    struct Case {
        draw::Colour in, dim, dimEcam, normal;
    } cases[] = {{Amber, DimAmber, DimAmber, Amber}, {Red, DimRed, DimRed, Red},
                 {Green, DimGreen, DimGreen, Green}, {Magenta, DimMagenta, DimMagenta, Magenta},
                 {Cyan, Blue, Blue, Blue},           {Blue, DimRed, Cyan, Blue},
                 {Black, DimRed, DimRed, Black},     {White, DimRed, DimRed, White},
                 {LightBlue, DimRed, DimRed, Blue},  {Grey, DimRed, DimRed, Red},
                 {Yellow, DimRed, DimRed, Yellow},   {0x00ABCDEF, DimRed, DimRed, Red}};
    for (const Case& c : cases) {
        EXPECT_EQ(BaseDisplay::DimColour(c.in), c.dim) << std::hex << c.in;
        EXPECT_EQ(BaseDisplay::DimColourEcam(c.in), c.dimEcam) << std::hex << c.in;
        EXPECT_EQ(BaseDisplay::NormaliseColour(c.in), c.normal) << std::hex << c.in;
    }
    // Letters are case-sensitive, and the two functions disagree on B (Cyan here, Blue in the
    // extended one) and on M (Red here, Magenta there).
    const std::pair<char, draw::Colour> letters[] = {{'A', Amber}, {'B', Cyan}, {'G', Green}, {'W', White},
                                                     {'M', Red},   {'b', Red},  {'\0', Red}};
    for (auto [l, c] : letters) EXPECT_EQ(BaseDisplay::LetterColour(l), c) << l;
    const std::pair<char, draw::Colour> extended[] = {{'A', Amber}, {'B', Blue},   {'G', Green}, {'M', Magenta},
                                                      {'W', White}, {'Y', Yellow}, {'g', Red},   {'X', Red}};
    for (auto [l, c] : extended) EXPECT_EQ(BaseDisplay::LetterColourExtended(l), c) << l;
}

TEST_F(BaseDisplayObjects, FlashPhasesComeFromTheBlock) {
    SetFastFlasher(1);
    SetSlowFlasher(2);
    EXPECT_EQ(BaseDisplay::GetFastFlasher(), 1);
    EXPECT_EQ(BaseDisplay::GetSlowFlasher(), 2);
    display.SetFlashingTextColour(Amber);
    EXPECT_EQ(canvas.GetTextColour(), DimAmber);
    // Constructing another instance clears the process-wide block pointer.
    BaseDisplay other;
    EXPECT_EQ(BaseDisplay::GetFastFlasher(), 0);
    EXPECT_EQ(BaseDisplay::GetSlowFlasher(), 0);
    // Without a block both phases read 0, so the same call now sets the steady colour.
    display.SetFlashingTextColour(Amber);
    EXPECT_EQ(canvas.GetTextColour(), Amber);
}

TEST(BaseDisplayContext, NoTargetDrawsAndMeasuresNothing) {
    BaseDisplay d;
    d.SetScale(0.5);
    EXPECT_EQ(d.GetDC(), nullptr);
    // The fonts exist after SetScale, but this width is measured on the canvas, so without one it
    // is 0. GetFontMetrics needs no canvas.
    EXPECT_EQ(d.GetTextWidth(213, "ABC"), 0);
    EXPECT_EQ(d.GetFontHeight(213), 0);
    d.DrawLine(0, 0, 10, 10, 1, White);
    d.DrawTextXY(0, 0, "X", Black, White, 213);
    d.FillRect(draw::Rect{0, 0, 5, 5}, White);
    EcamValueItem item;
    item.status = 1;
    d.DrawEcamValue(item);
    EXPECT_FALSE(d.SetStatusTextColour(7));

    draw::Picture p(10, 10);
    draw::Canvas c(&p);
    BaseDisplay e;
    // No fonts exist yet, so attaching the canvas this way also makes them, at scale 1.0.
    e.SetDCEnsureFonts(&c);
    EXPECT_EQ(e.GetScale(), 1.0);
    EXPECT_EQ(e.GetFontPointSize(213), 210);
    EXPECT_EQ(e.GetDC(), &c);
}

}  // namespace
