// Where a started dialog puts the aircraft and how it stands there: the start
// runway of the main ini file (or the dialog's own position when the file
// names none it can use), the aircraft on its gear after RUN, and the ways
// back from a crash.
#include <cmath>

#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "InstructorDialogs.h"
#include "LandingGearFields.h"
#include "NavGeogFcns.h"
#include "OriginAirportData.h"
#include "ShellFields.h"
#include "ShellFixture.h"
#include "SimControlArea.h"
#include "TerrainOut.h"
#include "UndercarriageOut.h"
#include "Z26_LndGear.h"

namespace {
// The threshold of EGCC 23R in the sample navigation database.
constexpr double kThresholdLatitude = 53.36234813;
constexpr double kThresholdLongitude = -2.25715289;
constexpr double kRunwayHeading = 231.02;
constexpr double kRunwayElevation = 78.3;

class AirportDialog : public InstructorDialogs {
public:
    Result RunAirportInit(OriginAirportData& r) override {
        r.ok = true;
        r.latitude = 53.34912301;  // EGCC 23L
        r.longitude = -2.27520252;
        r.elevation = kRunwayElevation;
        std::snprintf(r.name, sizeof r.name, "%s", "MANCHESTER");
        return kOk;
    }
};

class StartPositionTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        WriteInstallation();
        if (!std::filesystem::exists(dir_.File("Dat/KtRnwy.Dat"))) GTEST_SKIP() << "no navigation database built";
    }
    void StartDialog() {
        Start();
        ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
        block_ = dialog_->GetBlock();
    }
    SimControlArea& Control() { return *GenericBlock::AreaAt<SimControlArea>(block_); }
    InitialConditionRecord& Ic(int index) { return *Control().InitialCondition(index); }
    std::int32_t State() { return Field<std::int32_t>(block_, GenericBlock::kSimStateWord); }
    double D(std::size_t offset) { return Field<double>(block_, offset); }
    // Metres from the threshold of the start runway.
    double FromThreshold() {
        const LonLat a{kThresholdLongitude, kThresholdLatitude};
        const LonLat b{D(flight_model_out::kLongitude), D(flight_model_out::kLatitude)};
        return GetGreatCircleDistance(&a, &b);
    }
    // START, its first steps, then RUN.
    void StartAndRun() {
        dialog_->IterateStep(dialog_->GetStepTime());  // what START's first step does
        Steps(30);
        ASSERT_EQ(State(), 2);
        dialog_->OnStateButton();
        ASSERT_EQ(State(), 3);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) dialog_->IterateStep(dialog_->GetStepTime());
    }
    // Runs the seconds of simulated time; false at the first step not
    // RUNNING. The worst distance from the threshold, height above the terrain
    // off the gear's height and pitch are those after the first second (the
    // height above the terrain of a step is that of the step before).
    bool StandsFor(double seconds, double& worstDistance, double& worstHeight, double& worstPitch) {
        worstDistance = worstHeight = worstPitch = 0.0;
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            dialog_->IterateStep(dialog_->GetStepTime());
            if (State() != 3) return false;
            if (i < 60) continue;
            worstDistance = std::max(worstDistance, FromThreshold());
            worstHeight = std::max(worstHeight, std::fabs(D(terrain_out::kHeightAboveTerrain) - Z26_LndGear::kGearHeight));
            worstPitch = std::max(worstPitch, std::fabs(D(flight_model_out::kPitchDeg)));
        }
        return true;
    }
    void* block_ = nullptr;
};
}  // namespace

TEST_F(StartPositionTest, AircraftStartsOnTheIniRunwayAndStandsThereOnItsGearOnceRunning) {
    StartDialog();
    EXPECT_EQ(dialog_->GetStartPosition().Describe(), "EGCC 23R");
    // The window shows the start position from start-up on.
    EXPECT_NEAR(D(flight_model_out::kLatitude), kThresholdLatitude, 1e-9);
    EXPECT_NEAR(D(flight_model_out::kLongitude), kThresholdLongitude, 1e-9);
    EXPECT_EQ(Field<std::uint8_t>(block_, landing_gear_fields::kParkBrake), 1);
    EXPECT_TRUE(dialog_->GetStartupMessages().empty()) << dialog_->GetStartupMessages()[0];

    StartAndRun();
    double distance = 0.0, height = 0.0, pitch = 0.0;
    ASSERT_TRUE(StandsFor(60.0, distance, height, pitch)) << "state " << State();
    EXPECT_LT(distance, 50.0);
    EXPECT_LT(height, 0.5);
    EXPECT_LT(pitch, 1.0);
    EXPECT_NEAR(D(terrain_out::kTerrainAltitude), kRunwayElevation, 0.01);
    EXPECT_NEAR(D(flight_model_out::kPubHeading), kRunwayHeading, 0.1);
    EXPECT_EQ(Field<std::uint8_t>(block_, undercarriage_fields::kOnGround), 1);

    // A reset of every model leaves it standing.
    dialog_->OnSystemReset();
    ASSERT_TRUE(StandsFor(10.0, distance, height, pitch));
    EXPECT_LT(height, 0.5);
}

TEST_F(StartPositionTest, StartRunwayTheIniCannotGiveFallsBackToTheDialogsPositionAndSaysSo) {
    struct Case {
        const char* airport;  // null: no such line
        const char* runway;
        const char* message;
        const char* start;
    } cases[] = {
        {"EGCC", "23L", nullptr, "EGCC 23L"},
        {"egcc", "5l", nullptr, "EGCC 05L"},
        {"EGCC", nullptr, "names no Runway of EGCC: runway", "EGCC 05L"},
        {"EGCC", "99X", "Runway = 99X of EGCC is not in the navigation database", "53.354 N 2.275 W"},
        {"QQQQ", "09", "Airport = QQQQ has no runway in the navigation database", "53.354 N 2.275 W"},
        {nullptr, nullptr, "names no Airport and Runway", "53.354 N 2.275 W"},
    };
    for (const Case& c : cases) {
        FreshInstallation();
        std::string text = testsupport::ReadFile(dir_.File("Z26.ini"));
        const std::size_t from = text.find("Airport\t= EGCC\nRunway\t= 23R\n");
        ASSERT_NE(from, std::string::npos);
        std::string lines;
        if (c.airport) lines += std::string("Airport = ") + c.airport + "\n";
        if (c.runway) lines += std::string("Runway = ") + c.runway + "\n";
        text.replace(from, std::string("Airport\t= EGCC\nRunway\t= 23R\n").size(), lines);
        testsupport::WriteFile(dir_.File("Z26.ini"), text);
        StartDialog();
        EXPECT_EQ(dialog_->GetStartPosition().Describe(), c.start) << c.start;
        const std::vector<std::string>& messages = dialog_->GetStartupMessages();
        if (!c.message) {
            EXPECT_TRUE(messages.empty()) << c.start;
            continue;
        }
        ASSERT_EQ(messages.size(), 1u) << c.start;
        EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
        // The same text in the log, whether or not debug logging is on.
        EXPECT_NE(testsupport::ReadFile(dir_.File("Log/Veltrane_LogFile.txt")).find(messages[0]), std::string::npos);
        if (!dialog_->GetStartPosition().IsRunway()) {
            EXPECT_NE(messages[0].find(": the aircraft starts at 53.354 N 2.275 W, heading 45"), std::string::npos);
            EXPECT_NEAR(dialog_->GetStartPosition().GetElevation(), 257 * 0.3048, 0.01);  // EGCC, the nearest
        }
    }
}

TEST_F(StartPositionTest, RepositionsAfterACrashPutsTheAircraftBackOnTheStartRunwayRunning) {
    StartDialog();
    StartAndRun();
    Steps(600);  // past the crash hold-off of the first steps
    // Put 50 m below the ground, as another program can through the block.
    Ic(1).value = D(terrain_out::kTerrainAltitude) - 50.0;
    Ic(1).valid = 1;
    Steps(5);
    ASSERT_EQ(State(), 1);
    Steps(60);
    EXPECT_EQ(State(), 1);  // the state button does nothing while crashed
    dialog_->OnStateButton();
    EXPECT_EQ(State(), 1);

    view_.messages.clear();
    dialog_->OnRepositions();
    ASSERT_EQ(view_.messages.size(), 1u);
    EXPECT_EQ(view_.messages[0].caption, "Repositions");
    EXPECT_NE(view_.messages[0].text.find("back on the ground at EGCC 23R"), std::string::npos) << view_.messages[0].text;
    EXPECT_EQ(State(), 3);
    EXPECT_EQ(dialog_->GetCrashHoldOff(), 1000);
    double distance = 0.0, height = 0.0, pitch = 0.0;
    // Past the crash hold-off of 1000 steps.
    ASSERT_TRUE(StandsFor(30.0, distance, height, pitch)) << "state " << State();
    EXPECT_LT(distance, 50.0);
    EXPECT_LT(height, 0.5);
    EXPECT_LT(pitch, 1.0);
}

TEST_F(StartPositionTest, AirportChosenAfterACrashStandsTheAircraftOnTheGroundThere) {
    StartDialog();
    AirportDialog airport;
    dialog_->SetInstructorDialogs(&airport);
    StartAndRun();
    Steps(600);
    Ic(1).value = D(terrain_out::kTerrainAltitude) - 50.0;
    Ic(1).valid = 1;
    Steps(5);
    ASSERT_EQ(State(), 1);
    dialog_->OnAirportInit();
    EXPECT_EQ(State(), 3);
    EXPECT_STREQ(dialog_->GetOriginAirport(), "MANCHESTER");
    for (int i = 0; i < 60 * 40; ++i) {
        dialog_->IterateStep(dialog_->GetStepTime());
        ASSERT_EQ(State(), 3) << "at step " << i;
    }
    EXPECT_NEAR(D(flight_model_out::kLatitude), 53.34912301, 1e-4);
    EXPECT_NEAR(D(terrain_out::kHeightAboveTerrain), Z26_LndGear::kGearHeight, 0.5);
    dialog_->SetInstructorDialogs(nullptr);
}
