// What a LOAD or a reset puts is what RUN starts from: the aircraft that
// waits in POS FRZ after a LOAD of a situation saved in the air, an In Air
// reset or an Approach Reset has, 1 s after RUN, the height and speed it was
// given, however long it waited; and a situation saved on the ground, loaded
// and saved again and again, keeps its height and its ground. The headless
// main dialog, its Load and Save commands, its state button and the
// Repositions dialog as the window runs them.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "AfcsFields.h"
#include "AircraftModel.h"
#include "AutoThrustFields.h"
#include "CAtmosphere.h"
#include "CNavRadioSystem.h"
#include "FileChooser.h"
#include "FuelSystemOut.h"
#include "HeadlessFlightFixture.h"
#include "SimManager.h"
#include "SimManagerOwner.h"
#include "EwdLineArea.h"
#include "LandingGearPanelArea.h"
#include "UndercarriageOut.h"
#include "WeatherOutputArea.h"
#include "Z26_EnginesOut.h"

namespace {
using testsupport::SectionNumber;

class HeldSituationTest : public HeadlessFlightTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFlight(&dialogs_)); }

    std::uint32_t Steps() const { return Field<std::uint32_t>(block_, GenericBlock::kModelStepCounter); }
    std::int32_t State() const { return I(GenericBlock::kSimStateWord); }
    // Frames while the program runs its model steps for the time, 60 a second.
    void Wait(double seconds) {
        const std::uint32_t start = Steps(), steps = static_cast<std::uint32_t>(seconds * 60.0);
        for (int guard = 0; guard < 200000 && Steps() - start < steps; ++guard) Frame();
    }
    // The state button until the simulation runs.
    void RunNow() {
        for (int press = 0; press < 4 && State() != SimManager::kNormal; ++press) {
            const std::int32_t before = State();
            dialog_->OnStateButton();
            for (int i = 0; i < 600 && State() == before; ++i) Frame();
        }
        ASSERT_EQ(State(), SimManager::kNormal);
    }
    // The Save button; the text of the file it wrote (removed again).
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
    // The Load button with the file dialog answered by a file of the text;
    // the load has ended once the simulation waits in FROZEN or POS FRZ.
    void Load(const std::string& text) {
        ASSERT_EQ(State(), SimManager::kNormal) << "Load is enabled while running only";
        const std::string path = dir_.File("Log/Held.ktf");
        testsupport::WriteFile(path, text);
        PressLoad(path);
        std::filesystem::remove(path);
        ASSERT_FALSE(HasFatalFailure());
        for (int i = 0; i < 3000 && State() != SimManager::kFrozen && State() != SimManager::kPositionFrozen; ++i) Frame();
        ASSERT_TRUE(State() == SimManager::kFrozen || State() == SimManager::kPositionFrozen) << "state " << State();
    }
    void InAir5000() {
        Reposition([](RepoEditor& e) {
            e.AltitudeBox(RepoEditor::k5000Ft);
            e.InAir();
        });
    }
    // Repositions as the window runs them, without the RUN that Reposition gives.
    void ResetInto(const std::function<void(RepoEditor&)>& choose) {
        dialogs_.reposition = choose;
        dialog_->OnRepositions();
        dialogs_.reposition = nullptr;
        for (int i = 0; i < 3000 && State() == SimManager::kResetting; ++i) Frame();
    }

    FlightDialogs dialogs_;
};

// Left in POS FRZ for a while and then run: the Save 1 s after RUN has the
// height within 5 m and the speed within 1 m/s of what the file or the reset
// gave (for a reset, what a Save wrote the moment it ended). The autothrust
// waits engaged in SPEED on the FCU speed that the file or the reset gave,
// with the thrust that holds it: at RUN the N1 is well above idle (25), and
// 10 s after RUN the speed is still within 1 m/s.
TEST_F(HeldSituationTest, PosFrzHoldsTheHeightAndSpeedOfTheLoadOrResetTillRun) {
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    ASSERT_NO_FATAL_FAILURE(InAir5000());
    ASSERT_NO_FATAL_FAILURE(RunNow());
    // Saved once the autothrust has brought the aircraft to its FCU speed.
    Wait(30.0);
    const std::string inAir = Save();
    ASSERT_NE(inAir.find("GND    = FALSE"), std::string::npos) << "saved in the air:\n" << inAir;

    struct Case {
        const char* name;
        std::function<void()> put;  // ends in POS FRZ; the text that gives the height and speed
        bool fromFile;
        double seconds;  // in POS FRZ before RUN
    };
    const Case cases[] = {
        {"LOAD of the air situation", [&] { Load(inAir); }, true, 30.0},
        {"LOAD of the air situation", [&] { Load(inAir); }, true, 90.0},
        {"In Air 5000 ft", [&] { ResetInto([](RepoEditor& e) { e.AltitudeBox(RepoEditor::k5000Ft); e.InAir(); }); },
         false, 60.0},
        {"Approach Reset",
         [&] {
             // Near EHAM with VPB tuned, for the ILS intercept of 18R.
             PutNearEhamWithVpbTuned();
             IlsInterceptPosition ils{};
             ASSERT_TRUE(dialog_->GetAircraftModel().GetIlsInterceptPosition(&ils)) << "VPB not tuned";
             ResetInto([](RepoEditor& e) { e.Approach(); });
         },
         false, 60.0},
    };
    std::printf("%-28s %6s | %9s %9s | %9s %9s %9s | %6s %6s %5s\n", "put by", "POS FRZ", "ALT given", "after RUN",
                "SPD given", "after RUN", "10 s", "FCUSPD", "target", "N1");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(static_cast<int>(c.seconds)) + " s");
        ASSERT_NO_FATAL_FAILURE(RunNow());
        ASSERT_NO_FATAL_FAILURE(c.put());
        ASSERT_EQ(State(), SimManager::kPositionFrozen);
        const std::string given = c.fromFile ? inAir : Save();
        Wait(c.seconds);
        ASSERT_EQ(State(), SimManager::kPositionFrozen) << "still waiting for RUN";
        // What the autothrust flies to, and the thrust it holds, at RUN.
        const double fcuSpeed = SectionNumber(given, "FCU", "FCUSPD"), target = D(afcs_fields::kSpeedTarget);
        const double n1 = (D(engines_out::OutputField(0, offsetof(EngineOutputArea, n1))) +
                           D(engines_out::OutputField(1, offsetof(EngineOutputArea, n1)))) / 2.0;
        EXPECT_EQ(I(autothrust_fields::kModeWord), 1) << "A/THR in SPEED";
        EXPECT_EQ(B(autothrust_fields::kEngaged), 1) << "A/THR active";
        ASSERT_NO_FATAL_FAILURE(RunNow());
        Wait(1.0);
        const std::string after = Save();
        Wait(9.0);
        const std::string later = Save();
        const double altitude = SectionNumber(given, "AIRCAFT", "ALT"), speed = SectionNumber(given, "AIRCAFT", "SPD");
        const double altitudeAfter = SectionNumber(after, "AIRCAFT", "ALT");
        const double speedAfter = SectionNumber(after, "AIRCAFT", "SPD");
        const double speedLater = SectionNumber(later, "AIRCAFT", "SPD");
        std::printf("%-28s %4.0f s | %9.2f %9.2f | %9.2f %9.2f %9.2f | %6.0f %6.1f %5.1f\n", c.name, c.seconds,
                    altitude, altitudeAfter, speed, speedAfter, speedLater, fcuSpeed, target, n1);
        EXPECT_NEAR(altitudeAfter, altitude, 5.0) << "ALT, m";
        EXPECT_NEAR(speedAfter, speed, 1.0) << "SPD, m/s";
        EXPECT_NEAR(speedLater, speed, 1.0) << "SPD 10 s after RUN, m/s";
        EXPECT_GT(n1, 40.0) << "N1 at RUN, per cent";
        if (c.fromFile) {
            EXPECT_NEAR(target, fcuSpeed, 0.5) << "the A/THR's speed target, kt, against the file's FCUSPD";
        }
    }
}

// RUN pressed at once after a LOAD: the file's sea-level pressure and
// temperature hold, given back to the model's own only slowly (the weather
// ran on four steps in sixteen, and the first running step cleared the
// situation's byte before its turn: the model's own day took over at once,
// the sample's 1012 hPa and 286 K lost 4.5 hPa and 10 K in the first minute).
TEST_F(HeldSituationTest, RunAtOnceAfterALoadKeepsTheFilesSeaLevel) {
    const std::string sample = testsupport::ReadFile(SampleSituation());
    const double pressure = SectionNumber(sample, "ENVIROMENT", "PO");
    const double temperature = SectionNumber(sample, "ENVIROMENT", "TO");
    ASSERT_EQ(State(), SimManager::kFrozen) << "the sample's LOAD ends frozen";
    dialog_->OnStateButton();  // RUN at once
    ASSERT_EQ(State(), SimManager::kNormal);
    Wait(60.0);
    const double nowPressure = D(weather_out::kEnvPO), nowTemperature = D(weather_out::kEnvTO);
    std::printf("a minute after RUN: %.1f Pa, %.2f K against the file's %.1f Pa, %.2f K\n", nowPressure, nowTemperature,
                pressure, temperature);
    EXPECT_NEAR(nowPressure, pressure, 30.0) << "Pa";
    EXPECT_NEAR(nowTemperature, temperature, 0.5) << "K";
}

// A situation the program saved on the ground (the sample once it has stood
// 30 s), loaded and saved ten times (each Save 1 s after RUN), then left
// standing for 30 s: each file has the first file's ALT within 0.3 m and
// TERRAIN within 0.1 m.
TEST_F(HeldSituationTest, AGroundSituationLoadedAndSavedAgainKeepsItsHeightAndGround) {
    ASSERT_NO_FATAL_FAILURE(RunNow());
    Wait(30.0);
    const std::string first = Save();
    ASSERT_NE(first.find("GND    = TRUE"), std::string::npos) << "saved on the ground:\n" << first;
    const double altitude = SectionNumber(first, "AIRCAFT", "ALT");
    const double terrain = SectionNumber(first, "ENVIROMENT", "TERRAIN");
    std::printf("the first file: ALT %.2f TERRAIN %.2f\n", altitude, terrain);
    std::string file = first;
    auto check = [&](const std::string& when) {
        const double altitudeNow = SectionNumber(file, "AIRCAFT", "ALT");
        const double terrainNow = SectionNumber(file, "ENVIROMENT", "TERRAIN");
        std::printf("%-12s ALT %.2f TERRAIN %.2f\n", when.c_str(), altitudeNow, terrainNow);
        EXPECT_NEAR(altitudeNow, altitude, 0.3) << when << ": ALT, m";
        EXPECT_NEAR(terrainNow, terrain, 0.1) << when << ": TERRAIN, m";
    };
    for (int cycle = 1; cycle <= 10; ++cycle) {
        ASSERT_NO_FATAL_FAILURE(Load(file));
        ASSERT_NO_FATAL_FAILURE(RunNow());
        Wait(1.0);
        file = Save();
        check("save " + std::to_string(cycle));
    }
    Wait(30.0);
    file = Save();
    check("30 s later");
}

}  // namespace

namespace {
class AirSituationTest : public HeldSituationTest {
protected:
    // A new program on a fresh installation, the sample loaded and run, as
    // the program starts.
    void FreshProgram() {
        linkBlock_.Close();
        FreshInstallation();
        ASSERT_NO_FATAL_FAILURE(StartWrittenInstallation(&dialogs_));
        ASSERT_NO_FATAL_FAILURE(OpenLink(&dialogs_));
        LoadSample();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(RunNow());
    }
    // RUN a second after the LOAD has ended in POS FRZ, then flown hands off
    // for 20 s: the farthest the true airspeed and the height came from the
    // file's SPD (m/s) and ALT (m).
    struct Held {
        double speed = 0.0, height = 0.0;
    };
    // `eachStep`, when given, looks at every step of the flight.
    Held FlownFromTheFile(const std::string& file, const std::function<void()>& eachStep = nullptr) {
        Held held;
        Wait(1.0);
        EXPECT_EQ(State(), SimManager::kPositionFrozen);
        RunNow();
        const double speed = SectionNumber(file, "AIRCAFT", "SPD"), height = SectionNumber(file, "AIRCAFT", "ALT");
        const double start = Time();
        FlyUntil(30.0, [&] {
            held.speed = std::max(held.speed, std::fabs(D(flight_model_out::kPubTrueAirspeed) - speed));
            held.height = std::max(held.height, std::fabs(D(flight_model_out::kAltitude) - height));
            if (eachStep) eachStep();
            return Time() > start + 20.0;
        });
        return held;
    }
};
}  // namespace

// A situation saved in the air comes back flying as it was saved, whatever
// the program did before: the one saved 30 s after an In Air reset at 5000 ft
// (FCU 220 kt selected) loaded after a situation saved on the ground has run
// for 12 s, and the one saved in that In Air reset's POS FRZ loaded on a
// fresh program whose ground power has been on for 30 s. RUN a second after
// each LOAD, hands off, the true airspeed stays within 3 m/s and the height
// within 10 m of the file's over 20 s, the autothrust in SPEED on the file's
// FCU speed. (After the ground situation the FCU logic kept its speed managed
// from V2, and the autothrust flew the climb's managed 250 kt; on the fresh
// program the engines' quick start of the LOAD held them at idle, N1 23 %,
// for 20 s: 3 m/s and 11 m lost.)
TEST_F(AirSituationTest, AnAirSituationComesBackFlyingAsItWasSavedWhateverRanBefore) {
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    ASSERT_NO_FATAL_FAILURE(InAir5000());
    const std::string inItsPosFrz = Save();
    ASSERT_NO_FATAL_FAILURE(RunNow());
    Wait(30.0);
    const std::string inTheAir = Save();
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    ASSERT_NO_FATAL_FAILURE(RunNow());
    Wait(2.0);
    const std::string onTheGround = Save();
    ASSERT_NE(onTheGround.find("GND    = TRUE"), std::string::npos) << onTheGround;
    ASSERT_NE(onTheGround.find("FCUSPD"), std::string::npos) << "a ground file with the FCU keys";
    const struct Case {
        const char* name;
        std::function<void()> before;
        const std::string& file;
    } cases[] = {
        {"saved 30 s after In Air, after a ground situation has run",
         [&] {
             ASSERT_NO_FATAL_FAILURE(Load(onTheGround));
             ASSERT_NO_FATAL_FAILURE(RunNow());
             Wait(12.0);
         },
         inTheAir},
        {"saved in In Air's POS FRZ, on a fresh program",
         [&] {
             ASSERT_NO_FATAL_FAILURE(FreshProgram());
             Wait(30.0);
         },
         inItsPosFrz},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(c.before());
        ASSERT_NO_FATAL_FAILURE(Load(c.file));
        const double fcuSpeed = SectionNumber(c.file, "FCU", "FCUSPD");
        const Held held = FlownFromTheFile(c.file);
        std::printf("%-56s FCU %.0f kt, the autothrust's %.1f kt %s: %.2f m/s and %.2f m at most from the file\n",
                    c.name, fcuSpeed, D(afcs_fields::kSpeedTarget), B(afcs_fields::kSpeedManaged) ? "managed" : "selected",
                    held.speed, held.height);
        EXPECT_NEAR(D(afcs_fields::kSpeedTarget), fcuSpeed, 0.5) << "the autothrust on the file's FCU speed";
        EXPECT_EQ(B(afcs_fields::kSpeedManaged), 0) << "selected";
        EXPECT_LT(held.speed, 3.0) << "m/s of true airspeed";
        EXPECT_LT(held.height, 10.0) << "m of height";
    }
}


namespace {
class JustStartedLoadTest : public AirSituationTest {
protected:
    // A new program on a fresh installation: START, RUN, and the seconds given running.
    void JustStarted(double seconds) {
        linkBlock_.Close();
        FreshInstallation();
        ASSERT_NO_FATAL_FAILURE(StartWrittenInstallation(&dialogs_));
        ASSERT_NO_FATAL_FAILURE(OpenLink(&dialogs_));
        ASSERT_NO_FATAL_FAILURE(RunByTheStateButton());
        Wait(seconds);
    }
    bool GearLeverUp() const { return B(LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp)) != 0; }
    double GearExtension() const {
        double most = 0.0;
        for (const auto& leg : GenericBlock::AreaAt<GearExtensionArea>(block_)->leg) most = std::max(most, leg.extension);
        return most;
    }
    // The amber lines of the E/WD (its cautions), the memos' among them.
    std::string Cautions() const {
        std::string shown;
        for (std::size_t area : {EwdLineArea::kWarningOffset, EwdLineArea::kMemoOffset})
            for (const EcamLineRecord& line :
                 reinterpret_cast<const EwdLineArea*>(static_cast<const unsigned char*>(block_) + area)->lines)
                if (line.text[0] && line.colour == EcamLineRecord::kAmber)
                    shown += " [" + std::string(line.text, strnlen(line.text, sizeof line.text)) + "]";
        return shown;
    }
    // As FlownFromTheFile, the E/WD's amber lines watched from the load on:
    // the first seen in cautions_.
    Held FlownWatched(const std::string& file) {
        cautions_ = Cautions();
        return FlownFromTheFile(file, [&] {
            if (cautions_.empty()) cautions_ = Cautions();
        });
    }
    std::string cautions_;
    // The sample's aircraft put in the air at 1,500 m and 130 m/s.
    static std::string SampleInTheAir() {
        std::string text = testsupport::ReadFile(SampleSituation());
        for (const auto& [key, value] : {std::pair<std::string, std::string>{"ALT", "1500.0"}, {"SPD", "130.0"},
                                         {"GND", "FALSE"}}) {
            const std::size_t at = text.find("\n" + key + " ");
            if (at == std::string::npos) return {};
            text.replace(at + 1, text.find('\n', at + 1) - at - 1, key + " = " + value);
        }
        return text;
    }
};
}  // namespace

// What a user does every day: start the program, START, RUN, and Load a
// situation saved in the air. A file the program saved 20 s after an In Air
// reset and the sample put in the air, each loaded on a new program 0, 3 and
// 30 s after its RUN, and run a second after the load: over the 20 s after
// RUN the true airspeed stays within 3 m/s and the height within 10 m of the
// file's, the gear up and locked under its lever up, the autothrust engaged
// on the file's speed (the FCU's, or for the sample its own), and no amber
// line on the E/WD. (The start's gear stayed down and locked under the lever
// up, with L/G SYS DISAGREE, and under 5 s after RUN the autoflight
// computers, just powered, could not take the autothrust: the engines, which
// the load starts at idle, stayed at idle through POS FRZ.)
TEST_F(JustStartedLoadTest, AnAirSituationLoadedOnAProgramJustStartedComesBackAsSaved) {
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    ASSERT_NO_FATAL_FAILURE(InAir5000());
    ASSERT_NO_FATAL_FAILURE(RunNow());
    Wait(20.0);
    const std::string afterInAir = Save();
    ASSERT_NE(afterInAir.find("GND    = FALSE"), std::string::npos) << afterInAir;
    const std::string sample = SampleInTheAir();
    ASSERT_FALSE(sample.empty());
    const struct {
        const char* name;
        const std::string& file;
        double knots;  // the speed the autothrust flies
    } files[] = {{"saved 20 s after In Air", afterInAir, SectionNumber(afterInAir, "FCU", "FCUSPD")},
                 {"the sample in the air", sample, std::round(CAtmosphere(0).TasToCas(130.0, 1500.0) * 1.94384)}};
    std::printf("%-24s %5s | %8s %8s | %5s %5s %6s %6s | %s\n", "file", "RUN+", "m/s off", "m off", "lever", "gear",
                "A/THR", "kt", "amber lines");
    for (const auto& f : files) {
        for (const double seconds : {0.0, 3.0, 30.0}) {
            SCOPED_TRACE(std::string(f.name) + ", loaded " + std::to_string(static_cast<int>(seconds)) + " s after RUN");
            ASSERT_NO_FATAL_FAILURE(JustStarted(seconds));
            ASSERT_NO_FATAL_FAILURE(Load(f.file));
            const Held held = FlownWatched(f.file);
            std::printf("%-24s %3.0f s | %8.2f %8.2f | %5s %5.2f %6d %6.1f |%s\n", f.name, seconds, held.speed,
                        held.height, GearLeverUp() ? "up" : "down", GearExtension(), B(autothrust_fields::kEngaged),
                        D(afcs_fields::kSpeedTarget), cautions_.c_str());
            EXPECT_LT(held.speed, 3.0) << "m/s of true airspeed";
            EXPECT_LT(held.height, 10.0) << "m of height";
            EXPECT_TRUE(GearLeverUp());
            EXPECT_LT(GearExtension(), 0.01) << "the gear up and locked";
            EXPECT_EQ(B(autothrust_fields::kEngaged), 1) << "A/THR";
            EXPECT_NEAR(D(afcs_fields::kSpeedTarget), f.knots, 0.5) << "kt";
            EXPECT_EQ(cautions_, "") << "amber lines while it flew";
        }
    }
}

// A Save pressed while the reset of an air situation's LOAD still runs (half
// a second after the file dialog's Return), on a program just started and
// on one that has flown: the file it writes is the situation being loaded,
// its [FCU_DATA] windows and engines the loaded file's. (It was written at
// once, with the FCU targets that the load's systems reset had cleared, SPD,
// ALT, HDG 0, and on the new program the engines not yet started.)
TEST_F(JustStartedLoadTest, ASaveWhileAnAirLoadsResetRunsWritesTheSituationBeingLoaded) {
    ASSERT_NO_FATAL_FAILURE(StartTheAircraft());
    ASSERT_NO_FATAL_FAILURE(InAir5000());
    ASSERT_NO_FATAL_FAILURE(RunNow());
    Wait(20.0);
    const std::string file = Save();
    ASSERT_NE(file.find("GND    = FALSE"), std::string::npos) << file;
    for (const bool justStarted : {true, false}) {
        SCOPED_TRACE(justStarted ? "a program just started" : "a program that has flown");
        if (justStarted) {
            ASSERT_NO_FATAL_FAILURE(JustStarted(0.0));
        } else {
            ASSERT_NO_FATAL_FAILURE(RunNow());
        }
        const std::string path = dir_.File("Log/Held.ktf");
        testsupport::WriteFile(path, file);
        PressLoad(path);
        std::filesystem::remove(path);
        Frames(10);
        ASSERT_EQ(State(), SimManager::kResetting) << "the load's reset runs";
        std::set<std::string> before;
        for (const auto& e : std::filesystem::directory_iterator(dir_.File("Log"))) before.insert(e.path().string());
        dialog_->OnSaveScenario();
        for (int i = 0; i < 3000 && State() == SimManager::kResetting; ++i) Frame();
        Frame();
        std::string saved;
        for (const auto& e : std::filesystem::directory_iterator(dir_.File("Log")))
            if (e.path().extension() == ".ktf" && !before.count(e.path().string())) {
                saved = testsupport::ReadFile(e.path().string());
                std::filesystem::remove(e.path());
            }
        ASSERT_FALSE(saved.empty()) << "nothing saved";
        for (const char* key : {"SPD", "ALT", "HDG", "VS"})
            EXPECT_NEAR(SectionNumber(saved, "FCU_DATA", key), SectionNumber(file, "FCU_DATA", key), 0.5) << key;
        EXPECT_NEAR(SectionNumber(saved, "AIRCAFT", "ALT"), SectionNumber(file, "AIRCAFT", "ALT"), 1.0);
        EXPECT_NEAR(SectionNumber(saved, "AIRCAFT", "SPD"), SectionNumber(file, "AIRCAFT", "SPD"), 0.5);
        EXPECT_NE(saved.find("ENG_1    = TRUE"), std::string::npos);
        EXPECT_NE(saved.find("ENG_2    = TRUE"), std::string::npos);
        std::printf("%s: [FCU_DATA] SPD %.0f ALT %.0f HDG %.0f, %s %s\n", justStarted ? "just started" : "has flown",
                    SectionNumber(saved, "FCU_DATA", "SPD"), SectionNumber(saved, "FCU_DATA", "ALT"),
                    SectionNumber(saved, "FCU_DATA", "HDG"),
                    saved.find("ENG_1    = TRUE") != std::string::npos ? "ENG_1 TRUE" : "ENG_1 FALSE",
                    saved.find("ENG_2    = TRUE") != std::string::npos ? "ENG_2 TRUE" : "ENG_2 FALSE");
    }
}
