// The library's processing over a real generic block, with device states
// made by hand: what each control reads, writes and refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "CJoystickInput.h"
#include "GenericSimBlockFixture.h"
#include "JoystickFields.h"

using namespace joystick_fields;

namespace {
// One frame at 60 per second, so a count passed to Frames divided by 60 is the simulated time in
// seconds.
constexpr double kDt = 1.0 / 60.0;
// Slot i gets kIds[i] from Attach. The assign helpers write the same ids into the record, which is
// how an assignment finds its device.
constexpr std::uint32_t kIds[4] = {0x0402044Fu, 0xB10A046Du, 0x0003231Du, 0x1234ABCDu};
using R = JoystickConfigRecord;

// Each test writes assignments and gains into the shared record, fills states_ by hand, runs
// Frames and reads the results back from the block or from flags_.
class JoystickInputTest : public testsupport::GenericSimBlockTest {
protected:
    JoystickInputTest() : GenericSimBlockTest("joyin") {}

    // The order matters: the base class is set up before the block is attached, and the record
    // pointer is fetched only after the attach has succeeded. A failed ASSERT leaves here with
    // record_ still null.
    void SetUp() override {
        GenericSimBlockTest::SetUp();
        ASSERT_TRUE(input_.AttachSharedMemory());
        record_ = input_.GetConfigRecord();
        input_.SetOwnerArea(&flags_);
        for (int i = 0; i < 4; ++i) {
            // states_ has no initialiser of its own, so the axes, buttons and hats are zeroed
            // here. Attach fills only the header fields.
            states_[i] = {};
            table_[i] = &states_[i];
        }
        Attach(1);
    }

    // n devices in slots 0..n-1, each with 12 buttons and the common range.
    void Attach(int n) {
        // Frames takes the device count from here. All four table entries stay valid pointers, so
        // attaching fewer devices changes only the counts passed on.
        count_ = n;
        for (int i = 0; i < n; ++i) {
            states_[i].deviceId = kIds[i];
            // The span must equal maximum minus minimum: 10000 - (-10000) = 20000.
            states_[i].axisSpan = 20000;
            states_[i].axisMinimum = -10000;
            states_[i].axisMaximum = 10000;
            states_[i].buttonCount = 12;
        }
    }
    // Sets only the device id and axis, not the slot, which processing works out from the id.
    // After frames have run, call RestartAssignment as well so that the new assignment is matched.
    void AssignAxis(int index, int slot, int axis) {
        record_->axes[index].deviceId = kIds[slot];
        record_->axes[index].axis = axis;
    }
    // Button numbers count from 1 while the state array counts from 0: button 5 reads buttons[4].
    void AssignButton(int id, int slot, int button) {
        record_->buttons[id].deviceId = kIds[slot];
        record_->buttons[id].button = button;
    }
    // Repeats the count and processing calls in the order of a real frame. ProcessInputs takes the
    // highest attached slot, not the count, so one device gives 0.
    void Frames(int n, double dt = kDt) {
        for (int i = 0; i < n; ++i) {
            input_.SetDeviceCount(count_, 24);
            input_.ProcessInputs(dt, table_, 4, count_ - 1);
        }
    }
    // Compares the whole text, so a message that merely contains the wanted words does not match.
    bool HasMessage(const std::string& text) const {
        for (int i = 0; i < input_.GetMessageCount(); ++i) {
            char m[CJoystickInput::kMessageSize];
            input_.GetMessage(i, sizeof(m), m);
            if (text == m) return true;
        }
        return false;
    }

    CJoystickInput input_;
    R* record_ = nullptr;
    JoystickCockpitFlags flags_ = {};
    JoystickState states_[4];
    JoystickState* table_[4];
    int count_ = 0;
};
}  // namespace

TEST_F(JoystickInputTest, StickAxisIsScaledLaggedAndDeadBandedIntoBothFields) {
    AssignAxis(R::kPitch1, 0, JoystickState::kY);
    Set<double>(kPitchGain1, 0.009);
    states_[0].axes[JoystickState::kY] = 10000;
    // 0.025 s lag at 1/60 s: 30 frames settle 90 to within 1e-12; the band takes 0.5.
    Frames(30);
    // Station 2 has no pitch assignment here, so the combined field must carry station 1's value
    // unchanged.
    EXPECT_NEAR(D(kStation1 + kPitch), 89.5, 1e-6);
    EXPECT_NEAR(D(kCombinedPitch), 89.5, 1e-6);
    Frames(1, 0.0);  // no time: the lag holds
    EXPECT_NEAR(D(kStation1 + kPitch), 89.5, 1e-6);

    // The pedal has no lag: 5000 x 0.009 - 0.5 at once.
    AssignAxis(R::kPedal1, 0, JoystickState::kRz);
    Set<double>(kPedalGain1, 0.009);
    states_[0].axes[JoystickState::kRz] = 5000;
    input_.RestartAssignment();
    Frames(1);
    EXPECT_DOUBLE_EQ(D(kStation1 + kPedal), 44.5);
    EXPECT_DOUBLE_EQ(D(kCombinedPedal), 44.5);
}

// DeadBand is static and needs no block, hence no fixture. The band is subtracted from the
// magnitude: 2.0 with band 0.5 gives 1.5, while 0.3, or exactly 0.5, gives 0. A NaN in either
// argument gives 0 and is not passed on.
TEST(JoystickDeadBand, MovesTowardsZeroByTheBandWithoutRescaling) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double x, band, expected;
    } cases[] = {
        {0.3, 0.5, 0.0}, {2.0, 0.5, 1.5}, {-2.0, 0.5, -1.5}, {0.5, 0.5, 0.0}, {-0.5, 0.5, 0.0},
        {2.0, 0.0, 2.0}, {2.0, nan, 0.0}, {nan, 0.5, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CJoystickInput::DeadBand(c.x, c.band), c.expected) << c.x << " " << c.band;
}

TEST_F(JoystickInputTest, ToeBrakeRampsToFullInOneSecondAndDropsAtOnce) {
    AssignButton(CJoystickInput::kBrakeL, 0, 5);
    states_[0].buttons[4] = 1;
    Frames(30);
    // 30 frames of 1/60 s at full travel per second give 0.5. The one left button drives the left
    // brake of both stations and leaves the right ones at 0.
    for (std::size_t station : {kStation1, kStation2}) {
        EXPECT_NEAR(D(station + kBrakeLeft), 0.5, 1e-9);
        EXPECT_EQ(D(station + kBrakeRight), 0.0);
    }
    EXPECT_EQ(Byte(kLeftBrakeOn), 1);
    EXPECT_EQ(Byte(kRightBrakeOn), 0);
    // Ninety frames in all would ramp to 1.5, so the exact 1.0 shows that the ramp stops at full.
    Frames(60);
    EXPECT_EQ(D(kStation1 + kBrakeLeft), 1.0);
    states_[0].buttons[4] = 0;
    Frames(1);
    EXPECT_EQ(D(kStation1 + kBrakeLeft), 0.0);
    EXPECT_EQ(D(kStation2 + kBrakeLeft), 0.0);
    EXPECT_EQ(Byte(kLeftBrakeOn), 0);
}

TEST_F(JoystickInputTest, ButtonsReachTheirStationFieldsCockpitFlagsAndEdges) {
    struct Assignment {
        int id, button;
    } assignments[] = {
        {CJoystickInput::kApDisc1, 1}, {CJoystickInput::kPtt2, 2},     {CJoystickInput::kAtDisc2, 3},
        {CJoystickInput::kFlapIn, 4},  {CJoystickInput::kStabDown, 6}, {CJoystickInput::kGearButton, 7},
        {CJoystickInput::kReverseL, 8}, {CJoystickInput::kCrank, 9},   {CJoystickInput::kFdR, 10},
    };
    for (const Assignment& a : assignments) AssignButton(a.id, 0, a.button);
    // Presses buttons 1 to 10 together. Number 5 is assigned to nothing, and each field expected
    // at 0 below proves that a press does not spill over to its neighbour.
    for (int b = 1; b <= 10; ++b) states_[0].buttons[b - 1] = 1;
    Frames(1);
    EXPECT_EQ(Byte(kStation1 + kApDisconnect), 1);
    EXPECT_EQ(Byte(kStation2 + kApDisconnect), 0);
    EXPECT_EQ(Byte(kStation2 + kPtt), 1);
    EXPECT_EQ(Byte(kStation2 + kAtDisconnect), 1);
    EXPECT_EQ(Byte(kAnyApDisconnect), 1);
    EXPECT_EQ(Byte(kAnyPtt), 1);
    EXPECT_EQ(Byte(kAnyAtDisconnect), 1);
    EXPECT_EQ(Byte(kAnyReverse), 1);
    EXPECT_EQ(Byte(kLeverRecords + kLeverReverse), 1);        // 88593: left reverser
    EXPECT_EQ(Byte(kMappedLeverRecords + kLeverReverse), 1);  // 88753
    // Lever records are 40 bytes apart, so adding 40 reaches the second engine's record.
    EXPECT_EQ(Byte(kLeverRecords + 40 + kLeverReverse), 0);   // right
    EXPECT_EQ(Byte(kEngineCrank), 1);
    EXPECT_EQ(Byte(kEngineModeNorm), 0);
    EXPECT_EQ(flags_.flapsIn, 1);
    EXPECT_EQ(flags_.flapsOut, 0);
    EXPECT_EQ(flags_.trimNoseDown, 1);
    EXPECT_EQ(flags_.reverseLeft, 1);
    EXPECT_EQ(flags_.fdRight, 1);
    EXPECT_EQ(flags_.gearButton, 1);
    // The previous state starts released, so a button already down on the first frame counts as a
    // rising edge.
    EXPECT_EQ(flags_.gearRose, 1);
    EXPECT_EQ(flags_.gearConstant, 1);
    EXPECT_EQ(flags_.parkConstant, 1);
    Frames(1);
    EXPECT_EQ(flags_.gearRose, 0);  // held: no new edge
    // Index 6 is button 7, the gear button. Its release must raise the falling edge in the very
    // next frame.
    states_[0].buttons[6] = 0;
    Frames(1);
    EXPECT_EQ(flags_.gearButton, 0);
    EXPECT_EQ(flags_.gearFell, 1);

    // One lever driving both engines: both records carry either reverse button.
    AssignAxis(R::kLever1, 0, JoystickState::kZ);
    AssignAxis(R::kLever2, 0, JoystickState::kZ);
    // Frames have already run, so the two lever assignments need a fresh match before the shared
    // lever is recognised.
    input_.RestartAssignment();
    Frames(1);
    EXPECT_EQ(Byte(kLeverRecords + 40 + kLeverReverse), 1);
}

// The hat number counts from 1, with 0 for none: 2 reads pov[1]. The 270 in pov[0] would show up
// if the first hat were read by mistake.
TEST_F(JoystickInputTest, EyePointTakesTheChosenHatOfTheChosenSlot) {
    Attach(2);
    record_->eyePov.deviceId = kIds[1];
    record_->eyePov.axis = 2;  // the second hat
    states_[1].pov[0] = 270;
    states_[1].pov[1] = JoystickState::kPovCentred;
    Frames(1);
    EXPECT_EQ(flags_.eyePov, 42949672u);
    states_[1].pov[1] = 90;
    Frames(1);
    EXPECT_EQ(flags_.eyePov, 90u);
    record_->eyePov.axis = 0;  // none: the value stays as it was
    states_[1].pov[1] = 180;
    Frames(1);
    EXPECT_EQ(flags_.eyePov, 90u);
}

TEST_F(JoystickInputTest, UnmatchedDeviceIsReportedAndReadsNothingOrSlotZeroInGenericMode) {
    AssignAxis(R::kPedal2, 0, JoystickState::kRz);
    // Replaces the id that AssignAxis has just written, so the axis number stays valid and only
    // the device is unknown.
    record_->axes[R::kPedal2].deviceId = 0x00770077u;  // on no attached device
    Set<double>(kPedalGain2, 0.009);
    states_[0].axes[JoystickState::kRz] = 8000;
    Frames(2);
    EXPECT_TRUE(HasMessage("JoyStick Id for PEDAL_R in the ini file has no match with any attached Joy sticks"));
    // A slot of -1 marks an assignment without a device, and its control then reads 0 although
    // slot 0 holds 8000.
    EXPECT_EQ(record_->axes[R::kPedal2].slot, -1);
    EXPECT_EQ(D(kStation2 + kPedal), 0.0);

    // A file that is not of the dual kind switches generic mode on: slot 0.
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("Generic.ini"),
                           "[CONFIG_DETAILS]\nJOY_TYPE = SINGLE\n[FLIGHT_CONTROLS]\nSIDE_STICK_P_CNTL = DEFAULT\n"
                           "SIDE_STICK_R_CNTL = DEFAULT\n");
    ASSERT_TRUE(input_.ReadJoystickIniFile(dir.File("Generic.ini").c_str()));
    ASSERT_TRUE(input_.IsGenericMode());
    // Written again after the file is read, so that the fallback starts from an unmatched id
    // whatever the read left in the record.
    record_->axes[R::kPedal2].deviceId = 0x00770077u;
    input_.RestartAssignment();
    Frames(1);
    EXPECT_EQ(record_->axes[R::kPedal2].slot, 0);
    EXPECT_EQ(record_->axes[R::kPedal2].deviceId, 0u);  // the slot-0 id (none set here)
    // The full product, 72, is expected: no dead band is taken off here, unlike the 0.5 of the
    // pedal in the first test.
    EXPECT_DOUBLE_EQ(D(kStation2 + kPedal), 8000 * 0.009);
}

TEST_F(JoystickInputTest, MissingSlotDevicesAreNamedOnTheFirstPassOnly) {
    record_->slots[1].id = 555;
    // The id belongs to the device in slot 0, not slot 2. Being attached anywhere is enough, so
    // only 555 is reported, and once over three frames.
    record_->slots[2].id = static_cast<std::int32_t>(kIds[0]);
    Frames(3);
    EXPECT_TRUE(HasMessage("Missing JoyStick 555"));
    EXPECT_EQ(input_.GetMessageCount(), 1);
}

// Travel runs backwards, (10000 - raw) / 200 in percent, and each detent uses up 3 of it. Raw
// -2400 is 62, held at 60; raw -3000 is 65, less the first detent, 62. Past both detents 6 is
// taken off, so 98.99 gives 92.99, but from 99 the result is full, 100.
TEST_F(JoystickInputTest, LeverTravelHasTwoHeldDetentsAndObeysItsEnable) {
    input_.SetDetentAngles(60.0, 80.0, 3.0);
    AssignAxis(R::kLever1, 0, JoystickState::kZ);
    Set<double>(kLever1Gain, 1.0);
    Set<double>(kLeverTc2, 0.0);  // lever 1's filter: none
    struct Case {
        std::int32_t raw;
        double expected;
    } cases[] = {{-10000, 100.0}, {0, 50.0}, {10000, 0.0}, {-3000, 62.0}, {-2400, 60.0}};
    for (const Case& c : cases) {
        states_[0].axes[JoystickState::kZ] = c.raw;
        Frames(1);
        EXPECT_NEAR(D(kLever1), c.expected, 1e-9) << c.raw;
    }
    EXPECT_NEAR(input_.LeverAngle(0, 100, 0, 1.0, 98.99), 92.99, 1e-9);
    EXPECT_EQ(input_.LeverAngle(0, 100, 0, 1.0, 99.0), 100.0);
    EXPECT_EQ(input_.LeverAngle(0, 100, 0, 1.0, 61.5), 60.0);
    EXPECT_EQ(input_.LeverAngle(0, 100, 0, 1.0, 84.0), 80.0);
    EXPECT_EQ(input_.LeverAngle(5, 7, 7, 1.0, 0.0), 0.0);  // no span: 0, not full thrust

    // With its output disabled the lever must not overwrite the block: the stick asks for 100, yet
    // the 12.5 written by the test stays.
    input_.SetLeverOutputEnable(0, false);
    Set<double>(kLever1, 12.5);
    states_[0].axes[JoystickState::kZ] = -10000;
    Frames(1);
    EXPECT_EQ(D(kLever1), 12.5);
    EXPECT_EQ(D(kLeverRecords + kLeverValue), 12.5);  // the record follows the block value
}

// With minimum, maximum and span all 0 there is nothing to divide by. The lever must then read 0,
// because a wrong value at this point could command thrust.
TEST_F(JoystickInputTest, DeviceWithoutARangeGivesIdleNotFullThrust) {
    // A device whose set-up failed: counted, with an empty header.
    states_[0] = {};
    AssignAxis(R::kLever1, 0, JoystickState::kZ);
    Set<double>(kLever1Gain, 1.0);
    Set<double>(kLeverTc2, 0.0);
    // Id 0 matches the empty header, so the axis does get slot 0 and the missing range itself is
    // tested, not a missing device.
    record_->axes[R::kLever1].deviceId = 0;  // the empty header's id
    Frames(5);
    EXPECT_EQ(D(kLever1), 0.0);
}

// Between detents the map is a straight line, slope times x plus offset: 45 gives 2 x 45 - 60 =
// 30, and 15 gives 2 x 15 - 50 = -20. Between reverse idle and idle the result is 0, but exactly
// 20 already belongs to reverse and gives -10. Below 10 it holds -30, above 95 it holds 99.
TEST_F(JoystickInputTest, LeverMapFollowsItsSegmentsWithAFullReverseFloor) {
    // The map computed from captures RI 20, RM 10, ID 30, CL 60, MC 80, TO 95.
    LeverMapRecord m = {};
    m.use = m.use2 = 1;
    m.fullReverseDetent = 10;
    m.reverseIdleDetent = 20;
    m.idleDetent = 30;
    m.climbDetent = 60;
    m.mctDetent = 80;
    m.togaDetent = 95;
    m.reverseSlope = 2.0;
    m.reverseOffset = -50.0;
    m.idleClimbSlope = 2.0;
    m.idleClimbOffset = -60.0;
    m.climbMctSlope = 1.0;
    m.climbMctOffset = 0.0;
    // Chosen so that the line joins the segment below at 80 and reaches 99 at the 95 detent: 80 +
    // 19/15 x 15 = 99.
    m.mctTogaSlope = 19.0 / 15.0;
    m.mctTogaOffset = 80.0 - 19.0 / 15.0 * 80.0;
    input_.SetLeverMapRecord(1, m);
    struct Case {
        double x, expected;
    } cases[] = {{95, 99}, {100, 99}, {80, 80}, {60, 60}, {45, 30}, {30, 0}, {25, 0}, {20, -10}, {15, -20},
                 {10, -30}, {0, -30}};
    for (const Case& c : cases) EXPECT_NEAR(input_.MapLever(1, c.x), c.expected, 1e-9) << c.x;
    EXPECT_EQ(input_.MapLever(0, 50.0), 0.0);  // no map on lever 0
    EXPECT_EQ(input_.MapLever(4, 50.0), 0.0);
    EXPECT_EQ(input_.MapLever(1, std::nan("")), 0.0);
    EXPECT_TRUE(input_.IsLeverMapInUse());

    // Published beside the plain lever value.
    AssignAxis(R::kLever2, 0, JoystickState::kZ);
    Set<double>(kLever2Gain, 1.0);
    // Lever 2 is filtered by kLeverTc1, just as lever 1 is by kLeverTc2. Zero means no lag, so one
    // frame is enough.
    Set<double>(kLeverTc1, 0.0);
    states_[0].axes[JoystickState::kZ] = 0;  // 50 %
    Frames(1);
    EXPECT_EQ(Byte(kLeverMapInUse), 1);
    EXPECT_NEAR(D(kMappedLeverRecords + 40 + kLeverValue), 50.0 * 2.0 - 60.0, 1e-9);

    // A map from another program whose detents or segments are not numbers gives 0.
    m.climbDetent = std::numeric_limits<double>::quiet_NaN();
    input_.SetLeverMapRecord(1, m);
    EXPECT_EQ(input_.MapLever(1, 50.0), 0.0);
    // Puts the detent back so that the infinite slope is the only bad value. Input 50 lies between
    // 30 and 60 and so uses exactly that segment.
    m.climbDetent = 60;
    m.idleClimbSlope = std::numeric_limits<double>::infinity();
    input_.SetLeverMapRecord(1, m);
    EXPECT_EQ(input_.MapLever(1, 50.0), 0.0);
}

// Every axis, button and hat of the device is made active, so an index or number that is wrongly
// accepted shows up as a non-zero result.
TEST_F(JoystickInputTest, OutOfRangeOrNonNumericBlockValuesReadZeroOrReleased) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 4; ++i) {
        for (int a = 0; a < 8; ++a) states_[0].axes[a] = 9000;
        for (int b = 0; b < 32; ++b) states_[0].buttons[b] = 1;
        states_[0].pov[i] = 90;
    }
    states_[0].buttonCount = 32;
    AssignAxis(R::kPitch1, 0, 99);
    AssignAxis(R::kRoll1, 0, -1);
    AssignAxis(R::kPitch2, 0, JoystickState::kY);
    AssignAxis(R::kRoll2, 0, JoystickState::kX);
    AssignAxis(R::kPedal1, 0, JoystickState::kRz);
    AssignAxis(R::kTiller1, 0, JoystickState::kRz);
    AssignAxis(R::kLever1, 0, JoystickState::kZ);
    AssignAxis(R::kLever2, 0, JoystickState::kZ);
    AssignButton(CJoystickInput::kBrakeL, 0, 40);
    AssignButton(CJoystickInput::kApDisc1, 0, -7);
    record_->eyePov.deviceId = kIds[0];
    record_->eyePov.axis = 7;
    Set<double>(kPitchGain2, nan);
    // Finite in itself, but 9000 x 1e308 overflows to infinity. The product has to be checked, not
    // only the gain.
    Set<double>(kRollGain2, 1e308);
    Set<double>(kPedalBand1, nan);
    Set<double>(kTillerGain1, -inf);
    Set<double>(kLever1Gain, nan);
    Set<double>(kLever2Offset, inf);
    Set<double>(kLeverTc1, nan);
    Set<double>(kLeverTc2, nan);
    record_->panelOn = 1;
    record_->panelDeviceId = static_cast<std::int32_t>(kIds[0]);
    // Panel indexes count from 0, unlike button numbers, so 31 is the last of the 32 button bytes.
    record_->panelButtons[0].index = 31;
    record_->panelButtons[1].index = 200;
    record_->flapAxis = 'Q';
    flags_.eyePov = 12345;
    // Several frames, because a NaN that got into a filter's stored value would stay there and
    // spoil all later output.
    Frames(20);
    // A slot of another program beyond the polled ones.
    Set<double>(kPitchGain2, 0.009);
    // The slot lives in the shared record and can change after matching, so it must be checked at
    // each use. The gain is valid again by now; otherwise the 0 could come from the gain instead
    // of the slot.
    record_->axes[R::kPitch2].slot = 7;
    Frames(1, kDt);
    record_->axes[R::kPitch2].slot = -9;
    Frames(1, kDt);

    for (std::size_t offset : {kStation1 + kPitch, kStation1 + kRoll, kStation2 + kPitch, kStation2 + kRoll,
                               kStation1 + kPedal, kStation1 + kTiller, kLever1, kLever2})
        EXPECT_EQ(D(offset), 0.0) << offset;
    // Sweeps this stretch of the block eight bytes at a time, so a NaN or infinity is also caught
    // in fields not named above.
    for (std::size_t offset = 88304; offset < 88800; offset += 8) EXPECT_TRUE(std::isfinite(D(offset))) << offset;
    EXPECT_EQ(D(kStation1 + kBrakeLeft), 0.0);
    EXPECT_EQ(Byte(kStation1 + kApDisconnect), 0);
    EXPECT_EQ(flags_.eyePov, 12345u);
    EXPECT_EQ(record_->panelButtons[0].state, 1);
    EXPECT_EQ(record_->panelButtons[1].state, 0);  // beyond the 32 button bytes
    EXPECT_EQ(record_->flapValue, 0);
    EXPECT_EQ(CJoystickInput::GetAxisValue(-1, 0, table_, 1), 0);
    EXPECT_EQ(CJoystickInput::GetAxisValue(24, 0, table_, 1), 0);
    EXPECT_EQ(CJoystickInput::GetAxisValue(0, 1, table_, 1), 0);
}

TEST_F(JoystickInputTest, PanelAddOnReadsItsButtonsAndFlapAxisFromItsDevice) {
    Attach(2);
    record_->panelOn = 1;
    record_->panelDeviceId = static_cast<std::int32_t>(kIds[1]);
    // Index 20 lies above the 12 buttons the device reports and still reads as pressed: the panel
    // is limited by the button bytes, not by buttonCount.
    record_->panelButtons[R::kPanelGear].index = 20;
    // The letter selects the axis, in lower case here, and 'c' reads kRz. The value is passed on
    // raw, without scaling or dead band.
    record_->flapAxis = 'c';
    states_[1].buttons[20] = 1;
    states_[1].axes[JoystickState::kRz] = -4321;
    Frames(1);
    EXPECT_EQ(record_->panelSlot, 1);
    EXPECT_EQ(record_->panelButtons[R::kPanelGear].state, 1);
    EXPECT_EQ(record_->flapValue, -4321);
}

TEST_F(JoystickInputTest, MessageListKeepsTenAndStaysWaitingUntilCleared) {
    // Eleven messages go into a list of ten. The last one is dropped and the oldest is kept.
    for (int i = 0; i < 11; ++i) input_.AddMessage(("message " + std::to_string(i)).c_str());
    EXPECT_EQ(input_.GetMessageCount(), 10);
    EXPECT_TRUE(input_.HasMessages());
    EXPECT_FALSE(HasMessage("message 10"));
    // Starts non-empty to prove that a refused read still writes an empty string into the caller's
    // buffer.
    char text[8] = "x";
    EXPECT_FALSE(input_.GetMessage(10, sizeof(text), text));
    EXPECT_STREQ(text, "");
    CJoystickInput::MessageList list;
    EXPECT_TRUE(input_.CopyMessages(list));
    EXPECT_STREQ(list.texts[9], "message 9");
    input_.ClearMessages();
    EXPECT_FALSE(input_.HasMessages());
    EXPECT_EQ(input_.GetMessageCount(), 0);
}

TEST_F(JoystickInputTest, AssignmentAccessKeepsItsRangesAndMirrorsTheDisconnectButtons) {
    // The arguments are control, slot, device id and axis number, and each must land in the
    // matching field of the record.
    input_.SetAxisAssignment(CJoystickInput::kTillerR, 2, 77, 5);
    EXPECT_EQ(record_->axes[R::kTiller2].slot, 2);
    EXPECT_EQ(record_->axes[R::kTiller2].deviceId, 77u);
    EXPECT_EQ(input_.GetAxisNumber(CJoystickInput::kTillerR), 5);
    input_.SetAxisAssignment(5, 1, 1, 1);  // names no control
    EXPECT_EQ(input_.GetAxisNumber(5), 0);
    input_.SetButtonAssignment(CJoystickInput::kPtt2, 1, 9, 88);
    EXPECT_EQ(Byte(kButtonNumbers + 5), 9);
    EXPECT_EQ(input_.GetButtonNumber(CJoystickInput::kPtt2), 9);
    // Changes the number alone: the slot stays 1, and the mirrored byte keeps the earlier 9.
    input_.SetButtonNumber(CJoystickInput::kPtt2, 4);
    EXPECT_EQ(input_.GetButtonSlot(CJoystickInput::kPtt2), 1);
    EXPECT_EQ(Byte(kButtonNumbers + 5), 9);  // only SetButtonAssignment writes it
    // Hats run from 1 to 3 with 0 for none as far as this setter goes, so 4 is refused and the hat
    // reads 0.
    input_.SetEyePovHat(4);
    EXPECT_EQ(input_.GetEyePovHat(), 0);
    input_.SetEyePovHat(3);
    EXPECT_EQ(input_.GetEyePovHat(), 3);
    EXPECT_STREQ(input_.GetSlotName(4), "Out Of Range");
    // An index without a lever answers -1.0, which can be told apart from a lever at idle, 0.0.
    EXPECT_EQ(input_.GetLeverValue(4), -1.0);
}
