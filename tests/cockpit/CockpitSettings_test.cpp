// The cockpit sections of a saved situation: the lines as written, the
// states read back into the panels' areas and the FCU, and what a damaged
// or partial file leaves as it was.
#include <gtest/gtest.h>

#include <cmath>

#include "CockpitManager.h"
#include "CockpitRig.h"
#include "SettingsFileClass.h"
#include "StartupPause.h"
#include "Z26_ClockOut.h"

namespace {
// Puts the cockpit sections of a saved situation through real files, with the manager's panels
// working on the generic block. Save has the manager write a file and gives its text back; Load
// writes a text to a second file and has the manager read it. In between, the tests change block
// bytes, panels or the FCU, so that a later check can tell what the file restored. The base SetUp
// has to come first, because it gives the panels their pointer to the block before the manager is
// initialised.
class SettingsTest : public cockpit_rig::CockpitTest {
protected:
    void SetUp() override {
        CockpitTest::SetUp();
        // The pause function is replaced before Initialise, so that a startup pause asked for
        // there returns at once.
        SetStartupPause([](int) {});
        ASSERT_TRUE(manager_.Initialise(Folder(), nullptr)) << manager_.GetErrorText();
    }
    void TearDown() override {
        // The replacement is not a member of the fixture and would outlast it, so it is taken out
        // again for the tests that follow.
        SetStartupPause(nullptr);
        CockpitTest::TearDown();
    }
    std::string Save() {
        {
            // The inner scope ends the file object's life before the text is read back, so the
            // read does not meet a file still open for writing.
            SettingsFileClass file(dir_.File("saved.ktf"), SettingsFileClass::kWrite);
            manager_.SaveSettings(&file);
        }
        return testsupport::ReadFile(dir_.File("saved.ktf"));
    }
    void Load(const std::string& text) {
        testsupport::WriteFile(dir_.File("load.ktf"), text);
        SettingsFileClass file(dir_.File("load.ktf"), SettingsFileClass::kRead);
        manager_.LoadSettings(&file);
    }

    testsupport::TempDir dir_;
    CockpitManager manager_;
};
}  // namespace

TEST_F(SettingsTest, SectionsAreWrittenLineByLineFromTheAreasAndTheFcu) {
    // HYD3 is the green ENG 1 PUMP push button: out as the hydraulic panel starts (a warm reset presses it).
    Set<std::uint8_t>(97175 + 2, 1);  // HYD2
    Set<std::uint8_t>(97682, 3);      // UTC_SEL
    Set<double>(clock_out::kFlightTime, 1234.5);
    Set<std::uint8_t>(97758, 1);      // ENG_R
    // The one altitude comes out under two keys, FCUALT and FCUA100, both 3000 here.
    manager_.SetFcuSettings(155, 137, 3000, 0);
    const std::string text = Save();
    for (const char* line : {"[COCKPIT]\n", "HYD2 = TRUE\n", "HYD1 = FALSE\n", "HYD3 = FALSE\n", "ELEX13 = FALSE\n", "FLT12 = TRUE\n",
                             "FIRE_E6 = FALSE\n", "GEARP7 = FALSE\n", "NAV_R6 = FALSE\n", "UTC_SEL = 3\n",
                             "ET_VAL = 1234.500000\n", "ENG_R = TRUE\n", "[FCU]\n", "FCUSPD\t= 155\n", "FCUHDG\t= 137\n",
                             "FCUALT\t= 3000\n", "FCUA100 = 3000\n", "ALT100 = FALSE\n", "MACH = FALSE\n", "FPA = FALSE\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // In the order of the table: hydraulics first, the engine masters last of the cockpit section.
    EXPECT_LT(text.find("HYD0"), text.find("ELEX0"));
    // A left-hand key that is missing gives npos, the largest position, so the comparison fails
    // for it as well.
    EXPECT_LT(text.find("FIRE_A2"), text.find("ENG_MAN0"));
    EXPECT_LT(text.find("ET_SEL"), text.find("ET_VAL"));
    EXPECT_LT(text.find("ENG_R"), text.find("[FCU]"));
    // The ET_SEL line is 11 characters long with its line end, so ET_VAL has to start directly
    // after it, with nothing between.
    EXPECT_EQ(text.find("ET_SEL = 0\n") + 11, text.find("ET_VAL"));
}

TEST_F(SettingsTest, ASavedSituationLoadsBackIntoTheBlockAndTheFcu) {
    Set<std::uint8_t>(97175 + 3, 1);
    Set<std::uint8_t>(97495, 1);  // GEAR
    Set<std::uint8_t>(97588 + 6, 1);
    Set<std::uint8_t>(97681, 2);
    Set<double>(clock_out::kFlightTime, 60.25);
    manager_.SetFcuSettings(250, 90, 12000, 0);
    const std::string text = Save();
    const std::vector<unsigned char> saved = Snapshot();
    // Everything that was saved is set to something else first; otherwise the checks after Load
    // would pass even if it read nothing.
    for (std::size_t o : {97175 + 3, 97495, 97588 + 6, 97681}) Set<std::uint8_t>(o, 0);
    Set<double>(clock_out::kFlightTime, 0.0);
    manager_.SetFcuSettings(155, 137, 3000, 0);
    Load(text);
    // Offset 97681 is left out of this loop because it does not come back as saved: it went out as
    // 2 and is read back as 1.
    for (std::size_t o : {97175 + 3, 97495, 97588 + 6}) EXPECT_EQ(Byte(o), saved[o]) << o;
    EXPECT_EQ(Byte(97681), 1) << "the elapsed time runs on after a loaded situation";
    EXPECT_EQ(D(clock_out::kFlightTime), 60.25);
    FcuSettingRecord fcu;
    manager_.GetFcu().GetSettings(fcu);
    EXPECT_EQ(fcu.speed, 250);
    EXPECT_EQ(fcu.heading, 90);
    EXPECT_EQ(fcu.altitude, 12000);
}

TEST_F(SettingsTest, MissingKeysChangeNothingAndBadValuesAreKeptInBounds) {
    Set<std::uint8_t>(97175, 1);
    Set<std::uint8_t>(97757, 0);
    Set<std::uint8_t>(97758, 1);
    Set<double>(clock_out::kFlightTime, 42.0);
    manager_.SetFcuSettings(250, 90, 12000, 0);
    // Each line tries one kind of bad value: a bare 1 and a word for the switches, a time that is
    // no number, a speed too large for a 32-bit integer, and a heading and an altitude outside
    // their ranges.
    Load("[COCKPIT]\nENG_L = 1\nENG_R = yes\nET_VAL = nan\n[FCU]\nFCUSPD\t= 99999999999\nFCUHDG\t= -40\nFCUALT\t= 90000\n");
    EXPECT_EQ(Byte(97175), 1) << "HYD0 is not in the file";
    EXPECT_EQ(Byte(97757), 1) << "a value with a 1 is true";
    EXPECT_EQ(Byte(97758), 0) << "yes is not true";
    EXPECT_EQ(D(clock_out::kFlightTime), 42.0) << "an elapsed time that is not a number is not taken";
    FcuSettingRecord fcu;
    manager_.GetFcu().GetSettings(fcu);
    // Loading has its own upper limit of 1100 for the speed, wider than the one the passes apply
    // further down.
    EXPECT_EQ(fcu.speed, 1100);
    EXPECT_FALSE(manager_.GetFcu().IsMachMode()) << "MACH is not in the file: the mode stays";
    manager_.GetFcu().Process(cockpit_rig::MouseAt(0, 0, 0));
    // The first pass still puts the loaded 1100 into the block; only the second brings it down to
    // 399. The record was filled before these passes, so the heading and altitude checks below
    // still see the values as loaded.
    EXPECT_EQ(GetField<std::uint16_t>(block_, 97530), 1100);
    manager_.GetFcu().Process(cockpit_rig::MouseAt(0, 0, 0));
    EXPECT_EQ(GetField<std::uint16_t>(block_, 97530), 399) << "the pass keeps a speed in the speed range";
    EXPECT_EQ(fcu.heading, 0);
    EXPECT_EQ(fcu.altitude, 49000);
    // SetFcuSettings put 12000 into this field too, and it stays although FCUALT changed the other
    // altitude to 49000.
    EXPECT_EQ(fcu.altitude100, 12000) << "FCUA100 is not in the file";
    // A file without the FCU section leaves the FCU as it was, and none at all changes nothing.
    Load("[COCKPIT]\nHYD0 = FALSE\n");
    manager_.GetFcu().GetSettings(fcu);
    EXPECT_EQ(fcu.heading, 0);
    EXPECT_EQ(Byte(97175), 0);
    const std::vector<unsigned char> before = Snapshot();
    // This object was never given a file name, so it has no file to read from. One comparison of
    // the whole block covers this call and the two null ones.
    SettingsFileClass closed;
    manager_.LoadSettings(&closed);
    manager_.LoadSettings(nullptr);
    manager_.SaveSettings(nullptr);
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(SettingsTest, TheLeverGearEngineAndFireKeysMakeTheRoundTripIntoThePanels) {
    CockpitMouseEvent none{};
    // A pass with an empty event runs the panels once before their levers are moved by hand.
    manager_.Update({0, 0, 100000, 10000}, &none);
    manager_.GetGear().SetGearLeverUp();
    manager_.GetFlaps().SelectFlap3();
    manager_.GetParkBrake().SetParkBrakeOff();
    // Index 1 is the lever saved as ENG_R; index 0 stays down and gives ENG_L = FALSE.
    manager_.GetEngineStart().SetMasterLever(1, true);
    Set<std::uint8_t>(97303, 1);  // FIRE_E4: ENG 1 FIRE in
    Set<std::uint8_t>(97289, 1);  // FIRE_A2: APU FIRE in
    Set<std::uint8_t>(97338, 1);  // ENG_MAN1
    const std::string text = Save();
    for (const char* line : {"GEAR = TRUE\n", "FLAP3 = TRUE\n", "FLAPUP = FALSE\n", "BRAKE = FALSE\n", "ENG_L = FALSE\n",
                             "ENG_R = TRUE\n", "FIRE_E4 = TRUE\n", "FIRE_A2 = TRUE\n", "ENG_MAN1 = TRUE\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // Everything back to the other way, then the situation loaded.
    manager_.GetGear().SetGearLeverDown();
    manager_.GetFlaps().SelectFlapUp();
    manager_.GetParkBrake().SetParkBrakeOn();
    manager_.GetEngineStart().SetMasterLever(1, false);
    for (std::size_t o : {97303, 97289, 97338}) Set<std::uint8_t>(o, 0);
    // This pass lets the panels follow the reset levers and bytes, so the positions found after
    // Load come from the file and are not left over.
    manager_.Update({0, 0, 100000, 10000}, &none);
    Load(text);
    EXPECT_EQ(Byte(97495), 1);
    // From here on the panels' own controls are checked as well as the bytes, before any further
    // pass could bring the two together.
    EXPECT_EQ(manager_.GetGear().GetGearLever().GetRawPosition(), SwitchClass::kUp);
    EXPECT_EQ(manager_.GetGear().GetInhibitCount(), CLndGearPanel::kInhibitPasses) << "raised as by the keyboard";
    EXPECT_EQ(manager_.GetFlaps().GetLever().GetPosition(), 3);
    EXPECT_EQ(manager_.GetParkBrake().GetSwitch(0).GetRawPosition(), SwitchClass::kUp);
    EXPECT_EQ(manager_.GetEngineStart().GetMaster(1).GetRawPosition(), SwitchClass::kUp);
    EXPECT_EQ(manager_.GetEngineStart().GetMaster(0).GetRawPosition(), SwitchClass::kDown);
    EXPECT_TRUE(manager_.GetEngineFire().GetKey(CEngFirePanel::kFire1).IsPressed());
    EXPECT_TRUE(manager_.GetApuFire().GetKey(CApuFirePanel::kFire).IsPressed());
    EXPECT_TRUE(manager_.GetManualStart().GetKey(1).IsPressed());
    // The next passes keep what was loaded.
    for (int i = 0; i < 60; ++i) manager_.Update({0, 0, 100000, 10000}, &none);
    for (std::size_t o : {97495, 97752, 97758, 97303, 97289, 97338}) EXPECT_EQ(Byte(o), 1) << o;
    EXPECT_EQ(Byte(97744), 0);
}
