// The altitude tape: its clamped scale with "NEG", the drum digits and the
// tens strip, their amber below the minimum descent altitude, the window
// alert, the barometric reference, the selected altitude, the ground area
// and the radio-altitude ribbon.
#include <cstdio>

#include "AltTapeBitmaps.h"
#include "PfdFixture.h"

using namespace DisplayColour;
using draw::Rect;

namespace {

// The record holds altitudes, elevations and radio heights in metres, while the tests think in
// feet. The selected altitude is the exception, given in hundreds of feet.
constexpr float kFoot = 0.3048f;

// One tape serves all frames of a test, so the alert's frame cycle and the STD flag persist from
// one Frame to the next. The area is the right-hand part of the picture, compared whole when two
// frames must be identical.
struct Altitude : PfdFixture {
    TextProbe text{display, picture};
    AltTape& tape = pfd.GetAltitudeTape();
    Rect area{250, 20, 370, 370};
    Altitude() { record = ReferenceRecord(); }
    void Frame() {
        Clear();
        tape.Draw(record);
    }
    // Copies the rectangle row by row, so two copies of the same rectangle are equal only if all
    // its pixels are.
    std::vector<draw::Colour> Pixels(const Rect& r) const {
        std::vector<draw::Colour> p;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) p.push_back(picture.GetPixel(x, y));
        return p;
    }
    void SetBaro(const char* text) { std::snprintf(record.baroReference, sizeof record.baroReference, "%s", text); }
};

TEST_F(Altitude, BelowZeroTheTapeStopsAtMinus190AndShowsNeg) {
    record.altitude.value = -190 * kFoot;
    Frame();
    // The copy is taken before the next Frame clears the picture; -250 ft must then reproduce it
    // pixel for pixel, which shows the scale has stopped.
    const auto at190 = Pixels(area);
    const draw::Point n = tape.GetNegativePoint(0), g = tape.GetNegativePoint(2);
    EXPECT_TRUE(text.Shows(n.x, n.y, "N", White, 160));
    EXPECT_TRUE(text.Shows(g.x, g.y, "G", White, 160));
    record.altitude.value = -250 * kFoot;
    Frame();
    EXPECT_EQ(Pixels(area), at190);
    record.altitude.value = 10 * kFoot;
    Frame();
    EXPECT_FALSE(text.Shows(n.x, n.y, "N", White, 160));
}

TEST_F(Altitude, DrumDigitsCopyTheirRowsOfTheStrip) {
    draw::Picture strip;
    ASSERT_TRUE(AltTapeBitmaps::Load(AltTapeBitmaps::kDrumStrip, strip));
    // The extra millimetre keeps float rounding from leaving the value just under 3000 ft, where
    // the digits would no longer be 3 and 0.
    record.altitude.value = 3000 * kFoot + 0.001f;  // thousands 3, hundreds 0, ten-thousands 0
    Frame();
    struct Case {
        int drum;
        double position;
    } cases[] = {{AltTape::kThousands, 3}, {AltTape::kHundreds, 0}, {AltTape::kTenThousands, 0}};
    for (const Case& c : cases) {
        const AltTapeTextItem& drum = tape.GetDrum(c.drum);
        const Rect w = drum.GetWindow();
        // A digit takes 16 rows of the strip, and higher digits lie further up: 3 starts at row 16
        // x 9.55 = 152 and 0 at row 200.
        const int top = static_cast<int>(16 * (12.65 - c.position - 0.1));
        // Rows under the window outline (drawn after the drums) are left out.
        int differ = 0;
        for (int y = 0; y < w.Height(); ++y)
            for (int x = 0; x < strip.Width(); ++x) {
                // Within this loop c is the pixel's colour and hides the case of the same name.
                const draw::Colour c = picture.GetPixel(w.left + x, w.top + y);
                if (c != Yellow && c != strip.GetPixel(x, top + y)) ++differ;
            }
        EXPECT_EQ(differ, 0) << c.drum;
        // Matching rows could still be blank ones, so the digit's green ink is required as well.
        EXPECT_GT(Of(Green, Rect{w.left, w.top, w.left + 9, w.bottom}).count, 10) << c.drum;
    }
}

TEST_F(Altitude, DigitsTurnAmberBelowTheMinimumDescentAltitude) {
    record.altitude.value = 1000 * kFoot;
    // The altitude is 200 ft below the minimum, so drums and tens strip must both change, and no
    // green may remain among the drum digits.
    record.minimumDescentAltitude = 1200 * kFoot;
    Frame();
    EXPECT_TRUE(tape.IsAmber());
    EXPECT_EQ(Of(Green, tape.GetDrumArea()).count, 0);
    EXPECT_GT(Of(Amber, tape.GetDrumArea()).count, 20);
    EXPECT_GT(Of(Amber, tape.GetTensWindow()).count, 20);
    record.minimumDescentAltitude = -1.0f;  // none
    Frame();
    EXPECT_FALSE(tape.IsAmber());
    EXPECT_EQ(Of(Amber, tape.GetDrumArea()).count, 0);
    EXPECT_GT(Of(Green, tape.GetDrumArea()).count, 20);
    EXPECT_EQ(tape.GetInkColour(), Green);
}

TEST_F(Altitude, WindowAlertGivesEightThinAndNineThickFrames) {
    record.altitudeAlert = 1;
    int thin = 0, thick = 0;
    // Seventeen frames are one full cycle of the alert, so the totals of 8 and 9 hold whichever
    // phase the cycle starts in.
    for (int i = 0; i < 17; ++i) {
        Frame();
        (tape.GetOutlineWidth() == 1 ? thin : thick)++;
        // The outline's top edge over the tape, 1 or 3 rows of yellow.
        const int rows = Of(Yellow, Rect{310, 170, 311, 182}).Height();
        // The probe is one column wide, so the height of its yellow box is the thickness of the
        // outline's top edge. That ties the reported width to what was really drawn.
        EXPECT_EQ(rows, tape.GetOutlineWidth()) << i;
    }
    EXPECT_EQ(thin, 8);
    EXPECT_EQ(thick, 9);
    record.altitudeAlert = 0;
    // Another full cycle, so a leftover thin phase could not slip through once the alert is off.
    for (int i = 0; i < 17; ++i) {
        Frame();
        EXPECT_EQ(tape.GetOutlineWidth(), 3);
    }
}

TEST_F(Altitude, BarometricReference) {
    // "STD" counts in either spelling, and other texts, even "xxxx", are shown as they come. The
    // entry of five characters has no terminator and shows its first four. Under STD the same
    // 10000 ft selection reads as a flight level, FL100.
    struct Case {
        const char field[5];
        bool std;
        const char* shown;  // beside "QNH", or nothing
        const char* target;
    } cases[] = {{"STD", true, nullptr, " FL100"}, {"Std", true, nullptr, " FL100"},
                 {"1013", false, "1013", "  10000"}, {"xxxx", false, "xxxx", "  10000"},
                 {{'9', '9', '2', '5', '0'}, false, "9925", "  10000"}, {"0000", false, "0000", "  10000"}};
    record.altitude.value = 5000 * kFoot;  // the selection lies outside the window
    for (const Case& c : cases) {
        // All five bytes are copied rather than a string, so the entry without a terminator
        // arrives as it stands.
        std::memcpy(record.baroReference, c.field, 5);
        Frame();
        EXPECT_EQ(tape.IsStd(), c.std) << c.field;
        const draw::Point std = tape.GetStdPoint();
        const Rect box{std.x - 12, std.y, std.x + 40, std.y + 25};
        EXPECT_EQ(Of(Amber, box).count > 0, c.std) << c.field;
        if (c.shown) {
            const draw::Point baro = tape.GetBaroPoint();
            EXPECT_TRUE(text.Shows(baro.x, baro.y, c.shown, Cyan, 160)) << c.field;
            EXPECT_TRUE(text.Shows(baro.x - tape.GetQnhOffset(), baro.y, "QNH", White, 160)) << c.field;
        }
        EXPECT_STREQ(tape.GetOutsideText(), c.target) << c.field;
    }
    // One character or none draws nothing and keeps the flag.
    SetBaro("STD");
    // This frame sets the STD flag first; otherwise the loop could not tell a kept flag from one
    // that was never set.
    Frame();
    for (const char* field : {"1\0\0\0", "\0\0\0\0"}) {
        // The literals have four written bytes plus their own terminator, so copying five stays
        // inside them.
        std::memcpy(record.baroReference, field, 5);
        Frame();
        EXPECT_TRUE(tape.IsStd());
        EXPECT_EQ(Of(Cyan, Rect{296, 292, 370, 340}).count, 0);
    }
}

TEST_F(Altitude, SelectedAltitudeSymbolOrText) {
    record.altitude.value = 5000 * kFoot;
    // At 5000 ft, 5200 and 5500 are within reach of the scale and get the symbol. 5600 and 4400
    // are 600 ft away, past the 580 ft limit, and become text above or below the tape.
    struct Case {
        std::uint16_t hundreds;
        bool symbol;
        bool above;
    } cases[] = {{52, true, false}, {55, true, false}, {56, false, true}, {44, false, false}, {60, false, true}};
    for (const Case& c : cases) {
        record.fcuAltitude = c.hundreds;  // 5580 ft lies outside: margin 80 ft beyond 500
        Frame();
        const Rect left{288, 83, 296, 291};
        EXPECT_EQ(Of(Cyan, left).count > 0, c.symbol) << c.hundreds;
        if (!c.symbol) {
            const int y = c.above ? tape.GetTargetAboveY() : tape.GetTargetBelowY();
            EXPECT_TRUE(text.Shows(tape.GetBounds().left, y, tape.GetOutsideText(), Cyan, 213)) << c.hundreds;
        }
    }
    // With a constraint the symbol for 5200 ft turns from cyan to magenta.
    record.altitudeConstraint = 1;
    record.fcuAltitude = 52;
    Frame();
    EXPECT_GT(Of(Magenta, Rect{288, 83, 296, 291}).count, 0);
    record.fcuAltitude = 501;  // above 50000 ft: not shown
    Frame();
    EXPECT_EQ(Of(Magenta).count, 0);
}

TEST_F(Altitude, GroundAreaAndRadioAltitudeRibbon) {
    record.altitude.value = 1000 * kFoot;
    const Rect b = tape.GetBounds();
    // At 1000 ft, ground at 700 ft is inside the visible scale, while 400 ft is 600 ft down and
    // below its end. Ground above the aircraft still fills the tape.
    struct Case {
        float elevationFeet;
        bool brown;
    } cases[] = {{700, true}, {1600, true}, {400, false}, {-3500, false}};
    for (const Case& c : cases) {
        record.groundElevation = c.elevationFeet * kFoot;
        Frame();
        EXPECT_EQ(Of(Brown, b).count > 0, c.brown) << c.elevationFeet;
    }
    record.groundElevation = 1600 * kFoot;  // above the altitude: the whole tape
    Frame();
    // One column by five rows: a count of 5 means brown without a gap right from the top.
    EXPECT_EQ(Of(Brown, Rect{b.left, b.top + 1, b.left + 1, b.top + 6}).count, 5);

    // Puts the ground far below the scale before the ribbon is tested.
    record.groundElevation = -10000.0f;
    struct Ribbon {
        float feet;
        int status;
        bool shown;
    } ribbons[] = {{400, 1, true}, {-19.9f, 1, true}, {499, 1, true}, {500, 1, false}, {-21, 1, false}, {400, 2, false}};
    // The ribbon depends on the radio altitude, not on the tape's 1000 ft. It shows at -19.9 and
    // 499 ft but not at -21 or 500, and status 2 hides it even at 400 ft.
    for (const Ribbon& r : ribbons) {
        record.radioAltitude = {r.feet * kFoot, r.status};
        Frame();
        EXPECT_EQ(Of(Red, Rect{b.right + 1, b.top, b.right + 5, b.bottom}).count > 0, r.shown) << r.feet;
    }
}

}  // namespace
