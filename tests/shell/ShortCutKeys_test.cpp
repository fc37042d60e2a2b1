// Keyboard short cuts and joystick buttons: each key of the short-cut table
// moves its lever or control, held keys count once, the hold-offs, the toe
// brake ramp, the scroll and page keys, the joystick buttons and lamp.
#include "ShortCutKeys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../Classes/GenericBlockFixture.h"
#include "BlockField.h"
#include "CJoystickManager.h"
#include "MainIniFields.h"

namespace {

// Records what the short cuts do.
class RecordingTargets : public ShortCutTargets {
public:
    // Turns the record into the list of its non-zero byte indices, so a test can compare it with a
    // short list such as {12, 18}. An empty record still adds an empty list, which tells a reading
    // without keys from no reading at all.
    void ApplyControlInputs(const std::uint8_t* record) override {
        std::vector<int> set;
        for (int i = 0; i < kRecordSize; ++i)
            if (record[i]) set.push_back(i);
        applied.push_back(set);
    }
    // Keeps just the sign of the rate: any positive rate becomes "trim 1", and zero or less
    // becomes "trim -1".
    void MoveStabWheel(double rate) override { calls.push_back("trim " + std::to_string(rate > 0 ? 1 : -1)); }
    void StopStabWheel() override { calls.push_back("trim stop"); }
    void ToggleNavPanelButton(int side) override { calls.push_back("nd " + std::to_string(side)); }
    void SetThrustIdle(int e) override { calls.push_back("idle " + std::to_string(e)); }
    void SetThrustClimb(int e) override { calls.push_back("climb " + std::to_string(e)); }
    void SetThrustFlex(int e) override { calls.push_back("flex " + std::to_string(e)); }
    void SetTogaThrust(int e) override { calls.push_back("toga " + std::to_string(e)); }
    // A call with toggle false leaves no trace in the list, so an empty list means that no reverse
    // step was asked for, not that the method stayed uncalled.
    void StepReverseThrust(int e, bool toggle) override {
        if (toggle) calls.push_back("reverse " + std::to_string(e));
    }
    void IdleThrustOnGround() override { calls.push_back("idle on ground"); }
    void ScrollView(int direction) override { scroll.push_back(direction); }
    void SetMouseMode(int mode) override { mouseMode = mode; }
    void SetPicture(int control, int bitmap) override { pictures.push_back({control, bitmap}); }
    void SetCheck(int control, bool on) override { checks.push_back({control, on}); }

    // One entry per call, in call order, each holding ascending byte indices.
    std::vector<std::vector<int>> applied;
    std::vector<std::string> calls;
    std::vector<int> scroll;
    // -1 stands for "not set since the last reset"; tests put it back by hand to see whether a
    // later reading sets a mode again.
    int mouseMode = -1;
    std::vector<std::pair<int, int>> pictures;
    std::vector<std::pair<int, bool>> checks;
};

// Drives ShortCutKeys through its keyboard state and the shared block, and looks at the result in
// the recorder. The joystick tests below inherit the same set-up.
class ShortCutKeysTest : public GenericBlockTest {
protected:
    void SetUp() override {
        // The base goes first because block_ is handed to the constructor on the next line.
        GenericBlockTest::SetUp();
        keys_ = std::make_unique<ShortCutKeys>(block_, targets_);
        // Distinct codes for every short cut, as [KEYBAORD_SHORT_CUTS] gives them.
        ShortCutCodeArea codes{};
        // Codes that are not filled in here stay zero from the value initialisation.
        codes.gearLvr = 'G';
        codes.toeBrake = 'B';
        const std::uint8_t flaps[] = {'0', '1', '2', '3', '4'};
        const std::uint8_t speedBrake[] = {'A', 'Q', 'W', 'E', 'R'};
        // The first row is engine 0 and the second engine 1; within a row the order is reverse,
        // idle, climb, flex, TOGA. Code 0x76 is therefore idle of engine 1.
        const std::uint8_t thrust[2][5] = {{0x70, 0x71, 0x72, 0x73, 0x74}, {0x75, 0x76, 0x77, 0x78, 0x79}};
        std::memcpy(codes.flapLvr, flaps, 5);
        std::memcpy(codes.spdBrk, speedBrake, 5);
        std::memcpy(codes.thrust, thrust, 10);
        // The codes reach the block only after keys_ has been constructed, so ShortCutKeys must
        // not depend on finding them there in its constructor.
        SetField(block_, ShortCutCodeArea::kOffset, codes);
    }
    // One reading with the key pressed (and held).
    void Press(int code) {
        // The key stays down after the reading. Without a matching Release a second Press of the
        // same code is a repeat and does not count.
        keys_->GetKeyboard().KeyDown(code);
        Read();
    }
    // Takes no reading itself; the released key is first noticed at the next Read or Press.
    void Release(int code) { keys_->GetKeyboard().KeyUp(code); }
    void Read(bool noJoystick = true) { keys_->ReadKeyboard(true, 0, noJoystick); }
    // Needs at least one applied record, since back() on an empty vector is undefined. The
    // reference may dangle after the next reading, which appends to the vector.
    const std::vector<int>& LastApplied() { return targets_.applied.back(); }

    RecordingTargets targets_;
    // Declared after targets_ so that it is destroyed first, while the recorder it was given still
    // exists.
    std::unique_ptr<ShortCutKeys> keys_;
};

TEST_F(ShortCutKeysTest, EveryShortCutMovesItsControl) {
    struct Case {
        const char* key;
        int code;
        // Indices of the bytes expected to be set in the record of this one reading; calls holds
        // the direct requests made in the same reading.
        std::vector<int> record;
        std::vector<std::string> calls;
    } cases[] = {
        {"FlapLvrUp", '0', {0}, {}},
        {"FlapLvr1", '1', {1}, {}},
        {"FlapLvr2", '2', {2}, {}},
        {"FlapLvr3", '3', {3}, {}},
        {"FlapLvr4", '4', {4}, {}},
        {"SpdBrkArm", 'A', {5}, {}},
        {"SpdBrkIn", 'Q', {6}, {}},
        {"SpdBrkQtr", 'W', {7}, {}},
        {"SpdBrkHalf", 'E', {8}, {}},
        {"SpdBrkFull", 'R', {9}, {}},
        {"GearLvr with the lever up", 'G', {13}, {}},
        // Bytes 17 to 21 carry the keys of the engine read last, engine 2.
        {"Reverse_L", 0x70, {}, {"reverse 0"}},
        {"Idle_L", 0x71, {12}, {"idle 0", "idle on ground"}},
        {"CL_L", 0x72, {}, {"climb 0"}},
        {"MCT_L", 0x73, {}, {"flex 0"}},
        {"TOGA_L", 0x74, {}, {"toga 0"}},
        {"Reverse_R", 0x75, {17}, {"reverse 1"}},
        {"Idle_R", 0x76, {12, 18}, {"idle 1", "idle on ground"}},
        {"CL_R", 0x77, {19}, {"climb 1"}},
        {"MCT_R", 0x78, {20}, {"flex 1"}},
        {"TOGA_R", 0x79, {21}, {"toga 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        targets_.calls.clear();
        // The gear key starts a hold-off that would swallow the next case in the table, so it is
        // cleared before each press.
        keys_->SetKeyRepeatHoldOff(0);
        Press(c.code);
        EXPECT_EQ(LastApplied(), c.record);
        EXPECT_EQ(targets_.calls, c.calls);
        Release(c.code);
    }
}

TEST_F(ShortCutKeysTest, GearKeyFollowsTheLeverOfEitherCockpitAndHoldsOtherKeysOff) {
    // The lever's present state picks the request: with this byte 0 the key sets record byte 13,
    // with 1 it sets byte 14.
    Bytes()[97495] = 1;  // lever down
    Press('G');
    EXPECT_EQ(LastApplied(), std::vector<int>({14}));
    Release('G');
    Press('1');  // within the hold-off: not seen
    EXPECT_TRUE(LastApplied().empty());
    Release('1');
    // The gear key is held off by its own earlier press as well, not just the other keys.
    Press('G');
    EXPECT_TRUE(LastApplied().empty());
    Release('G');
    // The hold-off runs down with the readings, so twenty idle ones are enough to use it up.
    for (int i = 0; i < 20; ++i) Read();
    // With the first lever byte back at 0, the 14 expected below can come only from the second
    // one.
    Bytes()[97495] = 0;
    Bytes()[169771] = 1;  // the narrow-body lever
    Press('G');
    EXPECT_EQ(LastApplied(), std::vector<int>({14}));
}

TEST_F(ShortCutKeysTest, AHeldKeyCountsOncePerPress) {
    Press('2');
    EXPECT_EQ(LastApplied(), std::vector<int>({2}));
    keys_->GetKeyboard().KeyDown('2');  // the toolkit repeats a held key
    Read();
    EXPECT_TRUE(LastApplied().empty());
    Release('2');
    // The release makes this a new press, and a flap key starts no hold-off, so it counts at the
    // very next reading.
    Press('2');
    EXPECT_EQ(LastApplied(), std::vector<int>({2}));
}

TEST_F(ShortCutKeysTest, ToeBrakeRampsWhileHeldAndDropsAtOnce) {
    // Fetches six doubles from the block afresh at each call: three pairs, of which the first two
    // follow the ramp and the last stays at zero.
    auto brakes = [&] {
        return std::vector<double>{GetField<double>(block_, 88360), GetField<double>(block_, 88368),
                                   GetField<double>(block_, 88432), GetField<double>(block_, 88440),
                                   GetField<double>(block_, 88512), GetField<double>(block_, 88520)};
    };
    keys_->GetKeyboard().KeyDown('B');
    // Each reading adds 0.2 up to a limit of 1.0, so the fifth reading reaches full braking and
    // the sixth shows the limit. The sums are not exact in binary, hence the tolerance.
    const double ramp[] = {0.2, 0.4, 0.6, 0.8, 1.0, 1.0};
    for (double expected : ramp) {
        Read();
        EXPECT_NEAR(keys_->GetToeBrake(), expected, 1e-12);
        const std::vector<double> b = brakes();
        EXPECT_NEAR(b[0], expected, 1e-12);
        EXPECT_NEAR(b[1], expected, 1e-12);
        EXPECT_NEAR(b[2], expected, 1e-12);
        EXPECT_NEAR(b[3], expected, 1e-12);
        EXPECT_EQ(b[4], 0.0);
        EXPECT_EQ(b[5], 0.0);
    }
    Release('B');
    // One reading is enough to go from 1.0 to 0.0; there is no ramp down.
    Read();
    EXPECT_EQ(brakes(), std::vector<double>(6, 0.0));

    Bytes()[88393] = 1;  // a joystick brake button
    Read();
    // Starting at 0.2 again shows that the release had reset the ramp and not just the outputs.
    EXPECT_NEAR(brakes()[2], 0.2, 1e-12);
}

TEST_F(ShortCutKeysTest, NoReadingWithoutTheKeyboardAndAHoldOffAfterADialog) {
    keys_->GetKeyboard().KeyDown('1');
    keys_->ReadKeyboard(false, 0, true);
    EXPECT_TRUE(targets_.applied.empty());
    EXPECT_TRUE(targets_.scroll.empty());

    // A non-zero second argument suppresses the reading and arms the hold-off, although the
    // keyboard is available.
    keys_->ReadKeyboard(true, 5, true);
    EXPECT_TRUE(targets_.applied.empty());
    EXPECT_EQ(keys_->GetKeyRepeatHoldOff(), ShortCutKeys::kDialogKeyHoldOff);
    Read();
    EXPECT_TRUE(LastApplied().empty()) << "short cuts held off, the reading goes on";
    // Exactly one scroll call in total proves that the two suppressed calls above did not scroll
    // either.
    EXPECT_EQ(targets_.scroll.size(), 1u);
}

TEST_F(ShortCutKeysTest, ArrowKeysScrollAndPageKeysActAsTheWheel) {
    Read();
    // Direction 4 means that no arrow key is active; it is reported at each reading so that
    // scrolling stops.
    EXPECT_EQ(targets_.scroll.back(), 4);
    EXPECT_EQ(targets_.mouseMode, -1);
    keys_->GetKeyboard().KeyDown(0x26);  // up
    Read();
    EXPECT_EQ(targets_.scroll.back(), 2);
    // The up key is still held here, so this checks precedence and not just the right arrow alone.
    keys_->GetKeyboard().KeyDown(0x27);  // right, later in the list, wins
    Read();
    EXPECT_EQ(targets_.scroll.back(), 1);
    keys_->GetKeyboard().KeyDown(0x22);  // page down
    Read();
    EXPECT_EQ(targets_.mouseMode, 4);
    keys_->GetKeyboard().KeyDown(0x24);  // home wins over page down
    Read();
    EXPECT_EQ(targets_.mouseMode, 2);
}

// A tap quicker than a step, pressed and released between two readings, is
// one step of the view; a held key a step per reading; nothing after release.
TEST_F(ShortCutKeysTest, ATapBetweenTwoReadingsScrollsOneStep) {
    KeyboardState& keyboard = keys_->GetKeyboard();
    struct Case {
        int code;
        int direction;  // of the scroll, or -1 for a page key
        int mode;       // the mouse mode of a page key
    } const kCases[] = {{0x25, 0, 0}, {0x27, 1, 0}, {0x26, 2, 0}, {0x28, 3, 0}, {0x22, -1, 4}, {0x21, -1, 3}, {0x24, -1, 2}};
    for (const Case& c : kCases) {
        targets_.scroll.clear();
        targets_.mouseMode = -1;
        keyboard.KeyDown(c.code);
        // The key is already up when the reading comes; it is seen only because the keyboard state
        // remembers a press until it is next queried.
        keyboard.KeyUp(c.code);
        Read();
        Read();
        if (c.direction >= 0) {
            // The first reading gives the step and the second the idle direction, for example {1,
            // 4} for the right arrow.
            EXPECT_EQ(targets_.scroll, (std::vector<int>{c.direction, 4})) << c.code;
        } else {
            EXPECT_EQ(targets_.mouseMode, c.mode) << c.code;
            targets_.mouseMode = -1;
            Read();
            EXPECT_EQ(targets_.mouseMode, -1) << c.code << " once only";
        }
    }
    // Held over three readings, then let go before the fourth.
    targets_.scroll.clear();
    keyboard.KeyDown(0x27);
    Read();
    Read();
    Read();
    keyboard.KeyUp(0x27);
    Read();
    EXPECT_EQ(targets_.scroll, (std::vector<int>{1, 1, 1, 4}));
}

TEST_F(ShortCutKeysTest, ReverseStepsOnlyWithoutAJoystick) {
    keys_->GetKeyboard().KeyDown(0x75);
    // With a joystick present the reverse key still sets its record byte 17, but no toggling step
    // is requested.
    keys_->ReadKeyboard(true, 0, false);
    EXPECT_TRUE(targets_.calls.empty());
    EXPECT_EQ(LastApplied(), std::vector<int>({17}));
}

// Writes button bytes straight into the joystick area, so the button logic runs without a device
// or a manager.
class JoystickButtonsTest : public ShortCutKeysTest {
protected:
    // One poll with the given buttons down (all others up).
    std::vector<int> Buttons(std::initializer_list<int> down) {
        std::uint8_t* area = keys_->GetJoystickArea();
        std::memset(area, 0, 12);
        // Cleared by name as well, so that both are up even if they lie beyond the twelve bytes
        // cleared above.
        area[ShortCutKeys::kJoyGear] = area[ShortCutKeys::kJoyParkBrake] = 0;
        for (int b : down) area[b] = 1;
        keys_->ApplyJoystickButtons();
        return LastApplied();
    }
    // A poll with no button down, which makes the next press a new edge. It hides the base class's
    // Release(int), so keyboard codes cannot be released by that name here.
    void Release() { Buttons({}); }
    void Flaps(int position) {
        // Exactly one of the five bytes is set for positions 0 to 4. The recorder does not move
        // the lever, so tests must set the position themselves.
        for (int i = 0; i < 5; ++i) Bytes()[97749 + i] = i == position;
    }
};

TEST_F(JoystickButtonsTest, FlapButtonsMoveOneNotch) {
    const int up = ShortCutKeys::kJoyFlapUp;
    const int down = ShortCutKeys::kJoyFlapDown;
    struct Case {
        int position;
        std::initializer_list<int> buttons;
        std::vector<int> record;
    } cases[] = {
        {0, {down}, {1}}, {1, {down}, {2}}, {3, {down}, {4}}, {4, {down}, {}},
        {0, {up}, {}},    {1, {up}, {0}},   {4, {up}, {3}},   {2, {up, down}, {1}},
    };
    // A press requests the neighbouring position: from 1, down sets byte 2. At either end nothing
    // is requested, and with both buttons down from 2 the result is 1, so up wins.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Flaps(c.position);
        EXPECT_EQ(Buttons(c.buttons), c.record);
        Release();
    }
    Flaps(2);
    Buttons({down});
    EXPECT_TRUE(Buttons({down}).empty()) << "held: no new edge";
}

TEST_F(JoystickButtonsTest, SpeedBrakeButtonsStepTheLever) {
    const int ext = ShortCutKeys::kJoySpeedBrakeExtend;
    const int ret = ShortCutKeys::kJoySpeedBrakeRetract;
    struct Case {
        int position;
        std::initializer_list<int> buttons;
        std::vector<int> record;
    } cases[] = {
        {0, {ext}, {7}}, {1, {ext}, {7}}, {2, {ext}, {8}}, {3, {ext}, {9}}, {4, {ext}, {9}}, {5, {ext}, {}},
        {0, {ret}, {}},  {1, {ret}, {}},  {2, {ret}, {6}}, {3, {ret}, {7}}, {4, {ret}, {7}}, {5, {ret}, {8}},
        {2, {ext, ret}, {8}}, {5, {ext, ret}, {8}},
    };
    // Positions run from 0 to 5 but requests only from 6 to 9, so neighbours can share a target:
    // extending from 3 or 4 gives 9. With both buttons, extend wins at 2 (8, not 6); at 5 it has
    // no step left and retract gives 8.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        SetField<std::int32_t>(block_, 97804, c.position);
        EXPECT_EQ(Buttons(c.buttons), c.record);
        Release();
    }
}

TEST_F(JoystickButtonsTest, GearParkBrakeTrimAndNavButtons) {
    EXPECT_EQ(Buttons({ShortCutKeys::kJoyGear}), std::vector<int>({13}));
    Release();
    Bytes()[97495] = 1;
    EXPECT_EQ(Buttons({ShortCutKeys::kJoyGear}), std::vector<int>({14}));
    Release();
    EXPECT_EQ(Buttons({ShortCutKeys::kJoyParkBrake}), std::vector<int>({15}));
    Release();
    // As with the gear, the current state selects the request: byte 15 while this is 0, byte 16
    // while it is 1.
    Bytes()[97744] = 1;
    EXPECT_EQ(Buttons({ShortCutKeys::kJoyParkBrake}), std::vector<int>({16}));
    Release();

    targets_.calls.clear();
    Buttons({ShortCutKeys::kJoyTrimDown});
    // Going straight from down to up reverses the trim without a stop in between.
    Buttons({ShortCutKeys::kJoyTrimUp});
    Release();
    // The second empty poll checks that the stop is sent once, at the release, and not repeated.
    Release();
    Buttons({ShortCutKeys::kJoyNavButton1});
    // The first button is still held, so only the second one has an edge and adds "nd 1".
    Buttons({ShortCutKeys::kJoyNavButton1, ShortCutKeys::kJoyNavButton2});
    EXPECT_EQ(targets_.calls, std::vector<std::string>({"trim -1", "trim 1", "trim stop", "nd 0", "nd 1"}));

    SetField<std::int32_t>(keys_->GetJoystickArea(), ShortCutKeys::kJoyHatAngle, 270);
    keys_->ApplyJoystickButtons();
    EXPECT_EQ(keys_->GetHatAngle(), 270);
}

TEST_F(JoystickButtonsTest, LampBlinksWhileCautionedThenFollowsTheControlInputs) {
    SetField<double>(block_, GenericBlock::kSimulationTime, 50.0);
    // The lamp picture follows the flasher byte, and the repeated 1 adds no entry because a
    // picture is sent only on a change: four updates, three pictures.
    for (int flasher : {1, 1, 0, 1}) {
        Bytes()[GenericBlock::kOneSecondFlasher] = static_cast<std::uint8_t>(flasher);
        keys_->UpdateJoystickLamp(nullptr, true);
    }
    using P = std::pair<int, int>;
    EXPECT_EQ(targets_.pictures, std::vector<P>({{1039, 160}, {1039, 170}, {1039, 160}}));

    targets_.pictures.clear();
    // At this time the flasher byte, still 1 from the loop, no longer decides the picture.
    SetField<double>(block_, GenericBlock::kSimulationTime, 100.0);
    keys_->UpdateJoystickLamp(nullptr, true);
    Bytes()[44737] = 1;
    keys_->UpdateJoystickLamp(nullptr, true);
    keys_->UpdateJoystickLamp(nullptr, true);
    Bytes()[44737] = 0;
    keys_->UpdateJoystickLamp(nullptr, true);
    // Four updates give two entries: the repeated 1 adds nothing, and clearing the byte afterwards
    // requests no new picture.
    EXPECT_EQ(targets_.pictures, std::vector<P>({{1039, 161}, {1039, 179}}));
}

TEST_F(JoystickButtonsTest, NoManagerNoJoystickReadingAndSlotsToggleWithOne) {
    EXPECT_FALSE(keys_->ReadJoysticks(nullptr, 1.0 / 60.0, 30));
    // Without a manager the toggle is ignored, so the slot flag stays off.
    keys_->OnJoystickSlot1(nullptr);
    EXPECT_FALSE(keys_->GetSlotFlag(0));

    CJoystickManager manager;
    keys_->EnableJoystickSlots(&manager);
    EXPECT_TRUE(manager.GetLeverOutputEnable(0));
    EXPECT_TRUE(manager.GetLeverOutputEnable(1));
    // The handlers count slots from 1 and the flags from 0, so this one switches index 1 off, both
    // in the manager and in its check box.
    keys_->OnJoystickSlot2(&manager);
    EXPECT_FALSE(manager.GetLeverOutputEnable(1));
    EXPECT_FALSE(keys_->GetSlotFlag(1));
    EXPECT_EQ(targets_.checks.back(), std::make_pair(1121, false));
    EXPECT_TRUE(keys_->ReadJoysticks(&manager, 1.0 / 60.0, 30));
}

TEST(KeyboardState, AnswersLikeTheAsynchronousKeyState) {
    KeyboardState keyboard;
    EXPECT_EQ(keyboard.GetAsyncKeyState('K'), 0);
    keyboard.KeyDown('K');
    keyboard.KeyDown('K');  // repeat
    // The high bit means down now and the low bit pressed since the last query. The query clears
    // the low bit, so the next answer is 0x8000. The return type must keep 0x8001 positive; as a
    // signed 16-bit value it would compare as -32767.
    EXPECT_EQ(keyboard.GetAsyncKeyState('K'), 0x8001);
    EXPECT_EQ(keyboard.GetAsyncKeyState('K'), 0x8000);
    keyboard.KeyUp('K');
    keyboard.KeyDown('K');
    keyboard.KeyUp('K');  // pressed and released between two queries
    EXPECT_EQ(keyboard.GetAsyncKeyState('K'), 0x0001);
    keyboard.KeyDown('L');
    keyboard.ReleaseAll();
    EXPECT_FALSE(keyboard.IsDown('L'));
    // Neither 0 nor 300 is a usable key code; the press of 0 must leave no state behind.
    keyboard.KeyDown(0);
    keyboard.KeyDown(300);
    EXPECT_EQ(keyboard.GetAsyncKeyState(0), 0);
}

}  // namespace
