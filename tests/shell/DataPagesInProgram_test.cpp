// The data and print pages in the running program: the real program started
// and RUN in a copy of the sample installation, with a print command of the
// test's first in PATH that records what it is handed. Pointer clicks on the
// captain's MCDU: DATA and CLOSEST AIRPORTS show the nearest airports; DATA,
// PRINT FUNCTION and the PRINT* of F-PLN INIT write Log/FltReport.txt, which
// the print command gets by its absolute path.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "BlockField.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "McduKeyRecord.h"
#include "McduScreenBlock.h"
#include "Picture.h"
#include "SharedBlock.h"
#include "TestSupport.h"
// Last: it brings the X11 headers.
#include "ProgramFixture.h"

#if defined(HAVE_X11) && defined(HAVE_XTEST)
namespace {
using namespace std::chrono_literals;
using programtest::Button;
using programtest::Field;
using programtest::MoveTo;
using programtest::Program;
using programtest::ScreenShot;
using programtest::WaitFor;

constexpr std::size_t kMcduSupply = 50565;  // MCDU 1 and 2 power bytes of the AFCS power area

std::string Cells(const McduCell* line) {
    std::string s;
    for (int i = 0; i < 24; ++i) s += line[i].character ? line[i].character : ' ';
    return s;
}

class DataPagesInProgramTest : public programtest::OwnServerProgramTest {};

TEST_F(DataPagesInProgramTest, NearestAirportsAndAPrintedPreflightReport) {
    const std::string folder = Installation("data");
    // The print command: its arguments and a copy of the file it got.
    const std::string bin = folder + "/fake-bin";
    std::filesystem::create_directories(bin);
    std::ofstream(bin + "/lp") << "#!/bin/sh\ncp \"$1\" \"" << folder << "/printed-copy.txt\"\nprintf '%s\\n' \"$@\" > \""
                               << folder << "/printed.tmp\"\nmv \"" << folder << "/printed.tmp\" \"" << folder
                               << "/printed-args.txt\"\n";
    chmod((bin + "/lp").c_str(), 0755);
    std::vector<std::string> environment = Environment(true);
    const char* path = std::getenv("PATH");
    environment.push_back("PATH=" + bin + ":" + (path ? path : "/usr/bin:/bin"));
    Program program(folder, environment);
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(PressRun(program, g));
    std::atomic<bool> on{true};
    std::thread supply([&] {
        while (on) {
            g[kMcduSupply] = g[kMcduSupply + 1] = 1;
            std::this_thread::sleep_for(10ms);
        }
    });
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 60; }, 20s));
    int ox = 0, oy = 0;
    const bool shown = programtest::ShowLeftMcdu(display_, program.Pid(), folder + "/CockpitBitmapsSmall/", &ox, &oy);
    if (!shown) {
        on = false;
        supply.join();
        FAIL() << "the MCDUs are in view";
    }
    const auto* screen = reinterpret_cast<const McduScreenBlock*>(g + McduScreenBlock::kOffset);
    auto title = [&] { return Cells(screen->titleLine); };
    // A click on a key of the left MCDU, at its place relative to the panel.
    auto click = [&](int x, int y) {
        MoveTo(display_, ox + 765 + x + 6, oy + 2584 + y + 6);
        Button(display_, 1, true);
        std::this_thread::sleep_for(150ms);
        Button(display_, 1, false);
        std::this_thread::sleep_for(400ms);
    };
    auto dataIndex = [&] {
        for (int attempt = 0; attempt < 3; ++attempt) {
            click(210, 223);  // DATA
            if (WaitFor([&] { return title().find("DATA INDEX") != std::string::npos; }, 5s)) return true;
        }
        return false;
    };
    EXPECT_TRUE(WaitFor([&] { return title() == "        MCDU MENU       "; }, 20s)) << title();
    ASSERT_TRUE(dataIndex()) << title();
    click(14, 158);  // 5L: CLOSEST AIRPORTS
    EXPECT_TRUE(WaitFor([&] { return title().find("AIRPORTS") != std::string::npos; }, 10s)) << title();
    EXPECT_TRUE(WaitFor([&] { return Cells(screen->dataLines[0])[0] == 'E'; }, 10s)) << Cells(screen->dataLines[0]);
    programtest::WaitForPaints(g);
    draw::Picture shot = ScreenShot(display_);
    draw::Picture mcdu(340, 260);
    int green = 0;
    for (int y = 0; y < 260; ++y)
        for (int x = 0; x < 340; ++x) {
            const draw::Colour c = shot.GetPixel(ox + 765 + x, oy + 2584 + y);
            mcdu.SetPixel(x, y, c);
            green += c == draw::Rgb(0, 255, 0);
        }
    ASSERT_TRUE(mcdu.SavePng(testsupport::PictureDir() + "/Veltrane-nearest-airports.png"));
    EXPECT_GT(green, 100) << "the airports in green";
    std::string text;
    for (int row = 0; row < 6; ++row) text += Cells(screen->labelLines[row]) + "\n" + Cells(screen->dataLines[row]) + "\n";
    testsupport::WriteFile(testsupport::PictureDir() + "/Veltrane-nearest-airports.txt", title() + "\n" + text);

    // DATA, 6R PRINT FUNCTION, 1R the pre-flight report.
    ASSERT_TRUE(dataIndex()) << title();
    click(278, 179);
    EXPECT_TRUE(WaitFor([&] { return title().find("PRINT FUNCTION") != std::string::npos; }, 10s)) << title();
    EXPECT_EQ(Cells(screen->dataLines[0]).substr(18, 6), "PRINT*");
    click(278, 70);
    const std::string args = folder + "/printed-args.txt";
    EXPECT_TRUE(WaitFor([&] { return std::filesystem::exists(args); }, 10s)) << screen->messageText;
    const std::string report = std::filesystem::canonical(folder + "/Log/FltReport.txt").string();
    EXPECT_EQ(testsupport::ReadFile(args), report + "\n");
    EXPECT_EQ(testsupport::ReadFile(folder + "/printed-copy.txt").substr(0, 20), "FM PREFLIGHT REPORT\n");
    programtest::WaitForPaints(g);
    shot = ScreenShot(display_);
    ASSERT_TRUE(shot.SavePng(testsupport::PictureDir() + "/Veltrane-print.png"));
    on = false;
    supply.join();
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}

}  // namespace
#endif
