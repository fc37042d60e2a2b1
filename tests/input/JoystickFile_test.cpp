// The joystick file: what the writer puts down, what the reader takes back
// into a fresh block, the older single-station form, the fallbacks and the
// files it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BlockField.h"
#include "CJoystickManager.h"
#include "JoystickFields.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"
#include "TestSupport.h"

using namespace joystick_fields;

namespace {
using R = JoystickConfigRecord;

// Every test starts on a block that nothing has written. Tests write a file into the temporary
// folder, read it through input_, and then look at record_, at the gains and bands in the block,
// and at the message list. record_ and block_ are borrowed from input_, and FreshBlock replaces
// all three, so no copy of the old pointers may be used after it.
class JoystickFileTest : public ::testing::Test {
protected:
    void SetUp() override { FreshBlock(); }
    void TearDown() override {
        input_.reset();
        SharedBlock::Remove(KT_P_0001_02_Shm::kName);
        unsetenv("VELTRANE_SHM_NAMESPACE");
    }
    // A library object on a block of its own that no one has written.
    void FreshBlock() {
        // The old object goes first, then its block is removed under the old namespace, and only
        // then is the namespace changed. On the call from SetUp the variable is normally unset and
        // there is nothing to remove. The function returns void because ASSERT_TRUE needs that.
        input_.reset();
        if (std::getenv("VELTRANE_SHM_NAMESPACE")) SharedBlock::Remove(KT_P_0001_02_Shm::kName);
        // The counter gives each block of one test a new name, so nothing read later can come from
        // an earlier block.
        setenv("VELTRANE_SHM_NAMESPACE", (testsupport::UniqueName("joyfile") + std::to_string(++blocks_) + "_").c_str(), 1);
        input_ = std::make_unique<CJoystickManager>();
        ASSERT_TRUE(input_->AttachSharedMemory());
        // Both pointers can be taken only once the shared memory is attached.
        record_ = input_->GetConfigRecord();
        block_ = input_->GetBlock();
    }
    double D(std::size_t offset) const { return GetField<double>(block_, offset); }
    void Set(std::size_t offset, double value) { SetField<double>(block_, offset, value); }
    // Returns the whole path. Callers may use c_str() on the result directly in a call, as the
    // temporary string lives until that call has ended.
    std::string Write(const std::string& name, const std::string& text) {
        testsupport::WriteFile(dir_.File(name), text);
        return dir_.File(name);
    }
    // Keeps the messages in the order of their index, so that a test can compare the full list,
    // order included.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (int i = 0; i < input_->GetMessageCount(); ++i) {
            char m[CJoystickInput::kMessageSize];
            input_->GetMessage(i, sizeof(m), m);
            out.push_back(m);
        }
        return out;
    }
    bool HasMessage(const std::string& text) const {
        for (const std::string& m : Messages())
            if (m == text) return true;
        return false;
    }

    testsupport::TempDir dir_;
    std::unique_ptr<CJoystickManager> input_;
    R* record_ = nullptr;
    void* block_ = nullptr;
    int blocks_ = 0;
};

// The minimal dual file: both stations' sticks.
const char* kDualCore =
    "[CONFIG_DETAILS]\nNAME = TEST\nJOY_ID = 3\nJOY_TYPE = DUAL\n"
    "[FLIGHT_CONTROLS]\n"
    "SIDE_STICK_P_CNTL_L = 1234\nPITCH_CNTL_L = 1\nPITCH_SENS_L = 0.0095\nPITCH_DB_L = 0.25\n"
    "SIDE_STICK_P_CNTL_R = 1234\nSIDE_STICK_R_CNTL_L = 1234\nSIDE_STICK_R_CNTL_R = 1234\n";
// Every item there, so that the file itself gives no messages.
const std::string kDualFull = std::string(kDualCore) +
                              "COCKPIT_PEDAL_L = 1\nCOCKPIT_PEDAL_R = 1\nCOCKPIT_TILLER_L = 1\nCOCKPIT_TILLER_R = 1\n"
                              "THRUST_LVR_1 = 1\nTHRUST_LVR_2 = 1\nTHRUST_LVR = 1\n"
                              "[SLOT_DETAILS]\nSLOT_0 = 1\nSLOT_1 = 0\nSLOT_2 = 0\nSLOT_3 = 0\nSLOT_0_NAME = a\n"
                              "SLOT_1_NAME = b\nSLOT_2_NAME = c\nSLOT_3_NAME = d\n";
}  // namespace

// Fills the block with a different value for nearly every item, writes it, checks the text, then
// reads it into an empty block. A writer and reader that were wrong in the same way would pass the
// read-back alone, so the text is compared as well.
TEST_F(JoystickFileTest, WrittenFileReadsBackIntoAFreshBlockWithTheWritersLines) {
    // As a signed number this is -1038482323, which is what the file must hold; reading it must
    // give the same unsigned id again.
    const std::uint32_t stick = 0xC21A046Du;  // above the signed range: written negative
    // One row for each axis, with the block offsets of its two decimals: gain and dead band, or
    // gain and offset for the thrust levers. The pairs differ from row to row, so two items
    // swapped in the writer or the reader show up. The axis -1 stands for no axis.
    struct Axis {
        int index;
        int axis;
        std::size_t gain, band;
        double gainValue, bandValue;
    } axes[] = {
        {R::kPitch1, 1, kPitchGain1, kPitchBand1, 0.0091, 0.5},   {R::kPitch2, 9, kPitchGain2, kPitchBand2, 0.007, 1.25},
        {R::kRoll1, 0, kRollGain1, kRollBand1, 0.011, 0.75},      {R::kRoll2, -1, kRollGain2, kRollBand2, 0.0, 0.0},
        {R::kPedal1, 5, kPedalGain1, kPedalBand1, 0.012, 2.0},    {R::kPedal2, 23, kPedalGain2, kPedalBand2, 0.5, 0.1},
        {R::kTiller1, 3, kTillerGain1, kTillerBand1, 0.02, 0.0},  {R::kTiller2, 4, kTillerGain2, kTillerBand2, 1.0, 3.0},
        {R::kLever1, 2, kLever1Gain, kLever1Offset, 1.05, -2.5},  {R::kLever2, 6, kLever2Gain, kLever2Offset, 0.95, 1.5},
    };
    for (const Axis& a : axes) {
        record_->axes[a.index].deviceId = stick;
        record_->axes[a.index].axis = a.axis;
        Set(a.gain, a.gainValue);
        Set(a.band, a.bandValue);
    }
    Set(kLeverTc1, 0.3);
    Set(kLeverTc2, 0.15);
    for (int id = 0; id < R::kButtonIds; ++id) {
        record_->buttons[id].deviceId = stick;
        // Button numbers run from 1 to 32 and start again, so id 33 gets button 2. One id is left
        // at -1 to show how an unassigned button is written.
        record_->buttons[id].button = id == CJoystickInput::kApDisc2 ? -1 : id % 32 + 1;
    }
    record_->eyePov.deviceId = stick;
    record_->eyePov.axis = 2;
    LeverMapRecord maps[2] = {};
    for (int lever = 0; lever < 2; ++lever) {
        LeverMapRecord& m = maps[lever];
        m.use = m.use2 = 1;
        // The first detent differs between the levers, 10 and 11, to show that each section goes
        // to its own lever. 20.004, 30.126 and 19/15 have more than two decimals on purpose, to
        // bring out the writer's rounding.
        m.fullReverseDetent = 10.0 + lever;
        m.reverseIdleDetent = 20.004;
        m.idleDetent = 30.126;
        m.climbDetent = 60.0;
        m.mctDetent = 80.0;
        m.togaDetent = 95.5;
        m.reverseSlope = 2.0;
        m.reverseOffset = -50.0;
        m.mctTogaSlope = 19.0 / 15.0;
        input_->SetLeverMapRecord(lever, m);
    }
    record_->panelOn = 1;
    record_->panelDeviceId = 77;
    // The 3 must not reach the file: the text below has 21 for the gear lever, and so has the
    // record after reading.
    record_->panelButtons[R::kPanelGear].index = 3;  // the writer puts the unit's fixed numbers
    input_->SetSlotName("Stick Left", 0);
    const std::uint32_t slots[4] = {stick, 0, 0, 0};
    input_->SetSlotIds(slots);
    input_->SetFileName(dir_.File("Saved.ini").c_str());
    ASSERT_TRUE(input_->WriteJoystickIniFile(0)) << input_->GetErrorText();

    const std::string text = testsupport::ReadFile(dir_.File("Saved.ini"));
    const std::string id = std::to_string(static_cast<std::int32_t>(stick));
    // Exact pieces of the file, tabs and trailing blanks included. An unassigned axis is written
    // as -1 but an unassigned button as NA; both read back as -1. Gains have six decimals, detents
    // two.
    const std::vector<std::string> lines = {
        "#\n#\t\t\tKT-P- JOY STICK \n#\t\t\tInitialisation file\n",
        "# Slot 0 : Stick Left \n",
        "[CONFIG_DETAILS]\nNAME = DEFAULT_JOYSTICK_SETUP\nJOY_ID = 0\nJOY_TYPE = DUAL\n#\n[SLOT_DETAILS]\nSLOT_0 = " + id,
        "SLOT_0_NAME = Stick Left \n",
        "[OPTIONS]\n#\nTHRUST_MASTER_PANEL\t\t= TRUE\nTHRMSTR_PANEL_JOY = 77\nTHRMSTR_PANEL_GEAR_LVR = 21\n",
        "THRMSTR_PANEL_FLAP = Rz\n#\n[FLIGHT_CONTROLS]\n",
        "SIDE_STICK_P_CNTL_L\t= " + id + "\nPITCH_SENS_L\t\t= 0.009100\nPITCH_DB_L\t\t= 0.500000\nPITCH_CNTL_L\t\t= 1\n#\n",
        "ROLL_CNTL_R\t\t= -1\n",
        "THRUST_LVR\t= " + id + "\nTLA_1_TC\t\t= 0.300000\nTLA_2_TC\t\t= 0.150000\nTLA_CNTL\t\t= 0\n#\n",
        "#\n[BUTTON_CONTROLS]\n#\nPTT_BTN_CNTL_1\t= " + id + "\nPTT_BTN_1\t\t= 1\n",
        "AP_BTN_2\t\t= NA\n",
        "[ACCESS]\nCKPT_EYE_POV\t= " + id + "\nN/A\t\t= 0.000000\nN/A\t\t= 0.000000\nEYE_POV_CNTL\t\t= 2\n#\n",
        "[THR_LEVER_MAP]\nUSE_MAPPING = TRUE\n#\n[THR_LEVER_LEFT]\nTHR_LVR_DETENT_REV =  10.00\n",
        "THR_LVR_DETENT_IDLE =  30.13\n",
        "[THR_LEVER_RIGHT]\nTHR_LVR_DETENT_REV =  11.00\n",
    };
    // Each search starts where the last piece was found, so the pieces must also come in this
    // order; that is what places the sections and the left lever ahead of the right one.
    std::size_t at = 0;
    for (const std::string& line : lines) {
        const std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n--- in ---\n" << text;
        at = found;
    }

    // Without a new block the values set above would still be there, and the checks below would
    // pass even if the reader did nothing.
    FreshBlock();
    ASSERT_TRUE(input_->ReadJoystickIniFile(dir_.File("Saved.ini").c_str())) << input_->GetErrorText();
    EXPECT_FALSE(input_->IsGenericMode());
    EXPECT_STREQ(record_->name, "DEFAULT_JOYSTICK_SETUP");
    // The slot holds the id as a signed number, while the axis and button records hold it
    // unsigned, hence the cast here only.
    EXPECT_EQ(record_->slots[0].id, static_cast<std::int32_t>(stick));
    EXPECT_STREQ(record_->slots[0].name, "Stick Left");
    for (const Axis& a : axes) {
        SCOPED_TRACE(a.index);
        EXPECT_EQ(record_->axes[a.index].deviceId, stick);
        EXPECT_EQ(record_->axes[a.index].axis, a.axis);
        EXPECT_NEAR(D(a.gain), a.gainValue, 1e-6);
        EXPECT_NEAR(D(a.band), a.bandValue, 1e-6);
    }
    EXPECT_NEAR(D(kLeverTc1), 0.3, 1e-6);
    EXPECT_NEAR(D(kLeverTc2), 0.15, 1e-6);
    for (int id = 0; id < R::kButtonIds; ++id) {
        // The loop above filled this id too, but its record is not expected back from the file.
        if (id == CJoystickInput::kNoButton) continue;
        EXPECT_EQ(record_->buttons[id].deviceId, stick) << id;
        EXPECT_EQ(record_->buttons[id].button, id == CJoystickInput::kApDisc2 ? -1 : id % 32 + 1) << id;
    }
    EXPECT_EQ(record_->eyePov.axis, 2);
    EXPECT_TRUE(input_->HasLeverMapData());
    for (int lever = 0; lever < 2; ++lever) {
        LeverMapRecord m;
        input_->GetLeverMapRecord(lever, m);
        EXPECT_EQ(m.use, 1);
        EXPECT_EQ(m.fullReverseDetent, 10.0 + lever);
        // 20.004 was written as 20.00, 30.126 as 30.13 and 1.2667 as 1.27. The comparison can be
        // exact, since reading the two-decimal text gives the same double as the literal.
        EXPECT_EQ(m.reverseIdleDetent, 20.0);  // two decimals
        EXPECT_EQ(m.idleDetent, 30.13);
        EXPECT_EQ(m.togaDetent, 95.5);
        EXPECT_EQ(m.mctTogaSlope, 1.27);
    }
    EXPECT_EQ(record_->panelOn, 1);
    EXPECT_EQ(record_->panelDeviceId, 77);
    EXPECT_EQ(record_->panelButtons[R::kPanelGear].index, 21);
    EXPECT_EQ(record_->panelButtons[R::kPanelRudderTrimPlus].index, 18);
    // The file says Rz; the record keeps the rotation axes as small letters, c for Rz.
    EXPECT_EQ(record_->flapAxis, 'c');
}

// The older keys have no _L or _R ending and go to the first station. The device may be a word,
// DEFAULT or NOT_AVAIL, or a number such as 99.
TEST_F(JoystickFileTest, OldStyleFileFillsTheFirstStationInGenericMode) {
    const std::string file = Write("Old.ini",
                                   "[FLIGHT_CONTROLS]\n"
                                   "SIDE_STICK_P_CNTL = DEFAULT\nPITCH_CNTL = 1\nPITCH_SENS = 0.0085\n"
                                   "SIDE_STICK_R_CNTL = NOT_AVAIL\nROLL_CNTL = 0\n"
                                   "COCKPIT_PEDAL = 99\nPEDAL_CNTL = NA\n");
    ASSERT_TRUE(input_->ReadJoystickIniFile(file.c_str()));
    EXPECT_TRUE(input_->IsGenericMode());
    const std::vector<std::string> expected = {
        "Old style Ini File used",
        "Default Generic Joy Stick in use",
        "No Slot Data in Ini File",
        "No data for Left Tiller in the ini file",
        "No data for Left thrust lever, please setup control and re-save",
        "No data for Right thrust lever, please setup control and re-save",
        "No data for thrust lever filters, please setup thrust lvr control and re-save",
        "No Ventaro type Thrust Lever data present",
    };
    // Compares the whole list, so an extra message or a changed order fails as well as a missing
    // one. The pedals are in the file and so have no message.
    EXPECT_EQ(Messages(), expected);
    EXPECT_EQ(record_->axes[R::kPitch1].axis, 1);
    EXPECT_EQ(D(kPitchGain1), 0.0085);
    EXPECT_EQ(record_->axes[R::kPedal1].deviceId, 99u);
    EXPECT_EQ(record_->axes[R::kPedal1].axis, -1);
    // A thrust lever missing from the file gets gain 1 and a zero filter constant, not a zero gain
    // that would hold it at one value.
    EXPECT_EQ(D(kLever1Gain), 1.0);
    EXPECT_EQ(D(kLeverTc1), 0.0);
    // Missing device keys leave the buttons unassigned.
    EXPECT_EQ(record_->buttons[CJoystickInput::kGearButton].button, -1);
}

// The side-stick pitch device is an item the reader cannot do without. Its absence fails the read,
// and Initialise returns false but still leaves a usable default set-up: X for roll, Y for pitch,
// Rz for the pedals and Z for the lever.
TEST_F(JoystickFileTest, MissingPitchItemFailsTheReadAndTheManagerFallsBackToDefaults) {
    const std::string file = Write("NoPitch.ini", "[CONFIG_DETAILS]\nJOY_TYPE = DUAL\n[FLIGHT_CONTROLS]\n");
    EXPECT_FALSE(input_->Initialise(file.c_str()));
    EXPECT_TRUE(input_->IsUsingDefaults());
    EXPECT_TRUE(HasMessage("Default set up in use"));
    // The last message names both the missing key and the file, even though the default set-up is
    // in use by then.
    EXPECT_NE(std::string(input_->GetLastMessage()).find("SIDE_STICK_P_CNTL_L"), std::string::npos);
    EXPECT_NE(std::string(input_->GetLastMessage()).find("NoPitch.ini"), std::string::npos);
    EXPECT_EQ(record_->axes[R::kPitch1].axis, JoystickState::kY);
    EXPECT_EQ(record_->axes[R::kRoll1].axis, JoystickState::kX);
    EXPECT_EQ(record_->axes[R::kPedal1].axis, JoystickState::kRz);
    EXPECT_EQ(record_->axes[R::kLever2].axis, JoystickState::kZ);
    EXPECT_EQ(D(kPitchGain1), 0.009);
    // The default set-up writes this zero, as a new block starts with a pitch band of 0.5.
    EXPECT_EQ(D(kPitchBand1), 0.0);
    EXPECT_EQ(D(kLever1Gain), 1.0);

    // Joymux's read says so too.
    EXPECT_FALSE(input_->ReadIniFile(dir_.File("Missing.ini").c_str()));
    EXPECT_TRUE(HasMessage("Ini File not read correctly or missing"));
}

TEST_F(JoystickFileTest, OneCharacterDecimalIsNotTakenAndLongerOnesAre) {
    struct Case {
        const char* value;
        double expected;
    } cases[] = {{"0", 0.5}, {"0.0", 0.0}, {"1.25", 1.25}, {"nan", 0.5}, {"inf", 0.5}, {"-1e999", 0.5},
                 {"abc", 0.5}, {"123456789012345678901", 0.5}};
    for (const Case& c : cases) {
        // A new block for each case, since a refused value leaves what was there: after 1.25, the
        // nan case would otherwise find 1.25 and not 0.5.
        FreshBlock();
        ASSERT_EQ(D(kPitchBand1), 0.5);
        const std::string file =
            Write("Db.ini", std::string("[CONFIG_DETAILS]\nJOY_TYPE = DUAL\n[FLIGHT_CONTROLS]\n") +
                                "SIDE_STICK_P_CNTL_L = 1\nPITCH_DB_L = " + c.value +
                                "\nSIDE_STICK_P_CNTL_R = 1\nSIDE_STICK_R_CNTL_L = 1\nSIDE_STICK_R_CNTL_R = 1\n");
        ASSERT_TRUE(input_->ReadJoystickIniFile(file.c_str()));
        EXPECT_EQ(D(kPitchBand1), c.expected) << c.value;
    }
}

TEST_F(JoystickFileTest, MappingOffAndPanelKeysGiveTheirMessages) {
    // A detent set beforehand shows that USE_MAPPING = false leaves the stored map as it is and
    // does not clear it.
    LeverMapRecord before = {};
    before.idleDetent = 42.0;
    input_->SetLeverMapRecord(0, before);
    const std::string file = Write("Panel.ini", kDualFull +
                                                    "[THR_LEVER_MAP]\nUSE_MAPPING = false\n"
                                                    "[OPTIONS]\nTHRUST_MASTER_PANEL = TRUE\nTHRMSTR_PANEL_GEAR_LVR = 300\n"
                                                    "THRMSTR_PANEL_PBRAKE = -4\nTHRMSTR_PANEL_FLAP = rz\n");
    ASSERT_TRUE(input_->ReadJoystickIniFile(file.c_str()));
    EXPECT_TRUE(HasMessage("No Ventaro type Thrust Lever data present"));
    EXPECT_FALSE(input_->HasLeverMapData());
    LeverMapRecord after;
    input_->GetLeverMapRecord(0, after);
    EXPECT_EQ(after.idleDetent, 42.0);
    EXPECT_EQ(after.use, 0);
    EXPECT_EQ(record_->panelOn, 1);
    // The panel stays switched on without a joystick id; the id becomes -1 and a message tells of
    // it.
    EXPECT_EQ(record_->panelDeviceId, -1);
    EXPECT_TRUE(HasMessage("Thrust Master Ventaro Panel Add On set, but no joystick Id given"));
    // Button numbers outside the range are brought to its nearest end and not refused: 300 becomes
    // 239 and -4 becomes 0.
    EXPECT_EQ(record_->panelButtons[R::kPanelGear].index, 239);
    EXPECT_EQ(record_->panelButtons[R::kPanelParkBrake].index, 0);
    EXPECT_TRUE(HasMessage("Thrust Master Ventaro Panel Add On : No btn for Rdr Trim +"));
    EXPECT_TRUE(HasMessage("Thrust Master Ventaro Panel Add On : No btn for Rdr Trim -"));
    EXPECT_EQ(record_->flapAxis, 'c');

    struct Flap {
        // The linear axes keep their capital letter, the rotations become a, b and c, and the case
        // in the file does not matter. Anything else, a lone R included, gives a question mark.
        // The same block is read into each time, so every read must replace the letter of the one
        // before.
        const char* value;
        char letter;
    } flaps[] = {{"X", 'X'}, {"y", 'Y'}, {"Rx", 'a'}, {"RY", 'b'}, {"Q", '?'}, {"R", '?'}};
    for (const Flap& f : flaps) {
        testsupport::WriteFile(file, std::string(kDualCore) + "[OPTIONS]\nTHRUST_MASTER_PANEL = TRUE\nTHRMSTR_PANEL_FLAP = " +
                                         f.value + "\n");
        ASSERT_TRUE(input_->ReadJoystickIniFile(file.c_str()));
        EXPECT_EQ(record_->flapAxis, f.letter) << f.value;
    }
}

TEST_F(JoystickFileTest, BadFilesGiveTheirMessagesAndLeaveTheFieldsAlone) {
    record_->axes[R::kPitch2].axis = 1;
    record_->buttons[CJoystickInput::kBrakeL].button = 5;
    record_->eyePov.axis = 1;
    const std::string outOfRange =
        kDualFull + "PITCH_CNTL_R = 99\nPITCH_SENS_R = nan\nPITCH_DB_R = inf\n"
                    "[BUTTON_CONTROLS]\nBRK_L_BTN_CNTL = 1234\nBRK_L_BTN = 40\n"
                    "[ACCESS]\nCKPT_EYE_POV = 1234\nEYE_POV_CNTL = 7\n"
                    "[THR_LEVER_MAP]\nUSE_MAPPING = TRUE\n[THR_LEVER_LEFT]\nTHR_LVR_DETENT_REV = nan\n";
    // The read as a whole succeeds: bad optional items are passed over one at a time.
    ASSERT_TRUE(input_->ReadJoystickIniFile(Write("Bad.ini", outOfRange).c_str()));
    EXPECT_EQ(record_->axes[R::kPitch2].axis, 1);
    // Button 40 is refused and the 5 set above stays, yet the device id 1234 from the same section
    // is taken: id and number are judged separately. The hat number 7 is refused in the same way.
    EXPECT_EQ(record_->buttons[CJoystickInput::kBrakeL].button, 5);
    EXPECT_EQ(record_->buttons[CJoystickInput::kBrakeL].deviceId, 1234u);
    EXPECT_EQ(record_->eyePov.axis, 1);
    EXPECT_EQ(D(kPitchGain2), 0.0);
    EXPECT_EQ(D(kPitchBand2), 0.0);
    // A detent given as nan gets the same message as one that is not in the file, and its value
    // ends at 0.
    EXPECT_TRUE(HasMessage("Failed to read :- THR_LVR_DETENT_REV of [THR_LEVER_LEFT]"));
    EXPECT_TRUE(HasMessage("Failed to read :- THR_LVR_DETENT_IDLE of [THR_LEVER_LEFT]"));
    LeverMapRecord left;
    input_->GetLeverMapRecord(0, left);
    EXPECT_EQ(left.fullReverseDetent, 0.0);

    // Lines far longer than the reader's line are passed over.
    const std::string longLine(70000, 'x');
    ASSERT_TRUE(input_->ReadJoystickIniFile(Write("Long.ini", longLine + "\n" + kDualCore + longLine + "\n").c_str()));
    EXPECT_EQ(D(kPitchGain1), 0.0095);

    // A dual file after an old-style one is read with its own keys.
    ASSERT_TRUE(input_->ReadJoystickIniFile(
        Write("Old.ini", "[FLIGHT_CONTROLS]\nSIDE_STICK_P_CNTL = 1\nSIDE_STICK_R_CNTL = 1\n").c_str()));
    EXPECT_TRUE(input_->IsGenericMode());
    // Generic mode must be settled anew by each read; if it stayed on, the reader would look for
    // the old keys in this file.
    ASSERT_TRUE(input_->ReadJoystickIniFile(dir_.File("Long.ini").c_str()));
    EXPECT_FALSE(input_->IsGenericMode());

    std::string binary(4096, '\0');
    // 131 is odd, so every 256 bytes run through all byte values, zero bytes and line ends among
    // them. The read must fail and leave the gain of the last good file.
    for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>((i * 131) & 0xFF);
    EXPECT_FALSE(input_->ReadJoystickIniFile(Write("Binary.ini", binary).c_str()));
    EXPECT_EQ(D(kPitchGain1), 0.0095);

    EXPECT_FALSE(input_->ReadJoystickIniFile(dir_.File("NoSuchFile.ini").c_str()));
    EXPECT_NE(std::string(input_->GetErrorText()).find("NoSuchFile.ini"), std::string::npos);
}

TEST_F(JoystickFileTest, DefaultFileIsTheBlocksWholePathThenJoyStickIni) {
    // A folder name longer than 99 characters.
    const std::string folder = dir_.File(std::string(120, 'f'));
    std::filesystem::create_directories(folder);
    testsupport::WriteFile(folder + "/Named.ini", kDualCore);
    const std::string path = folder + "/Named.ini";
    // The block's path slot has room for the long name, and the read must use all of it: a path
    // cut at 99 characters would not lead to the file.
    SetTextField(block_, kJoystickFilePath, GenericBlock::kPathSlotSize, path.c_str());
    ASSERT_TRUE(input_->InitialiseDefault()) << input_->GetLastMessage();
    EXPECT_EQ(std::string(input_->GetIniFileName()), path);
    EXPECT_STREQ(record_->name, "TEST");

    // Without a usable path: JoyStick.ini of the current folder, whatever its case.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir_.Path());
    std::string here = kDualCore;
    // The 11 characters replaced are the length of NAME = TEST. The other name proves that this
    // file was read and not the one in the long folder.
    here.replace(here.find("NAME = TEST"), 11, "NAME = HERE");
    // Spelled differently from JoyStick.ini on purpose, so that on a file system that minds case
    // it is found only by a search that does not.
    testsupport::WriteFile(dir_.File("joystick.INI"), here);
    SetTextField(block_, kJoystickFilePath, GenericBlock::kPathSlotSize, "Gone.ini");
    // The result is kept and the old folder restored before anything is asserted. A failing
    // ASSERT_TRUE leaves the test at once, and the process would stay in a folder that belongs to
    // this test.
    const bool read = input_->ReadDefaultIniFile();
    std::filesystem::current_path(previous);
    ASSERT_TRUE(read) << input_->GetErrorText();
    // The name reported is the one looked for, not the spelling on the disk.
    EXPECT_STREQ(input_->GetIniFileName(), "JoyStick.ini");
    EXPECT_STREQ(record_->name, "HERE");
}

TEST_F(JoystickFileTest, SaveWithoutANameFailsWithItsText) {
    EXPECT_FALSE(input_->SaveIniFile(0, ""));
    EXPECT_STREQ(input_->GetErrorText(), "The file name >< could not be created");
    // The writer does not make missing folders, so a path through one fails like an empty name.
    EXPECT_FALSE(input_->SaveIniFile(0, (dir_.Path() + "/no/such/folder/x.ini").c_str()));
    // The first argument picks the set-up name in the file: 0 gives DEFAULT_JOYSTICK_SETUP, as in
    // the round trip, and 2 gives ALTN_2_JOYSTICK_SETUP.
    EXPECT_TRUE(input_->SaveIniFile(2, dir_.File("Alt.ini").c_str()));
    EXPECT_NE(testsupport::ReadFile(dir_.File("Alt.ini")).find("NAME = ALTN_2_JOYSTICK_SETUP\n"), std::string::npos);
}
