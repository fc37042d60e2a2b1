// The engine part of the E/WD through its head: the idle flash, the slat/flap
// texts and colours, the EGT and N1 overlimit memories, the N1 command arcs,
// the EPR statuses, the layouts of the engine types, the picture a head
// draws without a fit, and records that are not what the display computers
// write.
#include <cstring>
#include <limits>
#include <vector>

#include "DisplayN1Data.h"
#include "EwdFixture.h"

using namespace DisplayColour;

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Centres and radii of the gauges of engine 0 on the 370-pixel E/WD.
constexpr int kEprX = 111, kEprY = 55, kEprR = 38;
// ColourNear takes these centres with a radius and an angle, so a gauge that moves on the page
// needs its constants moved too, or the samples land on background.
constexpr int kEgtX = 111, kEgtY = 133, kEgtR = 37;
constexpr int kN1X = 111, kN1Y = 185;
const draw::Rect kFlapSlat{177, 214, 370, 259};
const draw::Rect kIdle{160, 15, 210, 32};
const draw::Rect kUpper{0, 0, 370, 255};

// Each test starts from the idle record and overwrites single fields by byte offset, so a change
// to the idle values or to the record's layout reaches all the tests built on this fixture.
struct PageFixture : EwdFixture {
    PageFixture() { IdleRecord(); }
};
}  // namespace

// The 600 steps count from the last frame drawn with the idle flag clear, here at counter 1000:
// 1599 is 599 steps on and still flashes, 1600 is steady. The head keeps that start between
// frames, so the cases must stay in rising order.
TEST_F(PageFixture, IdleFlashesFor600FrameCounterStepsThenStaysSteady) {
    const draw::Colour dim = BaseDisplay::DimColour(Green);
    // This frame without the flag gives the head its starting count; the fixture's idle record has
    // the flag set already.
    Set<std::uint8_t>(331, 0);
    SetFrameCounter(1000);
    DrawOnce();
    EXPECT_TRUE(Of(Green, kIdle).Empty());
    Set<std::uint8_t>(331, 1);
    SetSlowFlasher(1);
    struct Case {
        std::uint32_t counter;
        std::uint8_t flasher;
        draw::Colour colour;
    };
    // Within the window the slow flasher picks the colour, dim at 1 and full green at 0. From 1600
    // on the text is full green even with the flasher at 1.
    for (const Case& c : {Case{1001, 1, dim}, Case{1300, 0, Green}, Case{1599, 1, dim}, Case{1600, 1, Green},
                          Case{5000, 1, Green}}) {
        SetFrameCounter(c.counter);
        SetSlowFlasher(c.flasher);
        DrawOnce();
        EXPECT_GT(Of(c.colour, kIdle).count, 10) << c.counter;
    }
}

TEST_F(PageFixture, InvalidConfigurationShowsAmberXXAndNoTarget) {
    Set<std::uint8_t>(312, 7);
    DrawTwice();
    const draw::Point anchor = ewd.GetEngineDisplay().GetFlapSlat().GetConfigAnchor();
    EXPECT_GT(Of(Amber, draw::Rect{anchor.x, anchor.y, anchor.x + 30, anchor.y + 14}).count, 10);
    EXPECT_TRUE(Of(Cyan, kFlapSlat).Empty());
    // A valid configuration not reached shows its cyan targets.
    Set<std::uint8_t>(312, 3);
    // The idle record has this byte at 1, which counts as the configuration reached, so it is
    // cleared to bring the targets out.
    Set<std::uint8_t>(316, 0);
    DrawTwice();
    EXPECT_FALSE(Of(Cyan, kFlapSlat).Empty());
}

// The lock is found while a frame is drawn but colours the slats only in the following one. The
// delay holds both ways, so each change of the bit is checked after one draw and again after a
// second.
TEST_F(PageFixture, SlatsLockedTurnsTheSlatsAmberFromTheNextFrame) {
    Set<std::uint8_t>(312, 2);
    Set<float>(268, 16.0f);
    DrawTwice();
    FlapSlatDisplay& fs = ewd.GetEngineDisplay().GetFlapSlat();
    // Left of the configuration text, below the "S".
    const draw::Rect slats{kFlapSlat.left, 226, fs.GetConfigAnchor().x - 1, kFlapSlat.bottom};
    EXPECT_GT(Of(Green, slats).count, 10);
    Set<std::uint8_t>(315, 0x08);
    DrawOnce();
    EXPECT_GT(Of(Green, slats).count, 10);  // the lock found this frame shows in the next
    DrawOnce();
    EXPECT_TRUE(Of(Green, slats).Empty());
    EXPECT_GT(Of(Amber, slats).count, 10);
    Set<std::uint8_t>(315, 0);
    DrawOnce();
    EXPECT_TRUE(Of(Green, slats).Empty());
    DrawOnce();
    EXPECT_GT(Of(Green, slats).count, 10);
}

// The status stays 1 at 950, so the red mark comes from the value itself. It outlasts the return
// to 700 and goes in the first frame with status 2.
TEST_F(PageFixture, EgtAboveItsRedLimitLeavesARedMarkUntilDataIsLost) {
    const double overAngle = EgtDial::WideEgtToAngle(950);
    // Looks in a 3 x 3 square, 3 pixels inside the dial radius, at the angle of 950. With the
    // needle back at 700, red there can only be the remembered mark.
    auto markShown = [&] { return ColourNear(Red, kEgtX, kEgtY, kEgtR - 3, overAngle, 1) > 0; };
    DrawTwice();
    EXPECT_FALSE(markShown());
    SetValue(76, 0, 950.0f, 1);
    DrawOnce();
    EXPECT_TRUE(markShown());  // the wide-body mark follows the needle in the same frame
    EXPECT_GT(ColourNear(Red, kEgtX, kEgtY, kEgtR + 2, overAngle, 1), 0);
    SetValue(76, 0, 700.0f, 1);
    DrawOnce();
    EXPECT_TRUE(markShown());
    EXPECT_GT(ColourNear(Green, kEgtX, kEgtY, kEgtR, EgtDial::WideEgtToAngle(700), 1), 0);
    SetValue(76, 0, 700.0f, 2);
    DrawOnce();
    EXPECT_FALSE(markShown());
}

// Unlike the EGT mark, this one is armed by status 3 and shows one frame late. Status 1 at 95
// leaves it in place; status 2 removes it, checked after two draws.
TEST_F(PageFixture, N1InTheRedArmsAMarkFromTheNextFrame) {
    const int rn = ewd.GetEngineDisplay().GetN1Dial(0).GetNeedleRadius();
    const double at112 = Z26N1Dial::N1ToAngleDegrees(112);
    auto markShown = [&] { return ColourNear(Red, kN1X, kN1Y, rn - 4, at112, 1) > 0; };
    SetValue(108, 0, 112.0f, 3);
    DrawOnce();
    EXPECT_FALSE(markShown());
    DrawOnce();
    EXPECT_TRUE(markShown());
    SetValue(108, 0, 95.0f, 1);
    DrawOnce();
    EXPECT_TRUE(markShown());
    SetValue(108, 0, 95.0f, 2);
    DrawOnce();
    DrawOnce();
    EXPECT_FALSE(markShown());
}

// The number of arcs grows with the size of the difference between commanded and actual N1,
// whatever its sign: 2.0 gives none, 2.5 one, and both 9 and -9 give four.
TEST(N1CommandArcs, OneArcMoreForEachStepOfTheCommandDifference) {
    // A large gauge so that each arc is many pixels long.
    draw::Picture picture(800, 800);
    draw::Canvas canvas(&picture);
    BaseDisplay display;
    display.SetDC(&canvas);
    display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
    DisplayN1Data gauge;
    DisplayItemPlacement p;
    p.width = 100;
    p.height = 100;
    p.scale = 1.0;
    p.display = &display;
    gauge.Initialise(p);
    const draw::Point c = gauge.GetCentre();
    N1GaugeData data;
    data.ActualN1 = 60.0f;
    data.N1Status = 1;
    // Repaints the gauge on a blank picture for one command and counts the depths at which green
    // is found.
    auto greens = [&](float command) {
        data.CommandN1 = command;
        picture.Fill(0);
        gauge.DrawWideBody(data);
        int arcs = 0;
        // A fifth of the way from actual to command lies inside the arcs on either side: a command
        // of 69 samples at 61.8, one of 51 at 58.2.
        const double between = gauge.N1ToAngle(60.0 + (command - 60.0) * 0.2);
        for (int depth : {15, 27, 39, 52}) {
            // Each arc lies on the ellipse of the item inset by its depth.
            const draw::Point q = gauge::AtAngle(c.x, c.y, 400 - depth, between);
            if (!probe::Of(picture, Green, draw::Rect{q.x - 2, q.y - 2, q.x + 3, q.y + 3}).Empty()) ++arcs;
        }
        return arcs;
    };
    struct Case {
        float difference;
        int arcs;
    };
    for (const Case& k : {Case{2.0f, 0}, Case{2.5f, 1}, Case{4.0f, 2}, Case{6.0f, 3}, Case{9.0f, 4}, Case{-9.0f, 4}})
        EXPECT_EQ(greens(60.0f + k.difference), k.arcs) << k.difference;
    // No marks in EPR command.
    data.EprCommand = 1;
    // The same difference of 9 gave four arcs above, so only the EPR command flag can have removed
    // them.
    EXPECT_EQ(greens(69.0f), 0);
}

TEST_F(PageFixture, EprStatusesDecideNeedleNumbersAndReverser) {
    SetValue(20, 0, 1.05f, 1);
    // The idle record holds 2 here, which shows no reverser indication; without this change the
    // reverser checks would find nothing.
    Set<std::int32_t>(336, 0);  // "AVAIL"
    const double needle = DisplayEpr::EprToAngle(1.05);
    const draw::Rect reverser{kEprX - 32, kEprY - 10, kEprX + 36, kEprY + 16};
    struct Case {
        std::int32_t status;
        draw::Colour needle;  // 0: none
        bool reverser;
        bool whiteNumbers;
    };
    // Only status 1 has white numbers. Statuses 3 and 5 keep a needle in their own colour, 0 and 2
    // lose it but keep the reverser, and 6 loses that as well.
    for (const Case& c : {Case{1, Green, true, true}, Case{0, 0, true, false}, Case{2, 0, true, false},
                          Case{3, Red, true, false}, Case{5, Amber, true, false}, Case{6, 0, false, false}}) {
        SetValue(20, 0, 1.05f, c.status);
        DrawTwice();
        for (draw::Colour colour : {Green, Red, Amber}) {
            int hits = 0;
            // Adds up single pixels at radii 29 to 32, so one pixel missed through rounding does
            // not hide the needle.
            for (int q = kEprR - 9; q <= kEprR - 6; ++q) hits += ColourNear(colour, kEprX, kEprY, q, needle, 0);
            // A needle of 0 equals none of the three colours, so for those cases all three must be
            // absent.
            EXPECT_EQ(hits > 0, colour == c.needle) << c.status << " " << std::hex << colour;
        }
        EXPECT_EQ(Of(LightGrey, reverser).count + Of(Grey, reverser).count > 0, c.reverser) << c.status;
        const draw::Point n14 = gauge::AtAngle(kEprX, kEprY, kEprR - 7, 180);
        EXPECT_EQ(Of(White, draw::Rect{n14.x - 8, n14.y - 4, n14.x + 8, n14.y + 8}).count > 0, c.whiteNumbers)
            << c.status;
    }
}

TEST_F(PageFixture, TypesThreeAndSevenDrawTheTypeOneLayout) {
    auto pixels = [this] {
        std::vector<draw::Colour> all;
        for (int y = 0; y < 370; ++y)
            for (int x = 0; x < 370; ++x) all.push_back(picture.GetPixel(x, y));
        return all;
    };
    Set<std::int32_t>(16, 1);
    DrawTwice();
    const std::vector<draw::Colour> type1 = pixels();
    // The negative type checks that a value below the known ones also falls back to the type 1
    // layout.
    for (std::int32_t type : {3, 7, -5}) {
        Set<std::int32_t>(16, type);
        DrawTwice();
        EXPECT_TRUE(pixels() == type1) << type;
    }
    Set<std::int32_t>(16, 0);
    DrawTwice();
    // Type 0 must differ, or the equalities above would also pass if the type were ignored.
    EXPECT_FALSE(pixels() == type1);
}

// Uses a head of its own because the fixture's has already been given fit 9. The last fit set
// decides the picture, and it can change after placement: 13 gives the narrow body, 7 the wide
// body again.
TEST_F(PageFixture, AHeadGivenNoFitDrawsTheWideBody) {
    Ewd head;
    EXPECT_FALSE(head.IsNarrowBodyPicture());
    DisplayHeadPlacement p;
    p.scale = kScale;
    p.right = 370;
    p.bottom = 370;
    p.display = &display;
    p.block = block.data();
    // Before its placement a head draws nothing, not even its background.
    picture.Fill(White);
    // On a white picture even a black background would show up as a change.
    head.Draw(record, &warnings, &memos, &canvas);
    EXPECT_TRUE(probe::NotOf(picture, White).Empty());
    head.Initialise(p);
    Clear();
    head.Draw(record, &warnings, &memos, &canvas);
    EXPECT_GT(Of(Green, kUpper).count, 100);
    head.SetAircraftFit(13);
    EXPECT_TRUE(head.IsNarrowBodyPicture());
    Clear();
    head.Draw(record, &warnings, &memos, &canvas);
    EXPECT_FALSE(Of(Cyan, head.GetNarrowLimit().GetRect()).Empty()) << "the narrow-body thrust limit";
    head.SetAircraftFit(7);
    EXPECT_FALSE(head.IsNarrowBodyPicture());
}

// The statuses stay at 1, so only the values themselves can tell the page that data is missing.
TEST_F(PageFixture, ValuesThatAreNotNumbersShowAsMissingWithoutNeedles) {
    for (std::int32_t type : {0, 1, 2}) {
        IdleRecord();
        Set<std::int32_t>(16, type);
        // Clears the idle flag and two more indications that the idle record turns on, since the
        // check below allows no green at all in the upper area.
        Set<std::uint8_t>(331, 0);
        Set<std::uint8_t>(344, 0);
        Set<std::uint8_t>(345, 0);
        for (std::size_t offset : {20u, 44u, 60u, 76u, 92u, 108u}) SetBoth(offset, kNaN, 1);
        Set<float>(36, kNaN);
        Set<float>(244, std::numeric_limits<float>::infinity());
        Set<float>(264, kNaN);
        Set<float>(268, -kNaN);
        DrawTwice();
        EXPECT_TRUE(Of(Green, kUpper).Empty()) << type;
        EXPECT_GT(Of(Amber, kUpper).count, 50) << type;
    }
}
