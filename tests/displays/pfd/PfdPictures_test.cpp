// The pictures of PFD L on its unit, written under the build folder's
// pictures/: the reference flight, the flags, an approach and the unpowered
// unit, each checked at the places that show what it is about.
#include "PfdFixture.h"

using namespace DisplayColour;
using draw::Rect;

namespace {

constexpr draw::Colour kSky = 0x00C97636;

struct PfdPictures : PfdFixture {
    TextProbe text{display, picture};
    // The white pixels of a rectangle all lie in the given columns.
    bool OnlyColumns(const Rect& r, draw::Colour c, std::initializer_list<int> columns) const {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                if (picture.GetPixel(x, y) != c) continue;
                bool listed = false;
                for (int column : columns) listed = listed || x == column;
                if (!listed) return false;
            }
        return true;
    }
};

TEST_F(PfdPictures, ReferenceFlight) {
    record = ReferenceRecord();
    bus = ReferenceBus();
    Draw();
    Save("pfd-reference.png");

    // Horizon at 179 + trunc(104 sin 20 deg): sky above, ground below.
    EXPECT_EQ(picture.GetPixel(100, 214), White);
    EXPECT_EQ(picture.GetPixel(100, 212), kSky);
    EXPECT_EQ(picture.GetPixel(100, 217), Brown);
    EXPECT_GT(Of(Grey, Rect{0, 83, 41, 291}).count, 41 * 208 * 3 / 4);   // speed tape
    EXPECT_GT(Of(Grey, Rect{296, 83, 329, 291}).count, 33 * 208 / 2);    // altitude tape
    EXPECT_GT(Of(Grey, Rect{65, 314, 273, 341}).count, 208 * 27 / 2);    // heading tape

    // Speed: the yellow index on the right edge at y 187, the cyan target beside it.
    EXPECT_EQ(picture.GetPixel(42, 187), Yellow);
    EXPECT_EQ(picture.GetPixel(35, 187), Yellow);
    const probe::Box target = Of(Cyan, Rect{41, 170, 60, 205});
    EXPECT_EQ(target.left, 42);  // its apex under the white right edge
    EXPECT_NEAR((target.top + target.bottom) / 2, 187, 1);

    // Heading: the index at x 169, the selected-heading triangle at x 210 above the tape.
    const probe::Box index = Of(Yellow, Rect{150, 300, 190, 330});
    EXPECT_EQ((index.left + index.right) / 2, 169);
    const probe::Box selected = Of(Cyan, Rect{190, 295, 230, 314});
    EXPECT_EQ((selected.left + selected.right) / 2, 210);
    EXPECT_EQ(selected.bottom, 313);

    // Altitude: green drum digits, "1013" cyan below the tape with "QNH".
    AltTape& alt = pfd.GetAltitudeTape();
    EXPECT_GT(Of(Green, alt.GetDrumArea()).count, 40);
    const draw::Point baro = alt.GetBaroPoint();
    EXPECT_TRUE(text.Shows(baro.x, baro.y, "1013", Cyan, 160));
    EXPECT_TRUE(text.Shows(baro.x - alt.GetQnhOffset(), baro.y, "QNH", White, 160));
    EXPECT_FALSE(alt.IsStd());

    // FMA: the rules, "SPEED" green in its white box, "ALT" white and "CST" cyan.
    for (int x : {74, 222, 296}) EXPECT_EQ(picture.GetPixel(x, 60), White) << x;
    EXPECT_EQ(picture.GetPixel(148, 30), White);
    EXPECT_EQ(picture.GetPixel(148, 50), Black);  // the x40 rule stops a line above the bottom
    EXPECT_GT(Of(Green, Rect{4, 5, 72, 23}).count, 20);
    EXPECT_EQ(picture.GetPixel(30, 5), White);
    EXPECT_EQ(picture.GetPixel(72, 15), White);
    EXPECT_GT(Of(Cyan, Rect{100, 5, 147, 24}).count, 10);
    EXPECT_GT(Of(White, Rect{76, 5, 100, 24}).count, 10);

    // V/S: level, the green needle at y 187.
    EXPECT_EQ(picture.GetPixel(357, 187), Green);
    EXPECT_EQ(Of(Green, Rect{347, 83, 370, 291}).Height(), 3);
}

TEST_F(PfdPictures, FlagsOnly) {
    record = ReferenceRecord();
    record.pitch.status = 4;
    for (DuValue* v : {&record.roll, &record.heading, &record.airspeed, &record.altitude, &record.verticalSpeed,
                       &record.radioAltitude, &record.speedTrend, &record.mach, &record.maxSpeed})
        v->status = 2;
    record.speedTargetAvailable = 0;
    bus = ReferenceBus();  // cells left in it
    bus.noHealthyFmgc = 1;
    bus.guidanceValid = 0;
    std::memcpy(bus.lowerMessage, "MAN PITCH TRIM ONLY", 19);
    bus.lowerAttribute = 0x0020;
    Draw();
    Save("pfd-flags.png");

    EXPECT_TRUE(text.Shows(160, 170, "ATT", Red, 213));
    EXPECT_EQ(Of(kSky).count, 0);
    EXPECT_EQ(Of(Brown).count, 0);
    SpdTape& speed = pfd.GetSpeedTape();
    EXPECT_TRUE(text.Shows(speed.GetNameLabel().x, speed.GetNameLabel().y, "SPD", Red, 213));
    EXPECT_TRUE(text.Shows(speed.GetTargetTextPoint().x, speed.GetTargetTextPoint().y, "SEL SPD", Red, 213));
    EXPECT_TRUE(text.Shows(speed.GetMachPoint().x, speed.GetMachPoint().y, "MACH", Red, 213));
    AltTape& alt = pfd.GetAltitudeTape();
    EXPECT_TRUE(text.Shows(alt.GetNameLabel().x, alt.GetNameLabel().y, "ALT", Red, 213));
    HdgTape& heading = pfd.GetHeadingTape();
    EXPECT_TRUE(text.Shows(heading.GetNameLabel().x, heading.GetNameLabel().y, "HDG", Red, 213));
    Z26Vs& vs = pfd.GetVerticalSpeed();
    EXPECT_TRUE(text.Shows(vs.GetBounds().left + 2, vs.GetVerticalCentre(), "V/S", Red, 213));

    // Of the annunciator only the rules and the red lower message.
    const Rect fma{0, 0, 370, 62};
    EXPECT_TRUE(OnlyColumns(fma, White, {74, 148, 222, 296}));
    EXPECT_EQ(Of(Green, fma).count, 0);
    EXPECT_EQ(Of(Cyan, fma).count, 0);
    const probe::Box message = Of(Red, fma);
    EXPECT_GT(message.count, 50);
    EXPECT_GE(message.top, pfd.GetFma().GetLineTop(2));
}

TEST_F(PfdPictures, Approach) {
    record = ApproachRecord();
    bus = ReferenceBus();
    // Airborne for more than two seconds: the flight markers with their speeds.
    for (int i = 0; i < 80; ++i) Draw();
    Save("pfd-approach.png");
    EXPECT_GT(Of(Magenta, Rect{0, 320, 120, 370}).count, 50);  // station data
    EXPECT_GT(Of(Red, Rect{41, 83, 50, 130}).count, 20);       // overspeed pole
    EXPECT_GT(Of(Amber, Rect{41, 200, 50, 291}).count, 20);    // low-speed bands
}

TEST_F(PfdPictures, Unpowered) {
    record = ReferenceRecord();
    bus = ReferenceBus();
    Draw();
    EXPECT_GT(Ink().count, 10000);
    Draw(false);
    Save("pfd-unpowered.png");
    EXPECT_EQ(Ink().count, 0);
}

}  // namespace
