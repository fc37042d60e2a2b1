// The running program worked through its window: a situation it saved in
// the air, loaded and left 30 s and 90 s in POS FRZ, and an In Air reset left
// 60 s in it, have at the Save 1 s after RUN the height and speed they were
// given; a situation it saved on the ground, loaded and saved ten times,
// keeps its height and its ground. Times are counted in the program's model
// steps, so that a busy machine holds.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "AfcsFields.h"
#include "CRepoDlg.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "EwdLineArea.h"
#include "GlareShieldPanelArea.h"
#include "LandingGearPanelArea.h"
#include "UndercarriageOut.h"
#include "SampleSituationFile.h"
#include "Z26_EnginesOut.h"
// Last: it brings the X11 headers.
#include "MainWindowFixture.h"

#if defined(HAVE_X11) && defined(HAVE_XTEST)
namespace {
using testsupport::SectionNumber;
using namespace std::chrono_literals;
using programtest::kRepositions;
using programtest::kSave;
using programtest::kStepsPerSecond;

class HeldSituationInProgramTest : public programtest::MainWindowTest {
protected:
    std::set<std::string> Situations() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder_ + "/Log"))
            if (e.path().extension() == ".ktf") names.insert(e.path().string());
        return names;
    }
    // The Save button: the text of the file it wrote, which is removed again
    // (empty without one).
    std::string SaveText() {
        const std::set<std::string> before = Situations();
        std::string written;
        Press(kSave);
        programtest::WaitFor([&] {
            for (const std::string& name : Situations())
                if (!before.count(name)) written = name;
            return !written.empty();
        }, 20s);
        if (written.empty()) return {};
        // Read once the program has finished writing it.
        programtest::RunSteps(block_, kStepsPerSecond / 4);
        const std::string text = testsupport::ReadFile(written);
        std::filesystem::remove(written);
        return text;
    }
    // The state button pressed until the simulation runs (from FROZEN after
    // a ground LOAD it goes through POS FRZ).
    bool RunNow() {
        for (int press = 0; press < 6 && State() != 3; ++press) {
            const std::int32_t before = State();
            Press(programtest::kStateButton);
            programtest::WaitFor([&] { return State() != before; }, 10s);
        }
        return State() == 3;
    }
    // The text as the only situation of the Log folder, loaded by Load.
    void LoadText(const std::string& text) {
        for (const std::string& name : Situations()) std::filesystem::remove(name);
        testsupport::WriteFile(folder_ + "/Log/Held.ktf", text);
        ASSERT_NO_FATAL_FAILURE(LoadFirstFile());
    }
    // Repositions, In Air with 5000 ft ticked, Confirm: the reset has ended
    // once the state is FROZEN or POSITION FROZEN again.
    void InAir5000() {
        Press(kRepositions);
        programtest::Place box;
        ASSERT_TRUE(WaitForBox("Repositions", box)) << Output();
        const draw::Picture shown = Drawn(box);
        programtest::Click(display_, box.x + CRepoDlg::kButtonX + CRepoDlg::kButtonWidth / 2,
                           box.y + CRepoDlg::kInAirY + CRepoDlg::kButtonHeight / 2);
        const draw::Picture chosen = Drawn(box, &shown);
        programtest::Click(display_, box.x + 150 + 7, box.y + CRepoDlg::kInAirY + 62 + 8);  // 5000 ft
        Drawn(box, &chosen);
        programtest::Click(display_, box.x + CRepoDlg::kConfirmX + 50,
                           box.y + CRepoDlg::kConfirmY + CRepoDlg::kButtonHeight / 2);
        ASSERT_TRUE(WaitForBoxGone("Repositions")) << "the dialog stays";
        ASSERT_TRUE(programtest::WaitForProgram(block_, [&] { return State() == 2 || State() == 9; },
                                                60 * kStepsPerSecond))
            << "the reset did not end: state " << State();
    }
    // START, RUN, and the sample loaded and run.
    void RunTheSample() {
        ASSERT_NO_FATAL_FAILURE(Launch(false));
        ASSERT_TRUE(PressStateFor(2)) << "START: state " << State();
        ASSERT_TRUE(RunNow()) << "RUN: state " << State();
        ASSERT_TRUE(programtest::RunSteps(block_, 2 * kStepsPerSecond));
        ASSERT_NO_FATAL_FAILURE(LoadFirstFile());
        ASSERT_TRUE(RunNow()) << "RUN after the LOAD: state " << State();
    }
};

// A LOAD of a situation the program saved in the air, left 30 s and 90 s in
// POS FRZ, and an In Air reset left 60 s in it: the Save 1 s after RUN has
// the height within 5 m and the speed within 1 m/s of the file's (for the
// reset, of a Save made the moment it ended).
TEST_F(HeldSituationInProgramTest, PosFrzHoldsTheHeightAndSpeedOfTheLoadOrResetTillRun) {
    ASSERT_NO_FATAL_FAILURE(RunTheSample());
    // In Air wants the engines running: the instructor's quick start, whose
    // hold of the cores ends 20 s after it.
    ASSERT_TRUE(programtest::HoldRequest(block_, GenericBlock::kQuickEngineStart));
    ASSERT_TRUE(programtest::WaitForProgram(
        block_, [&] { return block_[engines_out::kEngine1Running] && block_[engines_out::kEngine2Running]; },
        120 * kStepsPerSecond))
        << "the engines did not start";
    ASSERT_TRUE(programtest::RunSteps(block_, 25 * kStepsPerSecond));
    ASSERT_NO_FATAL_FAILURE(InAir5000());
    ASSERT_TRUE(RunNow()) << "RUN after In Air: state " << State();
    ASSERT_TRUE(programtest::RunSteps(block_, 3 * kStepsPerSecond));
    const std::string inAir = SaveText();
    ASSERT_NE(inAir.find("GND    = FALSE"), std::string::npos) << "saved in the air:\n" << inAir;

    struct Case {
        const char* name;
        bool load;       // a LOAD of the file, else In Air 5000 ft
        int seconds;     // in POS FRZ before RUN
    };
    const Case cases[] = {{"LOAD of the air situation", true, 30},
                          {"LOAD of the air situation", true, 90},
                          {"In Air 5000 ft", false, 60}};
    std::printf("%-28s %6s | %9s %9s | %9s %9s\n", "put by", "POS FRZ", "ALT given", "after RUN", "SPD given", "after RUN");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(c.seconds) + " s");
        ASSERT_EQ(State(), 3) << "running";
        if (c.load) {
            ASSERT_NO_FATAL_FAILURE(LoadText(inAir));
        } else {
            ASSERT_NO_FATAL_FAILURE(InAir5000());
        }
        ASSERT_EQ(State(), 9) << "POS FRZ";
        const std::string given = c.load ? inAir : SaveText();
        ASSERT_TRUE(programtest::RunSteps(block_, static_cast<std::uint32_t>(c.seconds) * kStepsPerSecond));
        ASSERT_EQ(State(), 9) << "still waiting for RUN";
        ASSERT_TRUE(RunNow()) << "RUN: state " << State();
        ASSERT_TRUE(programtest::RunSteps(block_, kStepsPerSecond));
        const std::string after = SaveText();
        const double altitude = SectionNumber(given, "AIRCAFT", "ALT"), speed = SectionNumber(given, "AIRCAFT", "SPD");
        const double altitudeAfter = SectionNumber(after, "AIRCAFT", "ALT");
        const double speedAfter = SectionNumber(after, "AIRCAFT", "SPD");
        std::printf("%-28s %4d s | %9.2f %9.2f | %9.2f %9.2f\n", c.name, c.seconds, altitude, altitudeAfter, speed,
                    speedAfter);
        EXPECT_NEAR(altitudeAfter, altitude, 5.0) << "ALT, m";
        EXPECT_NEAR(speedAfter, speed, 1.0) << "SPD, m/s";
    }
}

// A situation the program saved on the ground (the sample once it has stood
// 30 s), loaded and saved ten times in one run of the program (each Save 1 s
// after RUN), and 30 s more: each file has the first file's ALT within 0.3 m
// and TERRAIN within 0.1 m.
TEST_F(HeldSituationInProgramTest, AGroundSituationLoadedAndSavedAgainKeepsItsHeightAndGround) {
    ASSERT_NO_FATAL_FAILURE(RunTheSample());
    ASSERT_TRUE(programtest::RunSteps(block_, 30 * kStepsPerSecond));
    const std::string first = SaveText();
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
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        ASSERT_NO_FATAL_FAILURE(LoadText(file));
        ASSERT_TRUE(RunNow()) << "RUN: state " << State();
        ASSERT_TRUE(programtest::RunSteps(block_, kStepsPerSecond));
        file = SaveText();
        ASSERT_FALSE(file.empty()) << "nothing saved";
        check("save " + std::to_string(cycle));
    }
    ASSERT_TRUE(programtest::RunSteps(block_, 30 * kStepsPerSecond));
    file = SaveText();
    check("30 s later");
}

// A situation saved in the air comes back flying as it was saved, whatever
// the program did before: the one saved 30 s after an In Air reset at 5000 ft
// (FCU 220 kt selected) loaded after a situation saved on the ground (with
// its FCU keys) has run for 12 s, and the one saved in that reset's POS FRZ
// loaded on a fresh program 30 s after its RUN. RUN a second after each
// LOAD, the true airspeed stays within 3 m/s and the height within 10 m of
// the file's over the next 20 s, the autothrust on the file's FCU speed.
// (After the ground situation the FCU logic kept its speed managed from V2:
// the FCU in view followed the managed target and came back selected at
// 189 kt, the levers at idle through POS FRZ and 15 m/s lost after RUN.)
TEST_F(HeldSituationInProgramTest, AnAirSituationComesBackFlyingAsItWasSavedWhateverRanBefore) {
    ASSERT_NO_FATAL_FAILURE(RunTheSample());
    ASSERT_TRUE(programtest::RunSteps(block_, 2 * kStepsPerSecond));
    const std::string onTheGround = SaveText();
    ASSERT_NE(onTheGround.find("FCUSPD"), std::string::npos) << "a ground file with the FCU keys:\n" << onTheGround;
    ASSERT_TRUE(programtest::HoldRequest(block_, GenericBlock::kQuickEngineStart));
    ASSERT_TRUE(programtest::WaitForProgram(
        block_, [&] { return block_[engines_out::kEngine1Running] && block_[engines_out::kEngine2Running]; },
        120 * kStepsPerSecond))
        << "the engines did not start";
    ASSERT_TRUE(programtest::RunSteps(block_, 25 * kStepsPerSecond));
    ASSERT_NO_FATAL_FAILURE(InAir5000());
    const std::string inItsPosFrz = SaveText();
    ASSERT_TRUE(RunNow()) << "RUN after In Air: state " << State();
    ASSERT_TRUE(programtest::RunSteps(block_, 30 * kStepsPerSecond));
    const std::string inTheAir = SaveText();
    ASSERT_NE(inTheAir.find("GND    = FALSE"), std::string::npos) << "saved in the air:\n" << inTheAir;

    const struct Case {
        const char* name;
        std::function<void()> before;
        const std::string& file;
    } cases[] = {
        {"saved 30 s after In Air, after a ground situation has run",
         [&] {
             ASSERT_NO_FATAL_FAILURE(LoadText(onTheGround));
             ASSERT_TRUE(RunNow()) << "RUN after the ground LOAD: state " << State();
             ASSERT_TRUE(programtest::RunSteps(block_, 12 * kStepsPerSecond));
         },
         inTheAir},
        {"saved in In Air's POS FRZ, on a fresh program",
         [&] {
             Close();
             ASSERT_NO_FATAL_FAILURE(Launch(false, Installation("fresh")));
             ASSERT_TRUE(PressStateFor(2)) << "START: state " << State();
             ASSERT_TRUE(RunNow()) << "RUN: state " << State();
             ASSERT_TRUE(programtest::RunSteps(block_, 30 * kStepsPerSecond));
         },
         inItsPosFrz},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(c.before());
        ASSERT_NO_FATAL_FAILURE(LoadText(c.file));
        ASSERT_EQ(State(), 9) << "POS FRZ";
        ASSERT_TRUE(programtest::RunSteps(block_, kStepsPerSecond));
        ASSERT_TRUE(RunNow()) << "RUN: state " << State();
        const double speed = SectionNumber(c.file, "AIRCAFT", "SPD"), height = SectionNumber(c.file, "AIRCAFT", "ALT");
        double speedOff = 0.0, heightOff = 0.0;
        for (int quarter = 0; quarter < 80; ++quarter) {
            ASSERT_TRUE(programtest::RunSteps(block_, kStepsPerSecond / 4));
            speedOff = std::max(speedOff, std::fabs(D(flight_model_out::kPubTrueAirspeed) - speed));
            heightOff = std::max(heightOff, std::fabs(D(flight_model_out::kAltitude) - height));
        }
        const double fcuSpeed = SectionNumber(c.file, "FCU", "FCUSPD");
        std::printf("%-56s FCU %.0f kt, the autothrust's %.1f kt: %.2f m/s and %.2f m at most from the file\n", c.name,
                    fcuSpeed, D(afcs_fields::kSpeedTarget), speedOff, heightOff);
        EXPECT_NEAR(D(afcs_fields::kSpeedTarget), fcuSpeed, 0.5) << "the autothrust on the file's FCU speed";
        EXPECT_LT(speedOff, 3.0) << "m/s of true airspeed";
        EXPECT_LT(heightOff, 10.0) << "m of height";
    }
}

// What a user does every day: start the program, START, RUN, and at once
// Load a situation saved in the air. Two such files, one the program saved
// 20 s after an In Air reset at 5000 ft and the sample's situation put in the
// air at 1,500 m and 130 m/s, each loaded on a fresh program at once after
// its RUN and run after 3 s and after 30 s of POS FRZ: over the 20 s after
// RUN the true airspeed stays within 3 m/s and the height within 10 m of the
// file's, the gear up and locked under its lever up, and no caution.
// (The legs stayed down and locked as the start had put them, with L/G SYS
// DISAGREE, and the engines, started by the load at idle, had not come up to
// the thrust that holds the speed by RUN.)
TEST_F(HeldSituationInProgramTest, AnAirSituationLoadedAtOnceAfterTheFirstRunFliesOnAsSaved) {
    ASSERT_NO_FATAL_FAILURE(RunTheSample());
    ASSERT_TRUE(programtest::HoldRequest(block_, GenericBlock::kQuickEngineStart));
    ASSERT_TRUE(programtest::WaitForProgram(
        block_, [&] { return block_[engines_out::kEngine1Running] && block_[engines_out::kEngine2Running]; },
        120 * kStepsPerSecond))
        << "the engines did not start";
    ASSERT_TRUE(programtest::RunSteps(block_, 25 * kStepsPerSecond));
    ASSERT_NO_FATAL_FAILURE(InAir5000());
    ASSERT_TRUE(RunNow()) << "RUN after In Air: state " << State();
    ASSERT_TRUE(programtest::RunSteps(block_, 20 * kStepsPerSecond));
    const std::string afterInAir = SaveText();
    ASSERT_NE(afterInAir.find("GND    = FALSE"), std::string::npos) << "saved in the air:\n" << afterInAir;
    std::string sampleInTheAir = testsupport::ReadFile(SampleSituation());
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"ALT", "1500.0"}, {"SPD", "130.0"},
                                     {"GND", "FALSE"}}) {
        const std::size_t at = sampleInTheAir.find("\n" + key + " ");
        ASSERT_NE(at, std::string::npos) << key;
        sampleInTheAir.replace(at + 1, sampleInTheAir.find('\n', at + 1) - at - 1, key + " = " + value);
    }
    const struct {
        const char* name;
        const std::string& file;
    } files[] = {{"saved 20 s after In Air", afterInAir}, {"the sample in the air", sampleInTheAir}};
    // MASTER CAUT, or an amber line on the E/WD (a caution that lights no lamp, as L/G SYS DISAGREE).
    auto caution = [&] {
        for (int side = 0; side < 2; ++side)
            for (glareshield::Lamp lamp : {glareshield::kUpperLamp, glareshield::kLowerLamp})
                if (block_[glareshield::LampOffset(side, glareshield::kMasterCaut, lamp)]) return std::string("MASTER CAUT");
        for (std::size_t area : {EwdLineArea::kWarningOffset, EwdLineArea::kMemoOffset})
            for (const EcamLineRecord& line : reinterpret_cast<const EwdLineArea*>(block_ + area)->lines)
                if (line.text[0] && line.colour == EcamLineRecord::kAmber)
                    return std::string(line.text, strnlen(line.text, sizeof line.text));
        return std::string();
    };
    const auto* legs = GenericBlock::AreaAt<GearExtensionArea>(block_);
    int program = 0;
    for (const auto& f : files) {
        for (const int seconds : {3, 30}) {
            SCOPED_TRACE(std::string(f.name) + ", RUN after " + std::to_string(seconds) + " s of POS FRZ");
            Close();
            ASSERT_NO_FATAL_FAILURE(Launch(false, Installation("fresh" + std::to_string(++program))));
            ASSERT_TRUE(PressStateFor(2)) << "START: state " << State();
            ASSERT_TRUE(RunNow()) << "RUN: state " << State();
            ASSERT_NO_FATAL_FAILURE(LoadText(f.file));
            ASSERT_EQ(State(), 9) << "POS FRZ";
            ASSERT_TRUE(programtest::RunSteps(block_, static_cast<std::uint32_t>(seconds) * kStepsPerSecond));
            ASSERT_TRUE(RunNow()) << "RUN: state " << State();
            const double speed = SectionNumber(f.file, "AIRCAFT", "SPD");
            const double height = SectionNumber(f.file, "AIRCAFT", "ALT");
            double speedOff = 0.0, heightOff = 0.0, extension = 0.0;
            std::string cautions;
            for (int quarter = 0; quarter < 80; ++quarter) {
                ASSERT_TRUE(programtest::RunSteps(block_, kStepsPerSecond / 4));
                speedOff = std::max(speedOff, std::fabs(D(flight_model_out::kPubTrueAirspeed) - speed));
                heightOff = std::max(heightOff, std::fabs(D(flight_model_out::kAltitude) - height));
                for (const auto& leg : legs->leg) extension = std::max(extension, leg.extension);
                if (cautions.empty()) cautions = caution();
            }
            std::printf("%-24s RUN after %2d s: %.2f m/s and %.2f m at most from the file, gear %.2f, lever %s %s\n",
                        f.name, seconds, speedOff, heightOff, extension,
                        block_[LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp)] ? "up" : "down",
                        cautions.c_str());
            EXPECT_LT(speedOff, 3.0) << "m/s of true airspeed";
            EXPECT_LT(heightOff, 10.0) << "m of height";
            EXPECT_EQ(block_[LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp)], 1) << "the lever up";
            EXPECT_LT(extension, 0.01) << "the gear up and locked";
            EXPECT_EQ(cautions, "") << "a caution";
        }
    }
}

}  // namespace
#endif
