// The lever panels on a real generic block over the generated pictures: the
// flap and speed-brake levers, the parking brake, the landing-gear panel with
// its lever, lever-down request and brake needles, and the thrust levers with
// their lever values, joystick flags and detent pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CFlapPanelPanel.h"
#include "CLndGearPanel.h"
#include "CParkBrakePanel.h"
#include "CSpdBrkPanelPanel.h"
#include "CThrustLever.h"
#include "CockpitRig.h"

namespace {
using cockpit_rig::MouseAt;

// Base for the pedestal tests. Each test builds its own panel, attaches it to the generic block
// through Start, feeds it mouse passes, and reads the results back by absolute offset or through
// an area struct laid over the same block.
class PedestalTest : public cockpit_rig::CockpitTest {
protected:
    // Takes x before y, while Initialise wants the top before the left, hence the swap in the
    // call. A failing ASSERT_TRUE returns from this helper only, so the calling test carries on
    // after it.
    template <class Panel>
    void Start(Panel& panel, int x, int y) {
        panel.SetAircraftFit(9);
        ASSERT_TRUE(panel.Initialise(Folder(), y, x)) << panel.GetErrorText();
    }
    // One press pass and one release pass at the same point. The release matters because a panel
    // remembers a held button: without it, a second click would count as the first one still held.
    // Type 1 is the left button, 2 the right, 3 the wheel.
    template <class Panel>
    void Click(Panel& panel, int x, int y, int type = 1) {
        panel.Process(MouseAt(x, y, type));
        panel.Process(MouseAt(x, y, 0));
    }
    std::vector<int> Bytes(std::size_t first, int n) {
        std::vector<int> v;
        for (int i = 0; i < n; ++i) v.push_back(Byte(first + i));
        return v;
    }
    // A canvas of the panel's slot drawn after one pass.
    template <class Panel>
    draw::Picture Drawn(Panel& panel, int w, int h) {
        // Panels draw at their cockpit coordinates, not from zero, so w and h must reach past the
        // slot's right and bottom edges. The gear panel, 272 x 520 at (1484, 1889), ends at (1756,
        // 2409) and needs a canvas at least that large.
        draw::Picture canvas(w, h);
        canvas.Fill(draw::Rgb(96, 106, 118));
        draw::Canvas dc(&canvas);
        panel.Draw(&dc);
        return canvas;
    }
};

// Each pair is the panel's slot origin plus the picture's offset inside the panel, so tests can
// add a point within the picture directly. Here that gives (1519, 3611).
constexpr int kFlapX = 1449 + 70, kFlapY = 3581 + 30;  // the flap lever picture, 80 x 280
constexpr int kBrakeX = 809 + 160, kBrakeY = 3577 + 25;  // the speed-brake lever, 60 x 280
constexpr int kParkX = 1133 + 35, kParkY = 3694 + 10;  // the parking-brake handle, 60 x 80
constexpr int kGearX = 1484 + 60, kGearY = 1889 + 230;  // the gear lever, 60 x 170
constexpr int kThrustX = 1200, kThrustY = 2920;  // the left TO picture, 100 x 440
}  // namespace

// The five bytes from 97749 hold one flag per detent. Clicks choose a detent by height in the 280
// pixel picture: 55 % is y 154 and selects 2, while 50 % is y 140, falls between two areas and
// leaves the lever where it was.
TEST_F(PedestalTest, TheFlapLeverSelectsItsDetentsOneHot) {
    CFlapPanelPanel flaps;
    Start(flaps, 1449, 3581);
    auto* area = PanelAreaAt<FlapPanelArea>(block_, FlapPanelArea::kOffset);
    flaps.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(Bytes(97749, 5), (std::vector<int>{1, 0, 0, 0, 0})) << "UP after start-up";
    Click(flaps, kFlapX + 40, kFlapY + 280 * 55 / 100);
    EXPECT_EQ(Bytes(97749, 5), (std::vector<int>{0, 0, 1, 0, 0})) << "55 %: flap 2";
    Click(flaps, kFlapX + 40, kFlapY + 280 * 50 / 100);
    EXPECT_EQ(flaps.GetLever().GetPosition(), 2) << "50 % lies between the areas of 1 and 2";
    // The wheel steps from the present detent instead of taking the one under the pointer, so 2
    // becomes 3.
    flaps.Process(MouseAt(kFlapX + 40, kFlapY + 150, 3));
    EXPECT_EQ(Bytes(97749, 5), (std::vector<int>{0, 0, 0, 1, 0})) << "the wheel towards the user: one detent on";
    flaps.SetDefaultState();
    flaps.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(flaps.GetLever().GetPosition(), 3) << "a reset leaves the lever";
    // The selections and the bytes that hardware writes.
    struct Case {
        std::vector<int> bytes;
        // When several bytes are set, the lowest index wins: {1, 0, 0, 1, 0} gives 0 and {0, 1, 0,
        // 0, 1} gives 1.
        int expected;
    } cases[] = {{{0, 0, 0, 1, 0}, 3}, {{1, 0, 0, 1, 0}, 0}, {{1, 1, 1, 1, 1}, 0}, {{0, 0, 0, 0, 0}, 0},
                 {{0, 1, 0, 0, 1}, 1}};
    for (const Case& c : cases) {
        for (int i = 0; i < 5; ++i) area->detent[i] = static_cast<std::uint8_t>(c.bytes[i]);
        // Reads the bytes into the lever without a mouse pass and while external is still 0, so
        // this path is checked apart from the external mode below.
        flaps.RefreshFromBlock();
        EXPECT_EQ(flaps.GetLever().GetPosition(), c.expected);
    }
    flaps.SelectFlapFull();
    EXPECT_EQ(Bytes(97749, 5), (std::vector<int>{0, 0, 0, 0, 1}));
    // The lever stands at 4 from SelectFlapFull, so a refused index must leave exactly that.
    flaps.Select(7);
    EXPECT_EQ(flaps.GetLever().GetPosition(), 4) << "a detent it has not is refused";
    // External: a click changes nothing and the lever shows the bytes.
    area->external = 1;
    for (int i = 0; i < 5; ++i) area->detent[i] = i == 1;
    Click(flaps, kFlapX + 40, kFlapY + 20);
    EXPECT_EQ(flaps.GetLever().GetPosition(), 1);
    EXPECT_EQ(Bytes(97749, 5), (std::vector<int>{0, 1, 0, 0, 0}));
}

// Position 0 is GND at the top of the picture and 1 is RET; 5 is the highest accepted. The word is
// read both through the struct and at 97804, which ties the field to its absolute offset. The
// annunciator is dark at 1, lit below at 2 and lit above at 0.
TEST_F(PedestalTest, TheSpeedBrakeLeverWritesItsWordAndLightsItsAnnunciator) {
    CSpdBrkPanelPanel brake;
    Start(brake, 809, 3577);
    auto* out = PanelAreaAt<SpeedBrakeOutputs>(block_, SpeedBrakeOutputs::kOffset);
    brake.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(out->position, 1) << "RET after start-up";
    EXPECT_EQ(brake.GetAnnunciator().GetLampCode(), CButtonClass::kNoneLit);
    brake.Process(MouseAt(kBrakeX + 30, kBrakeY + 100, 3));
    brake.Process(MouseAt(kBrakeX + 30, kBrakeY + 100, 3));  // the window keeps the wheel mode
    // The first wheel pass moves RET, 1, to 2. Acting on the repeated wheel mode as well would
    // give 3.
    EXPECT_EQ(GetField<std::int32_t>(block_, 97804), 2) << "one notch, one position";
    EXPECT_EQ(brake.GetAnnunciator().GetLampCode(), CButtonClass::kLowerLit);
    EXPECT_TRUE(brake.GetAnnunciator().IsPressed());
    // 280 * 17 / 100 is 47 in whole pixels, a height that belongs to no position, so the word
    // keeps the 2 from the wheel.
    Click(brake, kBrakeX + 30, kBrakeY + 280 * 17 / 100);
    EXPECT_EQ(out->position, 2) << "between GND and RET nothing";
    Click(brake, kBrakeX + 30, kBrakeY + 10);
    EXPECT_EQ(out->position, 0);
    EXPECT_EQ(brake.GetAnnunciator().GetLampCode(), CButtonClass::kUpperLit);
    // 5 has to come first: it is the one accepted value, and the refused 6, -1 and 7 are then seen
    // to leave it alone.
    for (int n : {5, 6, -1, 7}) brake.SetLeverPosition(n);
    EXPECT_EQ(out->position, 5) << "positions 6 and beyond change nothing";
    EXPECT_EQ(brake.GetLever().GetPosition(), 5);
    // Unlike the flap lever, which stays put on a reset, this one goes back to RET.
    brake.SetDefaultState();
    brake.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(out->position, 1);
    // External: the word moves the lever; one outside the table leaves it.
    out->external = 1;
    out->position = 3;
    // The same click selected 0 earlier. With external set, the passes take the lever from the
    // word, 3, and the pointer has no effect.
    Click(brake, kBrakeX + 30, kBrakeY + 10);
    EXPECT_EQ(brake.GetLever().GetPosition(), 3);
    out->position = 6;
    brake.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(brake.GetLever().GetPosition(), 3);
}

// Byte 97744 is 1 with the brake set and 0 with it released, matching the handle's kDown and kUp.
// The 80 pixel picture splits into halves, so y 20 releases and y 60 sets. A reset writes the byte
// at once, without waiting for a pass.
TEST_F(PedestalTest, TheParkingBrakeHandleAndItsResetAndGroundOperations) {
    CParkBrakePanel park;
    Start(park, 1133, 3694);
    auto* out = PanelAreaAt<ParkBrakeOutputs>(block_, ParkBrakeOutputs::kOffset);
    park.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(Byte(97744), 1) << "set after start-up";
    Click(park, kParkX + 30, kParkY + 20);
    EXPECT_EQ(Byte(97744), 0) << "the upper half releases it";
    Click(park, kParkX + 30, kParkY + 60);
    EXPECT_EQ(Byte(97744), 1) << "the lower half sets it";
    Click(park, kParkX + 30, kParkY + 20);
    park.SetDefaultState();
    EXPECT_EQ(Byte(97744), 1) << "a reset sets it";
    // The gear-extension handle is not drawn on the wide body but still works.
    Click(park, 1133 + 160 + 25, 3694 + 30 + 60);
    EXPECT_EQ(out->gearExtensionDown, 1);
    EXPECT_FALSE(park.IsNarrowBody());
    // External: the operations change the byte; the next pass takes it back from the area.
    out->external = 1;
    // No pass runs between this call and the checks, so the operation itself must change both byte
    // and handle. The later click lands on the releasing half, yet the handle ends down because
    // external passes follow parkBrakeOn.
    park.SetParkBrakeOff();
    EXPECT_EQ(Byte(97744), 0);
    EXPECT_EQ(park.GetSwitch(0).GetPosition(), SwitchClass::kUp);
    out->parkBrakeOn = 1;
    Click(park, kParkX + 30, kParkY + 20);
    EXPECT_EQ(park.GetSwitch(0).GetPosition(), SwitchClass::kDown);
    EXPECT_EQ(Byte(97744), 1);
}

// Byte 97495 is 0 for lever down and 1 for up. The two bytes from 97506 tell the same thing
// one-hot: {0, 1} is down and {1, 0} is up.
TEST_F(PedestalTest, TheGearLeverTheLeverDownRequestAndItsInhibit) {
    CLndGearPanel gear;
    Start(gear, 1484, 1889);
    auto* out = PanelAreaAt<LndGearOutputs>(block_, LndGearOutputs::kOffset);
    auto* in = PanelAreaAt<LndGearInputs>(block_, LndGearInputs::kOffset);
    gear.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(Byte(97495), 0) << "down after start-up";
    EXPECT_EQ(Bytes(97492 + 14, 2), (std::vector<int>{0, 1}));
    Click(gear, kGearX + 30, kGearY + 40);
    EXPECT_EQ(Byte(97495), 1) << "the upper half: up";
    EXPECT_EQ(Bytes(97492 + 14, 2), (std::vector<int>{1, 0}));
    // The landing-gear model asks for the lever down: it drops, and clicks do not raise it.
    in->leverDownRequest = 1;
    gear.Process(MouseAt(0, 0, 0));
    EXPECT_EQ(Byte(97495), 0);
    Click(gear, kGearX + 30, kGearY + 40);
    EXPECT_EQ(Byte(97495), 0);
    // A keyboard gear-up holds it up for 201 passes.
    gear.SetGearLeverUp();
    int passesUp = 0;
    // Counts the passes that leave the lever up; the pass that drops it is not counted. The bound
    // of 300 ends the loop even if the lever never falls.
    for (int i = 0; i < 300 && Byte(97495); ++i) {
        gear.Process(MouseAt(0, 0, 0));
        if (Byte(97495)) ++passesUp;
    }
    EXPECT_EQ(passesUp, 201);
    in->leverDownRequest = 0;
    // The keys: position lights never write, autobrake momentary, the last two latching.
    in->lamps[6][1] = 1;
    Click(gear, 1484 + 203 + 20, 1889 + 217 + 15);
    Click(gear, 1484 + 87 + 20, 1889 + 67 + 15);
    // Held without a release while the bytes are read, so the momentary key shows as the 1 at
    // index 3. Of the two complete clicks before it, only the latched 1 at index 6 remains.
    // Releasing then clears index 3.
    gear.Process(MouseAt(1484 + 30 + 20, 1889 + 167 + 15, 1));
    EXPECT_EQ(Bytes(97496, 8), (std::vector<int>{0, 0, 0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(gear.GetButton(6).GetLampCode(), CButtonClass::kLowerLit);
    gear.Process(MouseAt(1484 + 30 + 20, 1889 + 167 + 15, 0));
    EXPECT_EQ(Byte(97496 + 3), 0);
    EXPECT_LT(gear.GetButton(0).GetCurrentImage(), 4) << "the position lights always show pushed in";
    // The gravity-extension word (the switch at 20, 410): open, turn, arm, down.
    for (auto [lx, ly, type] : {std::tuple{30, 45, 2}, {5, 45, 2}, {55, 45, 2}, {30, 80, 1}})
        Click(gear, 1484 + 20 + lx, 1889 + 410 + ly, type);
    EXPECT_EQ(out->gravityExtension, 1);
    EXPECT_EQ(GetField<std::int32_t>(block_, 97508), 1);
    // External: the keys, switch and lever follow the area.
    out->external = 1;
    out->keys[7] = 1;
    out->gearLever[0] = 1;
    out->gearLever[1] = 0;
    // Lands low on the lever picture, away from the half that raises it. The lever must still read
    // up, because gearLever holds {1, 0}.
    Click(gear, kGearX + 30, kGearY + 150);
    EXPECT_TRUE(gear.GetButton(7).IsPressed());
    EXPECT_EQ(gear.GetGearLever().GetRawPosition(), SwitchClass::kUp);
}

TEST_F(PedestalTest, BrakeNeedlesAreLimitedAndDrawnToTheirTips) {
    CLndGearPanel gear;
    Start(gear, 1484, 1889);
    auto* in = PanelAreaAt<LndGearInputs>(block_, LndGearInputs::kOffset);
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double input, shown;
    } cases[] = {{0.5, 0.45}, {1.2, 0.9}, {-0.3, 0.0}, {std::nan(""), 0.0}, {inf, 0.9}, {-inf, 0.0}};
    for (const Case& c : cases) {
        for (double& v : in->needle) v = c.input;
        gear.Process(MouseAt(0, 0, 0));
        for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(gear.GetNeedle(i), c.shown) << c.input;
    }
    in->needle[0] = 1.2;
    in->needle[1] = 0.0;
    in->needle[2] = 0.5;
    gear.Process(MouseAt(0, 0, 0));
    const draw::Picture canvas = Drawn(gear, 1800, 2450);
    const draw::Colour white = draw::Rgb(255, 255, 255);
    // Needle A at 0.9 of full scale: 225 - 81 degrees from up, i.e. down and to the right.
    const draw::Point a = gear.NeedleTip(0, 0.9);
    const draw::Point pivot = gear.GetPivot(0);
    EXPECT_GT(a.x, pivot.x);
    EXPECT_GT(a.y, pivot.y);
    // Four fifths of the way out lies well within the drawn line, so the colour check does not
    // depend on how the last pixel at the tip comes out.
    const draw::Point inside{pivot.x + (a.x - pivot.x) * 4 / 5, pivot.y + (a.y - pivot.y) * 4 / 5};
    EXPECT_EQ(canvas.GetPixel(inside.x, inside.y), white);
    const draw::Point b = gear.NeedleTip(1, 0.0);
    EXPECT_EQ(b.x, gear.GetPivot(1).x + 14) << "needle B points right at no pressure";
    EXPECT_EQ(canvas.GetPixel(b.x - 2, b.y), white);
    // Where needle A would be at no pressure it is erased black.
    const draw::Point a0 = gear.NeedleTip(0, 0.0);
    EXPECT_EQ(canvas.GetPixel((a0.x + pivot.x) / 2, (a0.y + pivot.y) / 2), draw::Rgb(0, 0, 0));
    draw::Picture out(272, 520);
    draw::Canvas(&out).BitBlt(0, 0, 272, 520, canvas, 1484, 1889);
    cockpit_rig::SavePicture(out, "landing-gear-panel.png");
}

TEST_F(PedestalTest, ThrustLeverClicksWriteTheZonesValues) {
    CThrustLever levers;
    // Non-zero values go in before Start so that its clearing of the third and fourth levers can
    // be seen. The header copy is taken after these writes and before Start, so it isolates what
    // Start does.
    Set<double>(88344, 5.0);
    Set<double>(88352, 5.0);
    auto* raw = static_cast<unsigned char*>(block_);
    const std::vector<unsigned char> header(raw, raw + 64);
    Start(levers, 1200, 2920);
    EXPECT_DOUBLE_EQ(D(88344), 0.0) << "the third and fourth levers";
    EXPECT_DOUBLE_EQ(D(88352), 0.0);
    EXPECT_EQ(std::vector<unsigned char>(raw, raw + 64), header) << "and nothing else";
    ASSERT_EQ(levers.GetZoneBottom(), 440);
    const std::size_t left = 88328, right = 88336;
    struct Case {
        int y;
        double value;
    } cases[] = {{100, 99.0}, {150, 80.0}, {300, 60.0}, {439, 0.0}, {120, 80.0}, {200, 60.0}, {360, 0.0}, {440, 0.0}};
    for (const Case& c : cases) {
        // 33 is no zone's value, so a click that failed to write would show up even where 0 is
        // expected.
        Set<double>(left, 33.0);
        Click(levers, kThrustX + 50, kThrustY + c.y);
        EXPECT_DOUBLE_EQ(D(left), c.y == 440 ? 33.0 : c.value) << c.y << ": at B the value stays";
        if (c.y == 440) continue;
        EXPECT_DOUBLE_EQ(D(88560), c.value) << c.y;
        EXPECT_DOUBLE_EQ(D(88720), c.value) << c.y;
    }
    EXPECT_DOUBLE_EQ(D(right), 0.0) << "the left lever leaves the right alone";
    // The output word takes the throttle box's last code, not the new lever's.
    Set<std::int32_t>(47936, 8);
    Set<std::int32_t>(47940, 6);
    Click(levers, kThrustX + 100 + 50, kThrustY + 100);
    EXPECT_DOUBLE_EQ(D(right), 99.0);
    EXPECT_DOUBLE_EQ(D(left), 33.0) << "the right lever leaves the left alone";
    EXPECT_EQ(GetField<std::int32_t>(block_, 98196), 6);
    EXPECT_EQ(GetField<std::int32_t>(block_, 98192), 0) << "nor the left word";
    // A right click: the value and the joystick flag, no copies.
    Set<double>(88560, -1.0);
    Set<double>(88720, -1.0);
    EXPECT_EQ(levers.GetJoystickLeverFlag(0), 1);
    levers.Process(MouseAt(kThrustX + 50, kThrustY + 150, 2));
    levers.Process(MouseAt(kThrustX + 50, kThrustY + 150, 0));
    EXPECT_DOUBLE_EQ(D(left), 80.0);
    EXPECT_EQ(levers.GetJoystickLeverFlag(0), 0);
    EXPECT_EQ(GetField<std::int32_t>(block_, 98192), 8);
    EXPECT_DOUBLE_EQ(D(88560), -1.0);
    EXPECT_DOUBLE_EQ(D(88720), -1.0);
    levers.Process(MouseAt(kThrustX + 50, kThrustY + 150, 2));
    levers.Process(MouseAt(kThrustX + 50, kThrustY + 150, 2));
    EXPECT_EQ(levers.GetJoystickLeverFlag(0), 1) << "a right button held toggles once";
    EXPECT_EQ(levers.GetJoystickLeverFlag(1), 1);
    // Indexes outside 0 to 3 are limited to the nearest lever: 7 reads lever 3 and -2 reads lever
    // 0.
    EXPECT_EQ(levers.GetJoystickLeverFlag(7), 1) << "lever 3's";
    EXPECT_EQ(levers.GetJoystickLeverFlag(-2), levers.GetJoystickLeverFlag(0));
}

TEST_F(PedestalTest, ThrustLeverPicturesFollowTheThrottleBoxAndRedrawOnlyOnChange) {
    CThrustLever levers;
    Start(levers, 1200, 2920);
    draw::Picture canvas(1420, 3400);
    canvas.Fill(draw::Rgb(96, 106, 118));
    draw::Canvas dc(&canvas);
    struct Case {
        std::int32_t code;
        int picture;  // -1: none
    } cases[] = {{5, CThrustLever::kToga}, {7, CThrustLever::kMct}, {3, CThrustLever::kClimb}, {2, CThrustLever::kIdle},
                 {9, CThrustLever::kReverse}, {8, CThrustLever::kToga}, {42, -1}, {-7, -1}};
    for (const Case& c : cases) {
        Set<std::int32_t>(47936, c.code);
        canvas.Fill(draw::Rgb(1, 2, 3));
        levers.Draw(&dc);
        EXPECT_EQ(levers.GetLastDrawn(0), c.code);
        if (c.picture < 0) {
            EXPECT_EQ(canvas.GetPixel(kThrustX + 50, kThrustY + 200), draw::Rgb(1, 2, 3)) << c.code << ": nothing";
            continue;
        }
        const draw::Picture* bitmap = levers.GetPicture(c.picture, 0).GetSlotPicture(0);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(cockpit_rig::DifferingPixels(canvas, kThrustX, kThrustY, *bitmap, 0, 0, 100, 440), 0) << c.code;
        // Not drawn again while the detent stays.
        canvas.Fill(draw::Rgb(1, 2, 3));
        levers.Draw(&dc);
        EXPECT_EQ(canvas.GetPixel(kThrustX + 50, kThrustY + 200), draw::Rgb(1, 2, 3)) << c.code;
    }
    EXPECT_EQ(CThrustLever::PictureOf(1), CThrustLever::kReverse);
    EXPECT_EQ(CThrustLever::PictureOf(6), CThrustLever::kClimb);
    EXPECT_EQ(CThrustLever::PictureOf(4), CThrustLever::kMct);
}

TEST_F(PedestalTest, ExternalThrustLeversGoToTheDetentTheirWordNames) {
    CThrustLever levers;
    Start(levers, 1200, 2920);
    levers.SetRemote(true);
    struct Case {
        std::int32_t word;
        double value;
    } cases[] = {{5, 99.0}, {4, 80.0}, {6, 60.0}, {2, 0.0}, {8, 99.0}, {0, 99.0}, {1234, 99.0}};
    for (const Case& c : cases) {
        Set<std::int32_t>(98192, c.word);
        // Both the box code 2, worth 0, and the click at y 300, worth 60 in normal use, would give
        // other values than most cases expect, so the result has to come from the word at 98192.
        Set<std::int32_t>(47936, 2);
        Click(levers, kThrustX + 50, kThrustY + 300);
        EXPECT_DOUBLE_EQ(D(88328), c.value) << c.word << " (reverse and other codes leave the lever)";
        EXPECT_EQ(levers.GetDetentState(0), c.word);
    }
    // With +88391 set the levers keep their values and show the throttle box's detents.
    Set<std::uint8_t>(88391, 1);
    Set<std::int32_t>(98192, 2);
    Set<std::int32_t>(47936, 7);
    levers.Process(MouseAt(0, 0, 0));
    EXPECT_DOUBLE_EQ(D(88328), 99.0);
    EXPECT_EQ(levers.GetDetentState(0), 7);
}
