// The selector knob, the rotary knob, the toggle switch, the guard cover and
// the indicator light: their click zones, steps, springs and pictures.
#include <gtest/gtest.h>

#include "CockpitRig.h"
#include "GuardedCover.h"
#include "KnobClass.h"
#include "LightClass.h"
#include "RotaryKnobClass.h"
#include "SwitchClass.h"
#include "TextFunctions.h"

namespace {
using cockpit_rig::ArtworkFolder;
using cockpit_rig::MouseAt;

// A 60 x 60 selector at (100, 100) with positions 7, 0 and 1.
KnobDesc Selector(int verticalMargin = 0) {
    KnobDesc d;
    // The array is indexed by position, and position n points n x 45 degrees clockwise from the
    // top: 1 is up right, 7 up left. Entries not set here have no picture and cannot be selected.
    d.positions[0] = d.positions[1] = d.positions[7] = 1;
    d.folder = ArtworkFolder().c_str();
    d.name = "Knobs\\SwPanel";
    d.originX = 100;
    d.originY = 100;
    d.verticalMargin = verticalMargin;
    return d;
}

// The SPD knob's pictures (44 x 44) at (200, 100).
RotaryKnobDesc Rotary(int step, int maximum, int minimum) {
    // The maximum comes before the minimum in the parameters: Rotary(1, 1100, 100) runs from 100
    // to 1100 in steps of 1.
    RotaryKnobDesc d;
    d.folder = ArtworkFolder().c_str();
    d.pulled = "SpdKnobPull.bmp";
    d.pushed = "SpdKnobPush.bmp";
    d.rest = "SpdKnob.bmp";
    d.originX = 200;
    d.originY = 100;
    d.step = step;
    d.maximum = maximum;
    d.minimum = minimum;
    return d;
}
// The picture is 44 wide, so its centre line is at x 222: 233 lies in the right half, which steps
// up, and 210 in the left half, which steps down.
constexpr int kRight = 200 + 33;
constexpr int kLeft = 200 + 10;
constexpr int kKnobY = 100 + 22;

// The EVAC switch pictures (30 x 60) at (300, 0) as a switch of the kind.
SwitchDesc Switch(int kind) {
    SwitchDesc d;
    d.folder = ArtworkFolder().c_str();
    d.kind = kind;
    CopyText(d.names[0], "EvacSwUp.bmp", SwitchDesc::kNameSize);
    CopyText(d.names[1], "EvacSwDn.bmp", SwitchDesc::kNameSize);
    CopyText(d.names[2], "EvacSwDn.bmp", SwitchDesc::kNameSize);
    d.originX = 300;
    return d;
}
}  // namespace

TEST(SelectorKnob, ClickZonesSelectOnlyPositionsWithAPicture) {
    KnobClass knob;
    ASSERT_TRUE(knob.Initialise(Selector())) << knob.GetErrorText();
    // All cases run on one knob, so a click that selects nothing must keep the position the case
    // before it left. The picture is split into 3 x 3 cells of 20 pixels: (50, 10) is column 2,
    // row 0, and x 40 is the border between columns 1 and 2.
    struct Case {
        int lx, ly, type;
        int position;  // afterwards
    } cases[] = {
        {50, 10, 1, 1},  // top right: 45 degrees
        {30, 30, 1, 1},  // the centre cell belongs to no position
        {30, 50, 1, 1},  // bottom row: positions without pictures
        {50, 30, 1, 1},  // straight right: 90 degrees has no picture
        {10, 10, 2, 7},  // a right click selects too
        {30, 10, 3, 0},  // and a wheel notch
        {50, 10, 0, 0},  // but not an event without a button
        {40, 10, 1, 0},  // a zone border selects nothing
    };
    for (const Case& c : cases) {
        knob.HandleMouse(MouseAt(100 + c.lx, 100 + c.ly, c.type));
        EXPECT_EQ(knob.GetPosition(), c.position) << c.lx << "," << c.ly << " type " << c.type;
    }
    // 8 and -1 lie outside the positions, 2 is inside but has no picture. The 0 from the clicks
    // must survive all three.
    for (int bad : {8, -1, 2}) {
        knob.SetPosition(bad);
        EXPECT_EQ(knob.GetPosition(), 0) << bad;
    }
    KnobClass wide;
    ASSERT_TRUE(wide.InitialiseWithMargins(Selector(10)));
    // Starting away from 0 makes the expected 0 proof that the click was taken.
    wide.SetPosition(1);
    wide.HandleMouse(MouseAt(100 + 30, 100 - 5, 1));
    EXPECT_EQ(wide.GetPosition(), 0) << "five pixels above the picture, inside the margin";
}

TEST(RotaryKnob, AClickStepsOnceAndAHoldAcceleratesAfterAPause) {
    RotaryKnobClass knob;
    knob.EnableFastRepeat();
    ASSERT_TRUE(knob.Initialise(Rotary(1, 1100, 100))) << knob.GetErrorText();
    knob.SetValue(100);
    std::vector<int> values;
    // The hold has three phases: call 1 steps to 101, calls 2 to 8 wait, calls 9 to 15 add 1 each
    // up to 108, and calls 16 and 17 add 2 each.
    for (int call = 0; call < 17; ++call) {
        knob.Process(MouseAt(kRight, kKnobY, 1));
        values.push_back(knob.GetValue());
    }
    // 101 at once, seven calls without change, then one step per call.
    const std::vector<int> expected = {101, 101, 101, 101, 101, 101, 101, 101, 102, 103, 104, 105, 106, 107, 108,
                                       110, 112};
    EXPECT_EQ(values, expected);
    // The event without a button ends the hold, so the next press steps at once: 112 - 1 = 111.
    knob.Process(MouseAt(kRight, kKnobY, 0));
    knob.Process(MouseAt(kLeft, kKnobY, 1));
    EXPECT_EQ(knob.GetValue(), 111);
    knob.SetValue(2000);
    EXPECT_EQ(knob.GetValue(), 1100);
}

TEST(RotaryKnob, WithoutFastRepeatAHeldKnobAnswersEverySecondCall) {
    RotaryKnobClass knob;
    knob.SetFixedStep();
    ASSERT_TRUE(knob.Initialise(Rotary(100, 6000, -6000)));
    // This pass makes the press begin on call 2, so the steps of 100 fall on calls 2, 4 and 6.
    knob.Process(MouseAt(kRight, kKnobY, 0));  // call 1
    std::vector<int> values;
    for (int call = 0; call < 5; ++call) {
        knob.Process(MouseAt(kRight, kKnobY, 1));  // calls 2 .. 6: the first responds, then the even ones
        values.push_back(knob.GetValue());
    }
    EXPECT_EQ(values, (std::vector<int>{100, 100, 200, 200, 300}));
    knob.Process(MouseAt(kRight, kKnobY, 0));
    knob.Process(MouseAt(222, kKnobY, 1));  // on the centre line: neither half
    EXPECT_EQ(knob.GetValue(), 300);
    EXPECT_FALSE(knob.IsChanged());
}

TEST(RotaryKnob, TheWrappingPassGoesRoundTheRange) {
    RotaryKnobClass knob;
    knob.EnableFastRepeat();
    ASSERT_TRUE(knob.Initialise(Rotary(1, 359, 0)));
    knob.SetValue(359);
    // ClickWith hands its events to the callback, which drives ProcessWrapping in place of
    // Process. 359 + 1 lands on 0, and 0 - 1 on 359.
    cockpit_rig::ClickWith([&](const CockpitMouseEvent& e) { knob.ProcessWrapping(e); }, kRight, kKnobY);
    EXPECT_EQ(knob.GetValue(), 0);
    cockpit_rig::ClickWith([&](const CockpitMouseEvent& e) { knob.ProcessWrapping(e); }, kLeft, kKnobY);
    EXPECT_EQ(knob.GetValue(), 359);
}

TEST(RotaryKnob, AWheelNotchIsAnsweredOnceAndShowsForFiveCalls) {
    RotaryKnobClass knob;
    ASSERT_TRUE(knob.Initialise(Rotary(1, 10, 0)));
    EXPECT_EQ(knob.GetPushPullState(), RotaryKnobClass::kPulled);
    // The notch of step 1 is answered and its state stays for steps 1 to 5. Notches in that time,
    // pull or push, are dropped and do not prolong it, so the push of step 6 is answered again.
    struct Step {
        int type;
        bool answered;
        int state;
    } steps[] = {{0, false, 2}, {3, true, 0}, {3, false, 0}, {0, false, 0}, {4, false, 0},
                 {0, false, 0}, {4, true, 1}, {0, false, 1}};
    int i = 0;
    for (const Step& s : steps) {
        bool pulled = false, pushed = false;
        EXPECT_EQ(knob.ProcessPushPull(MouseAt(kLeft, kKnobY, s.type), pulled, pushed), s.answered) << i;
        EXPECT_EQ(knob.GetPushPullState(), s.state) << i;
        if (s.answered) {
            EXPECT_EQ(pulled, s.type == 3) << i;
        }
        ++i;
    }
    bool pulled = false, pushed = false;
    EXPECT_FALSE(knob.ProcessPushPull(MouseAt(0, 0, 3), pulled, pushed)) << "a notch beside the knob";
    // Five calls without a notch let the last answered one run out. Otherwise the next notch would
    // be dropped, as in steps 2 and 4.
    for (int i = 0; i < 5; ++i) knob.ProcessPushPull(MouseAt(0, 0, 0), pulled, pushed);
    // The middle of the knob, on the line between the halves, is where it is pushed and pulled.
    EXPECT_TRUE(knob.ProcessPushPull(MouseAt(222, kKnobY, 4), pulled, pushed)) << "a push on the centre line";
    EXPECT_TRUE(pushed);
    EXPECT_TRUE(knob.IsOverKnob(MouseAt(222, kKnobY, 0)));
    for (int i = 0; i < 5; ++i) knob.ProcessPushPull(MouseAt(0, 0, 0), pulled, pushed);
    EXPECT_TRUE(knob.ProcessPushPull(MouseAt(222, kKnobY, 3), pulled, pushed)) << "a pull on the centre line";
    EXPECT_TRUE(pulled);
    // The signed deltas of a panel that keeps the value itself.
    std::vector<int> deltas;
    // The pause is four calls here, not the seven of the fast-repeat knob: -1 at once, four zeros,
    // four single steps, then steps of 2.
    for (int n = 0; n < 12; ++n) deltas.push_back(knob.GetHoldDelta(MouseAt(kLeft, kKnobY, 1)));
    EXPECT_EQ(deltas, (std::vector<int>{-1, 0, 0, 0, 0, -1, -1, -1, -1, -2, -2, -2}));
}

TEST(ToggleSwitch, ZonesSetPositionsAndSpringSwitchesReturn) {
    SwitchClass three;
    ASSERT_TRUE(three.Initialise(Switch(1))) << three.GetErrorText();
    // The 60 pixels of height make three zones of 20, one for each position: y 5 gives 0, 25 gives
    // 1 and 45 gives 2.
    struct Case {
        int ly, type, position;
    } cases[] = {{5, 1, 0}, {25, 1, 1}, {45, 1, 2}, {20, 1, 2}, {5, 2, 2}};  // 20: a border; 2: right button
    for (const Case& c : cases) {
        three.HandleMouse(MouseAt(315, c.ly, c.type));
        EXPECT_EQ(three.GetPosition(), c.position) << c.ly;
    }
    three.SetPosition(3);
    EXPECT_EQ(three.GetPosition(), 2);
    three.SetFromFlags(false, false);
    EXPECT_EQ(three.GetPosition(), 1);

    SwitchClass two;
    ASSERT_TRUE(two.Initialise(Switch(2)));
    two.HandleMouse(MouseAt(315, 40, 1));
    // Both flags start opposite to the expected result, so GetUpDown has to write each of them.
    bool up = true, down = false;
    two.GetUpDown(up, down);
    EXPECT_FALSE(up);
    EXPECT_TRUE(down);

    SwitchClass spring;
    ASSERT_TRUE(spring.Initialise(Switch(5)));
    for (int i = 0; i < 2; ++i) spring.GetUpDown(up, down);  // the idle passes after start
    spring.HandleMouse(MouseAt(315, 5, 1));
    int reportedUp = 0;
    // No release is sent: the spring is timed by the GetUpDown calls. Up is reported in 11 of the
    // 13, and then the switch is back in the middle.
    for (int call = 0; call < 13; ++call) {
        spring.GetUpDown(up, down);
        reportedUp += up;
    }
    EXPECT_EQ(reportedUp, 11);
    EXPECT_EQ(spring.GetPosition(), 1);

    SwitchClass none;
    EXPECT_EQ(none.GetPosition(), -1);
    none.SetPosition(0);
    EXPECT_EQ(none.GetRawPosition(), 0);
}

TEST(GuardCover, ARightClickInsideTogglesOnceAfterAButtonlessEvent) {
    GuardedCover cover;
    PanelButtonDesc d;
    d.folder = ArtworkFolder().c_str();
    d.name = "Guards\\EmerCancel";
    d.originX = 50;
    d.originY = 50;
    ASSERT_TRUE(cover.Initialise(d)) << cover.GetErrorText();
    // A right click counts only after an event without a button, so step 0 does nothing. The left
    // click of step 2 does not use up that readiness, but the right click of step 3 does, so step
    // 4 is ignored. lx 0 counts as outside, and that miss leaves the cover ready to close in step
    // 7.
    struct Step {
        int lx, type;
        bool closed;
    } steps[] = {{10, 2, true},  {10, 0, true},  {10, 1, true},  {10, 2, false},
                 {10, 2, false}, {10, 0, false}, {0, 2, false},  {10, 2, true}};
    int i = 0;
    for (const Step& s : steps) {
        cover.HandleMouse(MouseAt(50 + s.lx, 60, s.type));
        EXPECT_EQ(cover.IsClosed(), s.closed) << i++;
    }
    EXPECT_EQ(cover.GetCurrentImage(), 1);
    d.name = "Guards\\NoSuchCover";
    GuardedCover broken;
    EXPECT_FALSE(broken.Initialise(d));
    EXPECT_TRUE(broken.IsClosed());
}

TEST(IndicatorLight, LampTestAndPowerChooseThePicture) {
    LightClass light;
    PanelButtonDesc d;
    d.folder = ArtworkFolder().c_str();
    d.name = "Lights\\FcuDot";
    ASSERT_TRUE(light.Initialise(d));
    // Picture 0 is lit and 1 dark. The lamp test lights the lamp even without power; otherwise
    // both power and the on flag are needed.
    struct Case {
        bool powered, on, test;
        int image;
    } cases[] = {{true, false, true, 0}, {false, true, false, 1}, {false, false, true, 0}, {true, true, false, 0},
                 {true, false, false, 1}};
    for (const Case& c : cases) {
        light.SetState(c.powered, c.on, c.test);
        EXPECT_EQ(light.GetCurrentImage(), c.image) << c.powered << c.on << c.test;
    }
    d.name = "Lights\\NoSuchLight";
    LightClass missing;
    EXPECT_FALSE(missing.Initialise(d));
}
