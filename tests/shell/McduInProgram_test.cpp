// The MCDU managers in the running program: the real program started and
// RUN in a copy of the sample installation; this process supplies both MCDUs
// (their power bytes held as another program would), reads the side-0 screen
// block and writes the side's key record.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BlockField.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "McduKeyRecord.h"
#include "McduScreenBlock.h"
#include "SharedBlock.h"
#include "TestSupport.h"
// Last: it brings the X11 headers.
#include "ProgramFixture.h"

#if defined(HAVE_X11) && defined(HAVE_XTEST)
namespace {
using namespace std::chrono_literals;
using programtest::Field;
using programtest::Program;
using programtest::WaitFor;

constexpr std::size_t kMcduSupply = 50565;  // MCDU 1 and 2 power bytes of the AFCS power area

std::string Cells(const McduCell* line) {
    std::string s;
    for (int i = 0; i < 24; ++i) s += line[i].character ? line[i].character : ' ';
    return s;
}

// Both MCDUs' power bytes held as the program that supplies them would.
class McduSupply {
public:
    explicit McduSupply(unsigned char* g)
        : thread_([this, g] {
              while (on_) {
                  g[kMcduSupply] = 1;
                  g[kMcduSupply + 1] = 1;
                  std::this_thread::sleep_for(10ms);
              }
          }) {}
    ~McduSupply() { Stop(); }
    void Stop() {
        on_ = false;
        if (thread_.joinable()) thread_.join();
    }

private:
    std::atomic<bool> on_{true};
    std::thread thread_;
};

class McduInProgramTest : public programtest::OwnServerProgramTest {};

TEST_F(McduInProgramTest, TheLeftMcduShowsItsMenuAndFollowsTheFunctionKeys) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(PressRun(program, g)) << "state " << Field<std::int32_t>(g, GenericBlock::kSimStateWord);

    // Both MCDUs supplied for as long as the test runs.
    McduSupply supply(g);
    const auto* screen = reinterpret_cast<const McduScreenBlock*>(g + McduScreenBlock::kOffset);
    auto* keys = reinterpret_cast<McduKeyRecord*>(g + McduKeyRecord::kWideBodyOffset);
    auto title = [&] { return Cells(screen->titleLine); };
    EXPECT_TRUE(WaitFor([&] { return title() == "        MCDU MENU       " && screen->dataLines[0][1].attribute == 6; },
                        20s))
        << "title \"" << title() << "\", FMC attribute " << int(screen->dataLines[0][1].attribute);
    EXPECT_EQ(Cells(screen->dataLines[5]), "                 RETURN>");
    EXPECT_EQ(screen->dataLines[5][0].attribute, 18);
    EXPECT_EQ(Cells(screen->dataLines[3]), "<CFDS                   ");
    EXPECT_EQ(screen->mcduActive, 1);

    // F-PLN: the FMGC's flight-plan page.
    keys->functionKey = 5;
    EXPECT_TRUE(WaitFor([&] { return title().find("FROM") != std::string::npos && (screen->leftLampCode & 2) == 0; },
                        10s))
        << title();
    EXPECT_EQ(screen->clrAllowed, 1) << "the F-PLN page accepts CLR";
    keys->functionKey = 0;
    std::this_thread::sleep_for(200ms);
    keys->functionKey = 9;
    EXPECT_TRUE(WaitFor([&] { return title() == "        MCDU MENU       "; }, 10s)) << title();
    keys->functionKey = 0;
    supply.Stop();
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}

// DIR TO BPK typed on the captain's MCDU (the key record written from this
// process): the F-PLN page follows with PPOS and BPK, the TO waypoint.
TEST_F(McduInProgramTest, DirToBpkOnTheLeftMcduMakesBpkTheToWaypoint) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(PressRun(program, g)) << "state " << Field<std::int32_t>(g, GenericBlock::kSimStateWord);
    McduSupply supply(g);
    const auto* screen = reinterpret_cast<const McduScreenBlock*>(g + McduScreenBlock::kOffset);
    auto* keys = reinterpret_cast<McduKeyRecord*>(g + McduKeyRecord::kWideBodyOffset);
    auto title = [&] { return Cells(screen->titleLine); };
    auto press = [&](int key) {
        keys->keyCode = key;
        std::this_thread::sleep_for(300ms);
        keys->keyCode = 0;
        std::this_thread::sleep_for(300ms);
    };
    EXPECT_TRUE(WaitFor([&] { return title() == "        MCDU MENU       "; }, 20s)) << title();
    keys->functionKey = 1;
    EXPECT_TRUE(WaitFor([&] { return title().find("DIRECT TO") != std::string::npos; }, 10s)) << title();
    keys->functionKey = 0;
    std::strcpy(keys->scratchPadText, "BPK");
    press(1);
    std::memset(keys->scratchPadText, 0, sizeof keys->scratchPadText);
    EXPECT_TRUE(WaitFor([&] { return Cells(screen->dataLines[0]).substr(0, 4) == "*BPK"; }, 10s))
        << Cells(screen->dataLines[0]) << " / " << screen->messageText;
    press(1);
    EXPECT_TRUE(WaitFor([&] { return Cells(screen->dataLines[1]).substr(0, 3) == "BPK"; }, 10s))
        << title() << " / " << Cells(screen->dataLines[1]);
    EXPECT_NE(title().find("FROM"), std::string::npos) << title();
    EXPECT_EQ(Cells(screen->dataLines[0]).substr(0, 4), "PPOS");
    supply.Stop();
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}

}  // namespace
#endif
