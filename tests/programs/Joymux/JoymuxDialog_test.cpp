// Joymux's dialogs in this process, in their real window on an X server of
// the test's own, over a real generic block: start-up with and without a
// joystick, the rows, the sub-dialogs, the lever capture and the read-outs.
// Message boxes and sub-dialogs are answered from inside their modal loops.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/msgdlg.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BlockField.h"
#include "CJoymuxDlg.h"
#include "DeadBandDlg.h"
#include "FileChooser.h"
#include "JoystickFields.h"
#include "KT_P_0001_02_Shm.h"
#include "PathResolver.h"
#include "SharedBlock.h"
#include "TestSupport.h"
#include "TlaSetUp.h"
#include "VirtualJoystick.h"
#include "WhichConfig.h"
#include "WxDialogWindow.h"
#include "WxLevelBar.h"
#include "infoJoyStick.h"

// Last: it brings the X11 headers, whose macros clash with other names.
#include "JoymuxTestDisplay.h"

using namespace joystick_fields;
using testsupport::VirtualJoystick;

namespace {
using namespace std::chrono_literals;
// StickId() builds the stick's device id from this pair. The same id goes into the configuration
// files, so a row in a file finds the attached stick only while both use these two numbers.
constexpr std::uint16_t kVendor = 0x06A3;
constexpr std::uint16_t kProduct = 0x0C2D;

// Answers the file dialogs with the answers it is given, in turn.
class ScriptedChooser : public platform::FileChooser {
public:
    // The request is recorded before it is answered, so a cancelled choice can be checked too.
    // With no answers left the result is Cancelled, and path is written only for Chosen; otherwise
    // the caller's text stays as it was.
    platform::ChooserResult Choose(const platform::FileChooserRequest& request, std::string& path) override {
        requests.push_back(request);
        if (answers.empty()) return platform::ChooserResult::Cancelled;
        const auto answer = answers.front();
        answers.erase(answers.begin());
        if (answer.first == platform::ChooserResult::Chosen) path = answer.second;
        return answer.first;
    }
    // Used from the front, one for each call. The string matters only beside Chosen.
    std::vector<std::pair<platform::ChooserResult, std::string>> answers;
    std::vector<platform::FileChooserRequest> requests;
};

// What a message box showed.
struct Box {
    std::string caption;
    std::string text;
};

// A test writes its files, calls Start(), then drives the window directly. Everything runs in one
// thread, so whatever must happen inside a modal loop has to be queued before the click that opens
// it.
class JoymuxDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!joymux_test::StartToolkit()) GTEST_SKIP() << "no X server for the window";
        // Must be set before Start() makes the dialog, so that each test works on a block of its
        // own and not on one that a running program holds.
        setenv("VELTRANE_SHM_NAMESPACE", (testsupport::UniqueName("joymux") + "_").c_str(), 1);
        setenv("SDL_JOYSTICK_DISABLE_UDEV", "1", 1);
        previous_ = std::filesystem::current_path();
        // Start() hands over no path: the dialog finds JoyStick.ini through the working folder, so
        // the folder has to change before the dialog exists.
        std::filesystem::current_path(dir_.Path());
        platform::SetFileChooser(&chooser_);
    }
    void TearDown() override {
        // The window was built on a reference to the dialog, so it goes first; the stick goes
        // last, after the dialog that reads it.
        delete window_;
        window_ = nullptr;
        dialog_.reset();
        stick_.reset();
        // The chooser is a member of the fixture, so the global pointer to it must be cleared
        // before the fixture is destroyed.
        platform::SetFileChooser(nullptr);
        std::filesystem::current_path(previous_);
        // Only the common block name is passed, so the namespace variable has to be still set
        // here; unsetting it comes last.
        SharedBlock::Remove(KT_P_0001_02_Shm::kName);
        unsetenv("VELTRANE_SHM_NAMESPACE");
    }

    std::uint32_t StickId() const { return VirtualJoystick::Id(kVendor, kProduct); }
    // A dual file with the captain's controls on the test stick.
    void WriteFile(const std::string& name = "JoyStick.ini", const std::string& setUp = "TEST_SET_UP") {
        // The file holds the id as a signed 32-bit number: an id above 2147483647 is written as a
        // negative one. The read-outs show the same id unsigned.
        const std::string d = std::to_string(static_cast<std::int32_t>(StickId()));
        // The tests count on these assignments: pitch on axis 1, roll on axis 0, both thrust
        // levers on axis 2, autopilot button 1 and left brake button 3. There is no pedal entry
        // and no slot section.
        testsupport::WriteFile(dir_.File(name),
                               "[CONFIG_DETAILS]\nNAME = " + setUp + "\nJOY_TYPE = DUAL\n[FLIGHT_CONTROLS]\n"
                               "SIDE_STICK_P_CNTL_L = " + d + "\nPITCH_CNTL_L = 1\nPITCH_SENS_L = 0.009\nPITCH_DB_L = 0.5\n"
                               "SIDE_STICK_P_CNTL_R = " + d + "\nPITCH_CNTL_R = NA\n"
                               "SIDE_STICK_R_CNTL_L = " + d + "\nROLL_CNTL_L = 0\nROLL_SENS_L = 0.009\n"
                               "SIDE_STICK_R_CNTL_R = " + d + "\nROLL_CNTL_R = NA\n"
                               "THRUST_LVR_1 = " + d + "\nTLA_L_CNTL = 2\nTHRUST_LVR_2 = " + d + "\nTLA_R_CNTL = 2\n"
                               "[BUTTON_CONTROLS]\nAP_BTN_CNTL_1 = " + d + "\nAP_BTN_1 = 1\n"
                               "BRK_L_BTN_CNTL = " + d + "\nBRK_L_BTN = 3\n"
                               "[ACCESS]\nCKPT_EYE_POV = " + d + "\nEYE_POV_CNTL = 1\n");
    }
    // Answers the next message box from inside its loop.
    void AnswerNextBox() {
        // The call is only queued here and runs when the next event loop turns, which is the loop
        // of the box. So this comes before the action that opens the box. The texts are copied
        // before EndModal, while the box surely still exists.
        wxTheApp->CallAfter([this] {
            auto* box = dynamic_cast<wxMessageDialogBase*>(WxDialogWindow::Innermost());
            if (!box) return;
            boxes_.push_back({box->GetTitle().utf8_string(), box->GetMessage().utf8_string()});
            box->EndModal(wxID_OK);
        });
    }
    // Acts on the next sub-dialog from inside its loop.
    void InNextDialog(std::function<void(WxDialogWindow&)> act) {
        // act is captured by value because this function has returned long before the call runs.
        // act has to close the dialog itself, with OK or Cancel, or the click that opened it does
        // not return.
        wxTheApp->CallAfter([act] {
            if (auto* window = dynamic_cast<WxDialogWindow*>(WxDialogWindow::Innermost())) act(*window);
        });
    }
    // Call WriteFile() first, as start-up reads the file. The stick is attached before the dialog
    // is made so that start-up finds it; 0 buttons means no stick at all. The default of 12 is the
    // limit that the button-number test expects.
    void Start(int buttons = 12) {
        if (buttons > 0) {
            stick_ = std::make_unique<VirtualJoystick>(kVendor, kProduct, 8, buttons, 1, "Rig Stick");
            ASSERT_TRUE(stick_->IsAttached());
        } else {
            AnswerNextBox();  // "no joysticks"
        }
        dialog_ = std::make_unique<CJoymuxDlg>();
        window_ = new WxDialogWindow(nullptr, *dialog_);
        window_->Initialise();
        window_->Show();
        // Fetched only after Initialise(). D() and Set() go through this pointer, so they are of
        // use only after Start().
        block_ = dialog_->GetBlock();
        ASSERT_NE(block_, nullptr);
    }
    void Ticks(int n) {
        // Steps the dialog directly instead of waiting for a timer, so a test knows exactly how
        // many steps have run.
        for (int i = 0; i < n; ++i) dialog_->TimerStep();
    }
    std::string Text(int id) const { return window_->GetText(id); }
    std::string Readout(int slot, int row) const {
        // A read-out takes three ids in a row and its value is the middle one. Slot 0, row 1 is
        // therefore kReadoutIds + 3 x 1 + 1, which is kReadoutIds + 4.
        return window_->GetText(CJoymuxDlg::kReadoutIds + 3 * (slot * CJoymuxDlg::kReadoutsPerSlot + row) + 1);
    }
    double D(std::size_t offset) const { return GetField<double>(block_, offset); }
    void Set(std::size_t offset, double value) { SetField<double>(block_, offset, value); }

    testsupport::TempDir dir_;
    std::filesystem::path previous_;
    ScriptedChooser chooser_;
    std::unique_ptr<VirtualJoystick> stick_;
    std::unique_ptr<CJoymuxDlg> dialog_;
    // Deleted by hand in TearDown(), ahead of the dialog it refers to.
    WxDialogWindow* window_ = nullptr;
    void* block_ = nullptr;
    // Grows over the whole test and is not cleared between boxes, so the second box of a test is
    // boxes_[1].
    std::vector<Box> boxes_;
};
}  // namespace

TEST_F(JoymuxDialogTest, WithoutAJoystickSaysSoOnceAndStaysUsable) {
    // Start(0) queues one answer for the "no joysticks" box. With a real device attached the
    // expected texts and the box would not fit.
    if (VirtualJoystick::Attached() > 0) GTEST_SKIP() << "a joystick is attached to this machine";
    WriteFile();
    Start(0);
    // Exactly one: only one answer was queued, so a second box would have kept Start() in its
    // modal loop.
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].caption, "CJoymuxDlg::OnJoyStick");
    EXPECT_EQ(boxes_[0].text, "There appears to be no joysticks attached");
    for (int id : {CJoymuxDlg::kSlot0Name, CJoymuxDlg::kSlot1Name, CJoymuxDlg::kSlot2Name, CJoymuxDlg::kSlot3Name})
        EXPECT_EQ(Text(id), "No Device") << id;
    EXPECT_EQ(std::string(dialog_->GetCaption()), std::string("V3.5 ") + KT_P_0001_02_Shm::VersionText());
    // "V3.5 " fills indexes 0 to 4, so index 5 is the first character of the version text. That is
    // a blank as well, and the caption has two in a row.
    EXPECT_EQ(dialog_->GetCaption()[5], ' ');
    EXPECT_EQ(window_->GetTitle().utf8_string(), dialog_->GetCaption());
    // One dialog counts as two users of the block.
    EXPECT_EQ(GetField<std::uint32_t>(block_, GenericBlock::kUsersCounter), 2u);
    EXPECT_EQ(Text(CJoymuxDlg::kFileText), "JoyStick.ini");
    EXPECT_EQ(Text(CJoymuxDlg::kConfigNameText), "TEST_SET_UP");
    Ticks(3);
    EXPECT_FALSE(window_->IsControlEnabled(CJoymuxDlg::kReadoutIds + 1));
    EXPECT_EQ(Readout(0, 1), "----");
    EXPECT_TRUE(window_->Control(CJoymuxDlg::kSaveButton)->IsEnabled());

    // Files can still be saved; a save that fails says why.
    chooser_.answers = {{platform::ChooserResult::Chosen, dir_.File("Saved.ini")},
                        {platform::ChooserResult::Chosen, dir_.File("no/such/folder/Saved.ini")}};
    window_->Click(CJoymuxDlg::kSaveButton);
    EXPECT_TRUE(std::filesystem::exists(dir_.File("Saved.ini")));
    ASSERT_EQ(chooser_.requests.size(), 1u);
    EXPECT_EQ(chooser_.requests[0].fileName, "JoyStick.ini");
    EXPECT_EQ(chooser_.requests[0].title, "Saving File");
    // The folder offered before any file has been picked.
    EXPECT_EQ(chooser_.requests[0].startFolder, platform::ToLinuxPath("C:\\Temp"));
    // Queued only for the second save: the first succeeds and shows no box, the second names a
    // folder that does not exist.
    AnswerNextBox();
    window_->Click(CJoymuxDlg::kSaveButton);
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[1].caption, "CJoymuxDlg::OnSaveIniFile");
    EXPECT_FALSE(boxes_[1].text.empty());
}

TEST_F(JoymuxDialogTest, StickReachesTheBlockTheReadoutsAndTheRows) {
    WriteFile();
    Start();
    // The two ends of the raw axis range; the dialog scales them to -10000 and 10000.
    stick_->SetAxis(0, -32768);
    stick_->SetAxis(1, 32767);
    // SetButton counts from 0 and the dialog from 1, so 4 and 7 are its buttons 5 and 8.
    stick_->SetButton(4, true);
    stick_->SetButton(7, true);
    stick_->SetHat(0, SDL_HAT_RIGHT);
    // The pitch is lagged and creeps towards its target, so it takes many ticks to come within
    // 1e-6 of 89.5.
    Ticks(60);
    EXPECT_EQ(Text(CJoymuxDlg::kSlot0Name), "Rig Stick");
    EXPECT_EQ(Readout(0, 0), std::to_string(StickId()));
    EXPECT_EQ(Readout(0, 1), "-10000");
    EXPECT_EQ(Readout(0, 2), "10000");
    EXPECT_EQ(Readout(0, 9), "90");
    EXPECT_EQ(Readout(0, 10), "12");
    EXPECT_EQ(Readout(0, 11), "5");  // the lower of buttons 5 and 8
    EXPECT_EQ(dialog_->GetLowestPressed(0), 5);
    EXPECT_EQ(Readout(1, 1), "----");
    EXPECT_TRUE(window_->IsControlEnabled(CJoymuxDlg::kReadoutIds + 1));
    EXPECT_FALSE(window_->IsControlEnabled(CJoymuxDlg::kReadoutIds + 3 * 30 + 1));
    // 10000 x 0.009 - 0.5, lagged at 0.01 s a tick.
    EXPECT_NEAR(D(kStation1 + kPitch), 89.5, 1e-6);
    EXPECT_EQ(Text(1010), " 89.500 Deg");
    EXPECT_EQ(Text(1011), "0.0090");
    EXPECT_EQ(Text(1015), " Y");
    EXPECT_EQ(Text(1014), "0");
    EXPECT_EQ(Text(1112), "0");  // pitch F/O: matched, axis NA shows the first name
    EXPECT_EQ(Text(CJoymuxDlg::kLookText), "Looking  Right");
    // The letters follow the sign: pitch is positive here, roll is negative, and the tiller shows
    // none.
    EXPECT_EQ(Text(CJoymuxDlg::kPitchLetters), "ANU");
    EXPECT_EQ(Text(CJoymuxDlg::kRollLetters), "LWD");
    EXPECT_EQ(Text(CJoymuxDlg::kTillerLetters), "");

    // One click on the pitch gain's up arrow: 0.0001 more, for both programs.
    CJoystickInput other;
    // A second library object on the same block stands for the other program.
    ASSERT_TRUE(other.AttachSharedMemory());
    Set(kPitchBand1, 0.5);
    window_->Spin(1017, true);
    EXPECT_NEAR(D(kPitchGain1), 0.0091, 1e-12);
    EXPECT_EQ(Text(1011), "0.0091");
    JoystickState state;
    ASSERT_TRUE(dialog_->GetManager()->GetDeviceState(0, state));
    JoystickState* states[4] = {&state, nullptr, nullptr, nullptr};
    other.SetDeviceCount(1, 24);
    other.ProcessInputs(1.0, states, 4, 0);
    // 10000 x 0.0091 - 0.5 = 90.5. A result of 89.5 would mean that the second object worked with
    // the file's gain of 0.009 and not with the one the click put in the block.
    EXPECT_NEAR(D(kStation1 + kPitch), 10000 * 0.0091 - 0.5, 1e-9);

    // The eye-point selector: hat NA stores 0, the look text then follows what was there.
    window_->Pick(CJoymuxDlg::kPovHatCombo, 0);
    EXPECT_EQ(dialog_->GetManager()->GetEyePovHat(), 0);
    // The hat really moves, but with hat number 0 the text is not refreshed. "Left" appears only
    // after hat 1 is picked again.
    stick_->SetHat(0, SDL_HAT_LEFT);
    Ticks(2);
    EXPECT_EQ(Text(CJoymuxDlg::kLookText), "Looking  Right");
    window_->Pick(CJoymuxDlg::kPovHatCombo, 1);
    Ticks(1);
    EXPECT_EQ(Text(CJoymuxDlg::kLookText), "Looking  Left");
    stick_->SetHat(0, SDL_HAT_CENTERED);
    Ticks(1);
    EXPECT_EQ(Text(CJoymuxDlg::kLookText), "      ---          ");

    ASSERT_TRUE(joymux_test::PumpUntil([this] { return window_->IsShownOnScreen(); }, 5s));
    window_->Refresh();
    window_->Update();
    // The condition is never true, so this pumps events for the full 300 ms and gives the window
    // time to be drawn before the picture is taken.
    joymux_test::PumpUntil([] { return false; }, 300ms);
    // Screenshot() takes screen coordinates, so the client area's corner is converted first.
    const wxPoint at = window_->ClientToScreen(wxPoint(0, 0));
    const draw::Picture shot =
        joymux_test::Screenshot(at.x, at.y, window_->GetClientSize().x, window_->GetClientSize().y);
    ASSERT_TRUE(shot.SavePng(testsupport::PictureDir() + "/JoymuxDialog.png"));
}

TEST_F(JoymuxDialogTest, ButtonNumbersArePulledToTheDevicesButtonsAndNaStoresNothing) {
    WriteFile();
    Start();
    Ticks(2);
    CJoystickManager& m = *dialog_->GetManager();
    const int brakeNumber = 1055;  // Brakes L
    const int brakeSlot = 1054;
    EXPECT_EQ(Text(brakeNumber), "3");
    // Entry 0 is NA and entry n is button n. 31 is more than the stick's 12 buttons, so 12 is both
    // stored and shown.
    window_->Pick(brakeNumber, 31);
    EXPECT_EQ(m.GetButtonNumber(CJoystickInput::kBrakeL), 12);
    EXPECT_EQ(Text(brakeNumber), "12");
    window_->Pick(brakeNumber, 0);
    EXPECT_EQ(m.GetButtonNumber(CJoystickInput::kBrakeL), 0);
    EXPECT_EQ(Text(brakeNumber), "NA");
    window_->Pick(brakeNumber, 20);
    window_->Pick(brakeSlot, 0);  // a picked number stays picked: pulled to the 12 buttons
    EXPECT_EQ(m.GetButtonNumber(CJoystickInput::kBrakeL), 12);
    EXPECT_EQ(m.GetButtonSlot(CJoystickInput::kBrakeL), 0);
    // A row whose number was only read from the file stores 0 on a slot change.
    EXPECT_EQ(Text(1049), "1");
    // 1048 is the slot and 1049 the number of the same row, next to each other as with the brake
    // row above.
    window_->Pick(1048, 0);
    EXPECT_EQ(m.GetButtonNumber(CJoystickInput::kApDisc1), 0);
    EXPECT_EQ(Text(1049), "NA");

    // An axis row sends its assignment with the device of the chosen slot.
    window_->Pick(1024, 0);  // pedal captain: slot 0, Rz
    window_->Pick(1026, 5);
    EXPECT_EQ(m.GetAxisNumber(CJoystickInput::kPedalL), 5);
    // The file names no pedal device, so this id comes from the stick in the slot just picked.
    EXPECT_EQ(m.GetConfigRecord()->axes[JoystickConfigRecord::kPedal1].deviceId, StickId());
}

TEST_F(JoymuxDialogTest, DeadBandsAreLimitedWhenShownAndWrittenOnOkOnly) {
    WriteFile();
    Start();
    // Above the upper limit of 5.0. The dialog shows 5.0000, but the block keeps 7.5 until OK is
    // clicked.
    Set(kPitchBand1, 7.5);
    Set(kRollBand1, 0.01);
    InNextDialog([](WxDialogWindow& d) {
        EXPECT_EQ(d.GetText(DeadBandDlg::kPitchText), "5.0000");
        EXPECT_EQ(d.GetText(DeadBandDlg::kRollText), "0.0100");
        d.Click(DialogLogic::kCancel);
    });
    window_->Click(CJoymuxDlg::kDeadBandButton);
    EXPECT_EQ(D(kPitchBand1), 7.5);

    InNextDialog([](WxDialogWindow& d) {
        d.Spin(DeadBandDlg::kRollSpin, false);  // at the floor already
        EXPECT_EQ(d.GetText(DeadBandDlg::kRollText), "0.0100");
        d.Spin(DeadBandDlg::kYawSpin, true);
        d.Click(DialogLogic::kOk);
    });
    // Read before the click below runs the queued steps, so this is still the value from before
    // the spin.
    const double yaw = D(kPedalBand1);
    window_->Click(CJoymuxDlg::kDeadBandButton);
    // OK writes all the bands as shown: pitch drops from 7.5 to 5.0 although nobody touched its
    // spin.
    EXPECT_EQ(D(kPitchBand1), 5.0);
    EXPECT_EQ(D(kRollBand1), 0.01);
    EXPECT_NEAR(D(kPedalBand1), yaw + 0.01, 1e-12);
}

TEST_F(JoymuxDialogTest, LeverDialogChangesTheBlockAsItSpinsAndKeepsItAfterCancel) {
    WriteFile();
    Start();
    Set(kLeverTc2, 0.015);  // lever 1's filter
    Set(kLever2Gain, 1.0);
    InNextDialog([](WxDialogWindow& d) {
        // The dialog's kTc1 controls work on the block's kLeverTc2 field, whatever the numbers
        // suggest. One step down from 0.015 stops at 0 and does not go negative.
        d.Spin(TlaSetUp::kTc1Spin, false);
        EXPECT_EQ(d.GetText(TlaSetUp::kTc1Text), "0.0000");
        d.Spin(TlaSetUp::kGain2Spin, true);
        EXPECT_EQ(d.GetText(TlaSetUp::kGain2Text), "1.0100");
        EXPECT_NE(d.GetText(TlaSetUp::kHelpText).find("Sensitivity should normally be set at 1.0\n"), std::string::npos);
        d.Click(DialogLogic::kCancel);
    });
    window_->Click(CJoymuxDlg::kLeverFilterButton);
    // Unlike the dead bands, these values go into the block with each spin, so Cancel takes
    // nothing back.
    EXPECT_EQ(D(kLeverTc2), 0.0);
    EXPECT_NEAR(D(kLever2Gain), 1.01, 1e-12);
}

TEST_F(JoymuxDialogTest, SixCapturesComputeTheMapAndBadOnesAreRefused) {
    WriteFile();
    Start();
    Ticks(1);
    window_->Click(CJoymuxDlg::kThrustmasterCheck);
    ASSERT_TRUE(window_->Control(1145)->IsEnabled());
    struct Capture {
        int detent;
        double value;
    } captures[] = {{CJoymuxDlg::kToga, 95}, {CJoymuxDlg::kMct, 80}, {CJoymuxDlg::kClimb, 60},
                    {CJoymuxDlg::kIdle, 30}, {CJoymuxDlg::kReverseIdle, 20}, {CJoymuxDlg::kFullReverse, 10}};
    for (const Capture& c : captures) {
        // The compute button stays off until all six detents are captured, so it is checked before
        // each capture.
        EXPECT_FALSE(window_->Control(1149)->IsEnabled());
        // No tick may come between this and the click: the file puts the lever on an axis of the
        // stick, and a tick processes the stick and may replace the value.
        Set(kLever1, c.value);
        window_->Click(CJoymuxDlg::kSetButtons[0][c.detent]);
    }
    EXPECT_EQ(Text(1507), " 95.00");
    EXPECT_EQ(Text(1520), " 10.00");
    ASSERT_TRUE(window_->Control(1149)->IsEnabled());
    window_->Click(1149);
    LeverMapRecord m;
    dialog_->GetManager()->GetLeverMapRecord(0, m);
    EXPECT_EQ(m.use, 1);
    // Each segment is a line through two captures. Full reverse 10 gives -30 and reverse idle 20
    // gives -10: slope 20 / 10 = 2, offset -30 - 2 x 10 = -50.
    EXPECT_DOUBLE_EQ(m.reverseSlope, 2.0);
    EXPECT_DOUBLE_EQ(m.reverseOffset, -50.0);
    // Idle 30 gives 0 and climb 60 gives 60: slope 60 / 30 = 2, offset 0 - 2 x 30 = -60.
    EXPECT_DOUBLE_EQ(m.idleClimbSlope, 2.0);
    EXPECT_DOUBLE_EQ(m.idleClimbOffset, -60.0);
    EXPECT_DOUBLE_EQ(m.climbMctSlope, 1.0);
    EXPECT_DOUBLE_EQ(m.climbMctOffset, 0.0);
    // MCT 80 gives 80 and TOGA 95 gives 99: slope 19 / 15, offset 80 - 80 x 19 / 15 = -21.333.
    EXPECT_DOUBLE_EQ(m.mctTogaSlope, 19.0 / 15.0);
    EXPECT_NEAR(m.mctTogaOffset, -21.333333333, 1e-8);
    const struct {
        double x, mapped;
    } at[] = {{95, 99}, {80, 80}, {60, 60}, {30, 0}, {20, -10}, {10, -30}, {5, -30}};
    // The last point lies below the full-reverse capture: the line would give 2 x 5 - 50 = -40,
    // but the result is held at -30.
    for (const auto& a : at) EXPECT_NEAR(dialog_->GetManager()->MapLever(0, a.x), a.mapped, 1e-9) << a.x;

    // Lever 2 with two equal captures: refused, said why, nothing sent.
    for (int d = 0; d < CJoymuxDlg::kDetents; ++d) {
        Set(kLever2, 50.0);
        window_->Click(CJoymuxDlg::kSetButtons[1][d]);
    }
    AnswerNextBox();
    window_->Click(1156);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].caption, "CJoymuxDlg::OnComputeMap");
    EXPECT_NE(boxes_[0].text.find("rise from full reverse to TOGA"), std::string::npos);
    dialog_->GetManager()->GetLeverMapRecord(1, m);
    EXPECT_EQ(m.use, 0);
    // A lever without a map in use gives 0, whatever its position.
    EXPECT_EQ(dialog_->GetManager()->MapLever(1, 50.0), 0.0);
}

TEST_F(JoymuxDialogTest, LeverDisplayShowsTheMappedValueAndItsDetent) {
    WriteFile();
    Start();
    Ticks(1);
    // Without a map: 0, green, IDLE.
    Set(kLever1, 37.0);
    dialog_->ShowLeverDisplay(0);
    // Not 37: without a map the display shows 0.
    EXPECT_EQ(Text(1511), "  0.00");
    EXPECT_EQ(Text(1512), "IDLE");
    LeverMapRecord m = {};
    m.use = m.use2 = 1;
    m.fullReverseDetent = 0;
    m.reverseIdleDetent = 40;
    m.idleDetent = 50;
    m.climbDetent = 60;
    m.mctDetent = 80;
    m.reverseSlope = 1.0;
    m.reverseOffset = -50.0;  // x - 50: -20 at 30, -29 at 21
    dialog_->GetManager()->SetLeverMapRecord(0, m);
    struct Case {
        double lever;
        const char* value;
        const char* name;
        int bar;
        Rgb colour;
    } cases[] = {{30.0, "-20.00", "  ", 20, CJoymuxDlg::kOrange}, {21.0, "-29.00", "REV FULL", 29, CJoymuxDlg::kOrange},
                 {39.5, "-10.50", "REV IDLE", 10, CJoymuxDlg::kOrange}, {45.0, "  0.00", "IDLE", 0, CJoymuxDlg::kGreen}};
    const auto* bar = dynamic_cast<WxLevelBar*>(window_->Control(1144));
    ASSERT_NE(bar, nullptr);
    for (const Case& c : cases) {
        Set(kLever1, c.lever);
        dialog_->ShowLeverDisplay(0);
        EXPECT_EQ(Text(1511), c.value) << c.lever;
        EXPECT_EQ(Text(1512), c.name) << c.lever;
        EXPECT_EQ(bar->GetLevel(), c.bar) << c.lever;
        EXPECT_TRUE(bar->GetColour() == c.colour) << c.lever;
    }
}

TEST_F(JoymuxDialogTest, ChoosingAFileKeepsOkOffUntilOneIsPicked) {
    WriteFile();
    WriteFile("Other.ini", "OTHER_SET_UP");
    Start();
    const std::string other = dir_.File("Other.ini");
    chooser_.answers = {{platform::ChooserResult::Chosen, other}, {platform::ChooserResult::Cancelled, ""}};
    InNextDialog([other](WxDialogWindow& d) {
        EXPECT_EQ(d.GetText(WhichConfig::kStatusText), "Currently using JoyStick.ini");
        EXPECT_FALSE(d.Control(DialogLogic::kOk)->IsEnabled());
        d.Click(WhichConfig::kSelectButton);
        EXPECT_TRUE(d.Control(DialogLogic::kOk)->IsEnabled());
        EXPECT_EQ(d.GetText(WhichConfig::kStatusText), "Joy Stick Ini fie to use is :- " + other);
        d.Click(WhichConfig::kSelectButton);  // cancelled: the first pick stays
        EXPECT_EQ(d.GetText(WhichConfig::kStatusText), "No Joy Stick Ini file selected");
        EXPECT_TRUE(d.Control(DialogLogic::kOk)->IsEnabled());
        d.Click(DialogLogic::kOk);
    });
    window_->Click(CJoymuxDlg::kReadButton);
    EXPECT_EQ(Text(CJoymuxDlg::kFileText), other);
    // Picking a file also moves the folder offered for saving to the folder of that file.
    EXPECT_EQ(dialog_->GetSaveFolder(), dir_.Path());
    ASSERT_EQ(chooser_.requests.size(), 2u);
    EXPECT_EQ(chooser_.requests[0].title, "Reading File");
    EXPECT_EQ(Text(CJoymuxDlg::kConfigNameText), "OTHER_SET_UP");

    // Cancel in the choice dialog reads the file in use again, not the default one.
    testsupport::WriteFile(dir_.File("JoyStick.ini"), "");
    InNextDialog([](WxDialogWindow& d) { d.Click(DialogLogic::kCancel); });
    window_->Click(CJoymuxDlg::kReadButton);
    EXPECT_EQ(Text(CJoymuxDlg::kFileText), other);
    EXPECT_EQ(Text(CJoymuxDlg::kConfigNameText), "OTHER_SET_UP");
}

TEST_F(JoymuxDialogTest, InformationDialogSetsTheAttachedBesideTheFilesSlots) {
    WriteFile();
    const std::string d = std::to_string(static_cast<std::int32_t>(StickId()));
    // The file puts an unknown device 77 in slot 0 and the stick in slot 1, while the attached
    // stick sits in slot 0. The two sides differ on purpose, so a mix-up between them would show.
    testsupport::WriteFile(dir_.File("JoyStick.ini"),
                           testsupport::ReadFile(dir_.File("JoyStick.ini")) + "[SLOT_DETAILS]\nSLOT_0 = 77\nSLOT_1 = " + d +
                               "\nSLOT_0_NAME = Pedals\nSLOT_1_NAME = Rig Stick\n");
    Start();
    InNextDialog([d](WxDialogWindow& w) {
        EXPECT_EQ(w.GetText(1513), "Actual JoyStick at SLOT 0 : Rig Stick\nID : " + d + "\n");
        EXPECT_EQ(w.GetText(1514), "Ini file JoyStick at SLOT 0 : Pedals\nIni file JoyStick ID  : 77\n");
        EXPECT_EQ(w.GetText(1516), "Ini file JoyStick at SLOT 1 : Rig Stick\nIni file JoyStick ID  : " + d + "\n");
        EXPECT_EQ(w.GetText(1515), "Actual JoyStick at SLOT 1 : No Device\nID : 0\n");
        w.Click(DialogLogic::kOk);
    });
    window_->Click(CJoymuxDlg::kJoySticksButton);
}

TEST_F(JoymuxDialogTest, ReadoutsShowTheirKindsAndOutOfRangeNumbers) {
    WriteFile();
    Start();
    // The read-outs keep the addresses of these variables, so the variables are declared outside
    // the loop and outlive them.
    double d = 0;
    std::uint8_t b = 1;
    std::uint32_t u = 4000000000u;
    struct Case {
        void* variable;
        std::int32_t kind;
        std::function<void()> change;
        const char* expected;
    } cases[] = {
        {&d, ViewVariableClass::kDouble, [&] { d = 1e10; }, "+Range"},
        {&d, ViewVariableClass::kDouble, [&] { d = -1e10; }, "-Range"},
        {&d, ViewVariableClass::kDouble, [&] { d = 3.5; }, "3.500000"},
        {&b, ViewVariableClass::kBool, [&] { b = 1; }, "TRUE"},
        {&b, ViewVariableClass::kBool, [&] { b = 0; }, "FALSE"},
        {&u, ViewVariableClass::kUnsigned, [&] {}, "4000000000"},
    };
    // Each read-out takes three ids, hence the steps of 3; after the six cases the unbound one
    // below starts at 9018.
    int id = 9000;
    for (const Case& c : cases) {
        ReadoutLayout layout;
        layout.parent = window_;
        layout.id = id;
        layout.variable = c.variable;
        layout.kind = c.kind;
        ViewVariableClass readout(layout);
        // Changed after the read-out is made, so the text can be right only if Update() reads the
        // variable anew.
        c.change();
        readout.Update();
        EXPECT_EQ(window_->GetText(id + 1), c.expected);
        id += 3;
    }
    // With no variable set, the read-out is disabled and shows the same dashes as a slot without a
    // device.
    ReadoutLayout unbound;
    unbound.parent = window_;
    unbound.id = id;
    ViewVariableClass none(unbound);
    none.Update();
    EXPECT_FALSE(window_->IsControlEnabled(id + 1));
    EXPECT_EQ(window_->GetText(id + 1), "----");
}
