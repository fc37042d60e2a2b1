// The sample situation loaded into the running program through its Load
// button and saved through its Save button, at once in the frozen state the
// load leaves and again two seconds after RUN: both files hold the sample's
// zero-fuel weight and fuel.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <thread>

#include "GenericBlockMap.h"
#include "McduScreenBlock.h"
// Last: it brings the X11 headers.
#include "MainWindowFixture.h"

#if defined(HAVE_X11) && defined(HAVE_XTEST)
namespace {
using namespace std::chrono_literals;
using programtest::Field;
using programtest::WaitFor;

using programtest::kLoad;
using programtest::kSave;

class SituationInProgramTest : public programtest::MainWindowTest {
protected:
    std::set<std::string> Situations() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder_ + "/Log"))
            if (e.path().extension() == ".ktf") names.insert(e.path().string());
        return names;
    }
    // The Save button: the zero-fuel weight and fuel of the file it wrote (-1 without one).
    std::pair<double, double> Save() {
        const std::set<std::string> before = Situations();
        std::string written;
        Press(kSave);
        WaitFor([&] {
            for (const std::string& name : Situations())
                if (!before.count(name)) written = name;
            return !written.empty();
        }, 20s);
        double zfw = -1.0, fuel = -1.0;
        std::istringstream in(written.empty() ? std::string() : testsupport::ReadFile(written));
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

TEST_F(SituationInProgramTest, TheSampleSavedFrozenAfterItsLoadAndAfterRunKeepsItsWeightsAndFuel) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_TRUE(PressStateFor(2)) << "START: state " << State();
    ASSERT_TRUE(PressStateFor(3)) << "RUN: state " << State();
    ASSERT_TRUE(WaitFor([&] { return McduShowsPage(); }, 60s)) << "the MCDU shows no page";
    std::this_thread::sleep_for(5s);  // running a while: fuel burnt, weights moved

    // The sample: the one file of the Log folder, opened from the Load dialog.
    Press(kLoad);
    programtest::Place box;
    ASSERT_TRUE(WaitForBox("Scenario File", box)) << "no file dialog";
    std::this_thread::sleep_for(1s);
    OpenFirstFile(box);
    ASSERT_TRUE(WaitFor([&] { return State() == 2 || State() == 9; }, 20s)) << "not loaded: state " << State();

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

}  // namespace
#endif
