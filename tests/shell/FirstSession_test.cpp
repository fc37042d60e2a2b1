// A first session with the real program, worked from outside as a user
// would: clicks and keys through the X test extension on the program's
// window, screenshots of what it shows, and the generic block watched (and,
// for the few inputs the roll sets straight, written) by this process.
#include <cmath>
#include <filesystem>
#include <memory>

#include <cstring>

#include "AeroInputFields.h"
#include "AfcsFields.h"
#include "AutoThrustFields.h"
#include "Z26_EnginesOut.h"
#include "CRepoDlg.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "LandingGearPanelArea.h"
#include "McduKeyRecord.h"
#include "McduScreenBlock.h"
#include "NavGeogFcns.h"
#include "PedestalPanelAreas.h"
#include "UndercarriageOut.h"
// Last: it brings the X11 headers.
#include "MainWindowFixture.h"
#include "TerrainOut.h"
#include "WeatherOutputArea.h"

#if defined(HAVE_X11) && defined(HAVE_XTEST)
namespace {
using namespace std::chrono_literals;
using programtest::Field;
using programtest::Program;
using programtest::SetField;
using programtest::WaitFor;

// The threshold of EGCC 23R, the sample's start runway.
constexpr double kThresholdLatitude = 53.36234813;
constexpr double kThresholdLongitude = -2.25715289;
constexpr double kRunwayHeading = 231.02;
// The middle of where the aircraft stands on its struts from light to heavy (m).
constexpr double kGearHeight = 4.8;
// Fields this process writes straight into the block for the roll: the parking
// brake lever, the joystick demands and, over the engine model's value, the
// engines' force.
constexpr std::size_t kParkBrake = 97744;          // the pedestal panel's lever
constexpr std::size_t kThrustLeverDemand = 88328;  // joystick thrust levers, two doubles
constexpr std::size_t kPitchDemand = 88304;        // joystick pitch
constexpr std::size_t kEngineThrust = 47768;       // the engines' force along body x
// The main window's controls.
using programtest::Control;
using programtest::kAirportIp;
using programtest::kAutoTakeoff;
using programtest::kGround;
using programtest::kLoad;
using programtest::kMap;
using programtest::kOptions;
using programtest::kQuickStart;
using programtest::kRepositions;
using programtest::kSave;
using programtest::kStateButton;
using programtest::kVerticalProfile;
using programtest::kWeather;
using programtest::kWeights;
// Places in the reposition dialog's client area (its layout is fixed).
constexpr int kRepoOnGroundX = 10 + 65, kRepoOnGroundY = 360 + 14;

class FirstSessionTest : public programtest::MainWindowTest {
protected:
    // START, then RUN, as the README says.
    void StartAndRun() {
        ASSERT_TRUE(PressUntil(kStateButton, [&] { return State() == 2; }, 10s)) << "state " << State();
        std::this_thread::sleep_for(500ms);
        ASSERT_TRUE(PressUntil(kStateButton, [&] { return State() == 3; }, 10s)) << "state " << State();
    }
    double FromThreshold() const {
        const LonLat a{kThresholdLongitude, kThresholdLatitude};
        const LonLat b{D(flight_model_out::kLongitude), D(flight_model_out::kLatitude)};
        return GetGreatCircleDistance(&a, &b);
    }
    // The field colour of the state picture in a screenshot of the window.
    static draw::Colour StateColour(const draw::Picture& shot) {
        const int left = (45 * 6 / 4 - 63) / 2;
        const int top = (13 * 13 / 8 - 17) / 2;
        return shot.GetPixel(left + 1, top + 1);
    }
    // The state picture's colour once the window shows it (a busy machine
    // paints late), the last screenshot saved under the name.
    draw::Colour ShownStateColour(const std::string& name, draw::Colour expected) {
        WaitFor([&] { return StateColour(programtest::Grab(display_, programtest::PlaceOf(display_, window_))) == expected; },
                10s);
        return StateColour(Shot(name));
    }
    // Answers the box with its default button: the pointer on it, then Return.
    void AnswerBox(const programtest::Place& place) {
        XTestFakeMotionEvent(display_, -1, place.x + place.width / 2, place.y + place.height / 2, 0);
        XFlush(display_);
        std::this_thread::sleep_for(200ms);
        programtest::Key(display_, XK_Return);
    }
    // Samples the block for the seconds of model time (a busy machine runs
    // fewer steps in a second, and the aircraft's height above the terrain is
    // written by the first step); false at the first sample not RUNNING, or
    // when the model falls far behind.
    bool RunsFor(std::chrono::seconds time, double& distance, double& height, double& pitch) {
        distance = height = pitch = 0.0;
        const double t0 = D(GenericBlock::kSimulationTime);
        testsupport::Deadline deadline(time * 3);
        while (D(GenericBlock::kSimulationTime) - t0 < static_cast<double>(time.count())) {
            if (State() != 3 || deadline.Passed()) return false;
            if (D(GenericBlock::kSimulationTime) - t0 > 1.0) {
                distance = std::max(distance, FromThreshold());
                height = std::max(height, std::fabs(D(terrain_out::kHeightAboveTerrain) - kGearHeight));
                pitch = std::max(pitch, std::fabs(D(flight_model_out::kPitchDeg)));
            }
            std::this_thread::sleep_for(50ms);
        }
        return State() == 3;
    }

};

}  // namespace

TEST_F(FirstSessionTest, StartThenRunStandsOnTheStartRunwayForAMinute) {
    Launch();
    EXPECT_LT(FromThreshold(), 1.0);  // the window shows the start position from start-up on
    StartAndRun();
    double distance = 0.0, height = 0.0, pitch = 0.0;
    EXPECT_TRUE(RunsFor(60s, distance, height, pitch)) << "state " << State();
    std::printf("60 s running: %.2f m from the threshold at most, height above terrain within %.3f m of the gear's, "
                "pitch within %.3f deg\n", distance, height, pitch);
    EXPECT_LT(distance, 50.0);
    EXPECT_LT(height, 0.6);
    EXPECT_LT(pitch, 1.0);
    EXPECT_NEAR(D(flight_model_out::kPubHeading), kRunwayHeading, 0.5);
    EXPECT_EQ(ShownStateColour("FirstSession_Running", draw::Rgb(0, 255, 0)), draw::Rgb(0, 255, 0));  // RUNNING
}

TEST_F(FirstSessionTest, AutoTakeOffSaysWhatItNeedsAndThrustRollsTheAircraftAlongTheRunway) {
    Launch();
    StartAndRun();
    ASSERT_TRUE(programtest::RunSteps(block_, 2 * programtest::kStepsPerSecond));
    Press(kAutoTakeoff);
    programtest::Place box;
    ASSERT_TRUE(WaitForBox("CCorvanelDlg::AircraftAtTakeoff", box)) << "no message";
    SaveDrawn(box, "FirstSession_AutoTakeoff.png");
    AnswerBox(box);
    ASSERT_TRUE(WaitFor([&] { return programtest::CountWindows(display_, DefaultRootWindow(display_),
                                                               "CCorvanelDlg::AircraftAtTakeoff",
                                                               program_->Pid()) == 0; },
                        5s));
    EXPECT_EQ(State(), 3);

    // The parking brake off and the levers forward through the joystick
    // fields, the stick neutral; the engines' force is written here too, over
    // the engine model's own value between its steps, so the roll runs at a
    // known 300 kN whatever the engines do.
    SetField<std::uint8_t>(block_, kParkBrake, 0);
    const double startLatitude = D(flight_model_out::kLatitude), startLongitude = D(flight_model_out::kLongitude);
    double speed = 0.0, worstTrack = 0.0;
    // 20 s of model time (a busy machine runs fewer steps in a second).
    const double start = D(GenericBlock::kSimulationTime);
    testsupport::Deadline deadline(60s);
    while (D(GenericBlock::kSimulationTime) - start < 20.0) {
        ASSERT_FALSE(deadline.Passed()) << "the model fell far behind";
        SetField<double>(block_, kThrustLeverDemand, 100.0);
        SetField<double>(block_, kThrustLeverDemand + 8, 100.0);
        SetField<double>(block_, kPitchDemand, 0.0);
        SetField<double>(block_, kEngineThrust, 2 * 150000.0);
        if (D(GenericBlock::kSimulationTime) - start > 5.0) {
            const LonLat from{startLongitude, startLatitude};
            const LonLat now{D(flight_model_out::kLongitude), D(flight_model_out::kLatitude)};
            if (GetGreatCircleDistance(&from, &now) > 20.0) {
                const double track = GetCourse(&from, &now) * 57.29577951308232;
                worstTrack = std::max(worstTrack, std::fabs(std::remainder(track - kRunwayHeading, 360.0)));
            }
        }
        speed = D(flight_model_out::kPubTrueAirspeed);
        ASSERT_EQ(State(), 3);
        std::this_thread::sleep_for(5ms);
    }
    SetField<double>(block_, kEngineThrust, 0.0);
    SetField<std::uint8_t>(block_, kParkBrake, 1);
    const LonLat from{startLongitude, startLatitude};
    const LonLat now{D(flight_model_out::kLongitude), D(flight_model_out::kLatitude)};
    const double rolled = GetGreatCircleDistance(&from, &now);
    std::printf("20 s at 300 kN: %.1f m/s, %.0f m along the runway, track within %.2f deg of it\n", speed, rolled,
                worstTrack);
    EXPECT_GT(speed, 15.0);
    EXPECT_GT(rolled, 150.0);
    EXPECT_LT(worstTrack, 1.0);
    EXPECT_NEAR(D(terrain_out::kHeightAboveTerrain), kGearHeight, 0.6);  // still on its wheels
    Shot("FirstSession_Rolling");
}

TEST_F(FirstSessionTest, CrashedFromOutsideRepositionsRunsAgainOnTheStartRunway) {
    Launch();
    StartAndRun();
    // Past the crash hold-off of the first steps (500 steps from the 20th),
    // counted in steps: a busy machine runs fewer of them in a second.
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(block_, GenericBlock::kModelStepCounter) > 700; }, 180s));
    // The altitude put 50 m below the terrain through the block.
    const int record = GenericBlock::InitialConditionRecord(GenericBlock::kIcAltitude);
    SetField<double>(block_, GenericBlock::InitialConditionValueOffset(record), D(terrain_out::kTerrainAltitude) - 50.0);
    SetField<std::uint8_t>(block_, GenericBlock::InitialConditionValidOffset(record), 1);
    ASSERT_TRUE(WaitFor([&] { return State() == 1; }, 30s)) << "state " << State();
    EXPECT_EQ(ShownStateColour("FirstSession_Crashed", draw::Rgb(255, 0, 0)), draw::Rgb(255, 0, 0));  // CRASHED
    Press(kStateButton);  // RESET does nothing while crashed
    ASSERT_TRUE(programtest::RunSteps(block_, 2 * programtest::kStepsPerSecond));
    EXPECT_EQ(State(), 1);

    Press(kRepositions);
    programtest::Place box;
    ASSERT_TRUE(WaitForBox("Repositions", box)) << "no message";
    const draw::Picture shown = Drawn(box);
    shown.SavePng(testsupport::PictureDir() + "/FirstSession_Repositions.png");
    // Enter before a choice does nothing; "On Ground", then Enter confirms it.
    programtest::Key(display_, XK_Return);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(programtest::CountWindows(display_, DefaultRootWindow(display_), "Repositions", program_->Pid()), 1);
    programtest::Click(display_, box.x + kRepoOnGroundX, box.y + kRepoOnGroundY);
    SaveDrawn(box, "FirstSession_RepositionsOnGround.png", &shown);
    programtest::Key(display_, XK_Return);
    EXPECT_TRUE(WaitFor([&] { return programtest::CountWindows(display_, DefaultRootWindow(display_), "Repositions",
                                                               program_->Pid()) == 0; },
                        5s));
    // Put down with the position held; the state button lets it run.
    ASSERT_TRUE(programtest::WaitForProgram(block_, [&] { return State() == 9; }, 5 * programtest::kStepsPerSecond))
        << "state " << State();
    ASSERT_TRUE(programtest::RunSteps(block_, 2 * programtest::kStepsPerSecond));
    ASSERT_TRUE(PressUntil(kStateButton, [&] { return State() == 3; }, 5s)) << "state " << State();
    double distance = 0.0, height = 0.0, pitch = 0.0;
    EXPECT_TRUE(RunsFor(30s, distance, height, pitch)) << "state " << State();
    EXPECT_LT(distance, 50.0);
    EXPECT_LT(height, 0.6);
    EXPECT_EQ(ShownStateColour("FirstSession_AfterRepositions", draw::Rgb(0, 255, 0)), draw::Rgb(0, 255, 0));
}

TEST_F(FirstSessionTest, LoadShowsTheFileDialogAndTheChosenScenarioIsApplied) {
    Launch();
    StartAndRun();
    ASSERT_TRUE(programtest::RunSteps(block_, 2 * programtest::kStepsPerSecond));
    // The installation's own situations leave the folder, so that the one
    // the Save writes is the one scenario the file dialog lists.
    namespace fs = std::filesystem;
    for (const auto& e : fs::directory_iterator(folder_ + "/Log"))
        if (e.path().extension() == ".ktf") fs::remove(e.path());
    Press(kSave);
    std::string saved;
    ASSERT_TRUE(WaitFor(
        [&] {
            for (const auto& e : fs::directory_iterator(folder_ + "/Log"))
                if (e.path().extension() == ".ktf" && e.path().filename() != "LastFlight.ktf") saved = e.path();
            return !saved.empty() && testsupport::ReadFile(saved).find("[ENVIROMENT]") != std::string::npos;
        },
        10s));
    // The saved situation moved to the threshold of 05L, heading along it.
    std::string text = testsupport::ReadFile(saved);
    auto set = [&text](const std::string& key, const std::string& value) {
        const std::size_t at = text.find("\n" + key + " ", text.find("[AIRCAFT]"));
        ASSERT_NE(at, std::string::npos) << key;
        const std::size_t end = text.find('\n', at + 1);
        text.replace(at + 1, end - at - 1, key + "     = " + value);
    };
    set("LAT", "53.345137");
    set("LON", "-2.292768");
    set("HDG", "50.990000");
    testsupport::WriteFile(saved, text);

    Press(kLoad);
    programtest::Place box;
    ASSERT_TRUE(WaitForBox("Scenario File", box)) << "no file dialog";
    ASSERT_TRUE(WaitForFileList(box)) << "the file dialog lists no file";
    SaveDrawn(box, "FirstSession_LoadDialog.png");
    // The one scenario of the Log folder, the first row of the list, and Open
    // at the bottom right of the dialog.
    ASSERT_TRUE(OpenFirstFile(box)) << "the file dialog did not take the file";
    // One dialog: none is left once the file is chosen.
    EXPECT_TRUE(WaitFor([&] { return programtest::CountWindows(display_, DefaultRootWindow(display_), "Scenario File",
                                                               program_->Pid()) == 0; },
                        5s));

    // Loaded on the ground: the aircraft is there, frozen, or with its
    // position frozen as the freeze stands when the load's reset completes;
    // RUN lets it run there.
    ASSERT_TRUE(programtest::WaitForProgram(block_, [&] { return State() == 2 || State() == 9; },
                                            10 * programtest::kStepsPerSecond))
        << "state " << State() << "\n" << Output();
    EXPECT_NEAR(D(flight_model_out::kLatitude), 53.345137, 1e-4);
    EXPECT_NEAR(D(flight_model_out::kLongitude), -2.292768, 1e-4);
    EXPECT_NEAR(D(flight_model_out::kPubHeading), 50.99, 0.5);
    const draw::Colour frozen = State() == 2 ? draw::Rgb(0, 0, 255) : draw::Rgb(0, 255, 255);  // PAUSED, POS FRZ
    EXPECT_EQ(ShownStateColour("FirstSession_Loaded", frozen), frozen);
    ASSERT_TRUE(PressUntil(kStateButton, [&] { return State() == 3; }, 5s)) << "state " << State();
    ASSERT_TRUE(programtest::RunSteps(block_, 3 * programtest::kStepsPerSecond));
    EXPECT_EQ(State(), 3);
    EXPECT_NEAR(D(flight_model_out::kLatitude), 53.345137, 1e-4);
}

TEST_F(FirstSessionTest, InstructorDialogsOpenFromTheMainWindowAndEscapeLeavesAllAsItWas) {
    Launch();
    // START: the simulation is set up and stands paused.
    ASSERT_TRUE(PressUntil(kStateButton, [&] { return State() == 2; }, 10s)) << "state " << State();
    std::this_thread::sleep_for(500ms);
    const std::int32_t rate = Field<std::int32_t>(block_, GenericBlock::kIterationRate);
    const double fuel = D(48216);
    struct Case {
        Control button;
        const char* caption;
        const char* picture;
    };
    const Case cases[] = {
        {kOptions, "Program Options", "FirstSession_ProgramOptions.png"},
        {kWeights, "Initial Weights", "FirstSession_InitialWeights.png"},
        {kMap, "Dialog", "FirstSession_Maps.png"},
        {kAirportIp, "Initialise Origin Airport", "FirstSession_OriginAirport.png"},
        {kGround, "Ground Services", "FirstSession_GroundServices.png"},
        {kQuickStart, "Quick Start", "FirstSession_QuickStart.png"},
        {kWeather, "Weather", "FirstSession_Weather.png"},
        {kRepositions, "Repositions", "FirstSession_RepositionsDialog.png"},
        {kVerticalProfile, "View Vertical Profile", "FirstSession_VerticalProfile.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Press(c.button);
        programtest::Place box;
        ASSERT_TRUE(WaitForBox(c.caption, box)) << "no dialog\n" << Output();
        ASSERT_TRUE(SaveDrawn(box, c.picture));
        EXPECT_GT(box.width, 200);
        programtest::Key(display_, XK_Escape);
        EXPECT_TRUE(WaitFor([&] { return programtest::CountWindows(display_, DefaultRootWindow(display_), c.caption,
                                                                   program_->Pid()) == 0; },
                            5s));
    }
    EXPECT_EQ(Field<std::int32_t>(block_, GenericBlock::kIterationRate), rate);
    EXPECT_EQ(D(48216), fuel);
    EXPECT_EQ(State(), 2);
    // The toolkit had nothing to warn of.
    for (const char* warning : {"-WARNING **", "-CRITICAL **"})
        EXPECT_EQ(Output().find(warning), std::string::npos) << Output();
}

TEST_F(FirstSessionTest, WeightsSetByTheFuelSliderReachTheTanks) {
    Launch();
    ASSERT_TRUE(PressUntil(kStateButton, [&] { return State() == 2; }, 10s)) << "state " << State();
    std::this_thread::sleep_for(500ms);
    Press(kWeights);
    programtest::Place box;
    ASSERT_TRUE(WaitForBox("Initial Weights", box)) << "no dialog\n" << Output();
    const draw::Picture shown = Drawn(box);
    // The fuel slider has the focus: from its left end 37 steps to the right.
    programtest::Key(display_, XK_Home);
    for (int i = 0; i < 37; ++i) programtest::Key(display_, XK_Right);
    SaveDrawn(box, "FirstSession_Weights37.png", &shown);
    programtest::Key(display_, XK_Return);
    EXPECT_TRUE(WaitFor([&] { return programtest::CountWindows(display_, DefaultRootWindow(display_), "Initial Weights",
                                                               program_->Pid()) == 0; },
                        5s));
    // RUN: the new fuel load is set by the next steps.
    ASSERT_TRUE(PressUntil(kStateButton, [&] { return State() == 3; }, 10s)) << "state " << State();
    EXPECT_TRUE(WaitFor([&] { return std::fabs(D(48216) - 41070.0) <= 1.0; }, 40s)) << D(48216);
}

TEST_F(FirstSessionTest, OriginAirportByItsIcaoCodePutsTheAircraftThere) {
    Launch();
    ASSERT_TRUE(PressUntil(kStateButton, [&] { return State() == 2; }, 10s)) << "state " << State();
    std::this_thread::sleep_for(500ms);
    Press(kAirportIp);
    programtest::Place box;
    ASSERT_TRUE(WaitForBox("Initialise Origin Airport", box)) << "no dialog\n" << Output();
    const draw::Picture shown = Drawn(box);
    // Europe (its airports listed), then the ICAO code typed into its edit and looked up.
    programtest::Click(display_, box.x + 108, box.y + 28);
    const draw::Picture europe = Drawn(box, &shown);
    programtest::Click(display_, box.x + 382, box.y + 366);
    std::this_thread::sleep_for(300ms);
    for (KeySym key : {XK_e, XK_g, XK_l, XK_l}) programtest::Key(display_, key);
    programtest::Click(display_, box.x + 282, box.y + 368);
    SaveDrawn(box, "FirstSession_OriginEgll.png", &europe);
    programtest::Click(display_, box.x + 310, box.y + 101);  // "Initialise A/C Position"
    EXPECT_TRUE(WaitFor([&] { return programtest::CountWindows(display_, DefaultRootWindow(display_),
                                                               "Initialise Origin Airport", program_->Pid()) == 0; },
                        5s));
    // RUN: the next steps take the position
    ASSERT_TRUE(PressUntil(kStateButton, [&] { return State() == 3; }, 10s)) << "state " << State();
    EXPECT_TRUE(WaitFor([&] { return std::fabs(D(flight_model_out::kLatitude) - 51.471218) < 0.01 &&
                                     std::fabs(D(flight_model_out::kLongitude) + 0.460978) < 0.01; },
                        40s))
        << D(flight_model_out::kLatitude) << " " << D(flight_model_out::kLongitude);
}

TEST_F(FirstSessionTest, GroundPowerAttachAndStandardDayActAtOnce) {
    Launch();
    StartAndRun();
    SetField<std::uint8_t>(block_, kParkBrake, 1);
    ASSERT_TRUE(programtest::RunSteps(block_, 3 * programtest::kStepsPerSecond));
    Press(kGround);
    programtest::Place box;
    ASSERT_TRUE(WaitForBox("Ground Services", box)) << "no dialog\n" << Output();
    const draw::Picture attached = Drawn(box);
    // The start position comes with ground power: the button takes it away and attaches it again, at once.
    const auto connected = [&] { return Field<std::uint8_t>(block_, GenericBlock::kGroundPowerConnected); };
    ASSERT_EQ(connected(), 1);
    programtest::Click(display_, box.x + 55, box.y + 68);  // ground power "Attach"
    EXPECT_TRUE(WaitFor([&] { return connected() == 0; }, 5s));
    const draw::Picture detached = Drawn(box, &attached);
    detached.SavePng(testsupport::PictureDir() + "/FirstSession_GroundPowerDetached.png");
    programtest::Click(display_, box.x + 55, box.y + 68);
    EXPECT_TRUE(WaitFor([&] { return connected() == 1; }, 5s));
    SaveDrawn(box, "FirstSession_GroundPowerAttached.png", &detached);
    programtest::Key(display_, XK_Escape);  // the actions have acted: Cancel keeps them
    ASSERT_TRUE(WaitFor([&] { return programtest::CountWindows(display_, DefaultRootWindow(display_),
                                                               "Ground Services", program_->Pid()) == 0; },
                        5s));
    ASSERT_TRUE(programtest::RunSteps(block_, 1 * programtest::kStepsPerSecond));
    EXPECT_EQ(connected(), 1);

    Press(kWeather);
    ASSERT_TRUE(WaitForBox("Weather", box)) << "no dialog\n" << Output();
    const draw::Picture weather = Drawn(box);
    programtest::Click(display_, box.x + 310, box.y + 132);  // "Standard Day"
    SaveDrawn(box, "FirstSession_StandardDay.png", &weather);
    // A double-click on Northern Europe opens its winds aloft.
    XTestFakeMotionEvent(display_, -1, box.x + 610, box.y + 170 + 100, 0);
    XFlush(display_);
    std::this_thread::sleep_for(100ms);
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(display_, 1, True, 0);
        XTestFakeButtonEvent(display_, 1, False, 0);
        XFlush(display_);
        std::this_thread::sleep_for(30ms);
    }
    programtest::Place regional;
    ASSERT_TRUE(WaitForBox("Regional Weather", regional)) << "no regional weather\n" << Output();
    SaveDrawn(regional, "FirstSession_RegionalWeather.png");
    // The Weather dialog as it stands under the regional one: once that has
    // closed, its picture is taken when the part the other covered is drawn again.
    const bool covered = regional.x < box.x + box.width && box.x < regional.x + regional.width &&
                         regional.y < box.y + box.height && box.y < regional.y + regional.height;
    const draw::Picture under = programtest::Grab(display_, box);
    programtest::Key(display_, XK_Escape);
    ASSERT_TRUE(WaitFor([&] { return programtest::CountWindows(display_, DefaultRootWindow(display_),
                                                               "Regional Weather", program_->Pid()) == 0; },
                        5s));
    SaveDrawn(box, "FirstSession_WeatherCell.png", covered ? &under : nullptr);
    programtest::Key(display_, XK_Escape);  // the standard day stays after the close box
    ASSERT_TRUE(WaitFor([&] { return programtest::CountWindows(display_, DefaultRootWindow(display_), "Weather",
                                                               program_->Pid()) == 0; },
                        5s));
    EXPECT_TRUE(WaitFor([&] { return std::fabs(D(weather_out::kEnvPO) - 101325.0) < 1.0; }, 10s))
        << D(weather_out::kEnvPO);
}

// The sample situation loaded with Load: V Profile and Weights show its plan,
// and Approach Reset, with an ILS of the origin tuned on the captain's RAD NAV
// page, puts the aircraft clean on the intercept; the pictures are saved for a
// person to look at.
TEST_F(FirstSessionTest, TheSamplePlanInVProfileWeightsAndAnApproachReset) {
    Launch();
    StartAndRun();
    // The sample's situation, the one scenario of the Log folder.
    ASSERT_NO_FATAL_FAILURE(LoadFirstFile()) << Output();
    ASSERT_TRUE(PressUntil(kStateButton, [&] { return State() == 3; }, 5s)) << "state " << State();
    // The predictions of the plan.
    ASSERT_TRUE(programtest::RunSteps(block_, 5 * programtest::kStepsPerSecond));
    programtest::Place box;
    const struct {
        Control button;
        const char* caption;
        const char* picture;
    } views[] = {{kVerticalProfile, "View Vertical Profile", "FirstSession_SampleVerticalProfile.png"},
                 {kWeights, "Initial Weights", "FirstSession_SampleWeights.png"}};
    for (const auto& v : views) {
        Press(v.button);
        ASSERT_TRUE(WaitForBox(v.caption, box)) << v.caption << "\n" << Output();
        ASSERT_TRUE(SaveDrawn(box, v.picture));
        programtest::Key(display_, XK_Escape);
        ASSERT_TRUE(WaitFor([&] { return programtest::CountWindows(display_, DefaultRootWindow(display_), v.caption,
                                                                   program_->Pid()) == 0; },
                            5s));
    }

    // A choice of the Repositions dialog confirmed, then RUN from the position freeze.
    auto reposition = [&](int choiceY, const char* picture) {
        Press(kRepositions);
        ASSERT_TRUE(WaitForBox("Repositions", box)) << Output();
        const draw::Picture shown = Drawn(box);
        programtest::Click(display_, box.x + CRepoDlg::kButtonX + CRepoDlg::kButtonWidth / 2,
                           box.y + choiceY + CRepoDlg::kButtonHeight / 2);
        ASSERT_TRUE(SaveDrawn(box, picture, &shown));
        programtest::Click(display_, box.x + CRepoDlg::kConfirmX + 50,
                           box.y + CRepoDlg::kConfirmY + CRepoDlg::kButtonHeight / 2);
        ASSERT_TRUE(WaitFor([&] { return programtest::CountWindows(display_, DefaultRootWindow(display_), "Repositions",
                                                                   program_->Pid()) == 0; },
                            5s));
        // The reset's trim runs its steps: a busy machine runs them late.
        ASSERT_TRUE(programtest::WaitForProgram(block_, [&] { return State() == 9 || State() == 2; },
                                                60 * programtest::kStepsPerSecond))
            << "state " << State();
        ASSERT_TRUE(PressUntil(kStateButton, [&] { return State() == 3; }, 5s)) << "state " << State();
    };
    // The engines started, as the instructor's quick start does, for a normal intercept.
    ASSERT_TRUE(programtest::HoldRequest(block_, GenericBlock::kQuickEngineStart));
    ASSERT_TRUE(WaitFor([&] { return block_[engines_out::kEngine1Running] && block_[engines_out::kEngine2Running]; },
                        120s))
        << "the engines did not start";
    // The quick start holds the cores running for 20 s: the reset comes after that.
    const double started = D(GenericBlock::kSimulationTime);
    ASSERT_TRUE(WaitFor([&] { return D(GenericBlock::kSimulationTime) > started + 25.0; }, 120s));

    // On the ground RAD NAV tunes the origin's ILS: IAA, the ILS of EGLL 09L,
    // on the captain's RAD NAV page (LSK 3L) through the MCDU's key record.
    auto* keys = reinterpret_cast<McduKeyRecord*>(block_ + McduKeyRecord::kWideBodyOffset);
    const auto* screen = reinterpret_cast<const McduScreenBlock*>(block_ + McduScreenBlock::kOffset);
    auto steps = [&] { return Field<std::uint32_t>(block_, GenericBlock::kModelStepCounter); };
    auto wait = [&](std::uint32_t n) {
        const std::uint32_t from = steps();
        return WaitFor([&] { return steps() - from >= n; }, 20s);
    };
    auto title = [&] {
        std::string text;
        for (const McduCell& c : screen->titleLine) text += c.character ? c.character : ' ';
        return text;
    };
    keys->functionKey = 7;
    ASSERT_TRUE(WaitFor([&] { return title().find("RADIO NAV") != std::string::npos; }, 30s)) << title();
    keys->functionKey = 0;
    std::strcpy(keys->scratchPadText, "IAA");
    for (int code : {3, 0}) {
        keys->keyCode = code;
        ASSERT_TRUE(wait(6));
    }
    std::memset(keys->scratchPadText, 0, sizeof keys->scratchPadText);
    ASSERT_TRUE(wait(30));
    EXPECT_TRUE(screen->messageText[0] == '\0' || screen->messageText[0] == '@') << screen->messageText;

    ASSERT_NO_FATAL_FAILURE(reposition(CRepoDlg::kApproachY, "FirstSession_ApproachResetChosen.png"));
    ASSERT_TRUE(programtest::RunSteps(block_, 8 * programtest::kStepsPerSecond));
    Shot("FirstSession_AfterApproachReset");
    // Hands off, the autothrust on: the vertical speed and the speeds, for the record.
    const double t0 = D(GenericBlock::kSimulationTime), a0 = D(flight_model_out::kAltitude) / 0.3048;
    ASSERT_TRUE(programtest::RunSteps(block_, 20 * programtest::kStepsPerSecond));
    const double minutes = (D(GenericBlock::kSimulationTime) - t0) / 60.0;
    const double climb = (D(flight_model_out::kAltitude) / 0.3048 - a0) / minutes;
    std::printf("AFTER APPROACH RESET  %.0f ft, %+.0f ft/min over %.0f s, %.0f kt, speed target %.0f kt, engines %d %d, "
                "A/THR %d\n",
                D(flight_model_out::kAltitude) / 0.3048, climb, minutes * 60.0,
                D(aero_fields::kAirDataCalibratedAirspeed) / 0.514444, D(afcs_fields::kSpeedTarget),
                block_[engines_out::kEngine1Running], block_[engines_out::kEngine2Running],
                block_[autothrust_fields::kEngaged]);
    std::printf("A/THR %.14s, FD %.14s, PFD minimum speed %.0f kt, mass %.0f kg\n",
                reinterpret_cast<const char*>(block_) + afcs_fields::kFmaArea + afcs_fields::kFmaThrust,
                reinterpret_cast<const char*>(block_) + afcs_fields::kFmaArea + afcs_fields::kFmaVertical,
                Field<float>(block_, 89428) / 0.514444, D(flight_model_out::kTotalMass));

    EXPECT_LT(std::fabs(climb), 300.0) << "ft/min hands off, the autothrust on the FCU's speed";
    EXPECT_NEAR(D(aero_fields::kAirDataCalibratedAirspeed) / 0.514444, D(afcs_fields::kSpeedTarget), 5.0);
    EXPECT_EQ(block_[undercarriage_fields::kOnGround], 0) << "in the air";
    EXPECT_EQ(block_[LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp)], 1) << "gear lever up";
    EXPECT_EQ(block_[FlapPanelArea::kOffset + offsetof(FlapPanelArea, detent)], 1) << "flap lever up";
    EXPECT_NEAR(D(flight_model_out::kAltitude) / 0.3048, 4000.0, 500.0) << "the intercept of EGLL 09L";
}
#endif
