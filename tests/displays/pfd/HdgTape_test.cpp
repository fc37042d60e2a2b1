// The heading tape: where a heading lands on the scale, the selected heading
// and the ILS course on and off the scale, the track diamond and the numbers.
#include "PfdFixture.h"

using namespace DisplayColour;
using draw::Rect;

namespace {

// gtest builds a new fixture for each test, so each starts from the reference record, while within
// a test a changed field stays changed until it is set again.
struct Heading : PfdFixture {
    TextProbe text{display, picture};
    HdgTape& tape = pfd.GetHeadingTape();
    Heading() { record = ReferenceRecord(); }
    void Frame() {
        Clear();
        // The tape is drawn straight from the record, without the block or the other PFD items, so
        // colour counts over the whole picture see the tape alone.
        tape.Draw(record);
    }
};

// The 208 pixels cover 50 degrees, 4.16 pixels each. From 355 to 5 is +10 degrees, 41.6 cut to 41
// pixels. The end itself still counts as on the scale: 25 degrees give 104, 26 give kRightOfScale.
// From 10 to 200 is shorter leftwards (170 against 190), hence kLeftOfScale.
TEST_F(Heading, HeadingToXWrapsTheShortWayRound) {
    const Rect b = tape.GetBounds();  // 65..273, centre 169
    struct Case {
        double heading, value;
        int x;
    } cases[] = {{355, 5, 169 + 41},           {5, 355, 169 - 41},          {0, 0, 169},
                 {10, 200, HdgTape::kLeftOfScale}, {200, 10, HdgTape::kRightOfScale}, {90, 115, 169 + 104},
                 {90, 116, HdgTape::kRightOfScale}, {360, 0, 169}};
    for (const Case& c : cases) EXPECT_EQ(tape.HeadingToX(c.heading, c.value), c.x) << c.heading << " " << c.value;
    EXPECT_EQ(b.left + b.Width() / 2, 169);
}

TEST_F(Heading, CourseOffTheScaleIsAMagentaBox) {
    record.heading.value = 10.0f;
    record.landingSystem = 1;
    record.ils.course = 200;
    Frame();
    draw::Point left;
    tape.GetLeftCentre(left);
    const probe::Box box = Of(Magenta, Rect{left.x - 20, left.y - 10, left.x + 30, left.y + 30});
    EXPECT_EQ(box.left, left.x - 9);
    EXPECT_TRUE(text.Shows(left.x - display.GetTextWidth(160, "200") / 2, left.y, "200", Magenta, 160));
    // On the scale: the course bar at the course's x.
    record.ils.course = 20;
    Frame();
    const probe::Box bar = Of(Magenta, tape.GetBounds());
    EXPECT_NEAR((bar.left + bar.right) / 2, tape.HeadingToX(10, 20), 1);
    // Outside 0..360, or without the ILS code: nothing.
    record.ils.course = 400;
    Frame();
    EXPECT_EQ(Of(Magenta).count, 0);
    record.ils.course = 20;
    record.landingSystem = 0;
    Frame();
    EXPECT_EQ(Of(Magenta).count, 0);
}

// With the heading invalid, the localizer status alone decides whether the course shows. The cyan
// strip at x 180 to 200 lies about 3 to 7 degrees right of the centre when measured from 0. A
// symbol placed against the record's 355 would be centred 5 degrees further right, outside it.
TEST_F(Heading, InvalidHeadingDrawsTheCourseByTheLocalizerStatus) {
    record.heading.status = 2;
    record.landingSystem = 1;
    record.ils.course = 20;
    record.localizer.status = 2;
    Frame();
    EXPECT_EQ(Of(Magenta).count, 0);
    EXPECT_TRUE(text.Shows(tape.GetNameLabel().x, tape.GetNameLabel().y, "HDG", Red, 213));
    record.localizer.status = 1;
    Frame();
    EXPECT_GT(Of(Magenta).count, 10);
    // The selected heading is drawn against a heading of 0.
    EXPECT_GT(Of(Cyan, Rect{180, 295, 200, 314}).count, 5);
}

TEST_F(Heading, SelectedHeadingOffTheScaleIsAText) {
    record.selectedHeading = 120;  // 125 degrees right of 355
    Frame();
    draw::Point right, top;
    tape.GetRightCentre(right);
    tape.GetTopCentre(top);
    // The place is reserved for three digits, so the text starts one "888" width left of the right
    // edge whatever its own digits measure.
    const int w = display.GetTextWidth(160, "888"), h = display.GetTextHeight(160, "888");
    EXPECT_TRUE(text.Shows(right.x - w, top.y - h, "120", Cyan, 160));
    record.selectedHeadingShown = 0;
    Frame();
    EXPECT_EQ(Of(Cyan).count, 0);
}

// Drifts of 8 and -20 lie within the 25 degrees shown on each side. 200 and 999 stay outside even
// when wrapped, to -160 and -81.
TEST_F(Heading, TrackDiamondOnlyOnTheScale) {
    struct Case {
        float drift;
        bool shown;
    } cases[] = {{8.0f, true}, {-20.0f, true}, {200.0f, false}, {999.0f, false}};
    for (const Case& c : cases) {
        record.drift = c.drift;
        Frame();
        EXPECT_EQ(Of(Green).count > 0, c.shown) << c.drift;
    }
}

TEST_F(Heading, NumbersEveryTenDegreesLargeOnTheThirties) {
    // Both font sizes share this top line, which comes from the height of "99" in font 213 and not
    // from the font of the number.
    const int y = tape.GetReference().y + tape.GetLongTick() + 2 - display.GetTextHeight(213, "99") / 2;
    auto centred = [this](int x, const char* t, int font) { return x - display.GetTextWidth(font, t) / 2; };
    // 360 itself wraps to "36", in the small font, under the index.
    record.heading.value = 360.0f;
    Frame();
    EXPECT_TRUE(text.Shows(centred(169, "36", 160), y, "36", White, 160, false, Yellow));
    record.heading.value = 20.0f;
    Frame();
    // At heading 20 the neighbours 30 and 10 stand 41 pixels to either side: "03" is a multiple of
    // thirty and large, "01" is small.
    EXPECT_TRUE(text.Shows(centred(169 + 41, "03", 240), y, "03", White, 240));
    EXPECT_TRUE(text.Shows(centred(169 - 41, "01", 160), y, "01", White, 160));
}

}  // namespace
