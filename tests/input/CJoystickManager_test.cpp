// The joystick manager and its devices with joysticks of the platform's
// joystick layer that exist only in this process: enumeration into slots,
// polling into the block, and a stick that moves the elevator through the
// flight controls.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "BlockField.h"
#include "CJoystickManager.h"
#include "GenericBlockMap.h"
#include "JoystickFields.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"
#include "TestSupport.h"
#include "VirtualJoystick.h"

using namespace joystick_fields;
using testsupport::VirtualJoystick;

namespace {
constexpr double kDt = 1.0 / 60.0;
constexpr std::uint16_t kVendor = 0x044F;
constexpr std::uint16_t kProduct = 0x0402;

// Each test runs on a shared block under a name of its own, with joysticks made in this process.
// The usual order is: attach the virtual sticks, read a file or take the default set-up, Enumerate
// to put devices into slots, then Poll and look at the block. Enumerate has to follow the
// attaching, and Poll is what carries a later SetAxis, SetButton or SetHat into the fields.
class JoystickManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The namespace has to be set before a test makes its manager, so that the block it opens
        // is this test's and not one left by another run.
        setenv("VELTRANE_SHM_NAMESPACE", (testsupport::UniqueName("joy") + "_").c_str(), 1);
        setenv("SDL_JOYSTICK_DISABLE_UDEV", "1", 1);
    }
    void TearDown() override {
        // The removal comes before unsetenv, while the namespace still names the block this test
        // used.
        SharedBlock::Remove(KT_P_0001_02_Shm::kName);
        unsetenv("VELTRANE_SHM_NAMESPACE");
    }
    static double D(const void* block, std::size_t offset) { return GetField<double>(block, offset); }
    static std::uint8_t Byte(const void* block, std::size_t offset) { return GetField<std::uint8_t>(block, offset); }
    // Copies each message into a buffer of the full message size and compares the whole text, so a
    // message that only contains the wanted words does not count.
    bool HasMessage(const CJoystickManager& manager, const std::string& text) const {
        for (int i = 0; i < manager.GetMessageCount(); ++i) {
            char m[CJoystickInput::kMessageSize];
            manager.GetMessage(i, sizeof(m), m);
            if (text == m) return true;
        }
        return false;
    }
    // A dual file whose controls are on the stick of the id.
    std::string DualFile(std::uint32_t id, const std::string& extra = "") {
        // The file holds device ids as signed decimals, so an id above 0x7FFFFFFF has to go in as
        // a negative number.
        const std::string d = std::to_string(static_cast<std::int32_t>(id));
        // The right station's pitch and roll have the stick's id but the axis NA, so only the left
        // station drives them. The text in extra lands at the end of [FLIGHT_CONTROLS], so it must
        // be whole lines of that section, each with its line end. Buttons and hats count from 1
        // here: BRK_L_BTN = 3 is the virtual stick's button 2, and EYE_POV_CNTL = 1 is its hat 0.
        std::string text = "[CONFIG_DETAILS]\nNAME = STICK\nJOY_TYPE = DUAL\n[FLIGHT_CONTROLS]\n"
                           "SIDE_STICK_P_CNTL_L = " + d + "\nPITCH_CNTL_L = 1\nPITCH_SENS_L = 0.009\nPITCH_DB_L = 0.5\n"
                           "SIDE_STICK_P_CNTL_R = " + d + "\nPITCH_CNTL_R = NA\n"
                           "SIDE_STICK_R_CNTL_L = " + d + "\nROLL_CNTL_L = 0\n"
                           "SIDE_STICK_R_CNTL_R = " + d + "\nROLL_CNTL_R = NA\n"
                           "COCKPIT_PEDAL_L = " + d + "\nPEDAL_CNTL_L = 5\nPEDAL_SENS_L = 0.009\nPEDAL_DB_L = 0.5\n"
                           "THRUST_LVR_1 = " + d + "\nTLA_L_CNTL = 2\n" + extra +
                           "[BUTTON_CONTROLS]\nBRK_L_BTN_CNTL = " + d + "\nBRK_L_BTN = 3\n"
                           "[ACCESS]\nCKPT_EYE_POV = " + d + "\nEYE_POV_CNTL = 1\n";
        testsupport::WriteFile(dir_.File("Joystick.ini"), text);
        return dir_.File("Joystick.ini");
    }
    void Frames(CJoystickManager& manager, int n) {
        for (int i = 0; i < n; ++i) manager.Poll(kDt);
    }

    testsupport::TempDir dir_;
};
}  // namespace

TEST_F(JoystickManagerTest, StickMovesTheStationAndCombinedFields) {
    VirtualJoystick stick(kVendor, kProduct);
    ASSERT_TRUE(stick.IsAttached()) << SDL_GetError();
    const std::uint32_t id = VirtualJoystick::Id(kVendor, kProduct);
    CJoystickManager manager;
    ASSERT_TRUE(manager.Initialise(DualFile(id).c_str())) << manager.GetLastMessage();
    JoystickCockpitFlags flags = {};
    // The polls write the eye-point hat into this local record through the pointer, so no poll may
    // come after it is gone.
    manager.SetOwnerArea(&flags);
    ASSERT_TRUE(manager.Enumerate(nullptr, nullptr)) << manager.GetLastMessage();
    void* block = manager.GetBlock();

    // Full deflection scales to 10000; times the gain 0.009 that is 90, less the dead band 0.5 is
    // 89.5. Thirty polls, half a second, let the pitch settle to within 1e-6.
    stick.SetAxis(1, 32767);
    Frames(manager, 30);
    EXPECT_NEAR(D(block, kStation1 + kPitch), 89.5, 1e-6);
    EXPECT_NEAR(D(block, kCombinedPitch), 89.5, 1e-6);
    EXPECT_EQ(manager.GetDeviceId(0), id);
    EXPECT_EQ(GetField<std::int32_t>(block, kDevicesMinusOne), 0);

    // The flight controls take the stick from the combined field (the program
    // test of the flight controls moves the elevators through it).

    // Pedal: no lag. 16310 of 32767 scales to 5000.
    ASSERT_EQ(CDirectInputJoystick::ScaleAxis(16310), 5000);
    // 5000 times 0.009 is 45, less the dead band 0.5 is 44.5, reached in a single poll.
    stick.SetAxis(5, 16310);
    Frames(manager, 1);
    EXPECT_NEAR(D(block, kStation1 + kPedal), 44.5, 1e-9);

    EXPECT_EQ(flags.eyePov, JoystickState::kPovCentred);
    // The literal pins the value of the constant itself. Centred cannot be 0, since 0 degrees is a
    // hat pushed up.
    EXPECT_EQ(flags.eyePov, 42949672u);
    stick.SetHat(0, SDL_HAT_RIGHT);
    Frames(manager, 1);
    EXPECT_EQ(flags.eyePov, 90u);

    // Half a second of polls with the button held brings both stations' left brake to 0.5 and sets
    // the brake byte. On release a single poll takes station 1 and the byte back to zero, with no
    // run-down.
    stick.SetButton(2, true);
    Frames(manager, 30);
    EXPECT_NEAR(D(block, kStation1 + kBrakeLeft), 0.5, 1e-9);
    EXPECT_NEAR(D(block, kStation2 + kBrakeLeft), 0.5, 1e-9);
    EXPECT_EQ(Byte(block, kLeftBrakeOn), 1);
    stick.SetButton(2, false);
    Frames(manager, 1);
    EXPECT_EQ(D(block, kStation1 + kBrakeLeft), 0.0);
    EXPECT_EQ(Byte(block, kLeftBrakeOn), 0);
}

// One stick more than there are slots: the fifth is counted as a device but gets no slot, no name
// and no poll. Each stick has its own vendor number, so that their ids differ.
TEST_F(JoystickManagerTest, FiveSticksFillFourSlots) {
    std::vector<std::unique_ptr<VirtualJoystick>> sticks;
    for (std::uint16_t i = 0; i < 5; ++i) {
        sticks.push_back(std::make_unique<VirtualJoystick>(0x1000 + i, 0x2000, 6, 12, 1,
                                                           ("Stick " + std::to_string(i)).c_str()));
        ASSERT_TRUE(sticks.back()->IsAttached());
    }
    CJoystickManager manager;
    manager.InitialiseDefault();  // no file here: the default set-up
    ASSERT_TRUE(manager.Enumerate(nullptr, nullptr));
    ASSERT_GE(manager.GetDeviceCount(), 5);
    // A real joystick on the machine could take a slot and shift the order, so the names are
    // compared only when the five virtual sticks are alone.
    if (manager.GetDeviceCount() == 5) {
        EXPECT_STREQ(manager.GetDeviceName(0), "Stick 0");
        EXPECT_STREQ(manager.GetDeviceName(3), "Stick 3");
    }
    EXPECT_STREQ(manager.GetDeviceName(4), "Out Of Range");
    manager.Poll(kDt);
    // The block holds the number of slots in use less one: four slots give 3.
    EXPECT_EQ(GetField<std::int32_t>(manager.GetBlock(), kDevicesMinusOne), 3);
    EXPECT_EQ(manager.GetPolledCount(), 4);
    manager.UpdateSlotNames();
    EXPECT_STREQ(manager.GetSlotName(3), manager.GetDeviceName(3));
    EXPECT_EQ(manager.GetButtonCount(2), 12);

    // A save names the devices attached now.
    ASSERT_TRUE(manager.SaveIniFile(0, dir_.File("Five.ini").c_str()));
    const std::string saved = testsupport::ReadFile(dir_.File("Five.ini"));
    EXPECT_NE(saved.find("SLOT_1 = " + std::to_string(manager.GetDeviceId(1)) + "\n"), std::string::npos) << saved;
    // The writer leaves a blank after the name, so the blank before the line end is part of the
    // match.
    EXPECT_NE(saved.find("SLOT_3_NAME = " + std::string(manager.GetDeviceName(3)) + " \n"), std::string::npos);
}

TEST_F(JoystickManagerTest, NoJoystickIsReportedAndNothingIsWritten) {
    if (VirtualJoystick::Attached() > 0) GTEST_SKIP() << "a joystick is attached to this machine";
    CJoystickManager manager;
    ASSERT_TRUE(manager.Initialise(DualFile(1).c_str()));
    // Reading the file succeeds with no device there, and the failure comes only from Enumerate.
    // An empty slot in range is called No Device, while an index below zero is Out Of Range.
    EXPECT_FALSE(manager.Enumerate(nullptr, nullptr));
    EXPECT_STREQ(manager.GetLastMessage(), "There appears to be no joysticks attached");
    EXPECT_EQ(manager.GetDeviceCount(), 0);
    EXPECT_STREQ(manager.GetDeviceName(0), "No Device");
    EXPECT_STREQ(manager.GetDeviceName(-1), "Out Of Range");
    JoystickState state;
    EXPECT_FALSE(manager.GetDeviceState(0, state));
    const auto* bytes = static_cast<const unsigned char*>(manager.GetBlock());
    // The copy is taken after the file has been read, so any byte that differs afterwards was
    // changed by the poll.
    const std::vector<unsigned char> before(bytes, bytes + GenericBlock::kSize);
    manager.Poll(kDt);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), bytes));
}

TEST_F(JoystickManagerTest, UnknownDeviceIdIsNamedAndItsControlReadsNothing) {
    VirtualJoystick stick(kVendor, kProduct);
    ASSERT_TRUE(stick.IsAttached());
    const std::uint32_t id = VirtualJoystick::Id(kVendor, kProduct);
    CJoystickManager manager;
    // No attached stick has the id 4242. The right pedal is given the left one's axis and gain, so
    // if it fell back to the attached stick it would read far from zero; only the left pedal may
    // move.
    ASSERT_TRUE(manager.Initialise(
        DualFile(id, "COCKPIT_PEDAL_R = 4242\nPEDAL_CNTL_R = 5\nPEDAL_SENS_R = 0.009\nPEDAL_DB_R = 0.0\n").c_str()));
    ASSERT_TRUE(manager.Enumerate(nullptr, nullptr));
    stick.SetAxis(5, 20000);
    Frames(manager, 2);
    EXPECT_TRUE(
        HasMessage(manager, "JoyStick Id for PEDAL_R in the ini file has no match with any attached Joy sticks"));
    EXPECT_EQ(D(manager.GetBlock(), kStation2 + kPedal), 0.0);
    EXPECT_NE(D(manager.GetBlock(), kStation1 + kPedal), 0.0);
}

TEST_F(JoystickManagerTest, StickUnpluggedMidRunFailsItsPollAndKeepsItsLastState) {
    auto stick = std::make_unique<VirtualJoystick>(kVendor, kProduct);
    ASSERT_TRUE(stick->IsAttached());
    CJoystickManager manager;
    ASSERT_TRUE(manager.Initialise(DualFile(VirtualJoystick::Id(kVendor, kProduct)).c_str()));
    ASSERT_TRUE(manager.Enumerate(nullptr, nullptr));
    stick->SetAxis(0, -32768);
    Frames(manager, 2);
    stick->Detach();
    // After the stick is gone the slot keeps its last reading, full left at -10000, instead of
    // going to centre, and the device count in the block stays as it was.
    Frames(manager, 5);
    JoystickState state;
    ASSERT_TRUE(manager.GetDeviceState(0, state));
    EXPECT_EQ(state.axes[JoystickState::kX], -10000);
    EXPECT_EQ(GetField<std::int32_t>(manager.GetBlock(), kDevicesMinusOne), 0);

    CDirectInputJoystick device;
    DeviceInstance gone;
    // No joystick has the index 99, so the device's own Poll fails and its error text carries the
    // DirectInput name of the code.
    gone.index = 99;
    device.SetInstance(gone);
    EXPECT_FALSE(device.Poll());
    EXPECT_NE(std::string(device.GetErrorText()).find("DIERR_DEVICENOTREG"), std::string::npos);
}

TEST_F(JoystickManagerTest, DeviceScalesAxesHatsAndButtonsIntoItsRecord) {
    VirtualJoystick stick(kVendor, kProduct, 8, 12, 3);
    ASSERT_TRUE(stick.IsAttached());
    CJoystickManager manager;
    manager.InitialiseDefault();
    ASSERT_TRUE(manager.Enumerate(nullptr, nullptr));
    const std::int16_t raws[8] = {0, 32767, -32768, 16384, 16, -32604, 100, -100};
    for (int a = 0; a < 8; ++a) stick.SetAxis(a, raws[a]);
    stick.SetButton(11, true);
    stick.SetHat(1, SDL_HAT_LEFTDOWN);
    manager.Poll(kDt);
    JoystickState state;
    ASSERT_TRUE(manager.GetDeviceState(0, state));
    EXPECT_EQ(state.buttonCount, 12);
    EXPECT_EQ(state.axisSpan, 20000);
    EXPECT_EQ(state.axisMinimum, -10000);
    // These values fit a straight line from raw 16 to raw 32604, a span of 32588, mirrored for
    // negative input. 16384 gives 16368 / 32588 * 10000 = 5022.7, rounded to 5023; 100 gives 25.8,
    // rounded to 26; 16 gives 0, and -32604 is already the full -10000.
    const std::int32_t expected[8] = {0, 10000, -10000, 5023, 0, -10000, 26, -26};
    for (int a = 0; a < 8; ++a) EXPECT_EQ(state.axes[a], expected[a]) << a;
    EXPECT_EQ(state.buttons[11], 1);
    // The device has 12 buttons, so the rest of the first 32 entries must read as released.
    for (int b = 12; b < 32; ++b) EXPECT_EQ(state.buttons[b], 0) << b;
    EXPECT_EQ(state.pov[0], JoystickState::kPovCentred);
    EXPECT_EQ(state.pov[1], 225u);
    EXPECT_EQ(state.pov[2], JoystickState::kPovCentred);

    struct Hat {
        std::uint8_t bits;
        std::uint32_t degrees;
    } hats[] = {{SDL_HAT_UP, 0},     {SDL_HAT_RIGHTUP, 45},   {SDL_HAT_RIGHT, 90},   {SDL_HAT_RIGHTDOWN, 135},
                {SDL_HAT_DOWN, 180}, {SDL_HAT_LEFTDOWN, 225}, {SDL_HAT_LEFT, 270},   {SDL_HAT_LEFTUP, 315},
                {SDL_HAT_CENTERED, 42949672}};
    // Degrees run clockwise from up in steps of 45, and a diagonal is the two neighbouring
    // direction bits set together.
    for (const Hat& h : hats) EXPECT_EQ(CDirectInputJoystick::PovFromHat(h.bits), h.degrees) << int(h.bits);
}

TEST(DirectInputErrorText, NamesTheCodeAndItsMeaning) {
    EXPECT_STREQ(CJoystickManager::DirectInputErrorText(0x12345678), "Unknown Error Code.");
    EXPECT_STREQ(CDirectInputJoystick::ErrorText(dinput::kInputLost),
                 "DIERR_INPUTLOST : Access to the input device has been lost. It must be reacquired.");
    EXPECT_STREQ(CDirectInputJoystick::ErrorText(dinput::kPending), "E_PENDING : Data Not Available.");
    EXPECT_EQ(std::string(CDirectInputJoystick::ErrorText(dinput::kDownloadSkipped)).find("DI_"), std::string::npos);
    // A search backwards from position 0 can match only at the start, so the text must begin with
    // the code's name.
    EXPECT_EQ(std::string(CDirectInputJoystick::ErrorText(dinput::kReadOnly)).rfind("DIERR_READONLY : ", 0), 0u);
}
