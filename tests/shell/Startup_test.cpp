// The start-up of the main dialog over real blocks and files: the sample
// installation, missing and damaged configuration, a block of another
// version, a missing main picture and the terrain program.
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "ConfigControl.h"
#include "FlightModelOutputArea.h"
#include "MainIniFields.h"
#include "MainProgramLock.h"
#include "OptionFields.h"
#include "ShellFields.h"
#include "LogFileClass.h"
#include "ShellFixture.h"
#include "SimManagerOwner.h"
#include "WeatherOutputArea.h"

namespace {
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

bool AnyViewerText(const std::string& part) {
    for (const std::string& t : ViewerTexts())
        if (Contains(t, part)) return true;
    return false;
}
}  // namespace

TEST_F(ShellTest, SampleInstallationStartsReadyToStart) {
    WriteInstallation();
    const bool firstInProcess = StartsInProcess() == 0;
    Start();
    void* block = dialog_->GetBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();

    // Block header, users (the dialog and the joystick input), state and running flags.
    EXPECT_EQ(Text(block, 0), KT_P_0001_02_Shm::VersionText());
    EXPECT_EQ(Field<std::uint32_t>(block, GenericBlock::kUsersCounter), 2u);
    EXPECT_EQ(Field<std::int32_t>(block, GenericBlock::kSimStateWord), 5);
    EXPECT_EQ(Field<std::uint8_t>(block, GenericBlock::kMainProgramUp), 1);
    EXPECT_EQ(Field<std::uint8_t>(block, GenericBlock::kMainInitComplete), 1);
    EXPECT_EQ(Field<std::uint8_t>(block, GenericBlock::kSimulationEnded), 0);

    // Fields of the main ini file and the option file.
    const auto* paths = GenericBlock::AreaAt<PathSlotArea>(block);
    EXPECT_STREQ(paths->cockpitBitmaps, "CockpitBitmapsSmall");
    EXPECT_STREQ(paths->logFilePath, "Log");
    EXPECT_STREQ(paths->runways, "Dat\\KtRnwy.Dat");
    EXPECT_EQ(std::string(paths->terrainProg), dir_.Path() + "\\Terrasyn");
    EXPECT_EQ(std::string(paths->programPath), dir_.Path() + "\\");
    const auto* options = GenericBlock::AreaAt<OptionFieldArea>(block);
    EXPECT_EQ(options->aircraft, OptionFieldArea::kZ26);
    EXPECT_EQ(options->engine, OptionFieldArea::kRrTrent700);
    EXPECT_EQ(options->unitsKg, 1);
    EXPECT_EQ(options->initEng, 1);
    EXPECT_EQ(Field<std::int32_t>(block, GenericBlock::kIterationRate), 20);
    EXPECT_EQ(Field<std::int32_t>(block, GenericBlock::kFontSizes), 90);
    EXPECT_EQ(Text(block, MainIniField::kMainSimAddress), "127.0.0.1");

    // Values of the start-up itself.
    EXPECT_EQ(Field<double>(block, ShellField::kRandomWindow), 220.0);
    EXPECT_EQ(Field<std::uint8_t>(block, ShellField::kSingleJoystickAxes1), 1);
    EXPECT_EQ(Field<std::uint8_t>(block, ShellField::kKeyFlag3), 1);
    EXPECT_EQ(Field<double>(block, weather_out::kEnvPO), 101200.0);
    EXPECT_EQ(Field<double>(block, flight_model_out::kLatitude), dialog_->GetStartPosition().GetLatitude());
    EXPECT_EQ(Field<std::int32_t>(block, GenericBlock::kBannerProgress), 100);
    EXPECT_EQ(Field<std::uint8_t>(block, GenericBlock::kBannerOk), 1);
    EXPECT_EQ(Text(block, GenericBlock::kBannerProgramName), "Z26-200 V3 PC");
    EXPECT_EQ(dialog_->GetFrameRate(), 20.0);
    EXPECT_DOUBLE_EQ(dialog_->GetOverrunLimit(), 1.1 / 20.0);
    EXPECT_EQ(dialog_->GetPictureWidth(), 64);
    EXPECT_EQ(dialog_->GetViewX(), 800);
    EXPECT_EQ(dialog_->GetViewY(), 1000);
    EXPECT_NE(dialog_->GetRealTimeLoop(), nullptr);
    EXPECT_TRUE(dialog_->IsFirstStart());

    // The window: title, state picture and START caption.
    EXPECT_EQ(view_.title, std::string("Z26 v3.0K [") + KT_P_0001_02_Shm::VersionText() + " ]");
    EXPECT_EQ(view_.pictures[CVeltraneDlg::kStatePicture], CVeltraneDlg::kBitmapInitialise);
    EXPECT_EQ(view_.texts[CVeltraneDlg::kStateButton], "START");
    EXPECT_TRUE(view_.messages.empty());

    // No joystick here: the caution, and the keyboard drives the levers.
    EXPECT_TRUE(dialog_->HasNoJoystick());
    EXPECT_TRUE(dialog_->HasJoystickCaution());
    EXPECT_EQ(Field<std::uint8_t>(block, GenericBlock::kBannerCaution), 1);

    // Log and configuration report in the log folder.
    const std::string log = testsupport::ReadFile(dir_.File("Log/Veltrane_LogFile.txt"));
    EXPECT_EQ(log.rfind("Log file started at :  ", 0), 0u) << log;
    EXPECT_EQ(dialog_->GetLogFileNameText(), "Log\\Veltrane_LogFile.txt");
    const std::string report = testsupport::ReadFile(dir_.File("Log/KT-P-0001-03.txt"));
    EXPECT_TRUE(Contains(report, "Configuration Control[KT0103]")) << report;
    if (firstInProcess) {
        for (const char* row : {"RTLoop", "SimManager", "CAtmosphere", "RealTimeAtmosphere"})
                EXPECT_TRUE(Contains(report, row)) << row;
    }
    EXPECT_FALSE(ConfigControl::Instance().IsReportOpen());
}

TEST_F(ShellTest, MissingOrDamagedConfigurationFallsBackToDefaults) {
    struct Case {
        const char* name;
        bool mainIni;       // write Z26.ini
        bool optionFile;    // write Options.ini
        bool damaged;       // garbage instead of the file
        const char* told;   // a start-up message names it
    } cases[] = {
        {"no main ini", false, true, false, "Z26.ini"},
        {"no option file", true, false, false, "Options.ini"},
        {"damaged main ini", true, true, true, "Cockpit Bit Map path not found in ini file"},
    };
    testsupport::TempDir state;
    setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshInstallation();
        if (!c.mainIni) std::filesystem::remove(dir_.File("Z26.ini"));
        if (!c.optionFile) std::filesystem::remove(dir_.File("Options.ini"));
        if (c.damaged) testsupport::WriteFile(dir_.File("Z26.ini"), "\x01\x02 [FILES\nMainPicture\n==\n");
        ViewerTexts().clear();
        Start();
        void* block = dialog_->GetBlock();
        ASSERT_NE(block, nullptr);
        EXPECT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
        EXPECT_TRUE(AnyViewerText(c.told)) << c.told;
        const auto* paths = GenericBlock::AreaAt<PathSlotArea>(block);
        const auto* options = GenericBlock::AreaAt<OptionFieldArea>(block);
        if (!c.mainIni || c.damaged) {
            EXPECT_STREQ(dialog_->GetMainPictureFile(), "SmallMainPicture.bmp");
            EXPECT_STREQ(paths->runways, "KtRnwy.Dat");
            EXPECT_STREQ(paths->navData, "Dat");
            EXPECT_STREQ(paths->defaultAirports, "KPXAPT.dat");
            EXPECT_EQ(Field<std::int32_t>(block, GenericBlock::kFontSizes + 28), 0);
            // Without a log folder the log goes to the user's own folder, never a shared one.
            EXPECT_EQ(dialog_->GetLogFileNameText(), state.Path() + "/veltrane/" + CVeltraneDlg::kDefaultLogFile);
        }
        if (!c.optionFile) {
            EXPECT_EQ(options->aircraft, OptionFieldArea::kZ26);
            EXPECT_EQ(options->engine, OptionFieldArea::kRrTrent700);
            EXPECT_EQ(options->optionRate, 20);
            EXPECT_EQ(options->autoSave, 0);
            // The rate word keeps the main ini file's value.
            EXPECT_EQ(Field<std::int32_t>(block, GenericBlock::kIterationRate), 20);
        }
        EXPECT_EQ(Field<std::int32_t>(block, GenericBlock::kSimStateWord), 5);
    }
    dialog_.reset();
    unsetenv("XDG_STATE_HOME");
}

TEST_F(ShellTest, AircraftTypeMissingFromTheOptionFileBecomesZ26) {
    WriteInstallation();
    SetIniValue("Options.ini", "AIRCRAFT", "");
    std::string text = testsupport::ReadFile(dir_.File("Options.ini"));
    text.erase(text.find("AIRCRAFT = \n"), std::string("AIRCRAFT = \n").size());
    testsupport::WriteFile(dir_.File("Options.ini"), text);
    Start();
    ASSERT_FALSE(dialog_->StartupFailed());
    EXPECT_EQ(GenericBlock::AreaAt<OptionFieldArea>(dialog_->GetBlock())->aircraft, OptionFieldArea::kZ26);
}

TEST_F(ShellTest, IterationRateOutsideTheKnownRatesRunsAt30) {
    WriteInstallation();
    SetIniValue("Options.ini", "IterationRate", "25");
    Start();
    ASSERT_FALSE(dialog_->StartupFailed());
    EXPECT_EQ(dialog_->GetFrameRate(), 30.0);
    EXPECT_DOUBLE_EQ(dialog_->GetOverrunLimit(), 1.1 / 30.0);
    // The rate word says what runs, for every reader of the block.
    EXPECT_EQ(Field<std::int32_t>(dialog_->GetBlock(), GenericBlock::kIterationRate), 30);
}

TEST_F(ShellTest, BlockOfAnotherVersionFailsBeforeTheBanner) {
    WriteInstallation();
    SharedBlock squatter;
    ASSERT_TRUE(squatter.Create(KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    std::memcpy(squatter.View(), " KT_P_0001_02_genericSim $Revision: 5.0.0", 42);
    Start();
    EXPECT_TRUE(dialog_->StartupFailed());
    ASSERT_EQ(view_.messages.size(), 1u);
    EXPECT_EQ(view_.messages[0].caption, "CVeltraneDlg::InitialiseDialog");
    EXPECT_TRUE(Contains(view_.messages[0].text, "Please rebuild software"));
    EXPECT_EQ(view_.pictures[CVeltraneDlg::kStatePicture], CVeltraneDlg::kBitmapFailed);
    EXPECT_FALSE(view_.enabled[CVeltraneDlg::kStateButton]);
    EXPECT_FALSE(view_.enabled[CVeltraneDlg::kSysResetButton]);
    EXPECT_TRUE(dialog_->GetCockpitManager().IsMouseDisabled());
    // The block was not touched: no banner, no counter change.
    EXPECT_EQ(Field<std::int32_t>(squatter.View(), GenericBlock::kBannerProgress), 0);
    EXPECT_EQ(Field<std::uint32_t>(squatter.View(), GenericBlock::kUsersCounter), 0u);
    dialog_->OnStart();
    EXPECT_EQ(dialog_->GetStepCounter(), 0u);
}

TEST_F(ShellTest, MissingMainPictureFailsWithoutModelsOrLoop) {
    WriteInstallation();
    std::filesystem::remove(dir_.File("SmallMainPicture.bmp"));
    Start();
    EXPECT_TRUE(dialog_->StartupFailed());
    ASSERT_EQ(view_.messages.size(), 1u);
    EXPECT_EQ(view_.messages[0].caption, "CVeltraneDlg::UpdateDisplay");
    EXPECT_EQ(view_.messages[0].text.rfind("CVeltraneDlg::LoadPicture\nSmallMainPicture.bmp\n", 0), 0u);
    void* block = dialog_->GetBlock();
    EXPECT_EQ(Field<std::uint8_t>(block, GenericBlock::kBannerWarning), 1);
    EXPECT_EQ(Field<std::int32_t>(block, GenericBlock::kSimStateWord), 7);
    EXPECT_EQ(dialog_->GetRealTimeLoop(), nullptr);
    EXPECT_EQ(dialog_->GetSimManager(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir_.File("Log/Veltrane_LogFile.txt")));
    // Closing saves no situation: there is no state manager to write it.
    dialog_->OnClose();
    EXPECT_FALSE(std::filesystem::exists(dir_.File("Log/LastFlight.ktf")));
}

TEST_F(ShellTest, TerrainProgramStartsFromItsKeyByPath) {
    WriteInstallation();
    SetIniValue("Options.ini", "EGPWS_FITTED", "true");
    // A stand-in terrain program that leaves a mark in its working folder.
    const std::string program = dir_.File("Terrasyn");
    testsupport::WriteFile(program, "#!/bin/sh\necho started > \"$0.started\"\n");
    ASSERT_EQ(chmod(program.c_str(), 0755), 0);
    Start();
    ASSERT_FALSE(dialog_->StartupFailed());
    bool started = false;
    for (int i = 0; i < 100 && !started; ++i) {
        started = std::filesystem::exists(program + ".started");
        if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(started);
}

TEST_F(ShellTest, MissingTerrainProgramIsReportedAndStartUpGoesOn) {
    WriteInstallation();
    SetIniValue("Options.ini", "EGPWS_FITTED", "true");
    Start();
    EXPECT_FALSE(dialog_->StartupFailed());
    const std::string status = Text(dialog_->GetBlock(), GenericBlock::kBannerStatusText);
    EXPECT_EQ(status.rfind("Could not start Trn Map >", 0), 0u) << status;
    EXPECT_TRUE(Contains(status, "Terrasyn"));
}

TEST_F(ShellTest, MainPictureIsReadOncePerProcess) {
    WriteInstallation();
    Start();
    ASSERT_FALSE(dialog_->StartupFailed());
    dialog_.reset();
    std::filesystem::remove(dir_.File("SmallMainPicture.bmp"));
    Start();
    EXPECT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    EXPECT_EQ(dialog_->GetPictureWidth(), 64);
}

// One refused value of the main ini file takes its default; everything after
// it is still read from the file.
TEST_F(ShellTest, ARefusedMainPictureLeavesTheRestOfTheMainIniRead) {
    WriteInstallation();
    SetIniValue("Z26.ini", "MainPicture", "NoSuchPicture.bmp");
    ViewerTexts().clear();
    Start();
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    EXPECT_TRUE(AnyViewerText("Main Picture File name not found in ini file"));
    EXPECT_STREQ(dialog_->GetMainPictureFile(), "SmallMainPicture.bmp");
    const auto* paths = GenericBlock::AreaAt<PathSlotArea>(dialog_->GetBlock());
    // The file's own values, not the defaults ("KtRnwy.Dat", "Sounds" without the folder).
    EXPECT_STREQ(paths->runways, "Dat\\KtRnwy.Dat");
    EXPECT_STREQ(paths->logFilePath, "Log");
    EXPECT_EQ(dialog_->GetLogFileNameText(), "Log\\Veltrane_LogFile.txt");
}

// A second main program on the same blocks starts no simulation and names the
// process that holds them.
TEST_F(ShellTest, ASecondMainProgramNamesTheFirstAndLeavesTheBlocksAlone) {
    WriteInstallation();
    MainProgramLock other;  // this process stands for the program already running
    ASSERT_TRUE(other.Take());
    Start();
    EXPECT_TRUE(dialog_->StartupFailed());
    EXPECT_EQ(dialog_->GetBlock(), nullptr);
    ASSERT_EQ(view_.messages.size(), 1u);
    EXPECT_EQ(view_.messages[0].caption, "CVeltraneDlg::InitialiseDialog");
    EXPECT_TRUE(Contains(view_.messages[0].text, "(process " + std::to_string(getpid()) + ")")) << view_.messages[0].text;
    EXPECT_TRUE(Contains(view_.messages[0].text, "does not start its simulation")) << view_.messages[0].text;
    // Its window offers nothing that looks as if it could act.
    for (int id = CVeltraneDlg::kAirportButton; id <= CVeltraneDlg::kSaveButton; ++id)
        EXPECT_FALSE(view_.enabled.count(id) == 0 || view_.enabled.at(id)) << "control " << id;
    EXPECT_FALSE(view_.enabled.count(CVeltraneDlg::kSpeedUpCheck) == 0 || view_.enabled.at(CVeltraneDlg::kSpeedUpCheck));
    SharedBlock probe;
    EXPECT_FALSE(probe.Open(KT_P_0001_02_Shm::kName, GenericBlock::kSize)) << "no block was made";
    dialog_->OnStart();
    EXPECT_EQ(dialog_->GetStepCounter(), 0u);

    // Once the first has gone, a start goes ahead.
    other.Release();
    dialog_.reset();
    view_.messages.clear();
    Start();
    EXPECT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
}

// The start-up removes what saves killed half-way left, and nothing else.
TEST_F(ShellTest, StartUpRemovesWhatKilledSavesLeft) {
    WriteInstallation();
    const std::string live = ".Kept.ktf." + std::to_string(getpid()) + ".1.tmp";
    const struct {
        const char* file;
        bool stays;
    } cases[] = {
        {"Log/LastFlight.ktf.saving", false},
        {"Log/.AutoSave.ktf.999999999.3.tmp", false},  // no such process
        {".Options.ini.999999999.1.tmp", false},
        {"Log/notes.tmp", true},
        {"Log/.hidden.tmp", true},
        {"Log/Old.ktf", true},
    };
    for (const auto& c : cases) testsupport::WriteFile(dir_.File(c.file), "half a save");
    testsupport::WriteFile(dir_.File("Log/" + live), "a save going on");
    Start();
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    for (const auto& c : cases) EXPECT_EQ(std::filesystem::exists(dir_.File(c.file)), c.stays) << c.file;
    EXPECT_TRUE(std::filesystem::exists(dir_.File("Log/" + live))) << "its writer still runs";
}

// A configuration report that cannot be written is reported with the system's reason.
TEST_F(ShellTest, AConfigurationReportThatCannotBeWrittenIsReported) {
    WriteInstallation();
    SetIniValue("Z26.ini", "LogFilePath", "NoSuchFolder");
    Start();
    bool told = false;
    for (const std::string& m : dialog_->GetStartupMessages())
        told = told || (Contains(m, "The configuration report NoSuchFolder\\") && Contains(m, "No such file or directory"));
    EXPECT_TRUE(told) << testing::PrintToString(dialog_->GetStartupMessages());
}

// The log folder on a full disk: the log file is there but takes nothing;
// the start-up says so among its messages and goes on. A banner that runs
// shows it; without one (not started, or not found) the error output and a
// message box of the main window say it, since the log cannot.
namespace {
class FullLogTest : public ShellTest {
protected:
    void StartOnAFullDisk(bool banner) {
        WriteInstallation();
        if (LogFileClass::IsLogOpen()) GTEST_SKIP() << "the process's log was opened by an earlier test";
        if (banner) {
            testsupport::WriteFile(dir_.File("Bannerly"), "#!/bin/sh\nexit 0\n");
            ASSERT_EQ(chmod(dir_.File("Bannerly").c_str(), 0755), 0);
        }
        std::filesystem::create_directories(dir_.File("Log"));
        std::filesystem::remove(dir_.File("Log/Veltrane_LogFile.txt"));
        std::filesystem::create_symlink("/dev/full", dir_.File("Log/Veltrane_LogFile.txt"));
        testing::internal::CaptureStderr();
        Start();
        errors_ = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
        bool said = false;
        for (const std::string& text : dialog_->GetStartupMessages())
            said = said || (Contains(text, kSaid) && Contains(text, "No space left on device"));
        EXPECT_TRUE(said);
    }
    static constexpr const char* kSaid = "The log file Log\\Veltrane_LogFile.txt cannot be written (";
    std::string errors_;
};
}  // namespace

TEST_F(FullLogTest, WithoutTheBannerALogFileThatTakesNothingIsSaidOnTheErrorOutputAndInABox) {
    StartOnAFullDisk(false);
    if (IsSkipped()) return;
    EXPECT_TRUE(Contains(errors_, std::string("Veltrane: ") + kSaid)) << errors_;
    ASSERT_EQ(view_.messages.size(), 1u);
    EXPECT_TRUE(Contains(view_.messages[0].text, kSaid)) << view_.messages[0].text;
    EXPECT_EQ(view_.messages[0].caption, "CVeltraneDlg::SetUpLogFile");
}

TEST_F(FullLogTest, WithTheBannerALogFileThatTakesNothingIsLeftToIt) {
    StartOnAFullDisk(true);
    if (IsSkipped()) return;
    EXPECT_FALSE(Contains(errors_, kSaid)) << errors_;
    EXPECT_TRUE(view_.messages.empty()) << view_.messages[0].text;
}
