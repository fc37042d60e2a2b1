// The speed tape: its clamped scale, the speed target as a symbol or a text,
// the Mach readout, pair targets, the markers of the flight phases and the
// overspeed pole.
#include "PfdFixture.h"

using namespace DisplayColour;
using draw::Rect;

namespace {

constexpr float kKnot = 1.0f / 1.94384f;  // m/s

struct Speed : PfdFixture {
    TextProbe text{display, picture};
    SpdTape& tape = pfd.GetSpeedTape();
    Rect area{0, 60, 80, 320};
    Speed() {
        record = ReferenceRecord();
        record.ground = 1;
    }
    void Frame() {
        Clear();
        tape.Draw(record);
    }
    std::vector<draw::Colour> Pixels() const {
        std::vector<draw::Colour> p;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) p.push_back(picture.GetPixel(x, y));
        return p;
    }
};

TEST_F(Speed, ScaleIsHeldBetween30And500Knots) {
    record.airspeed.value = 30 * kKnot;
    Frame();
    const auto at30 = Pixels();
    record.airspeed.value = 10.0f;
    Frame();
    EXPECT_EQ(Pixels(), at30);
    record.airspeed.value = 20.0f;  // 38.9 kt
    Frame();
    EXPECT_NE(Pixels(), at30);
    record.airspeed.value = 600 * kKnot;
    Frame();
    const auto at500 = Pixels();
    record.airspeed.value = 1000.0f;
    Frame();
    EXPECT_EQ(Pixels(), at500);
}

TEST_F(Speed, SpeedToYAtTheEdgesOfTheVisibleScale) {
    record.airspeed.value = 200 * kKnot;
    Frame();
    const double current = 200 * kKnot * 1.94384;
    EXPECT_EQ(tape.SpeedToY(current, current + 40.0), tape.ValueToY(current + 40.0));  // d = -0.5: on the scale
    EXPECT_EQ(tape.SpeedToY(current, current - 40.0), tape.ValueToY(current - 40.0));  // d = 0.5: on the scale
    EXPECT_EQ(tape.SpeedToY(current, current + 40.5), -1);
    EXPECT_EQ(tape.SpeedToY(current, current - 40.5), -2);
}

TEST_F(Speed, TargetIsASymbolInsideTheScaleElseAText) {
    const draw::Point p = [this] {
        Frame();
        return tape.GetTargetTextPoint();
    }();
    struct Case {
        float speedKnots;
        std::uint16_t target, mach;
        std::uint8_t managed;
        const char* text;
    } cases[] = {{150, 250, 0, 0, "250"},  {150, 250, 820, 0, "0.82"}, {150, 250, 780, 1, "0.78"},
                 {210, 250, 0, 0, "250"},  {300, 80, 0, 1, "080"},     {150, 900, 0, 0, "500"}};
    for (const Case& c : cases) {
        record.airspeed.value = c.speedKnots * kKnot;
        record.fcuSpeed = c.target;
        record.fcuMach = c.mach;
        record.speedTargetManaged = c.managed;
        Frame();
        EXPECT_TRUE(text.Shows(p.x, p.y, c.text, c.managed ? Magenta : Cyan, 213)) << c.text;
    }
    record.airspeed.value = 240 * kKnot;
    record.fcuSpeed = 250;
    record.fcuMach = 0;
    record.speedTargetManaged = 0;
    Frame();
    const probe::Box triangle = Of(Cyan, Rect{41, 100, 80, 300});
    EXPECT_NEAR((triangle.top + triangle.bottom) / 2, tape.ValueToY(240 * kKnot * 1.94384 + 10.0), 1);
    EXPECT_EQ(Of(Cyan, Rect{p.x, p.y, p.x + 30, p.y + 12}).count, 0);

    record.speedTargetAvailable = 0;
    Frame();
    EXPECT_TRUE(text.Shows(p.x, p.y, "SEL SPD", Red, 213));
}

TEST_F(Speed, MachReadoutOnlyWithItsStatus) {
    const draw::Point p = [this] {
        Frame();
        return tape.GetMachPoint();
    }();
    struct Case {
        int status;
        bool shown;
    } cases[] = {{1, true}, {3, true}, {5, true}, {2, false}, {4, false}, {-7, false}};
    record.mach.value = 0.786f;
    for (const Case& c : cases) {
        record.mach.status = c.status;
        Frame();
        EXPECT_EQ(text.Shows(p.x, p.y, ".786", Green, 213), c.shown) << c.status;
    }
}

TEST_F(Speed, PairTargetsAboveTheScale) {
    record.ground = 0;
    record.stickOrFmsShown = 1;
    record.airspeed.value = 150 * kKnot;
    record.stickOrFms1 = 200;
    record.stickOrFms2 = 220;
    Frame();
    const draw::Point p = tape.GetTargetTextPoint();
    EXPECT_TRUE(text.Shows(p.x, p.y, "220", Magenta, 213));
    const probe::Box symbols = Of(Magenta, Rect{41, 60, 80, 300});
    EXPECT_LE(symbols.bottom, tape.GetBounds().top + 2);  // only the first, at the top
    // Pair targets are not shown on the ground.
    record.ground = 1;
    Frame();
    EXPECT_EQ(Of(Magenta).count, 0);
}

TEST_F(Speed, MarkersOfTheFlightPhases) {
    record.airspeed.value = 140 * kKnot;
    record.characteristicSpeed[0] = 135 * kKnot;  // V1
    record.characteristicSpeed[1] = 145 * kKnot;
    record.characteristicSpeed[2] = 130 * kKnot;
    record.characteristicSpeed[3] = 150 * kKnot;
    const Rect markers{20, 83, 70, 291};
    Frame();  // on the ground: "1" and "O" in cyan
    EXPECT_GT(Of(Cyan, markers).count, 10);
    EXPECT_EQ(Of(Green, markers).count, 0);
    record.ground = 0;
    for (int i = 0; i < 31; ++i) Frame();  // 1 s airborne: flight markers, but no speeds for them yet
    EXPECT_EQ(Of(Cyan, markers).count, 0);
    EXPECT_EQ(Of(Green, markers).count, 0);
    for (int i = 0; i < 31; ++i) Frame();  // from 2 s the flight speeds are taken
    EXPECT_GT(Of(Green, markers).count, 10);
    EXPECT_GT(Of(Amber, markers).count, 5);
    // Far off the scale the V1 fallback text shows on the ground.
    record.ground = 1;
    record.characteristicSpeed[0] = 60 * kKnot;
    Frame();  // back on the ground: the timer restarts
    Frame();  // and the take-off speeds are read again
    EXPECT_EQ(tape.GetFlightTimer(), 0.0);
    EXPECT_GT(Of(Cyan, Rect{45, 83, 90, 120}).count, 10);
}

TEST_F(Speed, OverspeedPoleAlternatesRedAndBlackUpwards) {
    record.airspeed.value = 300 * kKnot;
    record.maxSpeed = {320 * kKnot, 1};
    Frame();  // the first frame already puts it on its own scale
    const int y = tape.SpeedToY(300 * kKnot * 1.94384, 320 * kKnot * 1.94384);
    const int x = tape.GetBounds().right + 2;
    EXPECT_EQ(picture.GetPixel(x, y - 1), Red);
    EXPECT_EQ(picture.GetPixel(x, y - tape.GetBlockHeight() - 1), Black);
    EXPECT_EQ(picture.GetPixel(x, y + 2), Black);  // nothing below the maximum speed
    EXPECT_EQ(picture.GetPixel(tape.GetBounds().right + tape.GetStrip5(), y - 20), Red);  // its outer line
}

}  // namespace
