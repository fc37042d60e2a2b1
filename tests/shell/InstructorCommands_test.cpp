// The instructor buttons of the main dialog over a started dialog: what each
// applies from its dialog's record (the dialogs answer from a script), the
// state button, the programs started by their paths, and the scenario buttons.
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "CQuickStartDlg.h"
#include "FuelSystemOut.h"
#include "GroundServicesData.h"
#include "InstructorDialogs.h"
#include "Launcher.h"
#include "LogFileClass.h"
#include "MainIniFields.h"
#include "OptionFields.h"
#include "OptionsData.h"
#include "OriginAirportData.h"
#include "PhaseOfFlightOut.h"
#include "QuickStartData.h"
#include "RepoDialogData.h"
#include "RepoDialogSources.h"
#include "RepoEditor.h"
#include "RealTimeLoop.h"
#include "ScenarioFile.h"
#include "ShellFields.h"
#include "ShellFixture.h"
#include "SimControlArea.h"
#include "SimManagerOwner.h"
#include "TerrainOut.h"
#include "Weather.h"
#include "WeatherDialogData.h"
#include "WeatherOutputArea.h"
#include "WeightsData.h"
#include "CDualFmc.h"
#include "FlightPlanViewData.h"
#include "KTP0001_02_FuelSystem.h"
#include "TextFunctions.h"
#include "Z26_EnginesOut.h"

namespace {
using namespace std::chrono_literals;

// Lets a test play the user: each override hands the caller's record to a std::function set by the
// test, which reads what the main dialog filled in and changes it as a user would. The answer then
// comes from `result`, so what was entered and which button closed the dialog are chosen
// separately.
class ScriptedDialogs : public InstructorDialogs {
public:
    // Shared by all the scripts and returned after the script has changed the record. A test that
    // sets kCancel here therefore still delivers a changed record, and shows that the main dialog
    // ignores it. It stays set until the test changes it again.
    Result result = kOk;
    std::function<void(QuickStartData&)> quickStart;
    std::function<void(WeightsData&)> weights;
    std::function<void(OptionsData&)> options;
    std::function<void(OriginAirportData&)> airport;
    std::function<void(WeatherDialogData&)> weather;
    std::function<void(FlightPlanViewData&)> map;
    std::function<void(FlightPlanViewData&)> profile;
    std::function<void(RepoDialogData&)> repositions;

    Result RunQuickStart(QuickStartData& r) override { return Run(quickStart, r); }
    Result RunWeights(WeightsData& r) override { return Run(weights, r); }
    Result RunOptions(OptionsData& r) override { return Run(options, r); }
    Result RunAirportInit(OriginAirportData& r) override { return Run(airport, r); }
    Result RunWeather(WeatherDialogData& r) override { return Run(weather, r); }
    Result RunMap(FlightPlanViewData& r) override { return Run(map, r); }
    Result RunVerticalProfile(FlightPlanViewData& r) override { return Run(profile, r); }
    Result RunRepositions(RepoDialogData& r) override { return Run(repositions, r); }

private:
    // R is deduced from the script and from the record, so pairing a script with another dialog's
    // record does not compile.
    template <class R>
    Result Run(const std::function<void(R&)>& script, R& record) {
        // An unset script means a dialog that does not exist: the answer is kNotAvailable whatever
        // `result` holds, and the record is left untouched.
        if (!script) return kNotAvailable;
        script(record);
        return result;
    }
};

// Polls for a file that a separately started program writes, up to 200 times at 10 ms, so about 2
// s before it gives up. Existence alone is not enough: the shell's redirection creates the file
// empty before the first echo writes into it.
bool WaitForFile(const std::string& path) {
    for (int i = 0; i < 200; ++i) {
        if (std::filesystem::exists(path) && !testsupport::ReadFile(path).empty()) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

// A program that writes its arguments, one a line, into a file beside it.
void WriteRecorder(const std::string& path, const std::string& output) {
    // The program may belong in a folder that is not there yet, such as Executable under the
    // Routes path. An existing folder is no error here.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    testsupport::WriteFile(path, "#!/bin/sh\nfor a in \"$0\" \"$@\"; do echo \"$a\"; done > '" + output + "'\n");
    // Without the execute bits the file could not be started by its path.
    chmod(path.c_str(), 0755);
}

// Runs each test on a main dialog started from a freshly written installation, with the scripted
// dialogs attached. Tests press a button by calling its On... method, then read the outcome from
// the shared block, from the dialog's getters or from what the view recorded.
class InstructorCommandsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        WriteInstallation();
        Start();
        // Fatal on purpose: the block is fetched from the dialog only once the start has
        // succeeded.
        ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
        block_ = dialog_->GetBlock();
        dialog_->SetInstructorDialogs(&dialogs_);
    }
    // Runs after a failed SetUp too, hence the check of dialog_. The scripts are detached first
    // because dialogs_ belongs to this class and is destroyed before the members of the base,
    // dialog_ among them. The document opener is not part of the fixture, so it is reset here or
    // the next test would inherit it.
    void TearDown() override {
        if (dialog_) dialog_->SetInstructorDialogs(nullptr);
        platform::SetDocumentOpener("");
        ShellTest::TearDown();
    }
    // A reference into the block itself: what a test writes through it is what the main dialog
    // reads, with no copy between them.
    SimControlArea& Control() { return *GenericBlock::AreaAt<SimControlArea>(block_); }
    // The tests use these records: 1 altitude, 3 latitude, 4 longitude, 10 fuel, 14 zero-fuel
    // weight, 15 ground elevation. A request is a value with `valid` at 1; clearing `valid` before
    // a button shows whether that button made the request.
    InitialConditionRecord& Ic(int index) { return *Control().InitialCondition(index); }
    // Values met in the tests below: 1 crashed, 2 frozen, 3 running, 4 resetting, 9 POS FRZ.
    std::int32_t State() { return Field<std::int32_t>(block_, GenericBlock::kSimStateWord); }
    // `member` is an offset within PathSlotArea, as offsetof gives it. Text that does not fit is
    // cut to kSlot - 1 characters, and the slot is always terminated.
    void SetPath(std::size_t member, const std::string& text) {
        char* slot = static_cast<char*>(block_) + PathSlotArea::kOffset + member;
        std::snprintf(slot, PathSlotArea::kSlot, "%s", text.c_str());
    }
    // Asks for the step time anew at each step, so a changed frame rate takes effect from the next
    // step on.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) dialog_->IterateStep(dialog_->GetStepTime());
    }

    ScriptedDialogs dialogs_;
    void* block_ = nullptr;
};
}  // namespace

// Each row gives a choice and the four request bytes it must leave. The two cockpit choices ask
// for the systems reset alone, kAtGate for everything but the engines, and kAll for all four.
TEST_F(InstructorCommandsTest, QuickStartChoicesRequestTheirQuickStarts) {
    struct Case {
        std::int32_t choice;
        std::uint8_t engines, adiru, apu, reset;
    } cases[] = {{QuickStartData::kApu, 0, 0, 1, 0},          {QuickStartData::kEngines, 1, 0, 0, 0},
                 {QuickStartData::kAdiru, 0, 1, 0, 0},        {QuickStartData::kCockpitFlight, 0, 0, 0, 1},
                 {QuickStartData::kCockpitGround, 0, 0, 0, 1}, {QuickStartData::kAll, 1, 1, 1, 1},
                 {QuickStartData::kCancelled, 0, 0, 0, 0},     {QuickStartData::kAtGate, 0, 1, 1, 1}};
    for (const Case& c : cases) {
        // Cleared before each choice, since a request left by the row before would be taken for
        // this one's: kAll sets all four bytes and kCancelled, next in the table, expects four
        // zeros.
        Control().quickEngineStart = Control().quickAdiruAlign = Control().quickApuStart = Control().systemsReset = 0;
        dialogs_.quickStart = [&](QuickStartData& r) {
            EXPECT_EQ(r.Block, block_);
            r.Choice = c.choice;
        };
        dialog_->OnQuickStart();
        EXPECT_EQ(Control().quickEngineStart, c.engines) << c.choice;
        EXPECT_EQ(Control().quickAdiruAlign, c.adiru) << c.choice;
        EXPECT_EQ(Control().quickApuStart, c.apu) << c.choice;
        EXPECT_EQ(Control().systemsReset, c.reset) << c.choice;
    }
    // Cancelled: nothing, whatever the choice says. (Engines above, with the
    // masters OFF before any step, said so.)
    view_.messages.clear();
    // The script still picks the APU here, so a main dialog that read Choice without looking at
    // the result would set this byte to 1.
    Control().quickApuStart = 0;
    dialogs_.result = InstructorDialogs::kCancel;
    dialogs_.quickStart = [](QuickStartData& r) { r.Choice = QuickStartData::kApu; };
    dialog_->OnQuickStart();
    EXPECT_EQ(Control().quickApuStart, 0);
    EXPECT_TRUE(view_.messages.empty());
}

// With no script set, Weights, Map and V Profile get kNotAvailable from Run, and ScriptedDialogs
// has nothing at all for the ground services. Each button must answer with one message naming its
// dialog, in the order pressed.
TEST_F(InstructorCommandsTest, DialogsThatAreNotBuiltSaySo) {
    dialog_->OnGroundServices();
    dialog_->OnWeights();
    // The count is asserted before the messages are indexed; with fewer of them the next lines
    // would read past the end.
    ASSERT_EQ(view_.messages.size(), 2u);
    EXPECT_EQ(view_.messages[0].text, "The Ground dialog is not available yet");
    EXPECT_EQ(view_.messages[1].text, "The Weights dialog is not available yet");
    // The map and the vertical profile need the flight-management object,
    // which the aircraft model has: they say they are not available either.
    dialog_->OnMaps();
    dialog_->OnVerticalProfile();
    ASSERT_EQ(view_.messages.size(), 4u);
    EXPECT_EQ(view_.messages[2].text, "The Map dialog is not available yet");
    EXPECT_EQ(view_.messages[3].text, "The V Profile dialog is not available yet");
}

TEST_F(InstructorCommandsTest, MapAndVerticalProfileGetTheFlightPlanAndItsWaypointCount) {
    CDualFmc* fmc = dialog_->GetAircraftModel().GetFmc();
    ASSERT_NE(fmc, nullptr);
    UserWayPointEntry e{};
    for (int i = 0; i < 3; ++i) {
        FormatText(e.ident, sizeof e.ident, "V%02d", i);
        e.latitude = 51.5;
        e.longitude = 0.1 * i;
        // `i` is the position in the route as well as the number in the name: V00, V01 and V02 lie
        // at longitudes 0.0, 0.1 and 0.2. A negative return means the point was not inserted, and
        // the count expected below would be wrong.
        ASSERT_GE(fmc->Active().route.InsertLatLongWayPoint(i, e), 0);
    }
    // Each script copies its record out, so both can be checked alike once the two buttons have
    // been pressed.
    FlightPlanViewData seen[2];
    dialogs_.map = [&](FlightPlanViewData& r) { seen[0] = r; };
    dialogs_.profile = [&](FlightPlanViewData& r) { seen[1] = r; };
    dialog_->OnMaps();
    dialog_->OnVerticalProfile();
    for (const FlightPlanViewData& r : seen) {
        EXPECT_EQ(r.Fmc, fmc);
        EXPECT_EQ(r.WaypointCount, 3);
    }
    EXPECT_TRUE(view_.messages.empty());
}

TEST_F(InstructorCommandsTest, WeightsChangeFuelAndZeroFuelWeightByOneKilogramOrMore) {
    SetField<double>(block_, fuel_system_out::kFuelQuantity, 50000.0);
    // The threshold counts by size and includes 1 kg itself: +0.5 and +0.99 ask for nothing, +1.0
    // and -1.0 ask for both changes, and -300 asks for fuel of 49,700 kg while the zero-fuel
    // weight stays as it was.
    struct Case {
        double fuelStep, zfwStep;
        bool fuelSet, zfwSet;
    } cases[] = {{0.5, 0.99, false, false}, {1.0, -1.0, true, true}, {-300.0, 0.0, true, false}};
    for (const Case& c : cases) {
        Ic(10).valid = Ic(14).valid = 0;
        int holdOff = 0;
        dialogs_.weights = [&](WeightsData& r) {
            // Read inside the script, while the dialog counts as open, so the 50 must have been
            // set before the dialog was run and not after it returned.
            holdOff = dialog_->GetKeyboardHoldOff();
            // Still 50,000 in each case: no model step runs between the presses, so the fuel asked
            // for in Ic(10) is not taken up and the next case starts from the same quantity.
            EXPECT_DOUBLE_EQ(r.Fuel, 50000.0);
            EXPECT_DOUBLE_EQ(r.MaxFuel, 111000.0);
            EXPECT_DOUBLE_EQ(r.MaxRampWeight, 235000.0);
            r.NewFuel = r.Fuel + c.fuelStep;
            r.NewZfw = r.Zfw + c.zfwStep;
            r.FuelFreeze = 1;
        };
        dialog_->OnWeights();
        EXPECT_EQ(holdOff, 50);
        EXPECT_EQ(Ic(10).valid, c.fuelSet ? 1 : 0) << c.fuelStep;
        if (c.fuelSet) {
            EXPECT_DOUBLE_EQ(Ic(10).value, 50000.0 + c.fuelStep);
        }
        EXPECT_EQ(Ic(14).valid, c.zfwSet ? 1 : 0) << c.zfwStep;
        // Expected in the first case too, where neither weight changes: the fuel freeze is taken
        // over without regard to the 1 kg threshold.
        EXPECT_EQ(Control().fuelFreeze, 1);
    }
}

// The same 17,150 kg more fuel can arrive in two ways. With Refuel set, the fuel system starts
// pumping and Ic(10) stays clear; a valid Ic(10) would put the 30,000 kg in the tanks at once.
TEST_F(InstructorCommandsTest, WeightsRefuelGraduallyWhenRefuellingIsSelectedAndStopWhenItIsNot) {
    KTP0001_02_FuelSystem* fuel = dialog_->GetAircraftModel().GetFuelSystem();
    ASSERT_NE(fuel, nullptr);
    SetField<double>(block_, fuel_system_out::kFuelQuantity, 12850.0);
    Ic(10).valid = 0;
    dialogs_.weights = [&](WeightsData& r) {
        EXPECT_EQ(r.Refuel, 0);
        EXPECT_DOUBLE_EQ(r.Cg, dialog_->GetAircraftModel().GetCentreOfGravity());
        r.NewFuel = 30000.0;
        r.Refuel = 1;
        r.FastRefuel = 1;
    };
    dialog_->OnWeights();
    EXPECT_TRUE(fuel->IsRefuelling());
    EXPECT_EQ(Ic(10).valid, 0);  // no load at once
    // The next time the dialog shows the refuelling; cleared, it stops.
    dialogs_.weights = [&](WeightsData& r) {
        EXPECT_EQ(r.Refuel, 1);
        r.Refuel = 0;
    };
    dialog_->OnWeights();
    EXPECT_FALSE(fuel->IsRefuelling());
    EXPECT_EQ(Ic(10).valid, 0);
}

TEST_F(InstructorCommandsTest, OptionsSwitchTheLogEitherWayAndRetimeTheFrame) {
    auto* options = GenericBlock::AreaAt<OptionFieldArea>(block_);
    // Switched on first, so that the false expected after the button is the button's doing and not
    // a state left by an earlier test.
    LogFileClass::Enable(true);
    dialogs_.options = [&](OptionsData& r) {
        EXPECT_EQ(r.Block, block_);
        // The script changes options in two places, as the dialog's record leads to both: some are
        // written straight into the block, while CockpitRepeat is a field of the record and
        // reaches the remote panels only when the main dialog applies it.
        ShellField::SetByte(block_, ShellField::kDebugLogging, 0);
        options->optionRate = 60;
        options->autoSave = 1;
        r.CockpitRepeat[1] = 1;
    };
    dialog_->OnOptions();
    EXPECT_FALSE(LogFileClass::IsEnabled());
    // One option feeds four places that must agree: the rate word in the block, the dialog's frame
    // rate, the overrun limit and the real-time loop. At 60 a second the limit is 1.1 frames,
    // about 18.3 ms.
    EXPECT_EQ(Field<std::int32_t>(block_, GenericBlock::kIterationRate), 60);
    EXPECT_DOUBLE_EQ(dialog_->GetFrameRate(), 60.0);
    EXPECT_DOUBLE_EQ(dialog_->GetOverrunLimit(), 1.1 / 60.0);
    ASSERT_NE(dialog_->GetRealTimeLoop(), nullptr);
    EXPECT_EQ(dialog_->GetRealTimeLoop()->GetIterationRate(), 60);
    EXPECT_EQ(view_.texts[CVeltraneDlg::kSaveButton], "(A) Save");
    EXPECT_EQ(dialog_->GetRemotePanels()[1], 1);

    // Cancelled: nothing is applied.
    dialogs_.result = InstructorDialogs::kCancel;
    dialogs_.options = [&](OptionsData&) {
        // These writes land in the block even though the dialog is cancelled, since the script
        // works on the block directly. What must not follow is their effect: the log stays off and
        // the frame rate stays at 60, although the block now says on and 30.
        ShellField::SetByte(block_, ShellField::kDebugLogging, 1);
        options->optionRate = 30;
    };
    dialog_->OnOptions();
    EXPECT_FALSE(LogFileClass::IsEnabled());
    EXPECT_DOUBLE_EQ(dialog_->GetFrameRate(), 60.0);
}

TEST_F(InstructorCommandsTest, ProgramsStartByTheirPathAndAMissingOneIsReported) {
    // A folder whose name a shell would take apart.
    const std::string folder = dir_.File("Sim; touch injected");
    // `value` is the slot's text with the backslashes and trailing blanks it may hold, `program`
    // the path it must lead to. The Routes slot holds just a folder: the program is found in its
    // Executable folder, yet the message for a failed start names it directly under the folder.
    struct Case {
        void (CVeltraneDlg::*button)();
        std::size_t member;
        std::string value;
        std::string program;
        const char* name;
        std::string shown;  // the program the message names while it is missing
    } cases[] = {
        {&CVeltraneDlg::OnRoutes, offsetof(PathSlotArea, programPath), folder + "   ",
         folder + "/Executable/Routelane", "Routelane", folder + "/Routelane"},
        {&CVeltraneDlg::OnMalfunctions, offsetof(PathSlotArea, malfunctions), folder + "\\Malfunctions  ",
         folder + "/Malfunctions", "Malfunctions", folder + "/Malfunctions"},
        {&CVeltraneDlg::OnJoystickProgram, offsetof(PathSlotArea, joyStick), folder + "\\Joymux",
         folder + "/Joymux", "Joymux", folder + "/Joymux"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row is pressed twice: first with nothing at the path, which must give one message,
        // then with a recorder written there, which must start without any.
        SetPath(c.member, c.value);
        view_.messages.clear();
        (dialog_.get()->*c.button)();
        ASSERT_EQ(view_.messages.size(), 1u);
        EXPECT_TRUE(view_.HasMessageContaining(std::string("Cannot start ") + c.name));
        // By its Linux name: forward slashes, no ".exe".
        EXPECT_TRUE(view_.HasMessageContaining("\n" + c.shown + "\n")) << view_.messages[0].text;
        EXPECT_EQ(view_.messages[0].text.find('\\'), std::string::npos) << view_.messages[0].text;

        const std::string output = dir_.File(std::string(c.name) + ".out");
        WriteRecorder(c.program, output);
        view_.messages.clear();
        (dialog_.get()->*c.button)();
        EXPECT_TRUE(view_.messages.empty()) << view_.messages[0].text;
        // Fatal, as the program runs on its own and its output is read next.
        ASSERT_TRUE(WaitForFile(output));
        // One line means that the program got no arguments, and that line being the whole path
        // shows the folder's blanks and semicolon came through as part of the name.
        EXPECT_EQ(testsupport::ReadFile(output), c.program + "\n");
    }
    EXPECT_FALSE(std::filesystem::exists(dir_.File("injected")));
    // JOY STICK set the joysticks up again.
    EXPECT_NE(dialog_->GetJoystickManager(), nullptr);
}

// A recorder takes the place of the desktop's document opener, so its output shows which document
// it was asked to open. The slot's backslash must have become a forward slash by then.
TEST_F(InstructorCommandsTest, HelpOpensTheHelpDocument) {
    const std::string output = dir_.File("opened.out");
    WriteRecorder(dir_.File("opener"), output);
    platform::SetDocumentOpener(dir_.File("opener"));
    std::filesystem::create_directories(dir_.File("Help"));
    testsupport::WriteFile(dir_.File("Help/Veltrane_Help.html"), "<html></html>");
    SetPath(offsetof(PathSlotArea, helpFile), "Help\\Veltrane_Help.html");
    dialog_->OnHelp();
    ASSERT_TRUE(WaitForFile(output));
    // The newline in the searched text ties the match to the end of an argument; what comes before
    // Help/ is left open, so a full path matches as well.
    EXPECT_NE(testsupport::ReadFile(output).find("Help/Veltrane_Help.html\n"), std::string::npos);
    EXPECT_TRUE(view_.messages.empty());
}

// In phase 4 the button is a toggle: the factor goes 1, 5, 1 and the check mark follows it.
TEST_F(InstructorCommandsTest, SpeedUpWorksOnlyInCruise) {
    SetField<std::int32_t>(block_, phase_of_flight::kFmgsPhase, 4);
    dialog_->OnSpeedUp();
    EXPECT_DOUBLE_EQ(Field<double>(block_, GenericBlock::kSpeedFactor), 5.0);
    EXPECT_TRUE(view_.checks[CVeltraneDlg::kSpeedUpCheck]);
    dialog_->OnSpeedUp();
    EXPECT_DOUBLE_EQ(Field<double>(block_, GenericBlock::kSpeedFactor), 1.0);
    EXPECT_FALSE(view_.checks[CVeltraneDlg::kSpeedUpCheck]);
    SetField<std::int32_t>(block_, phase_of_flight::kFmgsPhase, 3);
    // Outside the cruise with a factor of 5 still set, the press brings it back to 1 as well as
    // giving the message, so a speed-up cannot outlast the cruise once the button is pressed.
    SetField<double>(block_, GenericBlock::kSpeedFactor, 5.0);
    dialog_->OnSpeedUp();
    EXPECT_DOUBLE_EQ(Field<double>(block_, GenericBlock::kSpeedFactor), 1.0);
    EXPECT_TRUE(view_.HasMessageContaining("Speed Up functions only in the Cruise Phase"));
}

TEST_F(InstructorCommandsTest, AutoTakeoffByPhaseAndItsRefusals) {
    Steps(25);  // the pilot model works on the block from the full steps on
    SetField<double>(block_, ShellField::kThrustLeverDemand1, 0.0);
    SetField<double>(block_, ShellField::kThrustLeverDemand2, 0.0);
    // Go-around: only the running engine gets take-off thrust; 7 and 8 do nothing.
    for (int phase : {7, 8, 6}) {
        // Phase and engine states are written again before each press, so that every phase meets
        // the same picture: engine 1 stopped, engine 2 running.
        SetField<std::int32_t>(block_, phase_of_flight::kFmgsPhase, phase);
        SetField<std::uint8_t>(block_, engines_out::kEngine1Running, 0);
        SetField<std::uint8_t>(block_, engines_out::kEngine2Running, 1);
        dialog_->OnAutoTakeoff();
    }
    // Lever 1 keeps the 0 written at the start because its engine is not running; lever 2 goes to
    // 100.
    EXPECT_DOUBLE_EQ(Field<double>(block_, ShellField::kThrustLeverDemand1), 0.0);
    EXPECT_DOUBLE_EQ(Field<double>(block_, ShellField::kThrustLeverDemand2), 100.0);
    EXPECT_TRUE(view_.messages.empty());

    SetField<std::int32_t>(block_, phase_of_flight::kFmgsPhase, 1);
    // The rows pass the checks one further each time. State 6 is refused as already active; state
    // 0 at 10.01 fails on height; state 3 at exactly 10.0 passes both and stops at the flight
    // plan, so the height limit itself still counts as on the ground.
    struct Case {
        std::int32_t pilotState;
        double height;
        const char* message;
        const char* caption;
    } cases[] = {
        {6, 0.0, "Already Active", "CVeltraneDlg::AircraftAtTakeoff"},
        {0, 10.01, "Not available during flight", "CCorvanelDlg::AircraftAtTakeoff"},
        // No FROM/TO entered: no plan whose runway it could take.
        {3, 10.0,
         "No flight plan on the MCDU\nPlease enter FROM/TO on the MCDU INIT Page\nand the departure runway on the "
         "MCDU Departure Page",
         "CCorvanelDlg::AircraftAtTakeoff"},
    };
    for (const Case& c : cases) {
        view_.messages.clear();
        dialog_->GetPilotModel().SetState(c.pilotState);
        SetField<double>(block_, terrain_out::kHeightAboveTerrain, c.height);
        dialog_->OnAutoTakeoff();
        ASSERT_EQ(view_.messages.size(), 1u) << c.message;
        EXPECT_EQ(view_.messages[0].text, c.message);
        // Compared exactly, class prefix included: the first caption begins differently from the
        // other two, so they cannot share one string.
        EXPECT_EQ(view_.messages[0].caption, c.caption);
    }
    // The running take-off was stopped and the pilot model left idle.
    EXPECT_EQ(dialog_->GetPilotModel().GetState(), 0);
}

// The same button acts by the state word: frozen 2 goes to running 3, running to frozen, POS FRZ 9
// to running with the freeze released, and resetting 4 to running only after a Yes. The Load
// button is enabled with running and disabled with the pause.
TEST_F(InstructorCommandsTest, StateButtonRunsPausesAbortsResetsAndReleasesTheFreeze) {
    Steps(1);  // the first step freezes
    ASSERT_EQ(State(), 2);
    dialog_->OnStateButton();
    EXPECT_EQ(State(), 3);
    EXPECT_TRUE(view_.enabled[CVeltraneDlg::kLoadButton]);
    dialog_->OnStateButton();
    EXPECT_EQ(State(), 2);
    EXPECT_FALSE(view_.enabled[CVeltraneDlg::kLoadButton]);
    // POS FRZ: the position freezes are released.
    dialog_->FreezePosition();
    // Writing the word by hand puts the simulator in POS FRZ without running a reset to its end;
    // the freeze flags themselves were set by FreezePosition.
    SetField<std::int32_t>(block_, GenericBlock::kSimStateWord, 9);
    dialog_->OnStateButton();
    EXPECT_EQ(State(), 3);
    EXPECT_EQ(Control().positionFreeze, 0);

    SetField<std::int32_t>(block_, GenericBlock::kSimStateWord, 4);
    // With No the reset goes on: the state stays 4 and Load stays disabled. The second press asks
    // again and, with Yes, ends in 3.
    view_.yesNoAnswer = false;
    dialog_->OnStateButton();
    ASSERT_EQ(view_.questions.size(), 1u);
    EXPECT_EQ(view_.questions[0], "Resetting: Do you wish to abort the Reposition/Reset ?");
    EXPECT_EQ(State(), 4);
    EXPECT_FALSE(view_.enabled[CVeltraneDlg::kLoadButton]);
    view_.yesNoAnswer = true;
    dialog_->OnStateButton();
    EXPECT_EQ(State(), 3);
}

TEST_F(InstructorCommandsTest, RepositionsWhileCrashedGoBackToRunningWithoutAFlightPlan) {
    dialog_->FreezePosition();
    SetField<std::int32_t>(block_, GenericBlock::kSimStateWord, 1);
    SetField<std::uint8_t>(block_, ShellField::kRepositionByte, 1);
    // No repositions script is set here, so the answer is kNotAvailable. The crash state, the
    // position freeze and the reposition byte are then cleared together; a kCancel, as the next
    // test shows, leaves the crash standing.
    dialog_->OnRepositions();
    EXPECT_EQ(State(), 3);
    EXPECT_EQ(Control().positionFreeze, 0);
    EXPECT_FALSE(dialog_->IsPositionFrozen());
    EXPECT_EQ(Field<std::uint8_t>(block_, ShellField::kRepositionByte), 0);
}

// Opened from CRASHED, Repositions leaves the simulator crashed and frozen
// until a choice is confirmed: a Cancel (after a greyed choice, say) lets no
// step run the aircraft on into its crash; a confirmed On Ground recovers
// from the crash and runs its reset.
TEST_F(InstructorCommandsTest, RepositionsOpenedWhileCrashedChangeNothingUntilAChoiceIsConfirmed) {
    Steps(CVeltraneDlg::kFirstFullStep);  // the steps of the start-up, and the freeze of the first
    // Pressed only when frozen, because on a running simulator the same button would pause it.
    if (State() == 2) dialog_->OnStateButton();
    ASSERT_EQ(State(), 3);
    dialog_->FreezePosition();
    // The crash check's word, which it writes again while the aircraft
    // lies under the ground; the next step freezes.
    SetField<std::int32_t>(block_, GenericBlock::kSimStateWord, 1);
    // One step is enough for the crash word to become a total freeze, which is checked below
    // before the dialog is opened.
    Steps(1);
    SetField<std::int32_t>(block_, GenericBlock::kSimStateWord, 1);
    ASSERT_EQ(Control().totalFreeze, 1) << "a crash freezes";
    // Copies the bytes of the flight model's whole output area, so a single changed value shows up
    // in the comparison after the Cancel.
    auto flightModel = [&] {
        const auto* at = static_cast<const unsigned char*>(block_);
        return std::vector<unsigned char>(at + GenericBlock::kFlightModelOutputArea,
                                          at + GenericBlock::kFlightModelOutputAreaEnd);
    };
    const std::vector<unsigned char> before = flightModel();
    bool confirm = false;
    // `confirm` is captured by reference, so this one script serves both presses: first it only
    // tries the greyed Approach, later it goes on to On Ground and confirms. The editor drives the
    // record as the window would.
    dialogs_.repositions = [&](RepoDialogData& r) {
        RepoEditor editor(r, MakeRepoSources(r));
        editor.Open();
        editor.Approach();  // greyed: no ILS
        EXPECT_EQ(State(), 1) << "the dialog open";
        if (confirm) {
            editor.OnGround();
            EXPECT_TRUE(editor.Confirm());
        }
    };
    dialogs_.result = InstructorDialogs::kCancel;
    dialog_->OnRepositions();
    EXPECT_EQ(State(), 1) << "after Cancel";
    EXPECT_EQ(Control().totalFreeze, 1);
    EXPECT_EQ(Control().positionFreeze, 1);
    // The freeze must hold through real steps too: three of them may not change a byte of the
    // flight model's output.
    Steps(3);
    EXPECT_TRUE(flightModel() == before) << "the flight model stepped after the Cancel";

    confirm = true;
    dialogs_.result = InstructorDialogs::kOk;
    dialog_->OnRepositions();
    EXPECT_EQ(State(), 4) << "the reset of On Ground runs";
    // The total freeze has to be lifted for the reset, as a frozen model would not step and the
    // state would stay at 4.
    EXPECT_EQ(Control().totalFreeze, 0);
}

// The T/C and T/D repositions on a cruise line W00..W07 with the T/D
// halfway along W05's leg: the dialog's answer is completed by the main
// dialog, which sequences the plan, enters the cruise and takes the FMS's
// fuel and zero-fuel weight.
TEST_F(InstructorCommandsTest, TopOfClimbAndDescentRepositionsSequenceThePlanAndEnterTheCruise) {
    CDualFmc* fmc = dialog_->GetAircraftModel().GetFmc();
    ASSERT_NE(fmc, nullptr);
    CRouteManager& route = fmc->Active().route;
    UserWayPointEntry e{};
    for (int i = 0; i < 8; ++i) {
        FormatText(e.ident, sizeof e.ident, "W%02d", i);
        // Eight points along latitude 52, 0.2 degrees apart, from W00 at 1.0 east to W07 at 2.4
        // east.
        e.latitude = 52.0;
        e.longitude = 1.0 + 0.2 * i;
        ASSERT_GE(route.InsertLatLongWayPoint(i, e), 0);
        route.GetWayPoint(i)->SetType(6);  // made permanent
    }
    route.SetToFromWayPoints();
    route.UpdateAllLegs();
    for (int i = 0; i < 8; ++i) {
        route.GetWayPoint(i)->SetPhase(3);
        // Falls by 1,000 kg a waypoint: W00 has 40,000, W03 37,000 and W07 33,000. The 37,000
        // expected in the table below is W03's.
        route.GetWayPoint(i)->SetFuelOnBoard(40000.0 - 1000.0 * i);
    }
    fmc->Active().performance.SetZeroFuelWeight(170.0);
    // Longitude 2.1 lies between W05 at 2.0 and W06 at 2.2, which is why W05 is the FROM waypoint
    // once the plan is sequenced to the T/D. The height of 10,668 m is 35,000 ft.
    const CRouteManager::PseudoWayPointEntry tod{6, 52.0, 2.1, 10668.0, 90.0, 230.0};
    route.InsertTopOfDescent(&tod);
    route.UpdateAllLegs();
    ASSERT_TRUE(fmc->HasTod());

    // The rows build on each other, as they work on one plan. The T/C at W04 drops what lies
    // before W03, the T/D then moves FROM on to W05, and the unknown name in the third row must
    // leave it there. Reordering them changes the expected values.
    struct Case {
        const char* name;
        bool tod;
        const char* ident;  // the T/C's cruise waypoint
        const char* from;   // FROM afterwards
        double fuel;
        const char* failure;
    } cases[] = {
        {"T/C", false, "W04", "W03", 37000.0, nullptr},
        // The T/C's fuel is now the fuel of every waypoint after W03.
        {"T/D", true, "", "W05", 37000.0, nullptr},
        {"T/C off the cruise", false, "NOWHERE", "W05", 37000.0,
         "Sorry\nFailed to Initialise MCDU to T/C\nPlease use DIR TO instead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view_.messages.clear();
        SetField<std::int32_t>(block_, phase_of_flight::kFmgsPhase, 3);
        SetField<std::uint8_t>(block_, ShellField::kRepositionByte, 0);
        Ic(10).valid = Ic(14).valid = 0;
        CDualFmc::RepositionData data{};
        // Read before the button is pressed, because sequencing the plan may change the T/D data
        // that the expected altitude and course are taken from.
        fmc->GetTodRepositionData(&data);
        const double todFeet = std::round(data.Altitude * 3.280839895);
        // Rounded to a foot before being cut to thousands: 10,668 m comes out a hair under 35,000
        // ft, and cutting it directly would give 34,000.
        const int expectedTod[2] = {static_cast<int>(std::floor(todFeet / 1000.0)) * 1000,
                                    static_cast<int>(data.Course)};
        const int count = fmc->GetNumberOfWaypoints();
        RepoDialogData seen;
        dialogs_.repositions = [&](RepoDialogData& r) {
            // Copied before the script writes its answer, so `seen` holds what the main dialog
            // supplied.
            seen = r;
            r.Result.Altitude = 10668.0;
            r.Result.Speed = 280.0;
            r.Result.Heading = 90.0;
            r.Result.TodRequested = c.tod;
            r.Result.TocRequested = !c.tod;
            CopyText(r.Result.WaypointIdent, c.ident, sizeof r.Result.WaypointIdent);
        };
        dialog_->OnRepositions();
        EXPECT_EQ(seen.Fmc, fmc);
        EXPECT_EQ(seen.WaypointCount, count);
        EXPECT_EQ(seen.TodAvailable, 1) << "the T/D ahead, as the TO waypoint too once W05 is passed";
        EXPECT_EQ(seen.Block, block_);
        // Waypoint 0 is the FROM waypoint, so its name tells how far the plan has been sequenced.
        EXPECT_STREQ(route.GetWayPoint(0)->GetIdent(), c.from);
        EXPECT_EQ(Field<std::int32_t>(block_, phase_of_flight::kGeneralPhase), 6);
        EXPECT_EQ(Field<std::int32_t>(block_, phase_of_flight::kFmgsPhase), 4);
        EXPECT_EQ(fmc->Active().data.FmsInput.fmgsPhase, 4u);
        // These expectations hold for the failing third row as well: a waypoint that cannot be
        // found adds a message, while the cruise phase, the weights, the freeze and the FCU values
        // are applied all the same.
        EXPECT_EQ(Ic(10).valid, 1);
        EXPECT_DOUBLE_EQ(Ic(10).value, c.fuel);
        EXPECT_DOUBLE_EQ(Ic(10).value, route.GetWayPoint(0)->GetFuelOnBoard()) << "the FROM waypoint's fuel";
        EXPECT_EQ(Ic(14).valid, 1);
        // The FMS keeps 170.0, in tonnes, and the initial condition takes kilograms.
        EXPECT_DOUBLE_EQ(Ic(14).value, 170000.0);
        EXPECT_EQ(Field<double>(block_, ShellField::kThrustLeverDemand1), 59.8);
        EXPECT_TRUE(dialog_->IsPositionFrozen());
        EXPECT_EQ(Field<std::uint8_t>(block_, ShellField::kRepositionByte), 1);
        EXPECT_EQ(fmc->Active().perf.RepositionFlag, 0);
        EXPECT_EQ(dialog_->GetCrashHoldOff(), 200);
        // The T/C's 10,668 m is FL350 (34,999.9 ft before the feet are
        // rounded), not 34,000 ft; the T/D takes the altitude and course of
        // the FMS's own T/D data.
        EXPECT_EQ(dialog_->GetFcuSettings()[2], c.tod ? expectedTod[0] : 35000);
        EXPECT_EQ(dialog_->GetFcuSettings()[1], c.tod ? expectedTod[1] : 90);
        if (c.failure) {
            ASSERT_EQ(view_.messages.size(), 1u);
            EXPECT_EQ(view_.messages[0].text, c.failure);
            EXPECT_EQ(view_.messages[0].caption, "CCorvanelDlg::DoReposToc");
        } else {
            EXPECT_TRUE(view_.messages.empty());
        }
    }
    // Cancelled: nothing applied. (The loop's script refers to its own
    // iteration's variables, so the dialog gets one of its own here.)
    Ic(10).valid = 0;
    dialogs_.repositions = [](RepoDialogData&) {};
    dialogs_.result = InstructorDialogs::kCancel;
    dialog_->OnRepositions();
    EXPECT_EQ(Ic(10).valid, 0);
}

// The approach reset leaves the aircraft on the intercept of the arrival's
// ILS in the approach phase, in the phase words and in the FMS itself.
TEST_F(InstructorCommandsTest, ApproachResetEntersTheApproachPhase) {
    CDualFmc* fmc = dialog_->GetAircraftModel().GetFmc();
    ASSERT_NE(fmc, nullptr);
    SetField<std::int32_t>(block_, phase_of_flight::kFmgsPhase, 3);  // CLIMB
    dialogs_.repositions = [](RepoDialogData& r) {
        // As the dialog confirms it: into the air on the intercept.
        r.Sim->RepositionInAir({52.55, 4.80, 203.0, 1219.2, 20000.0, 121.0, 2.0, 0.0, 0.0, 0.0});
        // The script has already moved the aircraft through r.Sim; these fields tell the main
        // dialog what to set to match, and ApproachRequested makes it enter the approach phase.
        r.Result.Altitude = 3000.0;
        r.Result.Speed = 235.0;
        r.Result.Heading = 203.0;
        r.Result.ApproachRequested = 1;
    };
    dialog_->OnRepositions();
    // The phase is kept in two places, the block's phase words and the FMS's own input, and both
    // started from something else: CLIMB was written to the block above. Should they differ, the
    // displays and the FMS would disagree about the approach.
    EXPECT_EQ(Field<std::int32_t>(block_, phase_of_flight::kFmgsPhase), 6) << "APPROACH";
    EXPECT_EQ(Field<std::int32_t>(block_, phase_of_flight::kGeneralPhase), 8);
    EXPECT_EQ(fmc->Active().data.FmsInput.fmgsPhase, 6u);
    // Still the approach once the reposition has run its steps.
    Steps(100);
    EXPECT_EQ(Field<std::int32_t>(block_, phase_of_flight::kFmgsPhase), 6);
    EXPECT_EQ(fmc->Active().data.FmsInput.fmgsPhase, 6u);
}

TEST_F(InstructorCommandsTest, AirportChosenSetsThePositionAndHoldsOffTheCrashCheck) {
    for (int i : {1, 3, 4, 15}) Ic(i).valid = 0;  // the start position's, taken at the first free step
    // The result is still kOk here, so it is the record's `ok` that keeps the position from being
    // set and the airport's name from changing.
    dialogs_.airport = [](OriginAirportData& r) { r.ok = false; };
    dialog_->OnAirportInit();
    EXPECT_EQ(Ic(3).valid, 0);
    EXPECT_STREQ(dialog_->GetOriginAirport(), "Not Assigned");

    dialogs_.airport = [](OriginAirportData& r) {
        r.ok = true;
        r.latitude = 51.4775;
        r.longitude = -0.4614;
        r.elevation = 25.0;
        std::snprintf(r.name, sizeof r.name, "%s", "HEATHROW");
    };
    dialogs_.result = InstructorDialogs::kCancel;  // the chosen flag counts, whatever the result
    dialog_->OnAirportInit();
    EXPECT_DOUBLE_EQ(Ic(3).value, 51.4775);
    EXPECT_DOUBLE_EQ(Ic(4).value, -0.4614);
    // The altitude is the elevation plus 4, so 25 gives 29, while record 15 keeps the bare
    // elevation of 25 for the ground.
    EXPECT_DOUBLE_EQ(Ic(1).value, 29.0);
    EXPECT_DOUBLE_EQ(Ic(15).value, 25.0);
    EXPECT_EQ(dialog_->GetCrashHoldOff(), 2000);
    EXPECT_STREQ(dialog_->GetOriginAirport(), "HEATHROW");
}

TEST_F(InstructorCommandsTest, WeatherDirectionsReachTheModelAsWhereTheWindBlowsFrom) {
    Weather* weather = dialog_->GetEnvironment().GetWeather();
    ASSERT_NE(weather, nullptr);
    // The model, the block and the dialog's from-directions are the same; the
    // wind vector is where the wind blows to.
    weather->SetSurfaceWind(90.0, 20.0 / 1.94384 + 1e-9);
    SetField<double>(block_, weather_out::kEnvSDir, 300.0);
    dialogs_.weather = [](WeatherDialogData& r) {
        // The wind was set 1e-9 m/s above 20 kt, so the whole number of knots is 20 even where the
        // conversion cuts the fraction off.
        EXPECT_EQ(r.surfaceSpeed, 20);
        EXPECT_EQ(r.surfaceFromDirection, 90);
        EXPECT_DOUBLE_EQ(r.windDirection, 300.0);
        // From 300 means blowing to 120, half a turn away.
        EXPECT_DOUBLE_EQ(r.vectorDirection, 120.0);
        // The changed and requested flags say which values to take over; a new number without its
        // flag is not a request.
        r.surfaceWindChanged = true;
        r.surfaceSpeed = 30;
        r.surfaceFromDirection = 10;
        r.fixedDirectionRequested = true;
        r.vectorDirection = 45.0;  // blowing to the north-east
    };
    dialog_->OnWeather();
    double direction = 0.0;
    double speed = 0.0;
    // Both values come back through reference arguments, direction first.
    weather->GetSurfaceWind(direction, speed);
    EXPECT_NEAR(direction, 10.0, 1e-9);
    // The model keeps m/s; the factor is 1 / 1.94384, so 30 kt is about 15.43 m/s.
    EXPECT_NEAR(speed, 30 * 0.5144456333854638, 1e-9);
    EXPECT_TRUE(weather->IsFixedWindDirection());
    EXPECT_DOUBLE_EQ(weather->GetFixedWindDirection(), 225.0);  // from the south-west

    // Not OK: nothing of the record is applied.
    dialogs_.result = InstructorDialogs::kCancel;
    // Had this record been applied, the surface wind would read 5 kt and the wind model would have
    // been asked for; the fixed direction and the 30 kt of the first press must both survive.
    dialogs_.weather = [](WeatherDialogData& r) {
        r.windModelRequested = true;
        r.surfaceWindChanged = true;
        r.surfaceSpeed = 5;
    };
    dialog_->OnWeather();
    EXPECT_TRUE(weather->IsFixedWindDirection());
    weather->GetSurfaceWind(direction, speed);
    EXPECT_NEAR(speed, 30 * 0.5144456333854638, 1e-9);
}

// The [ENVIROMENT] value of a key in a situation file's text; NAN when it has none.
double EnvironmentValue(const std::string& text, const std::string& key) {
    // The key has to begin a line and be followed by a blank, so a longer key that starts with the
    // same letters is not taken for it. With no section the second search starts at npos and finds
    // nothing.
    const std::size_t section = text.find("[ENVIROMENT]");
    const std::size_t at = text.find("\n" + key + " ", section);
    // NAN makes any EXPECT_NEAR on the value fail, so an absent key cannot pass for a wind of 0.
    if (section == std::string::npos || at == std::string::npos) return NAN;
    return std::atof(text.c_str() + text.find('=', at) + 1);
}

// A surface wind and an upper-wind direction set in the Weather dialog are
// the winds a Save writes, however the wind at the aircraft blends them, and
// a LOAD of that file gives them back to the next Save.
TEST_F(InstructorCommandsTest, AWindSetInTheWeatherDialogIsSavedAndComesBackWithALoad) {
    dialogs_.weather = [](WeatherDialogData& r) {
        r.surfaceWindChanged = true;
        r.surfaceSpeed = 30;
        r.surfaceFromDirection = 10;
        r.fixedDirectionRequested = true;
        r.vectorDirection = 45.0;  // blowing to the north-east: from 225
    };
    dialog_->OnWeather();
    Steps(120);  // the weather model blends and fades the winds it was given
    const double knots = 0.5144456333854638;
    auto save = [&] {
        // Emptying the folder first means that a .ktf found after the Save is the one just
        // written, and its name, which depends on the flight plan and a counter, need not be
        // known.
        for (const auto& e : std::filesystem::directory_iterator(dir_.File("Log"))) std::filesystem::remove(e.path());
        dialog_->OnSaveScenario();
        for (const auto& e : std::filesystem::directory_iterator(dir_.File("Log")))
            if (e.path().extension() == ".ktf") return e.path().string();
        return std::string();
    };
    std::string saved = save();
    ASSERT_FALSE(saved.empty()) << (view_.messages.empty() ? "no file" : view_.messages[0].text);
    // Round 0 checks the file saved after the dialog, loads it and saves again; round 1 checks
    // that second file and stops. A wind that is written but not read back would pass the first
    // round and fail the second.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "saved after the dialog" : "saved after its LOAD");
        const std::string text = testsupport::ReadFile(saved);
        EXPECT_NEAR(EnvironmentValue(text, "S_DIR"), 10.0, 1e-6) << text;
        EXPECT_NEAR(EnvironmentValue(text, "S_SPD"), 30 * knots, 1e-6) << text;
        EXPECT_NEAR(EnvironmentValue(text, "W_DIR"), 225.0, 1e-6) << text;
        if (round == 1) break;
        view_.messages.clear();
        ASSERT_TRUE(dialog_->GetScenarioFile()->LoadScenario(saved.c_str(), *dialog_));
        EXPECT_TRUE(view_.messages.empty()) << view_.messages[0].text;
        Steps(120);
        // Must come after the LOAD: save() empties the folder, and the file just loaded goes with
        // it.
        saved = save();
        ASSERT_FALSE(saved.empty());
    }
}

TEST_F(InstructorCommandsTest, SaveAndLoadButtonsGoThroughTheScenarioFile) {
    // The counter goes into the file's name, so setting it to 0 makes the name predictable.
    SetField<std::uint32_t>(block_, GenericBlock::kModelStepCounter, 0);
    dialog_->OnSaveScenario();
    const std::string saved = dir_.File("Log/NotAssigned_NONE_NONE_NONE_0.ktf");
    ASSERT_TRUE(std::filesystem::exists(saved)) << (view_.messages.empty() ? "" : view_.messages[0].text);
    const std::string text = testsupport::ReadFile(saved);
    // rfind with position 0 can match only at the very start, so this compares the file's opening
    // lines, including the one that holds a single blank.
    EXPECT_EQ(text.rfind("Scenario Created :: Log\\NotAssigned_NONE_NONE_NONE_0.ktf\n \n[FCU_DATA]\n", 0), 0u) << text;

    ASSERT_TRUE(dialog_->GetScenarioFile()->LoadScenario(saved.c_str(), *dialog_));
    // A LOAD leaves the aircraft held in place with the crash check held off; the freeze must show
    // in the dialog and in the block alike.
    EXPECT_TRUE(dialog_->IsPositionFrozen());
    EXPECT_EQ(Control().positionFreeze, 1);
    EXPECT_TRUE(dialog_->IsCrashHoldOff());
}

TEST_F(InstructorCommandsTest, SaveNamesTheFileFromTheFlightPlan) {
    CDualFmc* fmc = dialog_->GetAircraftModel().GetFmc();
    ASSERT_NE(fmc, nullptr);
    CopyText(fmc->Active().data.Origin, "EGLL", sizeof fmc->Active().data.Origin);
    CopyText(fmc->Active().data.Destination, "EHAM", sizeof fmc->Active().data.Destination);
    UserWayPointEntry e{};
    // The slash is the point of the second name: in a file name it would be read as a folder
    // separator, so the saved name has an O in its place, 27/R becoming 27OR.
    const char* idents[2] = {"EGLL", "27/R"};
    for (int i = 0; i < 2; ++i) {
        CopyText(e.ident, idents[i], sizeof e.ident);
        e.latitude = 51.47;
        e.longitude = -0.45 + 0.01 * i;
        ASSERT_GE(fmc->Active().route.InsertLatLongWayPoint(i, e), 0);
    }
    SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, 1);
    dialog_->OnSaveScenario();
    // The parts are origin, destination, phase, waypoint and counter; phase 1 gives PREFLT. The
    // counter is read from the FMC after the Save, with no step run between them.
    const std::string name = "EGLL_EHAM_PREFLT_27OR_" + std::to_string(fmc->GetFrameCounter()) + ".ktf";
    const std::string saved = dir_.File("Log/" + name);
    ASSERT_TRUE(std::filesystem::exists(saved)) << name;
    const std::string text = testsupport::ReadFile(saved);
    // Both sections are written although just the active plan was filled in.
    EXPECT_NE(text.find("[FMGS_ACT]"), std::string::npos);
    EXPECT_NE(text.find("[FMGS_SEC]"), std::string::npos);
}

// Letters and digits are named by their own character, and the number pad by its key. Codes 106
// and 111 are accepted while 0x6C, which is 108, is refused, so being between two valid codes is
// not enough.
TEST(QuickStartListTest, KeyNamesAndCodesAsTheListShowsThem) {
    struct Case {
        int code;
        const char* name;
        const char* hex;
    } cases[] = {{0, "NOT ASSIGNED", "0X0"}, {0x41, "KEY :- A", "0X41"},   {'7', "KEY :- 7", "0X37"},
                 {96, "NUM PAD 0", "0X60"},  {106, "NUM PAD *", "0X6A"},   {0x6C, "NOT ALLOWED", "0X6C"},
                 {111, "NUM PAD /", "0X6F"}, {0xDE, "NOT ALLOWED", "0XDE"}};
    for (const Case& c : cases) {
        EXPECT_EQ(CQuickStartDlg::KeyName(c.code), c.name) << c.code;
        // Upper case throughout, the X included, and without leading zeros: 106 gives 0X6A and 0
        // gives 0X0.
        EXPECT_EQ(CQuickStartDlg::HexValue(c.code), c.hex) << c.code;
    }
}
