// Moving about the cockpit in the running program, on an X server of the
// test's own: the view follows a left-button drag and the arrow keys, and
// the panels are shown where the main picture frames their slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CockpitManager.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "Picture.h"
#include "SharedBlock.h"
#include "TestSupport.h"
// Last: it brings the X11 headers.
#include "ProgramFixture.h"

#ifdef HAVE_XTEST
namespace {
using namespace std::chrono_literals;
using programtest::Field;
using programtest::Program;
using programtest::WaitFor;

class CockpitViewInProgramTest : public programtest::ProgramTest {
protected:
    void SetUp() override {
        programtest::ProgramTest::SetUp();
        if (IsSkipped()) return;
        screen_ = server_.Get();
        if (!screen_) GTEST_SKIP() << "no X server of the test's own";
        int event = 0, error = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(screen_, &event, &error, &major, &minor)) GTEST_SKIP() << "no XTEST on the display";
    }
    void TearDown() override {
        generic_.Close();
        programtest::ProgramTest::TearDown();
    }
    void Start() {
        folder_ = Installation("data");
        std::vector<std::string> environment = Environment(true);
        environment.push_back(server_.Variable());
        program_ = std::make_unique<Program>(folder_, environment);
        ASSERT_TRUE(WaitForWindowOn(screen_, *program_)) << testsupport::ReadFile(folder_ + "/program-output.txt");
        g_ = static_cast<unsigned char*>(Peek(generic_, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
        ASSERT_NE(g_, nullptr);
        ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g_, GenericBlock::kModelStepCounter) > 60; }, 20s));
        std::vector<Window> windows;
        programtest::FindWindows(screen_, DefaultRootWindow(screen_), "Z26 v3.0K [", program_->Pid(), windows);
        ASSERT_EQ(windows.size(), 1u);
        windowId_ = windows[0];
        window_ = programtest::PlaceOf(screen_, windows[0]);
        std::this_thread::sleep_for(500ms);
    }
    draw::Picture Bitmap(const std::string& file) const {
        draw::Picture p;
        EXPECT_TRUE(p.Load(folder_ + "/" + file)) << file;
        return p;
    }
    void Stop() { EXPECT_EQ(program_->Stop(), 0) << testsupport::ReadFile(folder_ + "/program-output.txt"); }

    programtest::OwnDisplay server_;
    Display* screen_ = nullptr;
    std::string folder_;
    std::unique_ptr<Program> program_;
    SharedBlock generic_;
    unsigned char* g_ = nullptr;
    Window windowId_ = 0;
    programtest::Place window_;
};
}  // namespace

// The canvas point shown at the screen's (0, 0), found by a control picture
// at its canvas point; false when the picture is not on the screen.
bool FindOrigin(Display* screen, const draw::Picture& picture, int canvasX, int canvasY, int* ox, int* oy) {
    const auto [sx, sy] = programtest::Find(programtest::ScreenShot(screen), picture);
    *ox = sx - canvasX;
    *oy = sy - canvasY;
    return sx >= 0;
}

// A left-button drag of a real hand: pressed at a screen point, moved in
// small steps, released where it ended.
void Drag(Display* screen, int x, int y, int dx, int dy) {
    programtest::MoveTo(screen, x, y);
    programtest::Button(screen, 1, true);
    std::this_thread::sleep_for(50ms);
    constexpr int kSteps = 40;
    for (int i = 1; i <= kSteps; ++i) {
        XTestFakeMotionEvent(screen, -1, x + dx * i / kSteps, y + dy * i / kSteps, 0);
        XFlush(screen);
        std::this_thread::sleep_for(10ms);
    }
    std::this_thread::sleep_for(50ms);
    programtest::Button(screen, 1, false);
    std::this_thread::sleep_for(600ms);
}

TEST_F(CockpitViewInProgramTest, ALeftDragFromTheMainPanelMovesTheViewToThePedestalAndBack) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const draw::Picture spdKnob = Bitmap("CockpitBitmapsSmall/RotaryKnobs/SpdKnob.bmp");
    const draw::Picture decel = Bitmap("CockpitBitmapsSmall/Buttons/DecelOn/NoneOut.bmp");
    const draw::Picture lineKey = Bitmap("CockpitBitmapsSmall/Buttons/Lsk/OffOut.bmp");
    int ox = 0, oy = 0;
    // The start view (800, 1000): the FCU's SPD knob at (1031, 1695).
    ASSERT_TRUE(FindOrigin(screen_, spdKnob, 1031, 1695, &ox, &oy));
    // Pressed between the overhead and the glareshield, 400 pixels up: the
    // picture follows the hand, the view moves down by as much.
    Drag(screen_, ox + 1300, oy + 1560, 0, -400);
    int nx = 0, ny = 0;
    ASSERT_TRUE(FindOrigin(screen_, spdKnob, 1031, 1695, &nx, &ny)) << "the FCU left the view";
    EXPECT_EQ(nx, ox);
    EXPECT_EQ(ny, oy - 400);
    // Pressed on the upper ECAM display of the main panel, 600 up and 40 to
    // the left: the MCDUs of the pedestal come into view.
    ASSERT_TRUE(FindOrigin(screen_, decel, 1514, 2056, &ox, &oy)) << "the main panel is not in view";
    Drag(screen_, ox + 1290, oy + 2100, -40, -600);
    ASSERT_TRUE(FindOrigin(screen_, decel, 1514, 2056, &nx, &ny));
    EXPECT_EQ(nx, ox - 40);
    EXPECT_EQ(ny, oy - 600);
    EXPECT_TRUE(FindOrigin(screen_, lineKey, 779, 2652, &nx, &ny)) << "the pedestal is not in view";
    // And back, pressed high on the main panel between the two ECAM displays.
    ASSERT_TRUE(FindOrigin(screen_, decel, 1514, 2056, &ox, &oy));
    Drag(screen_, ox + 1290, oy + 2120, 40, 600);
    ASSERT_TRUE(FindOrigin(screen_, decel, 1514, 2056, &nx, &ny));
    EXPECT_EQ(nx, ox + 40);
    EXPECT_EQ(ny, oy + 600);
    Stop();
}

// With the window as large as the screen, a drag pressed low on the picture,
// beyond the 730 pixels of the window the cockpit was laid out for, scrolls too.
TEST_F(CockpitViewInProgramTest, ADragLowOnAMaximisedWindowScrolls) {
    ASSERT_NO_FATAL_FAILURE(Start());
    XMoveResizeWindow(screen_, windowId_, 0, 0, 1400, 900);
    XFlush(screen_);
    ASSERT_TRUE(WaitFor([&] { return programtest::PlaceOf(screen_, windowId_).height == 900; }, 10s));
    // The dialog reads its client size once every 21 model steps.
    const std::uint32_t steps = Field<std::uint32_t>(g_, GenericBlock::kModelStepCounter);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g_, GenericBlock::kModelStepCounter) > steps + 50; }, 20s));
    std::this_thread::sleep_for(500ms);
    const draw::Picture spdKnob = Bitmap("CockpitBitmapsSmall/RotaryKnobs/SpdKnob.bmp");
    int ox = 0, oy = 0, nx = 0, ny = 0;
    ASSERT_TRUE(FindOrigin(screen_, spdKnob, 1031, 1695, &ox, &oy));
    // 800 pixels below the picture's top, on the main panel's upper ECAM.
    ASSERT_GT(oy + 1800, 800);
    Drag(screen_, ox + 1290, oy + 1800, 0, -300);
    ASSERT_TRUE(FindOrigin(screen_, spdKnob, 1031, 1695, &nx, &ny));
    EXPECT_EQ(ny, oy - 300);
    Stop();
}

// One stroke of an arrow key, however short, moves the view 20 pixels.
TEST_F(CockpitViewInProgramTest, EachStrokeOfAnArrowKeyMovesTheViewTwentyPixels) {
    ASSERT_NO_FATAL_FAILURE(Start());
    XAutoRepeatOff(screen_);
    // The pointer over the picture gives the window the keys.
    programtest::MoveTo(screen_, window_.x + 600, window_.y + 400);
    const draw::Picture spdKnob = Bitmap("CockpitBitmapsSmall/RotaryKnobs/SpdKnob.bmp");
    int ox = 0, oy = 0, nx = 0, ny = 0;
    ASSERT_TRUE(FindOrigin(screen_, spdKnob, 1031, 1695, &ox, &oy));
    struct Case {
        KeySym key;
        int dx, dy;  // of the view
    } const kCases[] = {{XK_Right, 20, 0}, {XK_Down, 0, 20}, {XK_Left, -20, 0}, {XK_Up, 0, -20}};
    for (const Case& c : kCases) {
        const KeyCode code = XKeysymToKeycode(screen_, c.key);
        for (int stroke = 0; stroke < 3; ++stroke) {
            // Down and up with nothing between: the shortest stroke there is.
            XTestFakeKeyEvent(screen_, code, True, 0);
            XTestFakeKeyEvent(screen_, code, False, 0);
            XFlush(screen_);
            std::this_thread::sleep_for(250ms);
        }
        std::this_thread::sleep_for(400ms);
        ASSERT_TRUE(FindOrigin(screen_, spdKnob, 1031, 1695, &nx, &ny)) << c.key;
        EXPECT_EQ(nx, ox - 3 * c.dx) << XKeysymToString(c.key);
        EXPECT_EQ(ny, oy - 3 * c.dy) << XKeysymToString(c.key);
        ox = nx;
        oy = ny;
    }
    XAutoRepeatOn(screen_);
    Stop();
}
// The panels lie on the slots the main picture frames for them: with the
// canvas origin found by a control picture, the frame columns of every slot
// in view (landing gear, ECAM control, both MCDUs, EFIS control, clock among
// them) show the main picture's frame pixel for pixel.
TEST_F(CockpitViewInProgramTest, EveryPanelInViewLiesOnItsSlotFrame) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const draw::Picture main = Bitmap("SmallMainPicture.bmp");
    const draw::Picture decel = Bitmap("CockpitBitmapsSmall/Buttons/DecelOn/NoneOut.bmp");
    int ox = 0, oy = 0;
    ASSERT_TRUE(FindOrigin(screen_, Bitmap("CockpitBitmapsSmall/RotaryKnobs/SpdKnob.bmp"), 1031, 1695, &ox, &oy));
    Drag(screen_, ox + 1300, oy + 1560, 0, -500);
    ASSERT_TRUE(FindOrigin(screen_, decel, 1514, 2056, &ox, &oy));
    Drag(screen_, ox + 1290, oy + 2120, 150, -500);
    ASSERT_TRUE(FindOrigin(screen_, decel, 1514, 2056, &ox, &oy));
    const draw::Picture shot = programtest::ScreenShot(screen_);
    ASSERT_TRUE(shot.SavePng(testsupport::PictureDir() + "/Veltrane-pedestal-slots.png"));
    const CockpitManager layout;
    std::vector<int> checked;
    for (int id = 0; id < CockpitManager::kPanelCount; ++id) {
        if (!CockpitManager::GetStartupText(id)) continue;
        const CockpitManager::PanelLayoutRecord& r = layout.GetLayout(id);
        int matching = 0, total = 0;
        for (int y = r.y + 20; y < r.y + r.height - 20; y += 3)
            for (int x : {r.x, r.x + 1, r.x + 2}) {
                const int sx = ox + x, sy = oy + y;
                if (sx < window_.x + 80 || sy < window_.y || sx >= window_.x + window_.width ||
                    sy >= window_.y + window_.height)
                    continue;
                ++total;
                matching += shot.GetPixel(sx, sy) == main.GetPixel(x, y);
            }
        if (total < 60) continue;  // hardly in view
        checked.push_back(id);
        // A few frame pixels may lie under a neighbouring panel's control.
        EXPECT_GE(matching * 100, total * 95) << "slot " << id << ": " << matching << " of " << total;
    }
    // The landing gear's and both MCDUs' among them.
    for (int id : {2, 8, 9}) EXPECT_NE(std::find(checked.begin(), checked.end(), id), checked.end()) << id;
    Stop();
}
#endif
