// The main program's joysticks: the sample installation's generic joystick
// file and a joystick of the platform's joystick layer that exists only in
// this process fly the headless main dialog; its two check boxes switch the
// thrust levers' output.
#include "ShellFixture.h"

#include <cmath>

#include "CJoystickManager.h"
#include "JoystickFields.h"
#include "ShortCutKeys.h"
#include "VirtualJoystick.h"

using namespace joystick_fields;

namespace {
class JoystickFlightTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        setenv("SDL_JOYSTICK_DISABLE_UDEV", "1", 1);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            // Running, not frozen: as after START and the first unfreeze.
            SetField<std::uint8_t>(block_, GenericBlock::kTotalFreeze, 0);
            SetField<std::int32_t>(block_, GenericBlock::kSimStateWord, 3);
            dialog_->IterateStep(dialog_->GetStepTime());
        }
    }
    void* block_ = nullptr;
};
}  // namespace

TEST_F(JoystickFlightTest, FirstStickFliesTheSampleSetUpAndTheCheckBoxesSwitchTheLevers) {
    testsupport::VirtualJoystick stick(0x1234, 0x5678, 6, 12, 1, "Any Stick");
    ASSERT_TRUE(stick.IsAttached());
    WriteInstallation();
    Start();
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    block_ = dialog_->GetBlock();
    CJoystickManager* manager = dialog_->GetJoystickManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(dialog_->HasNoJoystick());
    EXPECT_FALSE(dialog_->HasJoystickCaution()) << dialog_->GetErrorText();
    EXPECT_FALSE(manager->IsUsingDefaults());
    EXPECT_TRUE(manager->IsGenericMode());
    EXPECT_EQ(manager->GetDetentAngle(0), 60.0);
    EXPECT_TRUE(manager->GetLeverOutputEnable(0));
    EXPECT_TRUE(manager->GetLeverOutputEnable(1));

    // Pulled fully back: the sample's 0.009 and 0.5 give 89.5, the elevators go
    // up (their mean for the flight model; the computers on the batteries,
    // BAT 1 to APU GEN in as the warm start's presets leave them, the
    // hydraulics on the electric pumps on the ground cart's AC).
    for (std::size_t b = 97091; b <= 97102; ++b) SetField<std::uint8_t>(block_, b, 1);
    stick.SetAxis(1, 32767);
    stick.SetAxis(2, -32768);  // thrust levers fully forward
    Steps(120);
    EXPECT_NEAR(Field<double>(block_, kStation1 + kPitch), 89.5, 1e-6);
    EXPECT_NEAR(Field<double>(block_, kCombinedPitch), 89.5, 1e-6);
    constexpr std::size_t kMeanElevator = 63080;  // degrees, trailing edge up
    // The elevators need hydraulic pressure: with the engines stopped, the
    // green and blue electric pumps, engaged by their momentary ON push buttons.
    for (std::size_t on : {97175, 97177}) SetField<std::uint8_t>(block_, on, 1);
    Steps(8);
    for (std::size_t on : {97175, 97177}) SetField<std::uint8_t>(block_, on, 0);
    // The computers pass their power-up tests first.
    for (int i = 0; i < 60 && Field<double>(block_, kMeanElevator) <= 5.0; ++i) Steps(60);
    EXPECT_GT(Field<double>(block_, kMeanElevator), 5.0);
    EXPECT_NEAR(Field<double>(block_, kLever1), 100.0, 0.01);
    EXPECT_NEAR(Field<double>(block_, kLever2), 100.0, 0.01);

    // The first check box takes lever 1 off the joystick; the second lever follows it on.
    dialog_->OnJoystickSlot1();
    EXPECT_FALSE(manager->GetLeverOutputEnable(0));
    EXPECT_FALSE(view_.checks[CVeltraneDlg::kJoystickSlot1]);
    stick.SetAxis(2, 32767);  // levers to idle
    Steps(120);
    EXPECT_NEAR(Field<double>(block_, kLever1), 100.0, 0.01);
    EXPECT_NEAR(Field<double>(block_, kLever2), 0.0, 0.01);
    dialog_->OnJoystickSlot1();
    Steps(120);
    EXPECT_NEAR(Field<double>(block_, kLever1), 0.0, 0.01);

    // The stick's hat turns the view: the eye-point value reaches the short cuts.
    stick.SetHat(0, SDL_HAT_LEFT);
    Steps(30);
    EXPECT_EQ(dialog_->GetShortCuts()->GetHatAngle(), 270);
}
