// The cockpit panels in the running program, on an X server of the test's
// own: the start view shows the FCU as its pictures, and real pointer
// clicks work its keys and knobs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "BlockField.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "Picture.h"
#include "SharedBlock.h"
#include "TestSupport.h"
// Last: it brings the X11 headers.
#include "ProgramFixture.h"

namespace {
using namespace std::chrono_literals;
using programtest::Field;
using programtest::Program;
using programtest::WaitFor;
using programtest::CountWindows;

class CockpitInProgramTest : public programtest::ProgramTest {};
}  // namespace

#ifdef HAVE_XTEST
namespace {
using programtest::Button;
using programtest::Find;
using programtest::MoveTo;
using programtest::OwnDisplay;
using programtest::SameAt;
using programtest::ScreenShot;
}  // namespace

TEST_F(CockpitInProgramTest, TheStartViewShowsTheFcuWhoseKeysAndKnobsTakeRealClicks) {
    OwnDisplay server;
    Display* const screen = server.Get();
    if (!screen) GTEST_SKIP() << "no X server of the test's own";
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(screen, &event, &error, &major, &minor)) GTEST_SKIP() << "no XTEST on the display";
    const std::string folder = Installation("data");
    std::vector<std::string> environment = Environment(true);
    environment.push_back(server.Variable());
    Program program(folder, environment);
    ASSERT_TRUE(WaitForWindowOn(screen, program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    void* g = Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 60; }, 20s));
    std::this_thread::sleep_for(500ms);

    auto bitmap = [&](const char* file) {
        draw::Picture p;
        EXPECT_TRUE(p.Load(folder + "/CockpitBitmapsSmall/" + file)) << file;
        return p;
    };
    const draw::Picture spdKnob = bitmap("RotaryKnobs/SpdKnob.bmp");
    // The FCU's controls at their places of the FCU slot (976, 1595), the SPD knob at (1031, 1695).
    const struct {
        const char* file;
        int x, y;
    } controls[] = {{"RotaryKnobs/SpdKnob.bmp", 1031, 1695}, {"RotaryKnobs/HdgKnob.bmp", 1121, 1695},
                    {"RotaryKnobs/AltKnob.bmp", 1321, 1685}, {"RotaryKnobs/VsKnob.bmp", 1441, 1695},
                    {"Buttons/AutoP1/OffOut.bmp", 1216, 1705}, {"Buttons/AutoP2/OffOut.bmp", 1266, 1705},
                    {"Buttons/FcuButton/OffOut.bmp", 1003, 1665}, {"Buttons/FcuButton/OffOut.bmp", 1241, 1665},
                    {"Buttons/FcuButton/OffOut.bmp", 1401, 1665}};
    draw::Picture shot = ScreenShot(screen);
    ASSERT_TRUE(shot.SavePng(testsupport::PictureDir() + "/Veltrane-start-view.png"));
    int sx = 0, sy = 0;  // plain variables, not bindings: a lambda below captures them
    std::tie(sx, sy) = Find(shot, spdKnob);
    ASSERT_GE(sx, 0) << "the SPD knob is in the start view";
    for (const auto& c : controls)
        EXPECT_TRUE(SameAt(shot, sx + c.x - 1031, sy + c.y - 1695, bitmap(c.file))) << c.file << " at " << c.x;
    auto onScreen = [&](int canvasX, int canvasY) { return std::pair{sx + canvasX - 1031, sy + canvasY - 1695}; };

    // A drag over free canvas moves the view with the hand.
    auto [fx, fy] = onScreen(1700, 1300);
    MoveTo(screen, fx, fy);
    Button(screen, 1, true);
    for (int step = 1; step <= 10; ++step) MoveTo(screen, fx - 10 * step, fy - 5 * step);
    Button(screen, 1, false);
    std::this_thread::sleep_for(500ms);
    const int startX = sx, startY = sy;
    shot = ScreenShot(screen);
    std::tie(sx, sy) = Find(shot, spdKnob);
    ASSERT_GE(sx, 0) << "the SPD knob after the drag";
    EXPECT_EQ(sx, startX - 100) << "the picture followed the hand";
    EXPECT_EQ(sy, startY - 50);

    // One click on the right half of the SPD knob: one knot more.
    const std::uint16_t before = Field<std::uint16_t>(g, 97530);
    auto [kx, ky] = onScreen(1031 + 33, 1695 + 22);
    MoveTo(screen, kx, ky);
    Button(screen, 1, true);
    std::this_thread::sleep_for(30ms);
    Button(screen, 1, false);
    EXPECT_TRUE(WaitFor([&] { return Field<std::uint16_t>(g, 97530) == before + 1; }, 3s))
        << before << " -> " << Field<std::uint16_t>(g, 97530);
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(Field<std::uint16_t>(g, 97530), before + 1) << "exactly one step";

    // A right click on the ALT knob: 100-ft steps, and the knob's 100-ft picture.
    auto [ax, ay] = onScreen(1321 + 15, 1685 + 22);
    MoveTo(screen, ax, ay);
    Button(screen, 3, true);
    std::this_thread::sleep_for(30ms);
    Button(screen, 3, false);
    EXPECT_TRUE(WaitFor([&] { return Field<std::uint8_t>(g, 97572) == 1; }, 3s));
    MoveTo(screen, fx, fy);  // the pointer off the knob for the picture
    std::this_thread::sleep_for(500ms);
    shot = ScreenShot(screen);
    const auto [altX, altY] = onScreen(1321, 1685);
    EXPECT_TRUE(SameAt(shot, altX, altY, bitmap("RotaryKnobs/AltKnob100.bmp")));

    // AP1 held: pressed until it is let go.
    auto [px, py] = onScreen(1216 + 20, 1705 + 14);
    MoveTo(screen, px, py);
    Button(screen, 1, true);
    EXPECT_TRUE(WaitFor([&] { return Field<std::uint8_t>(g, 97517) == 1; }, 3s));
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(Field<std::uint8_t>(g, 97517), 1) << "while held";
    Button(screen, 1, false);
    EXPECT_TRUE(WaitFor([&] { return Field<std::uint8_t>(g, 97517) == 0; }, 3s));
    ASSERT_TRUE(ScreenShot(screen).SavePng(testsupport::PictureDir() + "/Veltrane-fcu-clicked.png"));

    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
    generic.Close();
}
#endif
