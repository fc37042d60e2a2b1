// The companion programs and the end of the main program, on an X server of
// the test's own: the main window's Malfs, Routes and JOY STICK start one copy
// each however often they are pressed; after the main program's normal close,
// and after it was killed, every companion program has ended and no block of
// the test's namespace is left.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "ChildProgram.h"
#include "GenericBlockMap.h"
#include "ProgramFixture.h"

using namespace programtest;

namespace {

const char* const kCompanions[] = {MALFUNCTIONS_PROGRAM, ROUTELANE_PROGRAM, JOYMUX_PROGRAM, TERRASYN_PROGRAM};

class CompanionsAtTheEndTest : public OwnServerProgramTest {
protected:
    // The processes of one program in this test's namespace.
    int Count(const std::string& program) const {
        return static_cast<int>(companiontest::ProgramsOf(program, namespace_).size());
    }
    int CountAll() const {
        int n = 0;
        for (const char* program : kCompanions) n += Count(program);
        return n;
    }
    // The main window's button, twice, at its middle (dialog units to pixels).
    void PressTwice(const Program& veltrane, int x, int y, const char* program) {
        std::vector<Window> windows;
        FindWindows(display_, DefaultRootWindow(display_), "Z26 v3.0K [", veltrane.Pid(), windows);
        ASSERT_EQ(windows.size(), 1u);
        const Place main = PlaceOf(display_, windows[0]);
        Click(display_, main.x + (x + 21) * 6 / 4, main.y + (y + 6) * 13 / 8);
        ASSERT_TRUE(WaitFor([&] { return Count(program) == 1; }, 20s)) << program;
        // Its window off the main window's buttons (the test display has no window manager to place it).
        const pid_t pid = companiontest::FindProgram(program, namespace_);
        std::vector<Window> own;
        WaitFor(
            [&] {
                own.clear();
                FindWindows(display_, DefaultRootWindow(display_), "", pid, own);
                return !own.empty();
            },
            20s);
        for (Window w : own) XMoveWindow(display_, w, 1000, 400);
        XSync(display_, False);
        std::this_thread::sleep_for(500ms);
        Click(display_, main.x + (x + 21) * 6 / 4, main.y + (y + 6) * 13 / 8);
    }
    // The simulation running, its three companions started by two presses each.
    void StartAll(Program& veltrane) {
        ASSERT_TRUE(WaitForWindow(veltrane));
        {
            SharedBlock mapping;
            void* g = Peek(mapping, KT_P_0001_02_Shm::kName, GenericBlock::kSize);
            ASSERT_NE(g, nullptr);
            ASSERT_TRUE(PressRun(veltrane, g));
        }
        PressTwice(veltrane, 2, 56, MALFUNCTIONS_PROGRAM);  // Malfs
        PressTwice(veltrane, 1, 290, ROUTELANE_PROGRAM);    // Routes
        PressTwice(veltrane, 2, 100, JOYMUX_PROGRAM);       // JOY STICK
        // A second copy would be there by now.
        std::this_thread::sleep_for(2s);
        for (const char* program : {MALFUNCTIONS_PROGRAM, ROUTELANE_PROGRAM, JOYMUX_PROGRAM})
            EXPECT_EQ(Count(program), 1) << program;
        EXPECT_LE(Count(TERRASYN_PROGRAM), 1);
    }
    void ExpectAllGone() {
        EXPECT_TRUE(WaitFor([&] { return CountAll() == 0; }, 15s))
            << "Malfunctions " << Count(MALFUNCTIONS_PROGRAM) << ", Routelane " << Count(ROUTELANE_PROGRAM)
            << ", Joymux " << Count(JOYMUX_PROGRAM) << ", Terrasyn " << Count(TERRASYN_PROGRAM);
        EXPECT_TRUE(WaitFor([&] { return BlockFiles().empty(); }, 15s)) << testing::PrintToString(BlockFiles());
    }
    void TearDown() override {
        // Whatever is left of this test ends with it.
        for (const char* program : kCompanions)
            for (pid_t pid; (pid = companiontest::FindProgram(program, namespace_)) > 0;) {
                kill(pid, SIGKILL);
                std::this_thread::sleep_for(100ms);
            }
        OwnServerProgramTest::TearDown();
    }
};

TEST_F(CompanionsAtTheEndTest, TheyEndWithTheMainProgramsClose) {
    Program veltrane(Installation("inst"), Environment(true));
    StartAll(veltrane);
    EXPECT_EQ(veltrane.Stop(), 0);
    ExpectAllGone();
}

TEST_F(CompanionsAtTheEndTest, TheyEndWhenTheMainProgramIsKilled) {
    Program veltrane(Installation("inst"), Environment(true));
    StartAll(veltrane);
    veltrane.Signal(SIGKILL);
    EXPECT_EQ(veltrane.ExitStatus(), 128 + SIGKILL);
    ExpectAllGone();
}

}  // namespace
