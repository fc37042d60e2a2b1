// The wide-body vertical-speed scale: its table and marks, the needle and
// the digits, the flag and the TCAS advisory zones, drawn through the
// narrow-body indicator's logic.
#include "PfdFixture.h"

using namespace DisplayColour;
using draw::Rect;

namespace {

// Feeds vertical speeds to the wide-body scale and checks the needle's ends, the digits at its tip
// and the colours around it. Frame turns feet per minute into the record's metres per second,
// clears the picture and calls Update, so a frame is judged on its own. TCAS fields are set in the
// record beforehand and stay until changed. The needle's Rect is a line and not a box: left and
// top are its root, right and bottom its tip, so left can exceed right.
constexpr float kFeetPerMinute = 1.0f / 196.848f;  // m/s

struct VerticalSpeed : PfdFixture {
    TextProbe text{display, picture};
    Z26Vs& vs = pfd.GetVerticalSpeed();
    VerticalSpeed() { record = ReferenceRecord(); }
    void Frame(float feetPerMinute, int status = 1) {
        record.verticalSpeed = {feetPerMinute * kFeetPerMinute, status};
        Clear();
        vs.Update(record);
    }
    Rect Scale() const { return vs.GetBounds(); }
};

TEST_F(VerticalSpeed, TableGivesThePercentOfTheHalfHeight) {
    const int centre = vs.GetVerticalCentre();
    // The rows below belong to a half height of 104, so the test stops here on another one. The
    // scale is not linear: 500 stands 41 rows from the centre, where an even share of 3000 would
    // give 17. 5000 is held at the row of 3000.
    ASSERT_EQ(vs.GetHalfHeight(), 104.0);
    struct Case {
        double feetPerMinute;
        int row;
    } cases[] = {{750, centre - 49}, {-750, centre + 49}, {500, centre - 41}, {0, centre}, {3000, centre - 104},
                 {5000, centre - 104}};
    for (const Case& c : cases) EXPECT_EQ(vs.PointerRow(c.feetPerMinute), c.row) << c.feetPerMinute;
}

TEST_F(VerticalSpeed, NeedleIsHeldAtTheTopOfTheScale) {
    Frame(4000);
    EXPECT_EQ(vs.GetNeedle().bottom, Scale().top);
    EXPECT_EQ(vs.GetNeedle().right, Scale().left + 2);
    // Its root halfway between the centre and the tip row.
    EXPECT_EQ(vs.GetNeedle().top, vs.GetVerticalCentre() + (Scale().top - vs.GetVerticalCentre()) / 2);
    // Beyond the range the digits stand above the scale, in green.
    EXPECT_TRUE(text.Shows(Scale().left + 2, Scale().top - 14, "40", Green, 213));
}

TEST_F(VerticalSpeed, MarksEveryFiveHundredButNoneAtZero) {
    Frame(0);
    for (double v : {2000.0, 1500.0, 1000.0, 500.0, -500.0, -1000.0, -1500.0, -2000.0}) {
        const int row = vs.PointerRow(v);
        EXPECT_EQ(picture.GetPixel(Scale().left + 2, row), White) << v;
    }
    // At zero the needle's tip is on this row, so the check is for "not white" and not for black.
    EXPECT_NE(picture.GetPixel(Scale().left + 2, vs.GetVerticalCentre()), White);
}

TEST_F(VerticalSpeed, DigitsInHundredsFromTwoHundred) {
    // Hundreds are rounded and carry no sign: -250 reads "03" and -1950 reads "20". 201 is used
    // because 200 itself, after the trip through metres per second in float, could land on either
    // side of the limit.
    struct Case {
        float feetPerMinute;
        const char* text;  // nullptr: none
    } cases[] = {{150, nullptr}, {201, "02"}, {-250, "03"}, {-1950, "20"}, {-199, nullptr}};
    for (const Case& c : cases) {
        Frame(c.feetPerMinute);
        const Rect& n = vs.GetNeedle();
        const int h = display.GetTextHeight(160, "99");
        if (c.text) {
            // Digits of a climb stand on the tip's row, hence the text height taken off; those of
            // a descent hang below it.
            EXPECT_TRUE(text.Shows(n.right, c.feetPerMinute > 0 ? n.bottom - h : n.bottom, c.text, Green, 160))
                << c.feetPerMinute;
        } else {
            // With no digits, the green of the whole picture must equal the green in the needle's
            // own band. The min and max are needed because the root may be above or below the tip.
            const int top = std::min(n.top, n.bottom) - 2, bottom = std::max(n.top, n.bottom) + 3;
            EXPECT_EQ(Of(Green).count, Of(Green, Rect{Scale().left, top, Scale().right + 2, bottom}).count)
                << c.feetPerMinute;
        }
    }
}

TEST_F(VerticalSpeed, StatusColoursNeedleAndDigits) {
    struct Case {
        int status;
        draw::Colour needle, digits;
        bool boxed;
    } cases[] = {{1, Green, Green, false}, {3, Amber, Amber, true}, {4, Green, Green, true},
                 {5, Amber, Amber, false}, {6, Green, Red, false}};
    for (const Case& c : cases) {
        Frame(-1500, c.status);
        const Rect& n = vs.GetNeedle();
        EXPECT_EQ(picture.GetPixel((n.left + n.right) / 2, (n.top + n.bottom) / 2), c.needle) << c.status;
        EXPECT_TRUE(text.Shows(n.right, n.bottom, "15", c.digits, 160)) << c.status;
        // Amber near the tip can come from the box or from the digits. Status 4 has green digits,
        // so there it shows the box itself.
        EXPECT_EQ(Of(Amber, Rect{n.right - 4, n.bottom - 2, n.right + 20, n.bottom + 16}).count > 0,
                  c.boxed || c.digits == Amber)
            << c.status;
    }
}

TEST_F(VerticalSpeed, NotAvailableShowsTheRedFlagOnly) {
    Frame(1000, 2);
    EXPECT_TRUE(text.Shows(Scale().left + 2, vs.GetVerticalCentre(), "V/S", Red, 213));
    EXPECT_EQ(Of(Green).count, 0);
    EXPECT_EQ(Of(White).count, 0);
    // A value that is not a number counts as not available.
    record.verticalSpeed = {std::numeric_limits<float>::quiet_NaN(), 1};
    Clear();
    vs.Update(record);
    EXPECT_FALSE(vs.IsValid());
}

TEST_F(VerticalSpeed, ResolutionAdvisoryZones) {
    record.tcas265 = 1;  // active, sense false: climbing is forbidden above a limit of 0
    record.tcas266 = 0;
    record.tcas268.f = 0.0f;
    Frame(1000);
    const Rect b = Scale();
    const int x = b.right + 2, centre = vs.GetVerticalCentre();
    EXPECT_EQ(picture.GetPixel(x, centre - 20), Red);
    EXPECT_EQ(picture.GetPixel(x, centre + 20), Green);
    const Rect& n = vs.GetNeedle();
    // The root stands an eighth of the width inside the right edge, with both divisions rounding
    // down: a width of 30 gives 30 / 2 / 4 = 3.
    EXPECT_EQ(n.left, b.right - (b.right - b.left) / 2 / 4);
    EXPECT_EQ(picture.GetPixel((n.left + n.right) / 2, (n.top + n.bottom) / 2), White);
    // 1000 is above the limit of 0, so the digits turn red while the needle is white.
    EXPECT_TRUE(text.Shows(n.right, n.bottom - display.GetTextHeight(160, "99"), "10", Red, 160));
    // Sense true: the region below is forbidden; a descent reads red.
    record.tcas266 = 1;
    Frame(-1000);
    EXPECT_EQ(picture.GetPixel(x, centre - 20), Green);
    EXPECT_EQ(picture.GetPixel(x, centre + 20), Red);
    // The TCAS flag letters.
    record.tcas264 = 1;
    record.tcas265 = 0;
    Frame(0);
    EXPECT_GT(Of(Red, Rect{b.left - 12, centre + 20, b.left, centre + 70}).count, 10);
}

}  // namespace
