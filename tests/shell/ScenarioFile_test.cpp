// Scenario files: the saved frame and every key coming back on load, files
// that are not scenarios, truncated and damaged files, safe and bounded file
// names, and saves that fail without harming the file in place.
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "FuelSystemOut.h"
#include "PhaseOfFlightOut.h"
#include "ScenarioFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../Classes/GenericBlockFixture.h"
#include "BlockField.h"
#include "CPhaseOfFlight.h"
#include "FileChooser.h"
#include "Ini_File_Reader.h"
#include "MainIniFields.h"
#include "ScenarioLoadSteps.h"
#include "ScenarioSections.h"
#include "SettingsFileClass.h"
#include "SimManager.h"
#include "TerrainOut.h"
#include "TestSupport.h"
#include "UndercarriageOut.h"
#include "WeatherOutputArea.h"
#include "Z26_ClockOut.h"
#include "Z26_EnginesOut.h"

namespace {

// An owner's sections: writes fixed lines, reads back what its sections hold.
class FakeSections : public ScenarioSections {
public:
    explicit FakeSections(std::vector<std::string> text) : text_(std::move(text)) {}
    // Writes every line even after one has failed, because WriteLine stands on the left of the &&.
    // The failWrite flag counts only at the end, so a failing owner has already put all its text
    // in the file when it reports false. The save under test then has a half-made file to get rid
    // of.
    bool WriteSections(SettingsFileClass& file) override {
        bool ok = true;
        for (const std::string& line : text_) ok = file.WriteLine(line.c_str()) && ok;
        return ok && !failWrite;
    }
    // Rewinds the file first, since other readers may have moved the position, then goes through
    // it to the end. It keeps a line only while the last header seen is one of this owner's. For
    // plans_ that gives both [FMGS_ACT] and [FMGS_SEC] with their lines, and nothing from the
    // sections around them.
    void ReadSections(SettingsFileClass& file) override {
        read.clear();
        file.GoToTop();
        std::string line;
        bool mine = false;
        while (file.ReadFromSettingsFile(line)) {
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
            // Any header closes the section before it, and the loop below opens it again only for
            // a header of this owner. Without this line the lines of a foreign section following
            // an own one would be collected too.
            if (!line.empty() && line[0] == '[') mine = false;
            for (const std::string& t : text_)
                if (t == line && t[0] == '[') mine = true;
            // The header is kept as well, since mine is already true when its own line gets here.
            // The one-blank lines that separate sections are dropped, so read can be compared
            // directly with the text that was written.
            if (mine && line != " ") read.push_back(line);
        }
    }
    // Names come without their brackets, so a test sets refuse to "COCKPIT" and not "[COCKPIT]".
    // The problem text is the second half of a sentence: the report puts the bracketed name in
    // front, giving "[COCKPIT] is refused by its owner".
    bool CheckSection(const std::string& name, std::vector<std::string>&, std::string& problem) override {
        if (name == refuse) {
            problem = "is refused by its owner";
            return false;
        }
        return true;
    }

    std::vector<std::string> text_;
    // Filled by ReadSections alone, so an empty vector after a load shows that this owner was not
    // asked to read.
    std::vector<std::string> read;
    bool failWrite = false;
    std::string refuse;
};

// Takes the place of the simulation during a load and notes each call in order without running any
// model. The list is never emptied here, so a test that loads several times clears it itself when
// it wants the calls of one load.
class RecordingSteps : public ScenarioLoadSteps {
public:
    void BeginLoad() override { calls.push_back("begin"); }
    void AirborneLoad() override { calls.push_back("airborne"); }
    // std::to_string prints six decimals, so a step of 0.01 is recorded as "step 0.010000".
    void IterateStep(double dt) override { calls.push_back("step " + std::to_string(dt)); }
    void RefreshFlightManagementOutputs() override { calls.push_back("fms refresh"); }
    void EndLoad() override { calls.push_back("end"); }
    std::vector<std::string> calls;
};

struct Message {
    std::string text, caption;
};

// Joins a real SimManager and a real ScenarioFile on the same block, with fake section owners,
// recorded load steps and a message list around them. Tests set fields in the block, save to a
// temporary folder, change the block and load again, then compare the block, the calls and the
// messages.
class ScenarioFileTest : public GenericBlockTest {
protected:
    void SetUp() override {
        GenericBlockTest::SetUp();
        dir_ = std::make_unique<testsupport::TempDir>();
        // The folder has to be in the block before a save, because file names are joined to the
        // log folder held there. Each test gets its own temporary folder, so files from one test
        // cannot be found by another.
        SetFolder(dir_->Path());
        sim_ = std::make_unique<SimManager>(block_);
        scenario_ = std::make_unique<ScenarioFile>(block_, sim_.get());
        // Messages go to a list, so tests can check their number, order and caption.
        scenario_->SetMessageSink([this](const char* text, const char* caption) { messages_.push_back({text, caption}); });
        scenario_->SetSections(ScenarioFile::kFcuData, &fcu_);
        scenario_->SetSections(ScenarioFile::kFlightPlans, &plans_);
        scenario_->SetSections(ScenarioFile::kCockpit, &cockpit_);
    }
    // Tests also call this later to move the log folder, for example to one that does not exist or
    // whose path is too long.
    void SetFolder(const std::string& folder) {
        SetTextField(block_, PathSlotArea::kOffset + offsetof(PathSlotArea, logFilePath), GenericBlock::kPathSlotSize,
                     folder.c_str());
    }
    // With a value this writes the field, without one the overload below reads it.
    void D(std::size_t offset, double v) { SetField<double>(block_, offset, v); }
    double D(std::size_t offset) { return GetField<double>(block_, offset); }
    double Ic(int index) { return D(GenericBlock::InitialConditionValueOffset(GenericBlock::InitialConditionRecord(index))); }
    bool IcValid(int index) {
        return Bytes()[GenericBlock::InitialConditionValidOffset(GenericBlock::InitialConditionRecord(index))] != 0;
    }
    // Marks the records so that a load which skips one is noticed: no test expects -7.0, and a
    // cleared valid byte can be set again only by something that writes the record. Records are
    // counted from 1.
    void ClearIcs() {
        for (int i = 1; i <= 15; ++i) {
            D(GenericBlock::InitialConditionValueOffset(GenericBlock::InitialConditionRecord(i)), -7.0);
            Bytes()[GenericBlock::InitialConditionValidOffset(GenericBlock::InitialConditionRecord(i))] = 0;
        }
    }
    // A situation in flight with every saved field set.
    void SetSituation() {
        D(flight_model_out::kAltitude, 3048.5);
        D(flight_model_out::kTrueAirspeed, 140.25);
        D(flight_model_out::kPubHeading, 271.5);
        D(flight_model_out::kLatitude, 51.4775);
        D(flight_model_out::kLongitude, -0.461389);
        // The file holds the mass without fuel, not this total: 180000 - 45000 = 135000, which is
        // written as ZFW and comes back as the zero fuel mass condition.
        D(flight_model_out::kTotalMass, 180000.0);
        D(fuel_system_out::kFuelQuantity, 45000.0);
        D(terrain_out::kHeightAboveTerrain, 3000.0);
        SetField<std::int32_t>(block_, phase_of_flight::kGeneralPhase, 5);
        SetField<std::int32_t>(block_, phase_of_flight::kEcamPhase, 6);
        SetField<std::int32_t>(block_, phase_of_flight::kFmgsPhase, 3);
        D(engines_out::kFuelUsed, 2500.0);
        D(engines_out::kFuelLeft, 20000.0);
        D(engines_out::kFuelRight, 20500.0);
        D(clock_out::kFlightTime, 1800.0);
        D(flight_control_surfaces::kStabiliserTrim, 2.5);
        // Zero saves the situation as in the air (GND = FALSE). The tests for the ground set this
        // byte to 1 after calling SetSituation.
        Bytes()[undercarriage_fields::kOnGroundSaved] = 0;
        Bytes()[engines_out::kEngine1Running] = 1;
        Bytes()[engines_out::kEngine2Running] = 1;
        D(weather_out::kEnvPO, 101800.0);
        D(weather_out::kEnvTO, 290.0);
        D(weather_out::kEnvWSpd, 12.5);
        D(weather_out::kEnvWDir, 240.0);
        D(weather_out::kEnvSSpd, 5.0);
        D(weather_out::kEnvSDir, 200.0);
        D(weather_out::kEnvSFactor, 0.5);
        // Well below the altitude of 3048.5, so the check for an aircraft under its ground lets
        // this situation through.
        D(weather_out::kEnvTerrain, 25.0);
    }
    // Another situation: what a load must replace.
    void ChangeSituation() {
        // Every field gets 1.0, a value the saved situation does not use for any of them. A test
        // that later finds 1.0 knows the value came from the block as it stood before the load,
        // not from the file.
        for (std::size_t f : {flight_model_out::kAltitude, flight_model_out::kLatitude, flight_model_out::kLongitude,
                              flight_model_out::kTotalMass, fuel_system_out::kFuelQuantity, terrain_out::kHeightAboveTerrain,
                              engines_out::kFuelUsed, engines_out::kFuelLeft, engines_out::kFuelRight,
                              clock_out::kFlightTime, weather_out::kEnvTerrain, terrain_out::kTerrainAltitude})
            D(f, 1.0);
        D(weather_out::kEnvSFactor, 0.9);
        // Differs from the saved 101800, so a pressure request of 99000 after a load shows that
        // the block's own weather was used and not the file's.
        D(weather_out::kEnvPO, 99000.0);
        // The requests are set to -1 so that one still holding it after a load was never written.
        for (std::size_t f : {GenericBlock::kRequestedPO, GenericBlock::kRequestedTO, GenericBlock::kRequestedWDir,
                              GenericBlock::kRequestedWSpd, GenericBlock::kRequestedSDir, GenericBlock::kRequestedSSpd})
            D(f, -1.0);
        ClearIcs();
    }
    std::string Path(const std::string& name) { return dir_->File(name); }
    bool Load(const std::string& path) { return scenario_->LoadScenario(path.c_str(), steps_); }
    std::string AllMessages() {
        std::string all;
        for (const Message& m : messages_) all += m.caption + ": " + m.text + "\n";
        return all;
    }

    std::unique_ptr<testsupport::TempDir> dir_;
    std::unique_ptr<SimManager> sim_;
    std::unique_ptr<ScenarioFile> scenario_;
    FakeSections fcu_{{"[FCU_DATA]", "SPD     = 250.000000", "FPATRK\t= TRUE"}};
    // Both plans use the key ORIGIN with different airports, so lines that end up under the wrong
    // section show in the comparison.
    FakeSections plans_{{"[FMGS_ACT]", "ORIGIN = EGLL", "[FMGS_SEC]", "ORIGIN = LFPG"}};
    FakeSections cockpit_{{"[COCKPIT]", "ELEX = 1", "GEAR = 0", "[FCU]", "FCUSPD\t= 250"}};
    RecordingSteps steps_;
    std::vector<Message> messages_;
};

// std::getline adds no empty element for the newline that ends the text, so the last element is
// the file's last real line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

TEST_F(ScenarioFileTest, SaveWritesTheFrameAndLoadBringsEveryKeyBack) {
    SetSituation();
    ASSERT_TRUE(scenario_->SaveScenario(ScenarioFile::kLastFlight)) << AllMessages();
    EXPECT_TRUE(messages_.empty());

    const std::vector<std::string> lines = Lines(testsupport::ReadFile(Path("LastFlight.ktf")));
    ASSERT_FALSE(lines.empty());
    // The first line carries the full path joined with a backslash, while the test itself finds
    // the file through Path. The loader accepts any folder here: other tests load files whose
    // first line names a different one.
    EXPECT_EQ(lines[0], "Scenario Created :: " + dir_->Path() + "\\LastFlight.ktf");
    // Sections in their order, two one-blank lines between every two groups.
    std::vector<std::string> headers;
    // Starts after the title line. An empty line has '\0' at index 0, so it simply does not count
    // as a header.
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i][0] == '[') headers.push_back(lines[i]);
    EXPECT_EQ(headers, std::vector<std::string>({"[FCU_DATA]", "[AIRCAFT]", "[ENVIROMENT]", "[FMGS_ACT]", "[FMGS_SEC]",
                                                 "[COCKPIT]", "[FCU]"}));
    EXPECT_EQ(lines[1], " ");
    EXPECT_EQ(lines.back(), " ");
    int blanks = 0;
    for (const std::string& l : lines) blanks += l == " ";
    // Five groups are written: FCU data, aircraft, environment, the two flight plans together, and
    // the cockpit with its FCU section. Each has one blank line before it and one after it, so 5 x
    // 2 = 10. The loader relies on the closing blank to tell a whole section from a cut one.
    EXPECT_EQ(blanks, 10);
    // The text is first written under this second name and takes the final name only when
    // complete, so a finished save leaves no such file behind.
    EXPECT_FALSE(std::filesystem::exists(Path("LastFlight.ktf.saving")));

    // Without this the block would still hold the saved values, and the checks below would pass
    // even if the load did nothing.
    ChangeSituation();
    ASSERT_TRUE(Load(Path("LastFlight.ktf"))) << AllMessages();
    EXPECT_TRUE(messages_.empty()) << AllMessages();

    // [AIRCAFT]: airborne, so the initial conditions of a reposition in the air.
    EXPECT_EQ(Ic(GenericBlock::kIcAltitude), 3048.5);
    EXPECT_EQ(Ic(GenericBlock::kIcSpeed), 140.25);
    EXPECT_EQ(Ic(GenericBlock::kIcHeading), 271.5);
    EXPECT_EQ(Ic(GenericBlock::kIcLatitude), 51.4775);
    EXPECT_EQ(Ic(GenericBlock::kIcLongitude), -0.461389);
    EXPECT_EQ(Ic(GenericBlock::kIcZeroFuelMass), 135000.0);
    EXPECT_EQ(Ic(GenericBlock::kIcFuel), 45000.0);
    EXPECT_EQ(Ic(GenericBlock::kIcStabiliserTrim), 2.5);
    EXPECT_TRUE(IcValid(GenericBlock::kIcLatitude));
    EXPECT_EQ(D(terrain_out::kHeightAboveTerrain), 3000.0);
    EXPECT_EQ(D(engines_out::kFuelUsed), 2500.0);
    EXPECT_EQ(D(engines_out::kFuelLeft), 20000.0);
    EXPECT_EQ(D(engines_out::kFuelRight), 20500.0);
    EXPECT_EQ(D(clock_out::kFlightTime), 1800.0);
    EXPECT_EQ(Bytes()[GenericBlock::kSituationLoaded], 1);
    EXPECT_EQ(Bytes()[GenericBlock::kSituationOnGround], 0);
    // The phase requests are kept in the shared phase object and not in the block, so neither
    // ChangeSituation nor a block snapshot covers them.
    EXPECT_EQ(CPhaseOfFlight::Shared().requestedGeneral, 5u);
    EXPECT_EQ(CPhaseOfFlight::Shared().requestedEcam, 6u);
    EXPECT_EQ(CPhaseOfFlight::Shared().requestedFmgs, 3u);
    // [ENVIROMENT].
    EXPECT_EQ(D(GenericBlock::kRequestedPO), 101800.0);
    EXPECT_EQ(D(GenericBlock::kRequestedTO), 290.0);
    EXPECT_EQ(D(GenericBlock::kRequestedWSpd), 12.5);
    EXPECT_EQ(D(GenericBlock::kRequestedWDir), 240.0);
    EXPECT_EQ(D(GenericBlock::kRequestedSSpd), 5.0);
    EXPECT_EQ(D(GenericBlock::kRequestedSDir), 200.0);
    EXPECT_EQ(D(weather_out::kEnvSFactor), 0.5);
    EXPECT_EQ(D(weather_out::kEnvTerrain), 25.0);
    // TERRAIN goes to two places, the weather's terrain and the terrain output. ChangeSituation
    // set both to 1.0, so each check proves its own write.
    EXPECT_EQ(D(terrain_out::kTerrainAltitude), 25.0);
    // Saved in flight: quick starts; the owners read their sections back.
    EXPECT_EQ(Bytes()[GenericBlock::kSystemsReset], 1);
    EXPECT_EQ(Bytes()[GenericBlock::kQuickEngineStart], 1);
    EXPECT_EQ(Bytes()[GenericBlock::kQuickAdiruAlign], 1);
    EXPECT_EQ(cockpit_.read, std::vector<std::string>({"[COCKPIT]", "ELEX = 1", "GEAR = 0", "[FCU]", "FCUSPD\t= 250"}));
    EXPECT_EQ(plans_.read, std::vector<std::string>({"[FMGS_ACT]", "ORIGIN = EGLL", "[FMGS_SEC]", "ORIGIN = LFPG"}));
    EXPECT_TRUE(fcu_.read.empty()) << "[FCU_DATA] has no loader";
    // The order matters: the airborne call comes before the single model step, so that step
    // already runs as a flight, and the flight management outputs are refreshed from its results
    // before the load ends.
    EXPECT_EQ(steps_.calls,
              std::vector<std::string>({"begin", "airborne", "step 0.010000", "fms refresh", "end"}));
}

TEST_F(ScenarioFileTest, ASituationOnTheGroundRequestsNoQuickStarts) {
    SetSituation();
    Bytes()[undercarriage_fields::kOnGroundSaved] = 1;
    ASSERT_TRUE(scenario_->SaveScenario("Gate.ktf"));
    ChangeSituation();
    sim_->Iterate();  // no request held: the request bytes are clear
    ASSERT_TRUE(Load(Path("Gate.ktf")));
    EXPECT_EQ(Bytes()[GenericBlock::kSystemsReset], 0);
    EXPECT_EQ(Bytes()[GenericBlock::kQuickEngineStart], 0);
    EXPECT_EQ(Bytes()[GenericBlock::kSituationOnGround], 1);
    // On the ground the elevation is taken from the saved altitude less 4.0, here 3044.5.
    EXPECT_EQ(Ic(GenericBlock::kIcGroundElevation), 3048.5 - 4.0);
    EXPECT_EQ(steps_.calls, std::vector<std::string>({"begin", "step 0.010000", "fms refresh", "end"}));
}

TEST_F(ScenarioFileTest, FilesThatAreNotScenariosChangeNothingAndSayWhy) {
    struct Case {
        const char* what;
        // A std::string and not a plain pointer, because the binary case contains a zero byte at
        // which a C string would end. Its length is given for that reason: 22 characters for the
        // first line with its newline, plus 4 bytes, makes 26.
        std::string content;  // empty with `write` false: no file at all
        bool write;
        const char* first;
        const char* reason;
    } cases[] = {
        {"missing", "", false, "Unable to Open file", "No such file"},
        {"empty", "", true, "Unable to read file", "The file is empty"},
        {"an ini file", "[OPTIONS]\nIterationRate = 60\n", true, "Unable to read file", "not a scenario file"},
        {"binary", std::string("Scenario Created :: x\n\x01\x02\0\x7f", 26), true, "Unable to read file", "binary data"},
        {"too large", "Scenario Created :: x\n" + std::string(5u << 20, 'x'), true, "Unable to read file", "larger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages_.clear();
        const std::string path = Path(std::string(c.what) + ".ktf");
        if (c.write) testsupport::WriteFile(path, c.content);
        // Comparing the whole block shows that a file is judged before anything is applied, not
        // applied and then undone field by field in the places a test happens to look at.
        const auto before = Snapshot();
        EXPECT_FALSE(Load(path));
        EXPECT_EQ(Snapshot(), before);
        // The list is not cleared between the cases, so it has to stay empty through all of them.
        EXPECT_TRUE(steps_.calls.empty());
        ASSERT_EQ(messages_.size(), 1u);
        // rfind with position 0 can match only at the start, so this checks how the message
        // begins.
        EXPECT_EQ(messages_[0].text.rfind(c.first, 0), 0u) << messages_[0].text;
        EXPECT_NE(messages_[0].text.find(path), std::string::npos) << "names the file";
        EXPECT_NE(messages_[0].text.find(c.reason), std::string::npos) << messages_[0].text;
    }
}

// A situation in the air whose ALT lies under its ground (its TERRAIN) is
// refused whole, saying so, and changes nothing; over its ground, or on the
// ground (a crash saved lies there), it loads.
TEST_F(ScenarioFileTest, AnAirSituationUnderItsGroundIsRefused) {
    SetSituation();
    ASSERT_TRUE(scenario_->SaveScenario("Air.ktf"));
    const std::string saved = testsupport::ReadFile(Path("Air.ktf"));
    // The edits below search for exactly these texts. If the saved format changed, the search
    // would return npos and replace would throw, so the format is checked here with the file shown
    // on failure.
    ASSERT_NE(saved.find("TERRAIN\t = 25.000000\n"), std::string::npos) << saved;
    ASSERT_NE(saved.find("GND    = FALSE\n"), std::string::npos) << saved;
    struct Case {
        const char* terrain;
        const char* ground;
        // The limit is strict: ground 0.1 above the altitude (3048.6 against 3048.5) is refused,
        // while ground level with it is accepted. With GND = TRUE the same 20 m that refuse a
        // flight are ignored.
        bool refused;
    } cases[] = {
        {"3068.500000", "FALSE", true},   // 20 m above the aircraft
        {"3048.600000", "FALSE", true},
        {"3048.500000", "FALSE", false},  // level with it
        {"25.000000", "FALSE", false},
        {"3068.500000", "TRUE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.terrain) + " " + c.ground);
        std::string text = saved;
        text.replace(text.find("TERRAIN\t = 25.000000"), 21, std::string("TERRAIN\t = ") + c.terrain);
        text.replace(text.find("GND    = FALSE"), 14, std::string("GND    = ") + c.ground);
        const std::string path = Path("Under.ktf");
        testsupport::WriteFile(path, text);
        ChangeSituation();
        messages_.clear();
        // The accepted cases leave their calls here, which would spoil the check for an empty list
        // in a refused case that follows.
        steps_.calls.clear();
        const auto before = Snapshot();
        EXPECT_EQ(Load(path), !c.refused);
        if (!c.refused) {
            EXPECT_FALSE(steps_.calls.empty());
            continue;
        }
        EXPECT_EQ(Snapshot(), before);
        EXPECT_TRUE(steps_.calls.empty());
        ASSERT_EQ(messages_.size(), 1u) << AllMessages();
        EXPECT_EQ(messages_[0].text.rfind("Unable to read file\n" + path + "\n[AIRCAFT] ALT = 3048.500000 lies ", 0),
                  0u)
            << messages_[0].text;
        EXPECT_NE(messages_[0].text.find(std::string(" m under the ground, [ENVIROMENT] TERRAIN = ") + c.terrain),
                  std::string::npos)
            << messages_[0].text;
    }
}

TEST_F(ScenarioFileTest, ATruncatedFileAppliesOnlyItsWholeSections) {
    SetSituation();
    ASSERT_TRUE(scenario_->SaveScenario("Full.ktf"));
    const std::string full = testsupport::ReadFile(Path("Full.ktf"));

    struct Case {
        const char* what;
        // A section counts only when its closing blank line is there. LAT = 51.47 is a readable
        // number and the ZFW line is complete, yet both cuts drop all of [AIRCAFT], since nothing
        // shows that the rest of the section was read.
        std::string cutAfter;  // the file ends right after this text
        bool aircraft;         // [AIRCAFT] applied
        bool environment;
        const char* dropped;
    } cases[] = {
        {"inside a value of [AIRCAFT]", "LAT     = 51.47", false, false, "[AIRCAFT] is cut short"},
        {"after a whole line of [AIRCAFT]", "ZFW     = 135000.000000\n", false, false, "[AIRCAFT] is cut short"},
        {"inside [ENVIROMENT]", "W_SPD    = 12.5", true, false, "[ENVIROMENT] is cut short"},
        // Whole up to there: only the plan that never came is named.
        {"after [ENVIROMENT] and its blank line", "TERRAIN\t = 25.000000\n \n", true, true,
         "[FMGS_ACT] is missing: left as it is"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t at = full.find(c.cutAfter);
        ASSERT_NE(at, std::string::npos);
        const std::string path = Path("Cut.ktf");
        testsupport::WriteFile(path, full.substr(0, at + c.cutAfter.size()));
        ChangeSituation();
        messages_.clear();
        const double blockPO = D(weather_out::kEnvPO);
        // Dropping a section does not fail the load. It returns true, goes on with what the block
        // held, and names the section in a message.
        ASSERT_TRUE(Load(path));
        // A refused [AIRCAFT] leaves the aircraft where it was, never at a half-read value.
        EXPECT_EQ(Ic(GenericBlock::kIcLatitude), c.aircraft ? 51.4775 : 1.0);
        EXPECT_EQ(Ic(GenericBlock::kIcAltitude), c.aircraft ? 3048.5 : 1.0);
        // Without the section the load requests the pressure the block already has, 99000 here, so
        // the request does not stay at the -1 set before.
        EXPECT_EQ(D(GenericBlock::kRequestedPO), c.environment ? 101800.0 : blockPO);
        // The terrain is not kept in the same way: without the section it becomes -1000.0,
        // although the block held 1.0 before the load.
        EXPECT_EQ(D(weather_out::kEnvTerrain), c.environment ? 25.0 : -1000.0);
        if (c.dropped) {
            ASSERT_EQ(messages_.size(), 1u);
            EXPECT_NE(messages_[0].text.find(path), std::string::npos);
            EXPECT_NE(messages_[0].text.find(c.dropped), std::string::npos) << messages_[0].text;
        } else {
            EXPECT_TRUE(messages_.empty()) << AllMessages();
        }
    }
}

TEST_F(ScenarioFileTest, LineEndsWithAnyNumberOfReturnsLoadAsTheFileWasSaved) {
    SetSituation();
    ASSERT_TRUE(scenario_->SaveScenario("Saved.ktf"));
    const std::string saved = testsupport::ReadFile(Path("Saved.ktf"));
    for (const char* end : {"\r\n", "\r\r\n", "\r\r\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        std::string text;
        // Each newline is replaced by the whole line end under test and every other character is
        // copied, so the content differs from the saved file only in its line ends.
        for (char c : saved) text += c == '\n' ? std::string(end) : std::string(1, c);
        testsupport::WriteFile(Path("Converted.ktf"), text);
        ChangeSituation();
        messages_.clear();
        ASSERT_TRUE(Load(Path("Converted.ktf")));
        EXPECT_TRUE(messages_.empty()) << AllMessages();
        EXPECT_EQ(Ic(GenericBlock::kIcLatitude), 51.4775);
        EXPECT_EQ(D(GenericBlock::kRequestedPO), 101800.0);
    }
}

TEST_F(ScenarioFileTest, OutOfRangeValuesAreClampedAndBadSectionsRefused) {
    const std::string path = Path("Edited.ktf");
    // One file with a different problem in each section. Numbers outside their range are corrected
    // and the section still loads, a value that is not a number refuses its whole section, and
    // unknown, repeated or owner-refused sections are left out.
    testsupport::WriteFile(path,
                           "Scenario Created :: C:\\Sim\\Logs\\Edited.ktf\n"
                           " \n[AIRCAFT]\nALT     = 2000.0\nLAT     = 123.0\nLON     = 190.0\nHDG     = -10.0\n"
                           "FUEL    = -5.0\nGEN_POF\t\t= 42\nGND    = FALSE\n \n"
                           " \n[ENVIROMENT]\nPO\t\t = 200000.0\nTO\t\t = warm\n \n"
                           " \n[WEATHER]\nRAIN = 1\n \n"
                           " \n[AIRCAFT]\nALT     = 9.0\n \n"
                           " \n[COCKPIT]\nELEX = 1\n \n");
    cockpit_.refuse = "COCKPIT";
    const double blockPO = D(weather_out::kEnvPO);
    ASSERT_TRUE(Load(path));
    EXPECT_EQ(Ic(GenericBlock::kIcAltitude), 2000.0) << "the first [AIRCAFT] counts";
    // Off the pole, where the position model moves the aircraft.
    EXPECT_EQ(Ic(GenericBlock::kIcLatitude), 89.999);
    // Angles are turned round and not cut at a limit: 190 - 360 = -170, and for the heading below
    // -10 + 360 = 350. Latitude has no such turn and is cut.
    EXPECT_EQ(Ic(GenericBlock::kIcLongitude), -170.0);
    EXPECT_EQ(Ic(GenericBlock::kIcHeading), 350.0);
    // No tank lines: the fuel system's load table puts its least on board.
    EXPECT_EQ(Ic(GenericBlock::kIcFuel), fuel_system_out::kLeastFuelLoaded);
    EXPECT_EQ(CPhaseOfFlight::Shared().requestedGeneral, 10u);
    // PO = 200000.0 is a readable number, but TO = warm takes the whole section with it, so the
    // pressure stays the block's own.
    EXPECT_EQ(D(GenericBlock::kRequestedPO), blockPO) << "[ENVIROMENT] refused as a whole";
    EXPECT_TRUE(cockpit_.read.empty());

    ASSERT_EQ(messages_.size(), 1u);
    const std::string& text = messages_[0].text;
    // All problems of one load are gathered in a single message. It quotes each value as the file
    // spells it, such as 123.0, and gives the value used with six decimals, or none for a whole
    // number like the phase.
    for (const char* expected : {"LAT = 123.0 is out of range: 89.999000 used", "LON = 190.0 is out of range",
                                 "HDG = -10.0 is out of range: 350.000000", "FUEL = -5.0 is out of range: 240.000000 used",
                                 "GEN_POF = 42 is out of range: 10 used", "[ENVIROMENT] TO = warm is not a number",
                                 "[WEATHER] is not a scenario section", "[AIRCAFT] appears twice",
                                 "[COCKPIT] is refused by its owner", path.c_str()})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// No sea-level temperature below 200 K reaches the weather model.
// A line with a bracket inside a section reads as a section line to the
// readers: the environment "section" it opens was never checked. It is left
// out and named; the section around it loads.
TEST_F(ScenarioFileTest, ALineWithABracketIsNotReadAndIsNamed) {
    const std::string path = Path("Bracket.ktf");
    testsupport::WriteFile(path,
                           "Scenario Created :: Bracket.ktf\n"
                           " \n[AIRCAFT]\nALT     = 2000.0\n =[ENVIROMENT]\nPO\t\t = 10.0\nGND    = FALSE\n \n"
                           " \n[ENVIROMENT]\nPO\t\t = 99000.0\n \n");
    ASSERT_TRUE(Load(path));
    EXPECT_EQ(Ic(GenericBlock::kIcAltitude), 2000.0);
    // If the bracket line had opened a section, the 10.0 below it would have been requested.
    EXPECT_EQ(D(GenericBlock::kRequestedPO), 99000.0) << "the checked section's value";
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].text.find("[AIRCAFT] line \" =[ENVIROMENT]\" holds a bracket: not read"), std::string::npos)
        << messages_[0].text;
}

TEST_F(ScenarioFileTest, ATemperatureNearAbsoluteZeroIsLimitedAndReported) {
    SetSituation();
    ASSERT_TRUE(scenario_->SaveScenario("Cold.ktf"));
    std::string text = testsupport::ReadFile(Path("Cold.ktf"));
    const std::size_t at = text.find("TO\t\t = ");
    ASSERT_NE(at, std::string::npos);
    for (const char* value : {"-300", "0"}) {
        SCOPED_TRACE(value);
        std::string edited = text;
        // The position was found in the unedited text and each pass starts from a fresh copy of
        // it, so it stays right whatever the length of the value put in before. The replacement
        // stops short of the newline.
        edited.replace(at, edited.find('\n', at) - at, std::string("TO\t\t = ") + value);
        testsupport::WriteFile(Path("Cold.ktf"), edited);
        messages_.clear();
        ASSERT_TRUE(Load(Path("Cold.ktf")));
        EXPECT_EQ(D(GenericBlock::kRequestedTO), 200.0);
        EXPECT_NE(AllMessages().find(std::string("[ENVIROMENT] TO = ") + value + " is out of range: 200.000000 used"),
                  std::string::npos)
            << AllMessages();
    }
}

TEST_F(ScenarioFileTest, AFileWithOnlyItsFirstLineLeavesTheAircraftWhereItIsAndSaysSo) {
    SetSituation();
    const std::string path = Path("Bare.ktf");
    // There is no newline at the end, so the title line must also be recognised when the file
    // stops right after it.
    testsupport::WriteFile(path, "Scenario Created :: C:\\Sim\\Logs\\Bare.ktf");
    ASSERT_TRUE(Load(path));
    ASSERT_EQ(messages_.size(), 1u) << AllMessages();
    EXPECT_NE(messages_[0].text.find("[AIRCAFT] is missing"), std::string::npos) << AllMessages();
    EXPECT_NE(messages_[0].text.find("[ENVIROMENT] is missing"), std::string::npos) << AllMessages();
    // The flight goes on from where it is: in the air, with its own fuel and weather.
    EXPECT_EQ(Ic(GenericBlock::kIcLatitude), 51.4775);
    EXPECT_EQ(Ic(GenericBlock::kIcAltitude), 3048.5);
    EXPECT_EQ(Ic(GenericBlock::kIcSpeed), 140.25);
    EXPECT_EQ(Ic(GenericBlock::kIcFuel), 45000.0);
    EXPECT_EQ(D(GenericBlock::kRequestedPO), 101800.0);
    // Even without an [AIRCAFT] section the load treats the aircraft as flying, from the ground
    // flag the block holds, and so asks for the quick starts.
    EXPECT_EQ(Bytes()[GenericBlock::kQuickEngineStart], 1);
    EXPECT_EQ(steps_.calls.front(), "begin");
}

TEST_F(ScenarioFileTest, SaveNamesAreMadeSafeAndBoundedToThePath) {
    SetSituation();
    // Separators, blanks and characters that file names may not hold are removed, while dots
    // inside the name stay. The two ".." therefore run together to "....", which is only part of a
    // name and no longer leads out of the folder.
    ASSERT_TRUE(scenario_->OnSaveScenario("EGLL/../..\\x_LF PG*?:<>|\"_CI_9.ktf")) << AllMessages();
    EXPECT_TRUE(std::filesystem::exists(Path("EGLL....x_LFPG_CI_9.ktf")));
    // Leading dots are removed and a missing extension is added. In the next line the extension is
    // already there in capitals, so it is neither added again nor changed.
    EXPECT_EQ(ScenarioFile::SafeFileName("..hidden"), "hidden.ktf");
    EXPECT_EQ(ScenarioFile::SafeFileName("AutoSave.KTF"), "AutoSave.KTF");

    const std::string longName = std::string(600, 'A') + ".ktf";
    ASSERT_TRUE(scenario_->OnSaveScenario(longName.c_str())) << AllMessages();
    const std::string path = scenario_->GetScenarioPath();
    // The limit of 255 is for the whole path, folder included. The name is shortened before its
    // extension, so the file can still be found by the dialog's *.ktf filter.
    EXPECT_EQ(path.size(), 255u);
    EXPECT_EQ(path.substr(path.size() - 4), ".ktf");
    // Skips the folder and the one separator after it, leaving the shortened name that was really
    // used on disk.
    const std::string written = path.substr(dir_->Path().size() + 1);
    EXPECT_TRUE(std::filesystem::exists(Path(written)));

    messages_.clear();
    EXPECT_FALSE(scenario_->OnSaveScenario("/// ** \\\\"));
    // A failed save reports twice: first the reason, then the general line.
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_NE(messages_[0].text.find("no usable character"), std::string::npos);
    EXPECT_EQ(messages_[1].text, "Unable to save scenario sorry");

    messages_.clear();
    // The folder alone is longer than the limit, so shortening the file name cannot help and the
    // save has to be refused.
    SetFolder(dir_->Path() + "/" + std::string(260, 'f'));
    EXPECT_FALSE(scenario_->SaveScenario("LastFlight.ktf"));
    EXPECT_NE(AllMessages().find("too long"), std::string::npos);
}

TEST_F(ScenarioFileTest, AFailedSaveLeavesTheFileInPlaceAsItWas) {
    SetSituation();
    ASSERT_TRUE(scenario_->SaveScenario("LastFlight.ktf"));
    // The second save meets a file of the same name and has to replace it.
    ASSERT_TRUE(scenario_->SaveScenario("LastFlight.ktf")) << "saving twice keeps the second";
    const std::string good = testsupport::ReadFile(Path("LastFlight.ktf"));

    // Makes the new content differ from the good file, so that a save which wrongly replaced it
    // would be seen in the comparison.
    D(flight_model_out::kLatitude, 10.0);
    // The cockpit is the last group written, so this fails at the latest point, with nearly the
    // whole text already in the .saving file.
    cockpit_.failWrite = true;
    EXPECT_FALSE(scenario_->SaveScenario("LastFlight.ktf"));
    EXPECT_EQ(testsupport::ReadFile(Path("LastFlight.ktf")), good);
    EXPECT_FALSE(std::filesystem::exists(Path("LastFlight.ktf.saving")));
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_EQ(messages_[0].caption, "::SaveScenario");
    EXPECT_NE(messages_[0].text.find("LastFlight.ktf"), std::string::npos);
    EXPECT_EQ(messages_[1].text, "Unable to save scenario sorry");

    // A folder that cannot be written: the file cannot be created.
    messages_.clear();
    cockpit_.failWrite = false;
    SetFolder(dir_->Path() + "/missing");
    EXPECT_FALSE(scenario_->SaveScenario("LastFlight.ktf"));
    ASSERT_EQ(messages_.size(), 2u);
    // The caption tells the two failures apart: here the file could not be opened, while above it
    // was open and its writing failed.
    EXPECT_EQ(messages_[0].caption, "::OpenScenarioFile");
    EXPECT_EQ(messages_[1].text, "Unable to save scenario sorry");
}

// The file dialog of the Load button, answering as the user did.
class ScriptedChooser : public platform::FileChooser {
public:
    // Keeps the request for the test to look at and hands over the path whatever the result is, so
    // a caller has to go by the result and not by the path.
    platform::ChooserResult Choose(const platform::FileChooserRequest& r, std::string& path) override {
        request = r;
        path = chosen;
        ++shown;
        return result;
    }
    int shown = 0;
    platform::ChooserResult result = platform::ChooserResult::Cancelled;
    std::string chosen;
    platform::FileChooserRequest request;
};

TEST_F(ScenarioFileTest, LoadButtonAsksForAFileInTheLogFolder) {
    ScriptedChooser chooser;
    // The chooser is set for the whole program and is only a pointer to this local object, which
    // is why the test puts nullptr back before it ends.
    platform::SetFileChooser(&chooser);
    // A null name makes the load ask through the dialog.
    EXPECT_FALSE(scenario_->OnLoadScenario(nullptr, steps_));
    EXPECT_TRUE(messages_.empty()) << "cancelled: nothing";
    EXPECT_EQ(chooser.shown, 1);  // one dialog per press
    EXPECT_EQ(chooser.request.startFolder, dir_->Path());
    ASSERT_FALSE(chooser.request.filters.empty());
    EXPECT_EQ(chooser.request.filters[0].first, "Scenario File");
    EXPECT_EQ(chooser.request.filters[0].second, "*.ktf");

    chooser.result = platform::ChooserResult::Chosen;
    chooser.chosen = Path("Gone.ktf");  // cannot be opened
    EXPECT_FALSE(scenario_->OnLoadScenario(nullptr, steps_));
    ASSERT_EQ(messages_.size(), 1u);
    // The whole text is compared: on this way the message is the bare phrase, whereas LoadScenario
    // called directly goes on with the path and the reason.
    EXPECT_EQ(messages_[0].text, "Unable to Open file");

    SetSituation();
    ASSERT_TRUE(scenario_->SaveScenario("Picked.ktf"));
    chooser.chosen = Path("Picked.ktf");
    EXPECT_TRUE(scenario_->OnLoadScenario(nullptr, steps_));
    EXPECT_EQ(steps_.calls.back(), "end");
    // One dialog for each of the three presses: cancelled, a missing file, and the saved one. A
    // failed open does not bring the dialog up again by itself.
    EXPECT_EQ(chooser.shown, 3);
    platform::SetFileChooser(nullptr);
}

}  // namespace
