// The attitude indicator over the ball: when the attitude counts as failed,
// the guidance symbols the guidance word selects, the yaw bar's slide in,
// the flight path director and vector, the side-stick cross and the bank
// limit marks.
#include <cmath>
#include <limits>

#include "PfdFixture.h"

using namespace DisplayColour;
using draw::Rect;

namespace {

// Tests change fields of a reference record and draw it with Frame. The indicator belongs to the
// fixture's PFD and lives through the whole test, so what it keeps between frames, such as the yaw
// counter, carries over from one Frame to the next; the picture does not, as it is cleared first.
struct Attitude : PfdFixture {
    TextProbe text{display, picture};
    Adi& adi = pfd.GetAdi();
    Attitude() { record = ReferenceRecord(); }
    void Frame() {
        Clear();
        adi.Draw(record);
    }
    int GreenIn(const Rect& r) const { return Of(Green, r).count; }
};

TEST_F(Attitude, FailedAttitudeDrawsOnlyAtt) {
    // The pitch limit is exclusive on the valid side: 38.9 passes, 39.0 fails with either sign.
    // Status 4 fails but 5 does not, and a NaN or infinity in pitch or roll fails even with a good
    // status.
    struct Case {
        float pitch, roll;
        int status;
        bool valid;
    } cases[] = {{38.9f, 0.0f, 1, true},
                 {39.0f, 0.0f, 1, false},
                 {-39.0f, 0.0f, 1, false},
                 {5.0f, 0.0f, 4, false},
                 {5.0f, 0.0f, 5, true},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f, 1, false},
                 {5.0f, std::numeric_limits<float>::quiet_NaN(), 1, false},
                 {std::numeric_limits<float>::infinity(), 0.0f, 1, false},
                 {5.0f, -std::numeric_limits<float>::infinity(), 1, false}};
    for (const Case& c : cases) {
        record.pitch = {c.pitch, c.status};
        record.roll.value = c.roll;
        Frame();
        EXPECT_EQ(adi.LastFrameValid(), c.valid) << c.pitch << " " << c.roll << " " << c.status;
        // "ATT" must be present exactly when the frame is invalid, so a valid case also proves its
        // absence.
        EXPECT_EQ(text.Shows(160, 170, "ATT", Red, 213), !c.valid) << c.pitch;
        if (!c.valid) {
            EXPECT_EQ(Ink().count, Of(Red).count) << c.pitch;  // nothing else
        }
    }
    // "FD" beside "ATT" only above 98.
    record.pitch.status = 4;
    // The roll is still minus infinity from the last case, so the attitude has failed on two
    // counts here.
    record.fdPitch = 99.0f;
    Frame();
    const Rect box = adi.GetBracketBox();
    EXPECT_TRUE(text.Shows(box.left, box.top, "FD", Red, 213, true));
}

TEST_F(Attitude, CheckAttWithStatus5) {
    // Status 5 keeps the attitude valid, as the table above shows, and adds this amber caution.
    record.pitch.status = 5;
    Frame();
    const Rect box = adi.GetBracketBox();
    EXPECT_TRUE(text.Shows(box.left + 32, box.top, "CHECK ATT", Amber, 213, true));
}

TEST_F(Attitude, GuidanceWordSelectsTheSymbols) {
    record.fdPitch = 5.0f;
    record.fdRoll = 10.0f;
    record.yawBar = 0.0f;
    const Rect box = adi.GetBracketBox();
    // In these words 0x02 alone gives the bars, but adding 0x80 or 0x04 takes them away; 0x10
    // gives them by itself and also with 0x82. The FD flag comes with 0x81.
    struct Case {
        std::uint16_t word;
        bool fdFlag, bars;
    } cases[] = {{0x81, true, false}, {0x82, false, false}, {0x92, false, true},
                 {0x02, false, true}, {0x06, false, false}, {0x10, false, true}};
    for (const Case& c : cases) {
        record.guidance = c.word;
        Frame();
        EXPECT_EQ(text.Shows(box.left, box.top, "FD", Red, 213, true), c.fdFlag) << c.word;
        // The roll bar stands 10 x 208 / 140 right of the centre.
        const int x = 169 + static_cast<int>(10 * 208 / 140.0);
        // The offset is 14.86, cut to 14, so the bar is looked for in a narrow strip around x =
        // 183.
        EXPECT_EQ(GreenIn(Rect{x - 1, 150, x + 2, 170}) > 0, c.bars) << c.word;
    }
}

TEST_F(Attitude, FlightDirectorBarsAreLimitedToTheBallSides) {
    record.guidance = 0x02;
    record.fdPitch = -60.0f;
    record.fdRoll = 80.0f;
    Frame();
    // At 208 / 140 pixels a degree a command of 80 would land at 169 + 118 = 287; the bar has to
    // stop 3 pixels inside the inner right edge instead.
    EXPECT_EQ(adi.GetRollBarX(), adi.GetInnerRight() - 3);
    // A negative pitch command moves the bar down: 60 x 208 / 100 is 124.8, cut to 124, which
    // gives y = 303.
    EXPECT_EQ(adi.GetPitchBarY(), 179 + static_cast<int>(60 * 208 / 100.0));
    record.fdRoll = 90.0f;  // hidden
    record.fdPitch = 90.0f;
    Frame();
    EXPECT_EQ(GreenIn(Rect{80, 125, 260, 245}), 0);  // between the pitch limit marks
}

TEST_F(Attitude, YawBarSlidesInFromThirtyOverTwentyFrames) {
    record.yawBar = 0.0f;
    record.guidance = 0x00;
    // A frame without the yaw bar's bit fills the counter to 20, so the slide starts from its full
    // offset when 0x20 arrives.
    Frame();
    EXPECT_EQ(adi.GetYawCounter(), 20);
    record.guidance = 0x20;
    Frame();
    EXPECT_EQ(adi.GetYawCounter(), 19);
    // One count is worth 1.5 degrees: 19 counts leave 28.5, or 42 pixels, so the bar is at 211.
    // Nineteen more frames bring the counter to 0 and the bar to its commanded place.
    EXPECT_EQ(adi.GetYawBarX(), 169 + static_cast<int>(28.5 * 208 / 140));
    for (int i = 0; i < 19; ++i) Frame();
    EXPECT_EQ(adi.GetYawBarX(), 169);
    // Word bit 4 leaves the counter alone.
    record.guidance = 0x04;
    Frame();
    // The word 0 frame above refilled the counter to 20; this word must leave it at 0.
    EXPECT_EQ(adi.GetYawCounter(), 0);
}

TEST_F(Attitude, FlightPathDirectorTurnsWithTheRollInDegrees) {
    record.guidance = 0x08;
    record.fdRoll = 0.0f;
    record.fdPitch = 20.0f;
    record.roll.value = 30.0f;
    record.flightPathVector = 1;
    record.flightPathAngle = 0.0f;
    record.drift = 0.0f;
    Frame();  // places the flight path vector
    Frame();
    const draw::Point fpv = adi.GetPathVector();
    const draw::Point base = adi.GetDirectorBase();
    // The base lies about 10 pixels left of the vector and 17 above it. Were the roll taken as
    // radians, the sine of 30 would be -0.99 and the base would fall some 19 pixels to the right.
    EXPECT_EQ(base.x, fpv.x + static_cast<int>(-20 * std::sin(30 * M_PI / 180)));
    EXPECT_EQ(base.y, fpv.y + static_cast<int>(-20 * std::cos(30 * M_PI / 180)));
    // A roll command outside -89..89 draws no director.
    record.flightPathVector = 0;
    record.roll.value = 0.0f;
    record.fdRoll = 89.5f;
    Frame();
    EXPECT_EQ(GreenIn(Rect{80, 125, 260, 245}), 0);
}

TEST_F(Attitude, FlightPathVectorIsClampedAndConfined) {
    record.guidance = 0x00;
    record.flightPathVector = 1;
    // The cases work in pairs: 40 must land on the same height as 30, and a drift of -60 in the
    // same column as -45.
    struct Case {
        float angle, drift;
    } cases[] = {{40.0f, 0.0f}, {30.0f, 0.0f}, {0.0f, -60.0f}, {0.0f, -45.0f}};
    draw::Point position[4];
    for (int i = 0; i < 4; ++i) {
        record.flightPathAngle = cases[i].angle;
        record.drift = cases[i].drift;
        Frame();
        position[i] = adi.GetPathVector();
    }
    EXPECT_EQ(position[0].y, position[1].y);
    EXPECT_EQ(position[2].x, position[3].x);
    // Below cy + S130 the bird is kept within S150 of the centre.
    record.flightPathAngle = -30.0f;
    record.drift = 45.0f;
    Frame();
    const probe::Box bird = Of(Green, Rect{65, 240, 273, 283});
    // 69 is S150 in pixels for the symbol's centre, and the remaining 12 leave room for the symbol
    // itself, so its ink may reach column 250.
    EXPECT_LE(bird.right, 169 + 69 + 6 + 4 + 2);
    // On the ground, or with FD bars, no bird.
    record.ground = 1;
    Frame();
    EXPECT_EQ(GreenIn(Rect{65, 240, 273, 283}), 0);
}

TEST_F(Attitude, SideStickCrossInItsBracketBox) {
    record.guidance = 0x40;
    const Rect box = adi.GetBracketBox();
    // The roll value sets x from the left edge and the pitch value sets y from the top, both over
    // a span of 99. Pitch 0 with roll 100 must therefore stand in the top right corner.
    struct Case {
        std::uint16_t pitch, roll;
        int x, y;
    } cases[] = {{50, 50, box.left + static_cast<int>(50 * (box.right - box.left) / 99.0),
                  box.top + static_cast<int>(50 * (box.bottom - box.top) / 99.0)},
                 {0, 100, box.right, box.top}};
    for (const Case& c : cases) {
        record.stickOrFms1 = c.pitch;
        record.stickOrFms2 = c.roll;
        Frame();
        EXPECT_EQ(adi.GetStickCross().x, c.x);
        EXPECT_EQ(adi.GetStickCross().y, c.y);
        EXPECT_GT(Of(White, Rect{c.x - 14, c.y - 14, c.x + 15, c.y + 15}).count, 20);
    }
    record.stickOrFms1 = 111;  // none
    Frame();
    // The bracket's own corner must vanish too, not just the cross.
    EXPECT_EQ(Of(White, Rect{box.left - 2, box.top - 2, box.left + 4, box.top + 4}).count, 0);
}

TEST_F(Attitude, BankLimitMarksGreenOrAmber) {
    // The marks at 67 degrees each side, outside the ball.
    const Rect left{60, 110, 110, 150};
    Frame();
    EXPECT_GT(GreenIn(left), 5);
    EXPECT_EQ(Of(Amber, left).count, 0);
    record.roll.status = 5;
    Frame();
    EXPECT_EQ(GreenIn(left), 0);
    EXPECT_GT(Of(Amber, left).count, 5);
}

TEST_F(Attitude, StandbyEntryDrawsTheBallAlone) {
    // This is a separate indicator on the fixture's display, so its drawing still lands in the
    // picture that Of examines, without any record.
    Adi standby;
    DisplayItemPlacement p{56.25, 56.25, 17.75, 20.5, kScale, 0, 0, &display, 0, 1};
    standby.Initialise(p);
    standby.DrawStandby(5.0, 10.0);
    EXPECT_GT(Of(0x00C97636).count, 10000);
    EXPECT_EQ(Of(Yellow).count, 0);  // no aircraft symbol, no roll index
}

}  // namespace
