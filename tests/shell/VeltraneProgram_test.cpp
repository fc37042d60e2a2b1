// The real program under the test display, started in a copy of the sample
// installation with a shared-block namespace of the test's own, and stopped
// with SIGTERM, which it handles as closing its window; how it ends the
// user's ways is in ProgramExit_test.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "CTrnShm.h"
#include "CockpitManager.h"
#include "CVisShm.h"
#include "CockpitShm.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "MainIniFields.h"
#include "OptionFields.h"
#include "SharedBlock.h"
#include "StandbyRecord.h"
#include "TerrainBlockMap.h"
#include "TestSupport.h"
#include "TextFunctions.h"
#include "VisualBlockMap.h"
// Last: it brings the X11 headers.
#include "ProgramFixture.h"

namespace {
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using programtest::Field;
using programtest::Program;
using programtest::WaitFor;

// Drives the real executable from outside: tests start it as a child process in a copy of the
// sample installation and judge it by its shared blocks, log files and exit code. The fixture adds
// nothing to its base, which supplies the installations, the environment and the views of the
// blocks. A test waits for the main window before it reads block fields, since the program fills
// them while starting. Stopping comes before the checks on final values, and the test's own views
// are closed before it checks that a block is gone.
class VeltraneProgramTest : public programtest::ProgramTest {};
}  // namespace

// Follows one run without START from filled blocks to their removal. The views opened here stay
// mapped past the program's exit, which is what lets the final status words be read after Stop.
TEST_F(VeltraneProgramTest, ShowsItsWindowWithTheBlocksFilledAndStopsCleanly) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(false));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");

    SharedBlock generic, visual, terrain;
    void* g = Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize);
    void* v = Peek(visual, CVisShm::kName, VisualBlock::kSize);
    void* t = Peek(terrain, CTrnShm::kName, TerrainBlock::kSize);
    ASSERT_TRUE(g && v && t);
    EXPECT_STREQ(static_cast<const char*>(g), KT_P_0001_02_Shm::VersionText());
    // Peek does not count itself in: the program alone accounts for the 2, and the same field
    // reads 0 after its exit while this view is still open.
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 2u);
    EXPECT_EQ(Field<std::int32_t>(g, GenericBlock::kSimStateWord), 5);
    EXPECT_EQ(Field<std::uint8_t>(g, GenericBlock::kMainInitComplete), 1);
    const auto* paths = GenericBlock::AreaAt<PathSlotArea>(g);
    EXPECT_STREQ(paths->cockpitBitmaps, "CockpitBitmapsSmall");
    EXPECT_STREQ(paths->airports, "Dat\\KPXAPT.dat");
    EXPECT_EQ(Field<std::int32_t>(g, GenericBlock::kIterationRate), 20);
    EXPECT_EQ(GenericBlock::AreaAt<OptionFieldArea>(g)->aircraft, OptionFieldArea::kZ26);
    EXPECT_EQ(GenericBlock::AreaAt<OptionFieldArea>(g)->engine, OptionFieldArea::kRrTrent700);

    const std::string log = testsupport::ReadFile(folder + "/Log/Veltrane_LogFile.txt");
    // rfind with position 0 can match only at the very start, so this is a prefix test and not a
    // search through the log.
    EXPECT_EQ(log.rfind("Log file started at :  ", 0), 0u) << log;
    const std::string report = testsupport::ReadFile(folder + "/Log/KT-P-0001-03.txt");
    EXPECT_NE(report.find("Orvenik Solutions Ltd. Configuration Control[KT0103] Version 2.3"), std::string::npos);
    for (const char* row : {"RTLoop", "SimManager", "CAtmosphere"})
        EXPECT_NE(report.find(row), std::string::npos) << row;

    // Stop has to come first: the stopped marks and the zero user count below are what the program
    // writes on its way out.
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
    EXPECT_EQ(Field<std::int32_t>(v, VisualBlock::kRunStatus), VisualBlock::kStatusStopped);
    EXPECT_EQ(Field<std::int32_t>(t, TerrainBlock::kRunStatus), TerrainBlock::kStatusStopped);
    EXPECT_EQ(Field<std::uint8_t>(g, GenericBlock::kSimulationEnded), 1);
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 0u);
    EXPECT_TRUE(fs::exists(folder + "/Log/LastFlight.ktf"));

    // While these views are open the test is itself a holder, so the probes below would still find
    // the blocks.
    generic.Close();
    visual.Close();
    terrain.Close();
    // The fourth block was never opened by this test, so its absence depends on the program alone.
    // Its size is spelled std::uint32_t because a braced list needs pairs of one type; a bare 2312
    // would make a pair with int and not compile.
    for (auto [name, size] : {std::pair{KT_P_0001_02_Shm::kName, GenericBlock::kSize},
                              std::pair{CVisShm::kName, VisualBlock::kSize},
                              std::pair{CTrnShm::kName, TerrainBlock::kSize},
                              std::pair{CockpitShm::kName, std::uint32_t{2312}}}) {
        SharedBlock probe;
        EXPECT_FALSE(probe.Open(name, size)) << name << " is still live";
    }
    // The last holder removed each block's file and its lock.
    EXPECT_EQ(BlockFiles(), std::vector<std::string>{});
}

// The test holds a counted user of its own on the generic block throughout. The count therefore
// goes from 3 with the program up to 1 after it ends, and the block outlives the program.
TEST_F(VeltraneProgramTest, StartRunsFramesAndTheDebugLogBeginsWithItsBanner) {
    // A live block with the debug-logging option set, as the option dialog leaves it.
    KT_P_0001_02_Shm early;
    ASSERT_TRUE(early.IsValid());
    // Set before the program is launched, so that the option is already there when it attaches and
    // opens its log.
    static_cast<std::uint8_t*>(early.GetView())[99052] = 1;
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    void* g = early.GetView();
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 3u);

    // START was pressed: the step counter rises at 20 frames of 3 steps per second.
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 20; }, 20s));
    const std::uint32_t first = Field<std::uint32_t>(g, GenericBlock::kModelStepCounter);
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(1500ms);
    const std::uint32_t second = Field<std::uint32_t>(g, GenericBlock::kModelStepCounter);
    // The measured time is used, not the nominal 1500 ms, because a sleep may overrun. At 60 steps
    // per second, 96 steps in 1.6 s give 60; divided by 1.5 they would read as 64, close to the
    // upper limit.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double rate = (second - first) / seconds;
    // Never faster than the clock; as fast on an idle machine, and on a busy
    // one as fast as its share of a processor lets it.
    EXPECT_GT(rate, 30.0 / testsupport::LoadStretch());
    EXPECT_LT(rate, 66.0);
    // Frozen does not mean that stepping stops: the counter measured above and the simulation time
    // both advance in this state.
    EXPECT_EQ(Field<std::int32_t>(g, GenericBlock::kSimStateWord), 2);  // frozen by the first step
    EXPECT_GT(Field<double>(g, GenericBlock::kSimulationTime), 0.0);

    const std::string log = testsupport::ReadFile(folder + "/Log/Veltrane_LogFile.txt");
    const std::vector<std::string> lines = {
        "*=+=+=+==+=+=+=+=+=+=+=+=+=+=+==+=+=+=+=+=+==+=+=+=+=+=+=+==+=+=+=+=+=+=+=+=+=+=+==+=+=+*",
        "**                           Z 26-200 Log File                                        **",
        std::string("**     Z26 v3.0K [") + KT_P_0001_02_Shm::VersionText() + " ]     **",
    };
    ASSERT_EQ(log.rfind("Log file started at :  ", 0), 0u) << log;
    std::size_t at = 0;
    for (const std::string& line : lines) {
        // Each search starts where the previous line was found, so the banner lines must come in
        // this order. After a miss the position is npos, and the lines that follow fail too.
        at = log.find(line + "\n", at);
        EXPECT_NE(at, std::string::npos) << line;
    }

    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
    // Only the test's own user is left, so the block and its version text must still be intact.
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 1u);
    EXPECT_STREQ(static_cast<const char*>(g), KT_P_0001_02_Shm::VersionText());
    const std::string ended = testsupport::ReadFile(folder + "/Log/Veltrane_LogFile.txt");
    EXPECT_NE(ended.find("Log file stopped at :  "), std::string::npos);
}

// Two main programs on one set of blocks would run one simulation between
// them: the second says which process has them and leaves them alone.
TEST_F(VeltraneProgramTest, SecondProgramLeavesTheLiveBlocksToTheFirst) {
    // Two folders keep the logs and outputs apart, while both programs get the fixture's
    // environment and so compete for the same blocks.
    const std::string first = Installation("first");
    const std::string second = Installation("second");
    Program a(first, Environment(true));
    ASSERT_TRUE(WaitForWindow(a)) << testsupport::ReadFile(first + "/program-output.txt");
    SharedBlock generic;
    void* g = Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 10; }, 20s));
    // Taken as the baseline before the second program starts; an attach by it, or a wrong
    // decrement when it leaves, would show as a difference.
    const std::uint32_t users = Field<std::uint32_t>(g, GenericBlock::kUsersCounter);

    Program b(second, Environment(true));
#ifdef HAVE_X11
    // Its message box, over a main window that never starts a simulation.
    EXPECT_TRUE(WaitFor(
        [&] {
            std::vector<Window> boxes;
            // The search is given the second program's process id, so that a window of the first
            // cannot satisfy it.
            programtest::FindWindows(display_, DefaultRootWindow(display_), "CVeltraneDlg::InitialiseDialog", b.Pid(), boxes);
            return !boxes.empty();
        },
        30s));
#endif
    // Gives a late attach time to show in the user count; without X11 this is the only wait for
    // the second program.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_TRUE(b.Running());
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), users) << "the second never attached";
    EXPECT_STREQ(static_cast<const char*>(g), KT_P_0001_02_Shm::VersionText());

    EXPECT_EQ(b.Stop(), 0) << testsupport::ReadFile(second + "/program-output.txt");
    // The first program runs on, alone.
    const std::uint32_t steps = Field<std::uint32_t>(g, GenericBlock::kModelStepCounter);
    // At 60 steps per second 20 more take about a third of a second, so 10 s leaves ample room for
    // a loaded machine.
    EXPECT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > steps + 20; }, 10s));
    EXPECT_TRUE(a.Running());
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), users);

    EXPECT_EQ(a.Stop(), 0) << testsupport::ReadFile(first + "/program-output.txt");
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 0u);
    // The test's view must go before the probe, or the block would still be held.
    generic.Close();
    SharedBlock probe;
    EXPECT_FALSE(probe.Open(KT_P_0001_02_Shm::kName, GenericBlock::kSize));
}

// Kills a running program, which gets no chance to detach, and starts another in the same folder
// and namespace.
TEST_F(VeltraneProgramTest, AfterAKillTheNextStartIsClean) {
    const std::string folder = Installation("data");
    {
        Program killed(folder, Environment(true));
        ASSERT_TRUE(WaitForWindow(killed)) << testsupport::ReadFile(folder + "/program-output.txt");
        SharedBlock generic;
        void* g = Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize);
        ASSERT_NE(g, nullptr);
        // The first step sets this state, so the old block has a step count above 0 by the time of
        // the kill. That is what makes the zero checked later proof of a new block.
        ASSERT_TRUE(WaitFor([&] { return Field<std::int32_t>(g, GenericBlock::kSimStateWord) == 2; }, 20s));
        // Closed before the kill, so that only what the dead process left behind meets the next
        // start.
        generic.Close();
    }  // SIGKILL while running
    // Started without START, so the step counter has no reason to leave 0 before it is checked.
    Program next(folder, Environment(false));
    ASSERT_TRUE(WaitForWindow(next)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    void* g = Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize);
    ASSERT_NE(g, nullptr);
    // A new block: its own users only, ready to start, the start position again.
    EXPECT_TRUE(WaitFor([&] { return Field<std::int32_t>(g, GenericBlock::kSimStateWord) == 5; }, 10s));
    // Had the old block been taken over, the 2 users of the killed program would still be counted
    // and the new ones would make 4.
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 2u);
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kModelStepCounter), 0u);
    EXPECT_NEAR(Field<double>(g, flight_model_out::kLatitude), 53.36234813, 1e-6);
    EXPECT_EQ(next.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}
