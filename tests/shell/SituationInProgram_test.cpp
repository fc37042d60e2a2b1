// The sample situation loaded into the running program through its Load
// button and saved through its Save button, at once in the frozen state the
// load leaves and again two seconds after RUN: both files hold the sample's
// zero-fuel weight and fuel. Loaded at once after START and RUN, the saved
// file holds the sample's whole plan, and a situation the program saved in
// the air or on the ground comes back as the file has it.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <thread>
#include <vector>

#include "CRepoDlg.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "McduScreenBlock.h"
#include "UndercarriageOut.h"
#include "Z26_EnginesOut.h"
// Last: it brings the X11 headers.
#include "MainWindowFixture.h"

#if defined(HAVE_X11) && defined(HAVE_XTEST)
namespace {
using namespace std::chrono_literals;
using programtest::Field;
using programtest::WaitFor;

using programtest::kLoad;
using programtest::kRepositions;
using programtest::kSave;

class SituationInProgramTest : public programtest::MainWindowTest {
protected:
    std::set<std::string> Situations() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder_ + "/Log"))
            if (e.path().extension() == ".ktf") names.insert(e.path().string());
        return names;
    }
    // The Save button: the text of the file it wrote (empty without one).
    std::string SaveText() {
        const std::set<std::string> before = Situations();
        std::string written;
        Press(kSave);
        WaitFor([&] {
            for (const std::string& name : Situations())
                if (!before.count(name)) written = name;
            return !written.empty();
        }, 20s);
        return written.empty() ? std::string() : testsupport::ReadFile(written);
    }
    // Repositions, In Air with 5000 ft ticked, Confirm: the reset has ended
    // once the state is FROZEN or POSITION FROZEN again.
    void InAir5000() {
        ASSERT_NO_FATAL_FAILURE(ConfirmInAir5000("Situation_InAir5000.png"));
        ASSERT_TRUE(programtest::WaitForProgram(block_, [&] { return State() == 2 || State() == 9; },
                                                60 * programtest::kStepsPerSecond))
            << "the reset did not end: state " << State();
    }
    // The Save button: the zero-fuel weight and fuel of the file it wrote (-1 without one).
    std::pair<double, double> Save() {
        double zfw = -1.0, fuel = -1.0;
        std::istringstream in(SaveText());
        bool aircraft = false;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("[", 0) == 0) aircraft = line.rfind("[AIRCAFT]", 0) == 0;
            const std::size_t eq = line.find('=');
            if (!aircraft || eq == std::string::npos) continue;
            if (line.rfind("ZFW ", 0) == 0) zfw = std::atof(line.c_str() + eq + 1);
            if (line.rfind("FUEL ", 0) == 0) fuel = std::atof(line.c_str() + eq + 1);
        }
        return {zfw, fuel};
    }
};

// The active plan of a situation file: its keys and values, and the idents
// of its waypoint lines in their order.
struct SavedPlan {
    std::map<std::string, std::string> values;
    std::vector<std::string> idents;
};
// The key and value of each line of a situation file's section, in the
// file's order, both without their blanks around.
std::vector<std::pair<std::string, std::string>> SectionLines(const std::string& text, const std::string& section) {
    std::vector<std::pair<std::string, std::string>> lines;
    auto trim = [](std::string t) {
        const std::size_t a = t.find_first_not_of(" \t"), b = t.find_last_not_of(" \t\r");
        return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
    };
    std::istringstream in(text);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("[", 0) == 0) inside = line.rfind(section, 0) == 0;
        const std::size_t eq = line.find('=');
        if (inside && eq != std::string::npos) lines.emplace_back(trim(line.substr(0, eq)), trim(line.substr(eq + 1)));
    }
    return lines;
}
SavedPlan ActivePlanOf(const std::string& text) {
    SavedPlan plan;
    for (const auto& [key, value] : SectionLines(text, "[FMGS_ACT]")) {
        plan.values[key] = value;
        if (key.rfind("WAYPOINT", 0) == 0) {
            // version|name|ident|...
            const std::size_t first = value.find('|'), second = value.find('|', first + 1);
            const std::size_t third = value.find('|', second + 1);
            if (third != std::string::npos) plan.idents.push_back(value.substr(second + 1, third - second - 1));
        }
    }
    return plan;
}

// START, RUN the moment the simulator shows FROZEN and Load the moment it
// runs, as fast as the buttons and the file dialog go: the load comes before
// the flight management has run a step, on an aircraft whose electrical
// network is not yet up. The plan saved after it is the sample's.
TEST_F(SituationInProgramTest, ALoadAtOnceAfterStartKeepsTheWholePlan) {
    ASSERT_NO_FATAL_FAILURE(Launch(true));
    const SavedPlan sample = ActivePlanOf(testsupport::ReadFile(folder_ + "/Log/EGLL_EHAM_PREFLT_1500_0.ktf"));
    ASSERT_GE(sample.idents.size(), 20u) << "the sample's plan";
    ASSERT_TRUE(WaitFor([&] { return State() == 2; }, 60s)) << "START: state " << State();
    ASSERT_TRUE(PressStateFor(3)) << "RUN: state " << State();
    ASSERT_NO_FATAL_FAILURE(LoadFirstFile());
    std::printf("state after the LOAD: %d\n", State());
    // A while of model steps after the load (POS FRZ runs them, FROZEN is
    // RUN first): the flight management's first unpowered steps and its power-up.
    if (State() == 2) {
        ASSERT_TRUE(PressStateFor(3)) << "RUN: state " << State();
    }
    const double loaded = D(GenericBlock::kSimulationTime);
    ASSERT_TRUE(WaitFor([&] { return D(GenericBlock::kSimulationTime) > loaded + 3.0; }, 30s));

    const SavedPlan saved = ActivePlanOf(SaveText());
    for (const char* key : {"ORIG", "DEST", "COST_IDX", "FLVL", "V2", "DEPART_RNWY", "DEPART_STAR"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(saved.values.count(key) ? saved.values.at(key) : "(none)", sample.values.at(key));
    }
    // The sample's waypoints in their order (the predictions may add their
    // pseudo waypoints between them).
    std::size_t next = 0;
    for (const std::string& ident : saved.idents)
        if (next < sample.idents.size() && ident == sample.idents[next]) ++next;
    EXPECT_EQ(next, sample.idents.size()) << "WPTS = " << (saved.values.count("WPTS") ? saved.values.at("WPTS") : "");
}

TEST_F(SituationInProgramTest, TheSampleSavedFrozenAfterItsLoadAndAfterRunKeepsItsWeightsAndFuel) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_TRUE(PressStateFor(2)) << "START: state " << State();
    ASSERT_TRUE(PressStateFor(3)) << "RUN: state " << State();
    ASSERT_TRUE(WaitFor([&] { return McduShowsPage(); }, 60s)) << "the MCDU shows no page";
    // Running a while: fuel burnt, weights moved.
    ASSERT_TRUE(programtest::RunSteps(block_, 5 * programtest::kStepsPerSecond));

    // The sample: the one file of the Log folder, opened from the Load dialog.
    ASSERT_NO_FATAL_FAILURE(LoadFirstFile());

    // At once, in the frozen state the load leaves.
    const auto [frozenZfw, frozenFuel] = Save();
    std::printf("frozen after LOAD: ZFW %.0f, FUEL %.0f\n", frozenZfw, frozenFuel);
    EXPECT_NEAR(frozenZfw, 170000.0, 1.0);
    EXPECT_NEAR(frozenFuel, 40000.0, 1.0);

    // Two seconds of simulated time after RUN.
    ASSERT_TRUE(PressStateFor(3)) << "RUN: state " << State();
    const double run = Field<double>(block_, GenericBlock::kSimulationTime);
    ASSERT_TRUE(WaitFor([&] { return Field<double>(block_, GenericBlock::kSimulationTime) > run + 2.0; }, 30s));
    const auto [runZfw, runFuel] = Save();
    std::printf("2 s after RUN:     ZFW %.0f, FUEL %.0f\n", runZfw, runFuel);
    EXPECT_NEAR(runZfw, 170000.0, 1.0);
    EXPECT_NEAR(runFuel, 40000.0, 10.0);  // the engines stand: at most the APU's
}

// The [ENVIROMENT] values of a situation file, by key.
std::map<std::string, double> EnvironmentOf(const std::string& text) {
    std::map<std::string, double> values;
    for (const auto& [key, value] : SectionLines(text, "[ENVIROMENT]")) values[key] = std::atof(value.c_str());
    return values;
}

// The sample given winds aloft and at the surface, loaded, run and saved ten
// seconds later, while the weather still fades the loaded winds in and the
// aircraft stands (the wind at the aircraft is then the surface wind scaled
// to nothing): the file holds the winds the sample gave, and so does one
// saved again after a LOAD of it.
TEST_F(SituationInProgramTest, TheWindsOfALoadedSituationAreTheWindsItsSaveWrites) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    const std::string sample = folder_ + "/Log/EGLL_EHAM_PREFLT_1500_0.ktf";
    std::string text = testsupport::ReadFile(sample);
    const std::map<std::string, double> winds = {{"W_SPD", 20.0}, {"W_DIR", 270.0}, {"S_SPD", 10.0}, {"S_DIR", 240.0}};
    for (const auto& [key, value] : winds) {
        const std::size_t at = text.find("\n" + key + " ");
        ASSERT_NE(at, std::string::npos) << key;
        const std::size_t end = text.find('\n', at + 1);
        text.replace(at + 1, end - at - 1, key + "    = " + std::to_string(value));
    }
    testsupport::WriteFile(sample, text);
    ASSERT_TRUE(PressStateFor(2)) << "START: state " << State();
    ASSERT_TRUE(PressStateFor(3)) << "RUN: state " << State();
    ASSERT_TRUE(WaitFor([&] { return McduShowsPage(); }, 60s)) << "the MCDU shows no page";

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "the sample" : "the sample's save");
        ASSERT_NO_FATAL_FAILURE(LoadFirstFile());
        ASSERT_TRUE(PressStateFor(3)) << "RUN: state " << State();
        const double run = D(GenericBlock::kSimulationTime);
        ASSERT_TRUE(WaitFor([&] { return D(GenericBlock::kSimulationTime) > run + 10.0; }, 60s));
        const std::string saved = SaveText();
        ASSERT_FALSE(saved.empty()) << "nothing saved";
        const std::map<std::string, double> environment = EnvironmentOf(saved);
        for (const auto& [key, value] : winds) {
            SCOPED_TRACE(key);
            ASSERT_TRUE(environment.count(key));
            EXPECT_NEAR(environment.at(key), value, 1e-6);
        }
        // The next LOAD takes the one file of the folder: the file just saved.
        for (const std::string& name : Situations()) std::filesystem::remove(name);
        testsupport::WriteFile(sample, saved);
    }
}

// The value of a key of a situation file's section ("(none)" without one).
std::string ValueOf(const std::string& text, const std::string& section, const std::string& key) {
    for (const auto& [k, value] : SectionLines(text, section))
        if (k == key) return value;
    return "(none)";
}

// What a loaded situation says of the aircraft and of its start-up values
// alike: a LOAD that came before the models had taken the start (its
// position on the ground, the cockpit's presets, the weather's first values)
// gives the start's values back where the file's were, the plan, weights and
// position the file's. A number is kept within its bound, a switch exactly,
// and the flight time runs on from the file's over the program's time from
// the LOAD to the Save (a reset into the air runs its trim in that time).
struct KeptValue {
    enum Kind { kNumber, kSwitch, kClock };
    const char* section;
    const char* key;
    Kind kind;
    double bound = 0.0;
};
constexpr KeptValue kKeptValues[] = {
    {"[AIRCAFT]", "SPD", KeptValue::kNumber, 2.0},  // m/s, 1 s after RUN
    {"[AIRCAFT]", "FLT_TIME", KeptValue::kClock, 0.1},
    {"[COCKPIT]", "GEAR", KeptValue::kSwitch},   // the gear lever
    {"[COCKPIT]", "BRAKE", KeptValue::kSwitch},  // the parking brake
    {"[FCU]", "FCUSPD", KeptValue::kNumber, 0.5},
    {"[FCU]", "FCUHDG", KeptValue::kNumber, 0.5},
    {"[FCU]", "FCUALT", KeptValue::kNumber, 0.5},
    {"[ENVIROMENT]", "TERRAIN", KeptValue::kNumber, 3.0},  // m
    {"[ENVIROMENT]", "S_FACTOR", KeptValue::kNumber, 0.01},
};

// A situation the program saved, in the air (In Air 5000 ft) or on the
// ground, loaded in a fresh program as fast as the buttons go after START and
// RUN, ten times: each time the Save made 1 s of the program's time after
// RUN has the file's speed, gear lever, parking brake, FCU, flight time,
// terrain and wind factor.
class EarlyLoadTest : public SituationInProgramTest, public ::testing::WithParamInterface<bool> {
protected:
    static constexpr int kRepetitions = 10;
    // The situation as the program saves it: the sample loaded once the
    // program has run a while, run, for the air In Air 5000 ft and run again,
    // then saved.
    std::string SavedSituation(bool inAir) {
        Launch(false, Installation("maker"));
        if (HasFatalFailure()) return {};
        auto run = [&](double seconds) {
            if (!PressStateFor(3)) return false;
            return programtest::RunSteps(block_, static_cast<std::uint32_t>(seconds * programtest::kStepsPerSecond));
        };
        EXPECT_TRUE(PressStateFor(2)) << "START: state " << State();
        EXPECT_TRUE(run(2.0)) << "RUN: state " << State();
        LoadFirstFile();
        if (HasFatalFailure()) return {};
        EXPECT_TRUE(run(3.0)) << "RUN after the LOAD: state " << State();
        if (inAir) {
            // In Air wants the engines running: the instructor's quick start,
            // whose hold of the cores ends 20 s after it.
            EXPECT_TRUE(programtest::HoldRequest(block_, GenericBlock::kQuickEngineStart));
            EXPECT_TRUE(programtest::WaitForProgram(
                block_, [&] { return block_[engines_out::kEngine1Running] && block_[engines_out::kEngine2Running]; },
                120 * programtest::kStepsPerSecond))
                << "the engines did not start";
            EXPECT_TRUE(programtest::RunSteps(block_, 25 * programtest::kStepsPerSecond));
            InAir5000();
            if (HasFatalFailure()) return {};
            EXPECT_TRUE(run(3.0)) << "RUN after In Air: state " << State();
            EXPECT_EQ(block_[undercarriage_fields::kOnGround], 0) << "in the air";
        }
        const std::string text = SaveText();
        Close();
        return text;
    }
};

TEST_P(EarlyLoadTest, AnEarlyLoadIsTheFilesAircraft) {
    const bool inAir = GetParam();
    const std::string file = SavedSituation(inAir);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(file.empty()) << "nothing saved";
    ASSERT_EQ(ValueOf(file, "[AIRCAFT]", "GND"), inAir ? "FALSE" : "TRUE");
    std::printf("the file:");
    for (const KeptValue& v : kKeptValues) std::printf(" %s %s", v.key, ValueOf(file, v.section, v.key).c_str());
    std::printf("\n");

    const std::string folder = Installation("data");
    int lost = 0;
    for (int repetition = 0; repetition < kRepetitions; ++repetition) {
        SCOPED_TRACE("repetition " + std::to_string(repetition));
        for (const auto& e : std::filesystem::directory_iterator(folder + "/Log"))
            if (e.path().extension() == ".ktf") std::filesystem::remove(e.path());
        testsupport::WriteFile(folder + "/Log/Situation.ktf", file);
        ASSERT_NO_FATAL_FAILURE(Launch(true, folder));
        ASSERT_TRUE(programtest::WaitForProgram(block_, [&] { return State() == 2; }, 10 * programtest::kStepsPerSecond))
            << "START: state " << State();
        ASSERT_TRUE(PressStateFor(3)) << "RUN: state " << State();
        const double beforeLoad = D(GenericBlock::kSimulationTime);
        ASSERT_NO_FATAL_FAILURE(LoadFirstFile());
        const std::int32_t loaded = State();
        ASSERT_TRUE(PressStateFor(3)) << "RUN after the LOAD: state " << State();
        ASSERT_TRUE(programtest::RunSteps(block_, programtest::kStepsPerSecond));
        const double since = D(GenericBlock::kSimulationTime) - beforeLoad;
        const std::string saved = SaveText();
        ASSERT_FALSE(saved.empty()) << "nothing saved";
        bool kept = true;
        for (const KeptValue& v : kKeptValues) {
            SCOPED_TRACE(v.key);
            const std::string want = ValueOf(file, v.section, v.key), got = ValueOf(saved, v.section, v.key);
            const double wanted = std::atof(want.c_str()), now = std::atof(got.c_str());
            bool same = false;
            switch (v.kind) {
                case KeptValue::kSwitch: same = got == want; break;
                case KeptValue::kNumber: same = std::fabs(now - wanted) <= v.bound; break;
                case KeptValue::kClock: same = now >= wanted - v.bound && now <= wanted + since + v.bound; break;
            }
            EXPECT_TRUE(same) << got << " where the file has " << want << " (" << since << " s from the LOAD)";
            kept = kept && same;
        }
        if (!kept) {
            ++lost;
            std::printf("repetition %d (loaded into state %d):", repetition, loaded);
            for (const KeptValue& v : kKeptValues) std::printf(" %s %s", v.key, ValueOf(saved, v.section, v.key).c_str());
            std::printf("\n");
        }
        Close();
    }
    std::printf("%d of %d early LOADs lost a value of the file\n", lost, kRepetitions);
}

INSTANTIATE_TEST_SUITE_P(, EarlyLoadTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "InTheAir" : "OnTheGround";
                         });

}  // namespace
#endif

#if defined(HAVE_X11) && defined(HAVE_XTEST)
#include "CloseBox.h"
namespace {
// The window's close box pressed at once, 100 ms and 200 ms after the Return
// that takes the file in the dialog of a Load made at once after RUN: the
// program ends with status 0, whatever the load has done with the file. (The
// dialog stays modal for a moment after its Return; a close in it was dropped
// and the program ran on, FROZEN, with the file loaded.)
TEST_F(SituationInProgramTest, TheCloseBoxPressedAsALoadTakesItsFileEndsTheProgram) {
    for (int delay : {0, 100, 200}) {
        SCOPED_TRACE(std::to_string(delay) + " ms after the Return");
        ASSERT_NO_FATAL_FAILURE(Launch(true, Installation("close" + std::to_string(delay))));
        ASSERT_TRUE(programtest::WaitForProgram(block_, [&] { return State() == 2; }, 10 * programtest::kStepsPerSecond))
            << "START: state " << State();
        ASSERT_TRUE(PressStateFor(3)) << "RUN: state " << State();
        Press(kLoad);
        programtest::Place box;
        ASSERT_TRUE(WaitForBox("Scenario File", box)) << "no file dialog";
        ASSERT_TRUE(WaitForFileList(box));
        programtest::Click(display_, box.x + 300, box.y + kRowY);
        ASSERT_TRUE(WaitFor([&] { return FirstRowMarked(box); }, 3s)) << "the file not marked";
        programtest::Key(display_, XK_Return);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        PressCloseBox(display_, window_);
        const int status = program_->ExitStatus();
        EXPECT_EQ(status, 0) << "the program runs on in state " << State() << "\n" << Output();
        Close();
    }
}
}  // namespace
#endif
