// The round gauge: its value scale from the arc (equal angles keep 1), the
// amber arc and missing needle of invalid data, the needle held at its
// limits while the number shows the value, and the needle colours.
#include <cmath>

#include "BasicDial.h"
#include "SdItemFixture.h"

using namespace DisplayColour;

namespace {
struct BasicDialTest : SdItemFixture {
    BasicDial dial;
    BasicDial::SetUpRecord record;
    BasicDialTest() {
        record.dial.maximum = 100.0;
        record.arcStart = 0.0;
        record.arcEnd = 240.0;
        record.needleUpper = 100.0f;
        record.needleLower = 0.0f;
        record.invalidText = 1;
        Place(dial, 20, 20, 40, 40);
        dial.SetUp(record);
    }
};

TEST_F(BasicDialTest, TheValueScaleComesFromTheArcAndEqualAnglesKeepOne) {
    EXPECT_DOUBLE_EQ(dial.GetValueScale(), 1.5);
    for (double end : {0.0, static_cast<double>(NAN)}) {
        record.arcEnd = end;
        dial.SetUp(record);
        EXPECT_DOUBLE_EQ(dial.GetValueScale(), 1.0) << end;
        const probe::Box ink = Drawn([&] { dial.Draw({50.0f, 1}, White); });
        EXPECT_GT(Of(Green).count, 0) << "a needle at a finite place";
        EXPECT_LE(ink.right, 370);
    }
}

TEST_F(BasicDialTest, InvalidDataDrawsAnAmberArcAndNoNeedle) {
    struct Case {
        std::int32_t status;
        draw::Colour needle;
    } cases[] = {{1, Green}, {3, Red}, {5, Amber}, {2, 0}};
    for (const Case& c : cases) {
        Drawn([&] { dial.Draw({50.0f, c.status}, White); });
        if (c.status == 2) {
            EXPECT_GT(Of(Amber).count, 0);
            EXPECT_EQ(Of(White).count, 0) << "the arc is amber";
            EXPECT_EQ(Of(Green).count + Of(Red).count, 0) << "no needle";
        } else {
            EXPECT_GT(Of(c.needle).count, 0) << c.status;
        }
    }
    EXPECT_DOUBLE_EQ(dial.NeedleValue(150.0f), dial.NeedleValue(100.0f)) << "held at the upper limit";
    EXPECT_DOUBLE_EQ(dial.NeedleValue(-5.0f), dial.NeedleValue(0.0f));
    EXPECT_DOUBLE_EQ(dial.NeedleValue(NAN), dial.NeedleValue(0.0f));
}
}  // namespace
