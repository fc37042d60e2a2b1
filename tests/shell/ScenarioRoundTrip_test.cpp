// A situation saved is a situation loaded: in each state the state button
// shows, a Save, a LOAD of that file into a fresh headless main dialog, RUN
// and a second Save give two files that agree key by key within what the
// file writes; the weights on the displays are the file's from the first
// second after RUN; and the same file loaded again and again gives the same
// weights each time.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CDualFmc.h"
#include "ChosenScenarioFile.h"
#include "DuRecord.h"
#include "FuelAirInputs.h"
#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "HeadlessFlightFixture.h"
#include "KTP0001_02_Wbc.h"
#include "PedestalPanelAreas.h"
#include "RepoDialogSources.h"
#include "RepoEditor.h"
#include "SimManager.h"
#include "SimManagerOwner.h"

namespace {

// section -> key -> value, as the file has them.
using Sections = std::map<std::string, std::map<std::string, std::string>>;

std::string Trim(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

Sections ReadSections(const std::string& text) {
    Sections out;
    std::istringstream in(text);
    std::string line, section;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
        } else if (const std::size_t eq = line.find('='); !section.empty() && eq != std::string::npos) {
            out[section][Trim(line.substr(0, eq))] = Trim(line.substr(eq + 1));
        }
    }
    return out;
}

bool IsNumber(const std::string& s, double& value) {
    char* end = nullptr;
    value = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0';
}

// How far a value may move between the first Save and the one made just after
// RUN in the fresh dialog: the resolution written, and in flight what a few
// frames of flying move.
double Tolerance(const std::string& section, const std::string& key) {
    if (section == "AIRCAFT") {
        static const std::map<std::string, double> kAircraft = {
            // FUEL: an air file's reset trims for some seconds with the engines at
            // the thrust that holds its speed, and burns what they burn.
            {"ALT", 1.0}, {"SPD", 0.5}, {"HDG", 0.1}, {"LAT", 3e-4}, {"LON", 3e-4}, {"ZFW", 1.0}, {"FUEL", 25.0}};
        const auto it = kAircraft.find(key);
        return it == kAircraft.end() ? -1.0 : it->second;
    }
    if (section == "FUEL_TANKS") return 60.0;  // the transfers between the tanks run on after RUN
    if (section == "ENVIROMENT") return 1e-3;
    return 1e-6;
}

// The keys the comparison holds to: where the aircraft is and what it weighs,
// the weather, the plan.
bool Compared(const std::string& section, const std::string& key) {
    if (section == "AIRCAFT") return Tolerance(section, key) >= 0.0 || key == "GND";
    // The terrain's height is the terrain model's at the position, not a setting the file gives.
    if (section == "ENVIROMENT" && key == "TERRAIN") return false;
    if (section == "FMGS_ACT") {
        // What the flight management computes anew from the aircraft as it
        // flies: the present weights, the fuel predictions, the approach
        // speeds; the waypoints are compared as the plan (below).
        static const std::set<std::string> kComputed = {"CG_NOW", "FUEL_NOW", "GW_NOW", "FUEL_T", "FUEL_X",
                                                        "FUEL_B", "EOF", "VLS_APP", "VAP_APP", "WPTS", "ENDWPT"};
        return !kComputed.count(key) && key.rfind("WAYPOINT", 0) != 0;
    }
    return section == "FUEL_TANKS" || section == "ENVIROMENT";
}

// The plan of a file: its waypoints in order without the pseudo waypoints
// the predictions place (T/C, T/D, the markers in brackets), each with what
// the plan holds of it: airway, ident, position, type, constraint kind, the
// constraint's altitude and the leg's code and values (the predicted target
// altitude, speed and phase left out).
std::string Plan(const Sections& s) {
    std::string out;
    const auto it = s.find("FMGS_ACT");
    if (it == s.end()) return out;
    for (int slot = 0; slot < 300; ++slot) {
        const auto line = it->second.find("WAYPOINT" + std::to_string(slot));
        if (line == it->second.end()) continue;
        std::vector<std::string> f;
        std::stringstream fields(line->second);
        for (std::string field; std::getline(fields, field, '|');) f.push_back(field);
        if (f.size() < 3 || f[2].empty() || f[2][0] == '(' || f[2] == "T/C" || f[2] == "T/D") continue;
        // UNABLE is the predictions' mark on a constraint they cannot meet,
        // set and cleared as the aircraft flies: no kind of the plan's own.
        if (f.size() > 6 && f[6] == "6") f[6] = "5";
        for (std::size_t i : {1u, 2u, 3u, 4u, 5u, 6u, 11u, 12u, 13u, 14u})
            out += (i < f.size() ? f[i] : std::string("-")) + (i == 14u ? "\n" : "|");
    }
    return out;
}

// The keys on which the two files disagree, each with both values.
std::string Disagreements(const Sections& first, const Sections& second) {
    std::string out;
    auto grounded = [](const Sections& s) {
        const auto it = s.find("AIRCAFT");
        return it != s.end() && it->second.count("GND") && it->second.at("GND") == "TRUE";
    };
    // On the ground a LOAD puts the aircraft at rest: the speed a file gives there is not read.
    const bool onGround = grounded(first) && grounded(second);
    for (const auto& [section, keys] : first) {
        for (const auto& [key, value] : keys) {
            if (!Compared(section, key) || (onGround && section == "AIRCAFT" && key == "SPD")) continue;
            const auto s = second.find(section);
            if (s == second.end() || !s->second.count(key)) {
                out += "[" + section + "] " + key + " missing\n";
                continue;
            }
            const std::string& other = s->second.at(key);
            double a = 0.0, b = 0.0;
            // The approach speeds the flight management computes: 0 (never
            // computed) and -1 (none) both say there is none.
            if ((key == "VLS_APP" || key == "VAP_APP") && IsNumber(value, a) && IsNumber(other, b) && a <= 0.0 && b <= 0.0)
                continue;
            const bool same = IsNumber(value, a) && IsNumber(other, b)
                                  ? std::fabs(a - b) <= Tolerance(section, key) * std::max(1.0, section == "FMGS_ACT" ? std::fabs(a) : 1.0)
                                  : value == other;
            if (!same) out += "[" + section + "] " + key + ": " + value + " / " + other + "\n";
        }
    }
    return out;
}

// The reposition dialog as the window runs it: into the air at the altitude
// box the test chose.
class RoundTripDialogs : public FlightDialogs {
public:
    int altitudeBox = RepoEditor::k15000Ft;
    Result RunRepositions(RepoDialogData& r) override {
        RepoEditor editor(r, MakeRepoSources(r));
        editor.Open();
        editor.AltitudeBox(altitudeBox);
        editor.InAir();
        return editor.Confirm() ? kOk : kCancel;
    }
};

class ScenarioRoundTripTest : public HeadlessFlightTest {
protected:
    // A fresh dialog on a fresh copy of the installation, its flight
    // management powered, before START.
    void FreshDialog() {
        dialog_.reset();
        RemoveBlocks();
        std::filesystem::remove_all(dir_.Path());
        std::filesystem::create_directories(dir_.Path());
        std::filesystem::current_path(dir_.Path());
        ASSERT_NO_FATAL_FAILURE(StartWithDialogs(&dialogs_));
    }
    // START as the button gives it (the state manager frozen, then the
    // real-time loop, whose frames the test runs itself): the first steps.
    void PressStart() {
        dialog_->GetSimManager()->ChangeState(SimManager::kFrozen);
        for (int i = 0; i < 400 && (I(GenericBlock::kSimStateWord) != SimManager::kFrozen || !fmc_->IsPowered()); ++i) Frame();
        Frames(30);  // past the steps that only set the start up
        ASSERT_EQ(I(GenericBlock::kSimStateWord), SimManager::kFrozen);
    }
    // The Save button; the text of the file it wrote, empty when it wrote none.
    std::string Save() {
        std::set<std::string> before;
        for (const auto& e : std::filesystem::directory_iterator(dir_.File("Log"))) before.insert(e.path().string());
        dialog_->OnSaveScenario();
        for (const auto& e : std::filesystem::directory_iterator(dir_.File("Log")))
            if (e.path().extension() == ".ktf" && !before.count(e.path().string())) {
                const std::string text = testsupport::ReadFile(e.path().string());
                std::filesystem::remove(e.path());
                return text;
            }
        return {};
    }
    // The LOAD of a file with the text, as the Load button ends.
    bool Load(const std::string& text) {
        const std::string path = dir_.File("Log/RoundTrip.ktf");
        testsupport::WriteFile(path, text);
        view_.messages.clear();
        return dialog_->GetScenarioFile()->LoadScenario(path.c_str(), *dialog_);
    }
    // The state button until the simulation runs.
    void Run() {
        for (int i = 0; i < 3000 && I(GenericBlock::kSimStateWord) == SimManager::kResetting; ++i) Frame();
        if (I(GenericBlock::kSimStateWord) != SimManager::kNormal) dialog_->OnStateButton();
        Frame();
        ASSERT_EQ(I(GenericBlock::kSimStateWord), SimManager::kNormal);
    }
    // START, RUN, the sample loaded and RUN again.
    void RunTheSample() {
        PressStart();
        Run();
        LoadSample();
        Run();
    }
    // The sample running with its engines started by Quick Start, as a
    // reset into the air needs them.
    void RunTheSampleWithItsEngines() {
        RunTheSample();
        Frames(60);
        dialog_->OnQuickStart();
        ASSERT_TRUE(FlyUntil(300.0, [&] { return B(engines_out::kEngine1Running) && B(engines_out::kEngine2Running); }));
    }
    // The sample put into the air by the Repositions dialog's In Air, and flown on.
    void InAirFromTheSample() {
        ASSERT_NO_FATAL_FAILURE(RunTheSampleWithItsEngines());
        dialog_->OnRepositions();
        ASSERT_NO_FATAL_FAILURE(Run());
        Frames(120);
        ASSERT_GT(AltitudeFt(), 10000.0);
    }
    float Fob() const { return DuRecord::ReadRecord<EwdDuRecord>(block_, DuRecord::kEwd).fuelOnBoard.value; }
    float GrossWeight() const { return DuRecord::ReadRecord<SdDuRecord>(block_, DuRecord::kSd).permanent.grossWeight; }
    int FobStatus() const { return DuRecord::ReadRecord<EwdDuRecord>(block_, DuRecord::kEwd).fuelOnBoard.status; }
    int GrossWeightStatus() const {
        return DuRecord::ReadRecord<SdDuRecord>(block_, DuRecord::kSd).permanent.grossWeightStatus;
    }

    RoundTripDialogs dialogs_;
};

double Value(const Sections& s, const char* section, const char* key) {
    const auto it = s.find(section);
    if (it == s.end() || !it->second.count(key)) return NAN;
    return std::atof(it->second.at(key).c_str());
}

TEST_F(ScenarioRoundTripTest, EachStateSavedLoadedRunAndSavedAgainGivesTheSameFile) {
    struct Case {
        const char* name;
        std::function<void()> reach;
        bool flown;  // the sample's plan, the aircraft powered
        bool onGround;
    };
    const Case cases[] = {
        {"before START", [] {}, false, true},
        {"FROZEN after START", [this] { PressStart(); }, false, true},
        {"RUNNING on the ground",
         [this] {
             RunTheSample();
             Frames(120);
         },
         true, true},
        {"POS FRZ after a reposition",
         [this] {
             RunTheSampleWithItsEngines();
             dialog_->OnRepositions();
             for (int i = 0; i < 3000 && I(GenericBlock::kSimStateWord) == SimManager::kResetting; ++i) Frame();
             ASSERT_EQ(I(GenericBlock::kSimStateWord), SimManager::kPositionFrozen);
         },
         true, false},
        {"RUNNING in flight",
         [this] {
             RunTheSampleWithItsEngines();
             dialog_->OnRepositions();
             Run();
             Frames(120);
             ASSERT_GT(AltitudeFt(), 10000.0);
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(FreshDialog());
        ASSERT_NO_FATAL_FAILURE(c.reach());
        const std::string first = Save();
        ASSERT_FALSE(first.empty()) << (view_.messages.empty() ? "no file" : view_.messages[0].text);
        const Sections saved = ReadSections(first);
        // The situation as it stands: on the ground where it stands, its
        // fuel the sum of its tanks, its zero-fuel weight the aircraft's.
        double tanks = 0.0;
        for (const auto& [key, value] : saved.at("FUEL_TANKS")) tanks += std::atof(value.c_str());
        EXPECT_NEAR(Value(saved, "AIRCAFT", "FUEL"), tanks, 1.0);
        EXPECT_GE(Value(saved, "AIRCAFT", "ZFW"), 112000.0);
        EXPECT_EQ(saved.at("AIRCAFT").at("GND"), c.onGround ? "TRUE" : "FALSE");

        ASSERT_NO_FATAL_FAILURE(FreshDialog());
        ASSERT_NO_FATAL_FAILURE(PressStart());
        ASSERT_NO_FATAL_FAILURE(Run());
        for (int i = 0; i < 400 && !fmc_->IsPowered(); ++i) Frame();  // LOAD once the aircraft has its power
        ASSERT_TRUE(Load(first));
        Frame();
        std::string problems;
        for (const std::string& p : dialog_->GetScenarioFile()->GetLoadProblems()) problems += p + "\n";
        EXPECT_EQ(problems, "");
        ASSERT_NO_FATAL_FAILURE(Run());
        const std::string second = Save();
        ASSERT_FALSE(second.empty());
        EXPECT_EQ(Disagreements(saved, ReadSections(second)), "") << first << "\n----\n" << second;
        EXPECT_EQ(Plan(saved), Plan(ReadSections(second)));
        if (c.flown) {
            EXPECT_NE(Plan(saved), "") << "no plan written";
        }

        // The displays: from the first second after RUN, whenever they show
        // the fuel on board and the gross weight, they show the file's; a
        // display still waiting for its power shows none.
        const double fuel = Value(saved, "AIRCAFT", "FUEL"), zfw = Value(saved, "AIRCAFT", "ZFW");
        Frames(60);
        int fobShown = -1, weightShown = -1;
        for (int frame = 0; frame < 600; ++frame, Frame()) {
            if (FobStatus() == 1) {
                if (fobShown < 0) fobShown = frame;
                ASSERT_NEAR(Fob(), fuel, 100.0) << "frame " << frame;
            }
            if (GrossWeightStatus() == 1) {
                if (weightShown < 0) weightShown = frame;
                ASSERT_NEAR(GrossWeight(), zfw + fuel, 100.0) << "frame " << frame;
            }
        }
        if (c.flown) {
            EXPECT_GE(fobShown, 0) << "the E/WD never showed the fuel on board";
            EXPECT_GE(weightShown, 0) << "the SD never showed the gross weight";
        }
        std::printf("%-28s FOB shown %.1f s and GW %.1f s after RUN\n", c.name, 1.0 + fobShown / 60.0,
                    1.0 + weightShown / 60.0);
    }
}

// The sample, loaded three times in one run of the dialog, gives its own
// weights each time, in the frozen state the load leaves and once it runs.
TEST_F(ScenarioRoundTripTest, TheSameFileLoadedThreeTimesGivesTheSameWeights) {
    ASSERT_NO_FATAL_FAILURE(FreshDialog());
    ASSERT_NO_FATAL_FAILURE(PressStart());
    const std::string sample = testsupport::ReadFile(SampleSituation());
    const Sections file = ReadSections(sample);
    const double zfw = Value(file, "AIRCAFT", "ZFW"), fuel = Value(file, "AIRCAFT", "FUEL");
    ASSERT_EQ(zfw, 170000.0);
    ASSERT_EQ(fuel, 40000.0);
    for (int load = 0; load < 3; ++load) {
        SCOPED_TRACE(load);
        ASSERT_NO_FATAL_FAILURE(Run());
        Frames(60 * (load + 2));  // fuel burnt and weights moved in between
        ASSERT_TRUE(Load(sample));
        Frame();  // the window's next frame, before a click on Save can come
        const Sections frozen = ReadSections(Save());
        EXPECT_NEAR(Value(frozen, "AIRCAFT", "ZFW"), zfw, 1.0);
        EXPECT_NEAR(Value(frozen, "AIRCAFT", "FUEL"), fuel, 1.0);
        ASSERT_NO_FATAL_FAILURE(Run());
        Frames(120);
        const Sections running = ReadSections(Save());
        EXPECT_NEAR(Value(running, "AIRCAFT", "ZFW"), zfw, 1.0);
        EXPECT_NEAR(Value(running, "AIRCAFT", "FUEL"), fuel, 50.0);
        EXPECT_NEAR(D(flight_model_out::kTotalMass), zfw + fuel, 50.0);
    }
}

}  // namespace

namespace {

// The sample's aircraft put in the air at 1,500 m and 130 m/s, its engine
// lines saying the engines stand.
std::string InTheAir(std::string text) {
    auto replace = [&](const std::string& key, const std::string& value) {
        const std::size_t at = text.find("\n" + key + " ");
        if (at == std::string::npos) return;
        const std::size_t end = text.find('\n', at + 1);
        text.replace(at + 1, end - at - 1, key + " = " + value);
    };
    replace("ALT", "1500.0");
    replace("SPD", "130.0");
    replace("GND", "FALSE");
    return text;
}

// LOAD does not take the file's engine lines: on the ground the engines stay
// as they are, in the air both are started at once with the quick start.
TEST_F(ScenarioRoundTripTest, TheEnginesOnALoadFollowWhereTheAircraftIsNotTheEngineLines) {
    const std::string sample = testsupport::ReadFile(SampleSituation());
    ASSERT_NE(sample.find("ENG_1    = FALSE"), std::string::npos);
    auto running = [&] { return B(engines_out::kEngine1Running) && B(engines_out::kEngine2Running); };
    struct Case {
        const char* name;
        bool startedBefore;
        bool inTheAir;
        bool runningAfter;
    };
    const Case cases[] = {
        {"on the ground, engines running", true, false, true},
        {"on the ground, engines stopped", false, false, false},
        {"in the air, engines stopped", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(FreshDialog());
        ASSERT_NO_FATAL_FAILURE(PressStart());
        ASSERT_NO_FATAL_FAILURE(Run());
        for (int i = 0; i < 400 && !fmc_->IsPowered(); ++i) Frame();
        if (c.startedBefore) {
            dialog_->OnQuickStart();
            ASSERT_TRUE(FlyUntil(300.0, running));
        }
        ASSERT_TRUE(Load(c.inTheAir ? InTheAir(sample) : sample));
        ASSERT_NO_FATAL_FAILURE(Run());
        // Long enough for a quick start to end and for running engines to run down.
        const bool reached = FlyUntil(120.0, [&] { return running() != c.runningAfter; });
        EXPECT_EQ(running(), c.runningAfter) << (reached ? "changed" : "held");
    }
}

}  // namespace

namespace {

// The sample with the value of a key of its [section] replaced.
std::string WithValue(std::string text, const std::string& section, const std::string& key, const std::string& value) {
    const std::size_t at = text.find("\n" + key + " ", text.find("[" + section + "]"));
    if (at == std::string::npos) return text;
    text.replace(at + 1, text.find('\n', at + 1) - at - 1, key + " = " + value);
    return text;
}

// The value a load's message says is used for a key of a section: "[S] KEY = v ...: VALUE used".
std::string UsedInMessage(const std::string& message, const std::string& section, const std::string& key) {
    const std::size_t at = message.find("[" + section + "] " + key + " = ");
    if (at == std::string::npos) return {};
    const std::string line = message.substr(at, message.find('\n', at) - at);
    const std::size_t colon = line.rfind(": ");
    if (colon == std::string::npos || line.size() < colon + 7 || line.compare(line.size() - 5, 5, " used") != 0) return {};
    return line.substr(colon + 2, line.size() - colon - 7);
}

// A weight, a fuel load, a latitude or a wind the simulation cannot take as
// written: the load's message names the value the aircraft takes, the Save
// made while the load waits for RUN writes it, and so does the one made after
// RUN, once the models have taken it (within a second of fuel flow). A pole
// is held off by the position model, which cannot move an aircraft there.
TEST_F(ScenarioRoundTripTest, TheValueALoadMessageNamesIsTheAircraftsAfterRun) {
    const std::string sample = testsupport::ReadFile(SampleSituation());
    const struct Case {
        const char* what;
        std::string file;
        const char* section;
        const char* key;
        const char* used;  // as the message and the file write it
    } cases[] = {
        {"a negative zero-fuel weight", WithValue(sample, "AIRCAFT", "ZFW", "-5"), "AIRCAFT", "ZFW", "30000.000000"},
        {"a zero-fuel weight of 1e30", WithValue(sample, "AIRCAFT", "ZFW", "1e30"), "AIRCAFT", "ZFW", "200000.000000"},
        {"a fuel load of 1e30", WithValue(sample, "AIRCAFT", "FUEL", "1e30"), "AIRCAFT", "FUEL", "107051.560000"},
        {"a fuel load below the tanks' least", WithValue(sample, "AIRCAFT", "FUEL", "100"), "AIRCAFT", "FUEL",
         "240.000000"},
        {"the north pole", WithValue(sample, "AIRCAFT", "LAT", "90"), "AIRCAFT", "LAT", "89.999000"},
        {"a latitude past the pole", WithValue(sample, "AIRCAFT", "LAT", "100"), "AIRCAFT", "LAT", "89.999000"},
        {"the south pole", WithValue(sample, "AIRCAFT", "LAT", "-90"), "AIRCAFT", "LAT", "-89.999000"},
        {"an upper wind of 1e308", WithValue(sample, "ENVIROMENT", "W_SPD", "1e308"), "ENVIROMENT", "W_SPD",
         "150.000000"},
        {"a surface wind of 1e308", WithValue(sample, "ENVIROMENT", "S_SPD", "1e308"), "ENVIROMENT", "S_SPD",
         "50.000000"},
        {"an upper wind from 400", WithValue(sample, "ENVIROMENT", "W_DIR", "400"), "ENVIROMENT", "W_DIR",
         "40.000000"},
        // Before take-off the flight management's gross weight is its zero-fuel weight plus the fuel on board.
        {"a gross weight of 1e308 before take-off", WithValue(sample, "FMGS_ACT", "GW_NOW", "1e308"), "FMGS_ACT",
         "GW_NOW", "210000.000000"},
        {"a gross weight that is no number before take-off", WithValue(sample, "FMGS_ACT", "GW_NOW", "heavy"),
         "FMGS_ACT", "GW_NOW", "210000.000000"},
    };
    ASSERT_NO_FATAL_FAILURE(FreshDialog());
    ASSERT_NO_FATAL_FAILURE(PressStart());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Run());
        ASSERT_TRUE(Load(c.file));
        std::string messages;
        for (const auto& m : view_.messages) messages += m.text + "\n";
        EXPECT_EQ(UsedInMessage(messages, c.section, c.key), c.used) << messages;
        const double used = std::atof(c.used);
        Frame();
        EXPECT_NEAR(Value(ReadSections(Save()), c.section, c.key), used, 1e-6);
        ASSERT_NO_FATAL_FAILURE(Run());
        Frames(60);
        EXPECT_NEAR(Value(ReadSections(Save()), c.section, c.key), used, Tolerance(c.section, c.key));
    }
}

// In flight a gross weight the plan cannot take is the weight the aircraft
// has, the plan's ZFW plus its FUEL_NOW, and the plan burns it down from
// there: a LOAD made while the aircraft flies names that value, and the Saves
// before and after RUN write it (less the fuel burnt since).
TEST_F(ScenarioRoundTripTest, AGrossWeightHeldInFlightIsTheOneTheSaveWrites) {
    const std::string sample = testsupport::ReadFile(SampleSituation());
    ASSERT_NO_FATAL_FAILURE(FreshDialog());
    ASSERT_NO_FATAL_FAILURE(RunTheSampleWithItsEngines());
    dialog_->OnRepositions();
    ASSERT_NO_FATAL_FAILURE(Run());
    Frames(120);
    ASSERT_GT(AltitudeFt(), 10000.0);
    // In cruise: the phase of flight the file names (POF) is the flight management's at once.
    std::string cruising = InTheAir(sample);
    cruising.insert(cruising.find("[AIRCAFT]\n") + std::strlen("[AIRCAFT]\n"), "POF = 6\n");
    ASSERT_TRUE(Load(WithValue(cruising, "FMGS_ACT", "GW_NOW", "1e308")));
    std::string messages;
    for (const auto& m : view_.messages) messages += m.text + "\n";
    const std::string used = UsedInMessage(messages, "FMGS_ACT", "GW_NOW");
    ASSERT_FALSE(used.empty()) << messages;
    const Sections file = ReadSections(cruising);
    EXPECT_NEAR(std::atof(used.c_str()), Value(file, "FMGS_ACT", "ZFW") * 1000.0 + Value(file, "FMGS_ACT", "FUEL_NOW"),
                1e-6)
        << messages;
    EXPECT_NE(messages.find("the gross weight is ZFW + FUEL_NOW: " + used + " used"), std::string::npos) << messages;
    Frame();
    EXPECT_NEAR(Value(ReadSections(Save()), "FMGS_ACT", "GW_NOW"), std::atof(used.c_str()), 1e-6);
    ASSERT_NO_FATAL_FAILURE(Run());
    Frames(60);
    EXPECT_NEAR(Value(ReadSections(Save()), "FMGS_ACT", "GW_NOW"), std::atof(used.c_str()), 50.0);
}

// A gross weight and a destination fuel of 1e308 and a present CG of 50 %,
// in a situation as a Save in the air writes it (FMGS_POF, no POF) and in the
// sample on the ground, each loaded by a program standing on the ground and
// by one flying: the message names the gross weight the plan takes, the
// weight the aircraft has (the plan's ZFW plus its FUEL_NOW), and the CG it
// takes (in flight the weight-and-balance computer's), and the Saves before
// and after RUN write them (less the fuel burnt since); the destination fuel
// is predicted anew, as the message says, from the fuel on board.
TEST_F(ScenarioRoundTripTest, ADamagedGrossWeightOrDestinationFuelIsNamedAsTheSaveWritesIt) {
    const std::string sample = testsupport::ReadFile(SampleSituation());
    ASSERT_NO_FATAL_FAILURE(FreshDialog());
    ASSERT_NO_FATAL_FAILURE(InAirFromTheSample());
    const std::string air = Save();
    ASSERT_FALSE(air.empty());
    ASSERT_EQ(ReadSections(air).at("AIRCAFT").count("POF"), 0u) << air;
    ASSERT_EQ(ReadSections(air).at("AIRCAFT").count("FMGS_POF"), 1u) << air;
    const struct Case {
        const char* what;
        bool flying;
        const std::string& file;
    } cases[] = {{"on the ground, a situation saved in the air", false, air},
                 {"on the ground, the sample", false, sample},
                 {"flying, a situation saved in the air", true, air},
                 {"flying, the sample", true, sample}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(FreshDialog());
        if (c.flying) {
            ASSERT_NO_FATAL_FAILURE(InAirFromTheSample());
        } else {
            ASSERT_NO_FATAL_FAILURE(PressStart());
            ASSERT_NO_FATAL_FAILURE(Run());
            for (int i = 0; i < 400 && !fmc_->IsPowered(); ++i) Frame();
        }
        ASSERT_TRUE(Load(WithValue(WithValue(WithValue(c.file, "FMGS_ACT", "GW_NOW", "1e308"), "FMGS_ACT", "EOF", "1e308"),
                                   "FMGS_ACT", "CG_NOW", "50")));
        std::string messages;
        for (const auto& m : view_.messages) messages += m.text + "\n";
        const std::string used = UsedInMessage(messages, "FMGS_ACT", "GW_NOW");
        ASSERT_FALSE(used.empty()) << messages;
        const Sections file = ReadSections(c.file);
        EXPECT_NEAR(std::atof(used.c_str()), Value(file, "FMGS_ACT", "ZFW") * 1000.0 + Value(file, "FMGS_ACT", "FUEL_NOW"),
                    1.0)
            << messages;
        EXPECT_NE(messages.find("the gross weight is ZFW + FUEL_NOW: " + used + " used"), std::string::npos) << messages;
        const std::string cg = UsedInMessage(messages, "FMGS_ACT", "CG_NOW");
        ASSERT_FALSE(cg.empty()) << messages;
        EXPECT_NE(messages.find("[FMGS_ACT] EOF = 1e308 is out of range: the load computes it anew"), std::string::npos)
            << messages;
        // A situation on the ground loaded in flight resets the aircraft first: the Save waits for it.
        std::string saved = Save();
        for (int i = 0; i < 3000 && saved.empty(); ++i, saved = Save()) Frame();
        const Sections first = ReadSections(saved);
        ASSERT_TRUE(first.count("FMGS_ACT")) << saved;
        EXPECT_NEAR(Value(first, "FMGS_ACT", "GW_NOW"), std::atof(used.c_str()), 1e-6) << messages;
        EXPECT_NEAR(Value(first, "FMGS_ACT", "CG_NOW"), std::atof(cg.c_str()), 1e-6) << messages;
        EXPECT_LE(Value(first, "FMGS_ACT", "EOF"), Value(first, "FMGS_ACT", "FUEL_NOW") + 1e-6);
        ASSERT_NO_FATAL_FAILURE(Run());
        Frames(60);
        const Sections after = ReadSections(Save());
        EXPECT_NEAR(Value(after, "FMGS_ACT", "GW_NOW"), std::atof(used.c_str()), 50.0) << messages;
        // The tanks' masses move the CG a little as the fuel burns and transfers.
        EXPECT_NEAR(Value(after, "FMGS_ACT", "CG_NOW"), std::atof(cg.c_str()), 0.05) << messages;
        EXPECT_LE(Value(after, "FMGS_ACT", "EOF"), Value(after, "FMGS_ACT", "FUEL_NOW") + 1e-6);
    }
}

// A present CG of 50 % in a situation saved in the air, loaded while the
// aircraft flies with the weight-and-balance computer set to a fit of each
// family: the message names the CG that the computer of that fit gives the
// flight management (the Z26 family's from the tanks, the narrow-body
// family's 35 %, the Z28 family's, which it never publishes again, as its bus
// holds it), and the Saves before and after RUN write it. (The message named
// the Z26 family's CG for every fit, and the bus replaced it after RUN.)
TEST_F(ScenarioRoundTripTest, ALoadInFlightNamesThePresentCgThatTheFitsWeightAndBalanceComputerGives) {
    ASSERT_NO_FATAL_FAILURE(FreshDialog());
    ASSERT_NO_FATAL_FAILURE(InAirFromTheSample());
    const std::string air = WithValue(Save(), "FMGS_ACT", "CG_NOW", "50");
    ASSERT_EQ(ReadSections(air).at("FMGS_ACT").at("CG_NOW"), "50");
    const struct Case {
        const char* family;
        int fit;
        double afterRun;  // how far the CG may move in the second after RUN
    } cases[] = {{"Z26, fit 8", 8, 0.05}, {"Z28, fit 5", 5, 1e-6}, {"narrow body, fit 11", 11, 1e-6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        ASSERT_NO_FATAL_FAILURE(FreshDialog());
        ASSERT_NE(dialog_->GetAircraftModel().GetMassCg(), nullptr);
        dialog_->GetAircraftModel().GetMassCg()->SetAircraftFit(c.fit);
        ASSERT_NO_FATAL_FAILURE(InAirFromTheSample());
        ASSERT_TRUE(Load(air));
        std::string messages;
        for (const auto& m : view_.messages) messages += m.text + "\n";
        const std::string cg = UsedInMessage(messages, "FMGS_ACT", "CG_NOW");
        ASSERT_FALSE(cg.empty()) << messages;
        EXPECT_NE(messages.find("in flight the CG is the weight-and-balance computer's: " + cg + " used"),
                  std::string::npos)
            << messages;
        Frame();
        EXPECT_NEAR(Value(ReadSections(Save()), "FMGS_ACT", "CG_NOW"), std::atof(cg.c_str()), 1e-6) << messages;
        ASSERT_NO_FATAL_FAILURE(Run());
        Frames(60);
        EXPECT_NEAR(Value(ReadSections(Save()), "FMGS_ACT", "CG_NOW"), std::atof(cg.c_str()), c.afterRun) << messages;
        std::printf("%-20s CG_NOW %s %% used\n", c.family, cg.c_str());
    }
}

// The narrow-body fit's weight-and-balance computer publishes no CG while no
// engine runs or starts (the flight management reads 0, none): an air
// situation loaded on a program just started, and a flight whose engines
// were shut down, keep the fit's 35 % in both plans, in the LOAD's message
// and in every Save, before RUN as after it. (Both plans took 0, and the
// Saves wrote CG_NOW = 0.)
TEST_F(ScenarioRoundTripTest, ANarrowBodyFitWithNoEngineRunningKeepsItsPresentCg) {
    ASSERT_NO_FATAL_FAILURE(FreshDialog());
    ASSERT_NO_FATAL_FAILURE(InAirFromTheSample());
    const std::string air = WithValue(Save(), "FMGS_ACT", "CG_NOW", "50");
    constexpr double kNarrowBodyCg = 35.0;
    for (const bool started : {true, false}) {
        SCOPED_TRACE(started ? "an air situation loaded on a program just started" : "both engines shut down in flight");
        ASSERT_NO_FATAL_FAILURE(FreshDialog());
        dialog_->GetAircraftModel().GetMassCg()->SetAircraftFit(11);
        if (started) {
            ASSERT_NO_FATAL_FAILURE(PressStart());
        } else {
            ASSERT_NO_FATAL_FAILURE(InAirFromTheSample());
            auto& panel = *GenericBlock::AreaAt<EngineStartOutputs>(block_);
            panel.master[0] = panel.master[1] = 0;
            ASSERT_TRUE(FlyUntil(120.0, [&] {
                return !B(engines_out::kEngine1Running) && !B(engines_out::kEngine2Running) &&
                       !B(fuelair_inputs::kEngineStarting) && !B(fuelair_inputs::ForEngine(fuelair_inputs::kEngineStarting, 1));
            }));
            Frames(120);
        }
        const std::string file = started ? air : Save();
        if (!started) {
            EXPECT_EQ(Value(ReadSections(file), "FMGS_ACT", "CG_NOW"), kNarrowBodyCg) << "saved in flight";
        }
        ASSERT_TRUE(Load(file));
        std::string messages;
        for (const auto& m : view_.messages) messages += m.text + "\n";
        if (started) {
            EXPECT_EQ(UsedInMessage(messages, "FMGS_ACT", "CG_NOW"), "35.000000") << messages;
        } else {
            EXPECT_EQ(messages.find("[FMGS_ACT] CG_NOW"), std::string::npos) << messages;
        }
        for (const CDualFmc::Plan* plan : {&fmc_->Active(), &fmc_->Secondary()})
            EXPECT_EQ(plan->data.GrossWeightCg, kNarrowBodyCg) << (plan == &fmc_->Active() ? "active" : "secondary");
        std::string saved = Save();
        for (int i = 0; i < 3000 && saved.empty(); ++i, saved = Save()) Frame();
        EXPECT_EQ(Value(ReadSections(saved), "FMGS_ACT", "CG_NOW"), kNarrowBodyCg) << "saved before RUN";
        ASSERT_NO_FATAL_FAILURE(Run());
        Frames(120);
        EXPECT_EQ(Value(ReadSections(Save()), "FMGS_ACT", "CG_NOW"), kNarrowBodyCg) << "saved after RUN";
    }
}

// Saves in the air before any weight was entered on the MCDU, during the
// reset into the air and after a minute of flight: the flight management
// has no gross weight to burn down (0 written, never one below it), its
// present CG is the weight-and-balance computer's, and each file loads
// without a word on either.
TEST_F(ScenarioRoundTripTest, ASaveInTheAirBeforeAnyWeightWasEnteredLoadsAsItWasSaved) {
    ASSERT_NO_FATAL_FAILURE(FreshDialog());
    ASSERT_NO_FATAL_FAILURE(PressStart());
    ASSERT_NO_FATAL_FAILURE(Run());
    Frames(60);
    dialog_->OnQuickStart();
    ASSERT_TRUE(FlyUntil(300.0, [&] { return B(engines_out::kEngine1Running) && B(engines_out::kEngine2Running); }));
    dialog_->OnRepositions();
    Frames(30);
    ASSERT_EQ(I(GenericBlock::kSimStateWord), SimManager::kResetting);
    const std::string resetting = Save();
    ASSERT_NO_FATAL_FAILURE(Run());
    Frames(60 * 60);
    ASSERT_GT(AltitudeFt(), 10000.0);
    const std::string flying = Save();
    for (const std::string* file : {&resetting, &flying}) {
        SCOPED_TRACE(file == &resetting ? "saved during the reset" : "saved in flight");
        const Sections saved = ReadSections(*file);
        ASSERT_TRUE(saved.count("FMGS_ACT")) << *file;
        EXPECT_EQ(Value(saved, "FMGS_ACT", "GW_NOW"), 0.0);
        ASSERT_NO_FATAL_FAILURE(FreshDialog());
        ASSERT_NO_FATAL_FAILURE(PressStart());
        ASSERT_NO_FATAL_FAILURE(Run());
        for (int i = 0; i < 400 && !fmc_->IsPowered(); ++i) Frame();
        ASSERT_TRUE(Load(*file));
        for (const auto& m : view_.messages) {
            EXPECT_EQ(m.text.find("[FMGS_ACT] GW_NOW"), std::string::npos) << m.text;
            EXPECT_EQ(m.text.find("[FMGS_ACT] CG_NOW"), std::string::npos) << m.text;
        }
    }
}

// The Load button while an In Air reset runs (RESETTING): the file dialog is
// not shown, a message says why, nothing of the file is taken, and the reset
// ends in the time it takes without a LOAD.
TEST_F(ScenarioRoundTripTest, TheLoadButtonIsRefusedWhileAResetRuns) {
    const std::string sample = testsupport::ReadFile(SampleSituation());
    double resetTime[2] = {0.0, 0.0};
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load ? "Load pressed during the reset" : "the reset alone");
        ASSERT_NO_FATAL_FAILURE(FreshDialog());
        ASSERT_NO_FATAL_FAILURE(RunTheSampleWithItsEngines());
        dialog_->OnRepositions();
        ASSERT_EQ(I(GenericBlock::kSimStateWord), SimManager::kResetting);
        const double begun = D(GenericBlock::kSimulationTime);
        ChosenScenarioFile chooser;
        if (load) {
            // A file on the ground elsewhere, which a LOAD would put the aircraft on.
            chooser.file = dir_.File("Log/Elsewhere.ktf");
            testsupport::WriteFile(chooser.file, WithValue(WithValue(sample, "AIRCAFT", "LAT", "48.0"), "AIRCAFT", "LON", "2.0"));
            Frames(30);
            view_.messages.clear();
            platform::SetFileChooser(&chooser);
            dialog_->OnLoadScenario();
            platform::SetFileChooser(nullptr);
            EXPECT_EQ(chooser.shown, 0) << "the file dialog was shown";
            ASSERT_EQ(view_.messages.size(), 1u);
            EXPECT_NE(view_.messages[0].text.find("A reset is running (RESETTING): the scenario is not loaded"),
                      std::string::npos)
                << view_.messages[0].text;
        }
        for (int i = 0; i < 6000 && I(GenericBlock::kSimStateWord) == SimManager::kResetting; ++i) Frame();
        ASSERT_EQ(I(GenericBlock::kSimStateWord), SimManager::kPositionFrozen);
        resetTime[load] = D(GenericBlock::kSimulationTime) - begun;
        EXPECT_GT(AltitudeFt(), 10000.0) << "not in the air where the reset put it";
        EXPECT_GT(D(flight_model_out::kLatitude), 50.0) << "moved to the file's position";
    }
    std::printf("In Air reset %.1f s alone, %.1f s with the Load button pressed\n", resetTime[0], resetTime[1]);
    EXPECT_NEAR(resetTime[1], resetTime[0], 1.0);
}

// Tank masses that no longer add up to the fuel load are not what the tanks
// get: the message says the load fills them, and the Save writes the load.
TEST_F(ScenarioRoundTripTest, TanksThatNoLongerAddUpAreNamedAndTheLoadFillsTheTanks) {
    ASSERT_NO_FATAL_FAILURE(FreshDialog());
    ASSERT_NO_FATAL_FAILURE(PressStart());
    ASSERT_NO_FATAL_FAILURE(Run());
    const std::string saved = Save();
    ASSERT_NE(saved.find("[FUEL_TANKS]"), std::string::npos);
    // The left outer tank holds 2,923.65 kg.
    ASSERT_TRUE(Load(WithValue(saved, "FUEL_TANKS", "LO", "5000")));
    ASSERT_FALSE(view_.messages.empty());
    const std::string& message = view_.messages.back().text;
    EXPECT_NE(message.find("[FUEL_TANKS] does not add up to the [AIRCAFT] fuel load: the tanks are filled from the load"),
              std::string::npos)
        << message;
    EXPECT_EQ(message.find("[FUEL_TANKS] LO"), std::string::npos) << message;
    ASSERT_NO_FATAL_FAILURE(Run());
    Frames(60);
    const Sections again = ReadSections(Save());
    EXPECT_NEAR(Value(again, "AIRCAFT", "FUEL"), Value(ReadSections(saved), "AIRCAFT", "FUEL"), 15.0);
    EXPECT_NEAR(Value(again, "FUEL_TANKS", "LO"), 2800.0, 1.0);
}

}  // namespace
