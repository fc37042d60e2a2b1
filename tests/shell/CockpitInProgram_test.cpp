// The cockpit panels in the running program, on an X server of the test's
// own: the start view shows the panels as their pictures, and real pointer
// clicks and drags work their keys, knobs and levers.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "BlockField.h"
#include "CZ26_ElectricalPanel.h"
#include "CockpitManager.h"
#include "ElexBusTable.h"
#include "ElecPanelArea.h"
#include "EcamPanelOutputs.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "PedestalPanelAreas.h"
#include "PhaseOfFlightOut.h"
#include "Picture.h"
#include "SharedBlock.h"
#include "TestSupport.h"
// Last: it brings the X11 headers.
#include "ProgramFixture.h"

namespace {
using namespace std::chrono_literals;
using programtest::CountWindows;
using programtest::Field;
using programtest::Program;
using programtest::WaitFor;
}  // namespace

#ifdef HAVE_XTEST
namespace {
using programtest::Button;
using programtest::Find;
using programtest::MoveTo;
using programtest::OwnDisplay;
using programtest::SameAt;
using programtest::ScreenShot;

// The program autostarted in a copy of the sample installation on an X
// server of the test's own, its window shown and its generic block attached.
class OwnServerTest : public programtest::ProgramTest {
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
    // Starts the program; it has run the model steps when this returns without a failure.
    void Start(std::uint32_t steps, bool coldAndDark = false) {
        folder_ = Installation("data");
        std::vector<std::string> environment = Environment(true);
        environment.push_back(server_.Variable());
        if (coldAndDark) environment.push_back("VELTRANE_COLD_AND_DARK=1");
        program_ = std::make_unique<Program>(folder_, environment);
        ASSERT_TRUE(WaitFor(
            [&] {
                return CountWindows(screen_, DefaultRootWindow(screen_),
                                    std::string("Z26 v3.0K [") + KT_P_0001_02_Shm::VersionText() + " ]",
                                    program_->Pid()) == 1;
            },
            30s))
            << testsupport::ReadFile(folder_ + "/program-output.txt");
        g_ = static_cast<unsigned char*>(Peek(generic_, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
        ASSERT_NE(g_, nullptr);
        ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g_, GenericBlock::kModelStepCounter) > steps; }, 20s));
        std::this_thread::sleep_for(500ms);
    }
    draw::Picture Bitmap(const std::string& file) const {
        draw::Picture p;
        EXPECT_TRUE(p.Load(folder_ + "/CockpitBitmapsSmall/" + file)) << file;
        return p;
    }
    void Stop() { EXPECT_EQ(program_->Stop(), 0) << testsupport::ReadFile(folder_ + "/program-output.txt"); }
    // Where the window shows a picture once painted and still: found at the
    // same place in two looks, and not at `other` (a view before it moved).
    // On a busy machine the first screenshots may be of a view not yet drawn.
    std::pair<int, int> FindPainted(const draw::Picture& picture, std::pair<int, int> other = {-1, -1}) {
        return programtest::FindSettled(screen_, picture, other);
    }
    // The window shows the bitmap at (x, y), within a few seconds (stretched by the load).
    bool Shows(int x, int y, const draw::Picture& bitmap) {
        return WaitFor([&] { return SameAt(ScreenShot(screen_), x, y, bitmap); }, 5s);
    }

    OwnDisplay server_;
    Display* screen_ = nullptr;
    std::string folder_;
    std::unique_ptr<Program> program_;
    SharedBlock generic_;
    unsigned char* g_ = nullptr;
};
}  // namespace

TEST_F(OwnServerTest, TheStartViewShowsTheFcuWhoseKeysAndKnobsTakeRealClicks) {
    ASSERT_NO_FATAL_FAILURE(Start(60));
    Display* const screen = screen_;
    unsigned char* const g = g_;
    auto bitmap = [&](const char* file) { return Bitmap(file); };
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
    int sx = 0, sy = 0;  // plain variables, not bindings: lambdas below capture them
    std::tie(sx, sy) = FindPainted(spdKnob);
    ASSERT_GE(sx, 0) << "the SPD knob is in the start view";
    draw::Picture shot = ScreenShot(screen);
    ASSERT_TRUE(shot.SavePng(testsupport::PictureDir() + "/Veltrane-start-view.png"));
    for (const auto& c : controls)
        EXPECT_TRUE(SameAt(shot, sx + c.x - 1031, sy + c.y - 1695, bitmap(c.file))) << c.file << " at " << c.x;
    auto onScreen = [&](int canvasX, int canvasY) { return std::pair{sx + canvasX - 1031, sy + canvasY - 1695}; };

    // A drag over free canvas moves the view with the hand.
    auto [fx, fy] = onScreen(1700, 1300);
    MoveTo(screen, fx, fy);
    Button(screen, 1, true);
    for (int step = 1; step <= 10; ++step) MoveTo(screen, fx - 10 * step, fy - 5 * step);
    Button(screen, 1, false);
    const int startX = sx, startY = sy;
    std::tie(sx, sy) = FindPainted(spdKnob, {startX, startY});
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
    const auto [altX, altY] = onScreen(1321, 1685);
    EXPECT_TRUE(Shows(altX, altY, bitmap("RotaryKnobs/AltKnob100.bmp")));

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
    Stop();
}

// The FCU logic and the autothrust in the running program. This process
// writes these straight into the block, to spare the minutes a session takes
// for them: the quick alignment of the ADIRS, the engines' bytes the
// autothrust checks and the wheels on the ground.
TEST_F(OwnServerTest, FcuWindowsBecomeTheTargetsAndTheAthrArmsOnTheGround) {
    ASSERT_NO_FATAL_FAILURE(Start(60));
    unsigned char* const g = g_;
    g[GenericBlock::kTotalFreeze] = 0;
    auto others = [&] {
        for (std::size_t b : {47423, 47647, 59568, 59552, 59553}) g[b] = 1;
    };
    others();
    ASSERT_TRUE(WaitFor([&] { return g[50568] == 1 && g[50569] == 1; }, 20s)) << "the FCU supplies";
    const double supplied = Field<double>(g, GenericBlock::kSimulationTime);
    ASSERT_TRUE(WaitFor([&] { return g[96940] == 1 && g[96941] == 1; }, 20s)) << "both FCU sides powered";
    EXPECT_GE(Field<double>(g, GenericBlock::kSimulationTime) - supplied, 5.5) << "after their confirmation";
    EXPECT_TRUE(WaitFor([&] { return Field<double>(g, 50008) == Field<std::uint16_t>(g, 97530); }, 2s));
    EXPECT_EQ(Field<double>(g, 50040), Field<std::uint16_t>(g, 97532));
    EXPECT_EQ(Field<double>(g, 50016), Field<std::uint16_t>(g, 97534));
    auto fdCell = [&](int side) {
        for (std::size_t row = 0; row < 3; ++row) {
            const char* text = reinterpret_cast<const char*>(g) + 92064 + 344 * side + 202 + 16 * row;
            if (std::string(text, strnlen(text, 14)) == "1 FD 2") return true;
        }
        return false;
    };
    EXPECT_TRUE(WaitFor([&] { return fdCell(0) && fdCell(1); }, 5s)) << "1 FD 2 in both FMAs";
    SetField<std::int16_t>(g, GenericBlock::kDebugSelectedPage, 28);
    SetField<std::int16_t>(g, GenericBlock::kDebugSelectedSubPage, 2);
    auto line = [&](int n) {
        const char* text = reinterpret_cast<const char*>(g) + GenericBlock::DebugLineOffset(n);
        return std::string(text, strnlen(text, GenericBlock::kDebugLineSize));
    };
    EXPECT_TRUE(WaitFor([&] { return line(4) == "ATHR...NOT ON"; }, 5s)) << line(4);

    // The ADIRUs quickly aligned (a pulse): the inertial data the autothrust needs.
    ASSERT_TRUE(programtest::HoldRequest(g, GenericBlock::kQuickAdiruAlign));  // the manager clears it each step
    // The A/THR push-button (FCU slot 976, 1595 at +265, +155) clicked.
    const draw::Picture spdKnob = Bitmap("RotaryKnobs/SpdKnob.bmp");
    int sx = 0, sy = 0;
    std::tie(sx, sy) = FindPainted(spdKnob);
    ASSERT_GE(sx, 0) << "the SPD knob is in the start view";
    // The view dragged up over free canvas (1700, 1300) to show the lower row of the FCU.
    const int fx = sx + 1700 - 1031, fy = sy + 1300 - 1695;
    MoveTo(screen_, fx, fy);
    Button(screen_, 1, true);
    for (int step = 1; step <= 10; ++step) MoveTo(screen_, fx, fy - 20 * step);
    Button(screen_, 1, false);
    std::tie(sx, sy) = FindPainted(spdKnob, {sx, sy});
    ASSERT_GE(sx, 0) << "the SPD knob after the drag";
    const int bx = sx + 976 + 265 - 1031, by = sy + 1595 + 155 - 1695;
    ASSERT_TRUE(WaitFor([&] {
        others();
        return line(3) == "ARM OK...T";
    }, 20s)) << line(3);
    MoveTo(screen_, bx + 20, by + 14);
    Button(screen_, 1, true);
    EXPECT_TRUE(WaitFor([&] { return g[97519] == 1; }, 3s)) << "the A/THR push-button held";
    Button(screen_, 1, false);
    EXPECT_TRUE(WaitFor([&] {
        others();
        return line(4) == "ATHR...ARMED";
    }, 5s)) << line(4) << " / " << line(6);
    const char* cell = reinterpret_cast<const char*>(g) + 92064 + 234;
    EXPECT_EQ(std::string(cell, strnlen(cell, 14)), "A/THR");
    EXPECT_EQ(Field<std::uint16_t>(g, 92064 + 234 + 14) & 0x0100, 0x0100) << "cyan";
    EXPECT_EQ(g[96940 + 83], 1) << "the A/THR lamp of the FCU record";
    MoveTo(screen_, bx + 300, by + 200);
    EXPECT_TRUE(Shows(bx, by, Bitmap("Buttons/AutoT/OnOut.bmp"))) << "the lamp lit";
    ASSERT_TRUE(ScreenShot(screen_).SavePng(testsupport::PictureDir() + "/Veltrane-athr-armed.png"));
    Stop();
}
// The wheel on the middle of the HDG and ALT knobs, on the line between their
// halves, pushes and pulls them: the FCU record shows each action and the
// altitude turns managed and selected.
TEST_F(OwnServerTest, TheWheelOnAKnobsMiddlePushesAndPullsIt) {
    ASSERT_NO_FATAL_FAILURE(Start(60));
    unsigned char* const g = g_;
    g[GenericBlock::kTotalFreeze] = 0;
    ASSERT_TRUE(WaitFor([&] { return g[96940] == 1 && g[96941] == 1; }, 30s)) << "both FCU sides powered";
    const draw::Picture spdKnob = Bitmap("RotaryKnobs/SpdKnob.bmp");
    int sx = 0, sy = 0;
    std::tie(sx, sy) = FindPainted(spdKnob);
    ASSERT_GE(sx, 0) << "the SPD knob is in the start view";
    struct Case {
        const char* picture;
        int canvasX, canvasY;  // the knob's corner on the canvas
        std::size_t action;    // its byte of the FCU record
    } cases[] = {{"RotaryKnobs/HdgKnob.bmp", 1121, 1695, 97512 + 15}, {"RotaryKnobs/AltKnob.bmp", 1321, 1685, 97512 + 14}};
    for (const Case& c : cases) {
        const draw::Picture knob = Bitmap(c.picture);
        const int cx = sx + c.canvasX - 1031 + knob.Width() / 2, cy = sy + c.canvasY - 1695 + knob.Height() / 2;
        struct Turn {
            unsigned int button;  // 4: away from the user, a push; 5: toward, a pull
            std::uint8_t action;
        } turns[] = {{4, 1}, {5, 2}};
        for (const Turn& t : turns) {
            MoveTo(screen_, cx, cy);
            std::this_thread::sleep_for(200ms);
            Button(screen_, t.button, true);
            Button(screen_, t.button, false);
            EXPECT_TRUE(WaitFor([&] { return g[c.action] == t.action; }, 3s))
                << c.picture << " " << t.button << ": " << int(g[c.action]);
            if (c.action == 97512 + 14) {
                EXPECT_TRUE(WaitFor([&] { return g[50178] == (t.action == 1 ? 1 : 0); }, 3s)) << "managed altitude";
            }
            std::this_thread::sleep_for(500ms);
        }
    }
    Stop();
}
namespace {
// The running program's view of the cockpit canvas on the screen: where the
// picture's corner and the canvas point (0, 0) are, the view moved by drags
// of the pointer over free canvas and found again by a picture it shows.
class CockpitView {
public:
    CockpitView(Display* screen, int originX, int originY, int viewX, int viewY)
        : screen_(screen), pictureX_(originX + viewX), pictureY_(originY + viewY), originX_(originX), originY_(originY) {}
    std::pair<int, int> OnScreen(int canvasX, int canvasY) const { return {originX_ + canvasX, originY_ + canvasY}; }
    int ViewX() const { return pictureX_ - originX_; }
    int ViewY() const { return pictureY_ - originY_; }
    // Drags towards the view corner (a few hundred pixels each, pressed on free canvas).
    void ScrollTo(int x, int y) {
        const CockpitManager layout;
        for (int tries = 0; tries < 20 && (ViewX() != x || ViewY() != y); ++tries) {
            const int dx = std::clamp(x - ViewX(), -400, 400), dy = std::clamp(y - ViewY(), -300, 300);
            int cx = ViewX() + 549 + dx / 2, cy = ViewY() + 370 + dy / 2;
            static constexpr int kOffsets[][2] = {{0, 0},   {80, 0},  {-80, 0}, {0, 80},   {0, -80}, {160, 40},
                                                  {-160, 40}, {40, 160}, {-40, -160}, {200, -120}, {-200, 120}};
            for (const auto& o : kOffsets)
                if (layout.HitTest(cx + o[0], cy + o[1]) < 0) {
                    cx += o[0];
                    cy += o[1];
                    break;
                }
            auto [sx, sy] = OnScreen(cx, cy);
            MoveTo(screen_, sx, sy);
            Button(screen_, 1, true);
            for (int step = 1; step <= 10; ++step) MoveTo(screen_, sx - dx * step / 10, sy - dy * step / 10);
            Button(screen_, 1, false);
            std::this_thread::sleep_for(300ms);
            originX_ -= dx;
            originY_ -= dy;
        }
    }
    // The view found again by a picture at a canvas point; false when it is not on the screen.
    bool Anchor(const draw::Picture& shot, const draw::Picture& picture, int canvasX, int canvasY) {
        const auto [sx, sy] = Find(shot, picture);
        if (sx < 0) return false;
        originX_ = sx - canvasX;
        originY_ = sy - canvasY;
        return true;
    }
    void Click(int canvasX, int canvasY, unsigned int button = 1) const {
        auto [sx, sy] = OnScreen(canvasX, canvasY);
        MoveTo(screen_, sx, sy);
        Button(screen_, button, true);
        std::this_thread::sleep_for(40ms);
        Button(screen_, button, false);
        std::this_thread::sleep_for(100ms);
    }

private:
    Display* screen_;
    int pictureX_, pictureY_, originX_, originY_;
};

// The program of a warm start unfrozen on ground power with both batteries
// on: the start's own EXT A press brings the cart on line (a press of this
// test's beside it, taken after that one, would take the cart off line
// again); true once that press is over, EXT A ON, and both ELEC pages'
// records are valid.
bool PowerOnGroundSupply(unsigned char* g) {
    g[GenericBlock::kTotalFreeze] = 0;
    auto* panel = GenericBlock::AreaAt<ElecPanelSwitches>(g);
    panel->bat1 = panel->bat2 = 1;
    g[GenericBlock::kGroundPowerConnected] = 1;
    const auto* lights = GenericBlock::AreaAt<ElecPanelLights>(g);
    return WaitFor([&] { return lights->extAOn && panel->extA == 0 && g[56968] == 1 && g[57320] == 1; }, 10s);
}

// The start view (800, 1000) found by the FCU's SPD knob at (1031, 1695),
// then moved to the lower ECAM unit over the ECAM control panel's key rows.
CockpitView EcamPanelView(Display* screen, const draw::Picture& spdKnob) {
    const auto [kx, ky] = programtest::FindSettled(screen, spdKnob);
    EXPECT_GE(kx, 0) << "the FCU's SPD knob in the start view";
    CockpitView view(screen, kx - 1031, ky - 1695, 800, 1000);
    view.ScrollTo(950, 2150);
    MoveTo(screen, 5, 5);
    std::this_thread::sleep_for(500ms);
    return view;
}

// Clicks the ECAM control panel key whose unlit bitmap lies at canvas (x, y).
bool ClickEcamKey(Display* screen, CockpitView& view, const draw::Picture& key, int x, int y) {
    // A busy machine can paint the key late (after the last page's lamps).
    if (!WaitFor([&] { return view.Anchor(ScreenShot(screen), key, x, y); }, 5s)) return false;
    view.Click(x + 20, y + 14);
    return true;
}

// A parked aircraft opens its doors 40 s after it is parked, and each door
// that opens calls the DOOR/OXY page up. A test of the ECAM keys releases the
// park brake (through the panel's external input), so that on a busy machine,
// where its keys take more than that, no call-up comes between a key and the
// page the test then looks for.
void ReleaseParkBrake(unsigned char* g) {
    auto* brake = reinterpret_cast<ParkBrakeOutputs*>(g + ParkBrakeOutputs::kOffset);
    brake->external = 1;
    // Once the panel has seen the external input it no longer writes the lever.
    const std::uint32_t seen = Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) + 2;
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > seen; }, 20s));
    brake->parkBrakeOn = 0;
    const std::uint32_t held = Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) + 2;
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > held; }, 20s));
    ASSERT_EQ(brake->parkBrakeOn, 0);
}

// The screen saved as the picture after the page's paints (a while of the
// program's own time, however slowly a busy machine runs its frames), and the
// ink on the lower ECAM unit.
int LowerEcamInk(Display* screen, const void* g, CockpitView& view, const std::string& picture,
                 std::chrono::milliseconds programTime) {
    MoveTo(screen, 5, 5);
    programtest::RunSteps(g, static_cast<std::uint32_t>(programTime.count() * programtest::kStepsPerSecond / 1000));
    const draw::Picture shot = ScreenShot(screen);
    if (!shot.SavePng(testsupport::PictureDir() + "/" + picture)) return -1;
    const auto [ux, uy] = view.OnScreen(1107, 2197);
    int ink = 0;
    for (int py = uy; py < uy + 370 && py < shot.Height(); ++py)
        for (int px = ux; px < ux + 370 && px < shot.Width(); ++px)
            if (px >= 0 && py >= 0) ink += shot.GetPixel(px, py) != draw::Rgb(0, 0, 0);
    return ink;
}
}  // namespace

TEST_F(OwnServerTest, TheLeverGearEngineAndFirePanelsShowAtTheirSlotsAndTakeRealClicks) {
    ASSERT_NO_FATAL_FAILURE(Start(200));
    Display* const screen = screen_;
    unsigned char* const g = g_;
    auto bitmap = [&](const std::string& file) { return Bitmap(file); };
    // The start view (800, 1000), found by the FCU's SPD knob at (1031, 1695).
    draw::Picture shot = ScreenShot(screen);
    const auto [kx, ky] = Find(shot, bitmap("RotaryKnobs/SpdKnob.bmp"));
    ASSERT_GE(kx, 0);
    CockpitView view(screen, kx - 1031, ky - 1695, 800, 1000);
    struct Shown {
        std::string file;
        int x, y;
        int fromRow = 0;  // the rows above are covered by another control
    };
    // The view found by the first picture, the others at their places from it.
    auto expectShown = [&](std::vector<Shown> pictures, const char* png) {
        MoveTo(screen, 5, 5);
        std::this_thread::sleep_for(800ms);
        shot = ScreenShot(screen);
        EXPECT_TRUE(shot.SavePng(testsupport::PictureDir() + "/" + png));
        ASSERT_TRUE(view.Anchor(shot, bitmap(pictures[0].file), pictures[0].x, pictures[0].y)) << pictures[0].file;
        for (const Shown& p : pictures) {
            auto [sx, sy] = view.OnScreen(p.x, p.y);
            const draw::Picture whole = bitmap(p.file);
            int differing = 0;
            for (int y = p.fromRow; y < whole.Height(); ++y)
                for (int x = 0; x < whole.Width(); ++x) differing += shot.GetPixel(sx + x, sy + y) != whole.GetPixel(x, y);
            EXPECT_EQ(differing, 0) << p.file << " at " << p.x << ", " << p.y;
        }
    };

    // The landing-gear panel (1484, 1889).
    view.ScrollTo(1250, 1750);
    expectShown({Shown{"GvtyExt/Closed.bmp", 1504, 2299},
                 Shown{g[97495] ? "Switches/GearHandleUp.bmp" : "Switches/GearHandleDown.bmp", 1544, 2119, 30},
                 Shown{"Lights/UpDown/Off.bmp", 1574, 2129},
                 Shown{"Switches/AsUp.bmp", 1687, 2025},
                 Shown{"Buttons/DecelOn/NoneOut.bmp", 1514, 2056}},
                "Veltrane-gear-panel.png");
    view.Click(1544 + 30, 2119 + 40);
    EXPECT_TRUE(WaitFor([&] { return g[97495] == 1; }, 3s)) << "the gear lever's upper half";

    // The thrust levers (1200, 2920) and the engine masters (1079, 3377).
    view.ScrollTo(900, 2700);
    const std::int32_t detent = Field<std::int32_t>(g, 47936);
    const char* kPictures[] = {"Rev", "Rev", "Idle", "Cl", "Mct", "To", "Cl", "Mct", "To", "Rev"};
    ASSERT_TRUE(detent >= 0 && detent <= 9) << detent;
    expectShown({Shown{std::string("Z15ThrL/") + kPictures[detent] + "/On.bmp", 1200, 2920},
                 Shown{std::string("Z15ThrR/") + kPictures[detent] + "/On.bmp", 1300, 2920}},
                "Veltrane-thrust-levers.png");
    // The instructor runs the frozen simulation; the aircraft stands on its gear.
    g[GenericBlock::kTotalFreeze] = 0;
    view.Click(1200 + 50, 2920 + 100);
    EXPECT_TRUE(WaitFor([&] { return Field<double>(g, 88328) == 99.0; }, 3s)) << Field<double>(g, 88328);
    EXPECT_TRUE(WaitFor([&] { return Field<std::int32_t>(g, 47936) == 5; }, 3s))
        << "the throttle box at TOGA: " << Field<std::int32_t>(g, 47936) << ", lever " << Field<double>(g, 47848);
    expectShown({Shown{"Z15ThrL/To/On.bmp", 1200, 2920}}, "Veltrane-thrust-levers-toga.png");

    // The engine masters (1079, 3377), the flap, speed-brake and parking-brake levers at the foot of the pedestal.
    view.ScrollTo(900, 3185);
    const char* kFlaps[] = {"FlapUp", "Flap1", "Flap2", "Flap3", "FlapFull"};
    int flap = 0;
    for (int i = 4; i >= 0; --i)
        if (g[97749 + i]) flap = i;
    const char* kBrakes[] = {"Gnd", "Ret", "Qtr", "Half", "Tqrt", "Full"};
    const std::int32_t brake = Field<std::int32_t>(g, 97804);
    ASSERT_TRUE(brake >= 0 && brake <= 5) << brake;
    expectShown({Shown{std::string("Levers/SpdBrake/") + kBrakes[brake] + ".bmp", 969, 3602},
                 Shown{std::string("Levers/FlapHandle/") + kFlaps[flap] + ".bmp", 1519, 3611},
                 Shown{g[97744] ? "Switches/PBkOn.bmp" : "Switches/PBkOff.bmp", 1168, 3704},
                 Shown{"Buttons/SpdBrk/NoneIn.bmp", 909, 3687},
                 Shown{g[97757] ? "Switches/EngStartSw1Up.bmp" : "Switches/EngStartSw1Dn.bmp", 1209, 3417},
                 Shown{"Buttons/FireFault/NoneIn.bmp", 1224, 3527}},
                "Veltrane-pedestal-levers.png");
    view.Click(1329 + 25, 3417 + 70);
    EXPECT_TRUE(WaitFor([&] { return g[97758] == 0; }, 3s)) << "master 2's lower half";
    std::this_thread::sleep_for(300ms);
    view.Click(1329 + 25, 3417 + 20);
    EXPECT_TRUE(WaitFor([&] { return g[97758] == 1; }, 3s)) << "master 2's upper half";

    view.Click(1519 + 40, 3611 + 280 * 55 / 100);
    EXPECT_TRUE(WaitFor([&] { return g[97751] == 1; }, 3s)) << "flap 2";
    EXPECT_TRUE(WaitFor([&] { return Field<std::int32_t>(g, 44412) == 3; }, 3s))
        << "the flaps follow: " << Field<std::int32_t>(g, 44412) << ", state "
        << Field<std::int32_t>(g, GenericBlock::kSimStateWord);
    view.Click(1168 + 30, 3704 + 20);
    EXPECT_TRUE(WaitFor([&] { return g[97744] == 0; }, 3s)) << "the parking brake's upper half";
    view.Click(1168 + 30, 3704 + 60);
    EXPECT_TRUE(WaitFor([&] { return g[97744] == 1; }, 3s)) << "its lower half";

    // The overhead: engine and APU fire panels, then the manual start panel.
    g[GenericBlock::kTotalFreeze] = 1;
    view.ScrollTo(600, 0);
    expectShown({Shown{"Guards/FireGuard/top.bmp", 1338, 45},
                 Shown{"Guards/FireGuard/top.bmp", 978, 47},
                 Shown{"Buttons/Squib/NoneOut.bmp", 967, 156},
                 Shown{"Buttons/FireTestPb/OffOut.bmp", 1203, 90},
                 Shown{"Guards/FireGuard/top.bmp", 698, 245},
                 Shown{"Buttons/FireTestPb/OffOut.bmp", 636, 295},
                 Shown{"Buttons/Squib/NoneOut.bmp", 845, 290}},
                "Veltrane-fire-panels.png");
    view.ScrollTo(1000, 500);
    expectShown({Shown{"Lights/N1Mode/On.bmp", 1717, 983}, Shown{"Guards/StandardBlack/top.bmp", 1601, 1015}},
                "Veltrane-manual-start-panel.png");
    Stop();
}

namespace {
// The glyph picture of a readout character.
std::string GlyphFile(char c) {
    static const char* kDigits[10] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    if (c >= '0' && c <= '9') return std::string("DigitalDisplay/") + kDigits[c - '0'] + ".bmp";
    return c == '.' ? "DigitalDisplay/point.bmp" : "DigitalDisplay/blank.bmp";
}
}  // namespace

TEST_F(OwnServerTest, FromColdAndDarkTheOverheadPanelsBringTheSystemsOnLine) {
    ASSERT_NO_FATAL_FAILURE(Start(60, true));
    Display* const screen = screen_;
    unsigned char* const g = g_;
    auto bitmap = [&](const std::string& file) { return Bitmap(file); };
    // Cold and dark: the panels as they start, nothing on.
    for (std::size_t b : {97091, 97092, 97093, 97094, 97095, 97102, 97103, 97104}) EXPECT_EQ(g[b], 0) << b;
    for (std::size_t b : {97096, 97097, 97098, 97099, 97100, 97101}) EXPECT_EQ(g[b], 1) << b;
    for (std::size_t b : {97263, 97264, 97265, 97275, 97276, 97277}) EXPECT_EQ(g[b], 1) << b;
    for (int u = 0; u < 3; ++u) EXPECT_EQ(Field<std::int32_t>(g, 97160 + 4 * u), 7) << "IR " << u << " off";
    for (std::size_t b = 97243; b < 97247; ++b) EXPECT_EQ(g[b], 0) << b;
    EXPECT_EQ(g[97112], 0) << "APU MASTER SW out";
    g[GenericBlock::kTotalFreeze] = 0;

    draw::Picture shot = ScreenShot(screen);
    const auto [kx, ky] = Find(shot, bitmap("RotaryKnobs/SpdKnob.bmp"));
    ASSERT_GE(kx, 0);
    CockpitView view(screen, kx - 1031, ky - 1695, 800, 1000);
    // What the last look saw; showsSoon looks again until the picture shows
    // (a busy machine paints late).
    auto shows = [&](const std::string& file, int x, int y) {
        auto [sx, sy] = view.OnScreen(x, y);
        return SameAt(shot, sx, sy, bitmap(file));
    };
    auto showsSoon = [&](const std::string& file, int x, int y) {
        return WaitFor([&] { return shows(file, x, y) || (shot = ScreenShot(screen), shows(file, x, y)); }, 3s);
    };
    auto anchorSoon = [&](const std::string& file, int x, int y) {
        return WaitFor([&] { return view.Anchor(shot, bitmap(file), x, y) || view.Anchor(shot = ScreenShot(screen), bitmap(file), x, y); }, 3s);
    };
    auto look = [&](const char* png) {
        MoveTo(screen, 5, 5);
        std::this_thread::sleep_for(600ms);
        shot = ScreenShot(screen);
        EXPECT_TRUE(shot.SavePng(testsupport::PictureDir() + "/" + png));
    };
    auto hold = [&](int x, int y, std::chrono::milliseconds ms) {
        auto [sx, sy] = view.OnScreen(x, y);
        MoveTo(screen, sx, sy);
        Button(screen, 1, true);
        std::this_thread::sleep_for(ms);
        Button(screen, 1, false);
        std::this_thread::sleep_for(150ms);
    };
    const auto* buses = reinterpret_cast<const ElexBusTableArea*>(g + ElexBusTableArea::kOffset);
    auto onBatteries = [&](int bus) {
        const ElexBusRecord& r = buses->bus[bus];
        return r.powered && (r.sourceId == kSourceBat1 || r.sourceId == kSourceBat2 || r.sourceId == kSourceBat12);
    };

    // The ELEC panel (898, 587) and the fuel panel (898, 370) above it.
    constexpr int kElecX = 898, kElecY = 587;
    view.ScrollTo(850, 340);
    look("Veltrane-overhead-cold.png");
    ASSERT_TRUE(anchorSoon("Switches/RoundSwUp.bmp", kElecX + 49, kElecY + 27)) << "the battery selector";
    for (int x : {187, 221, 270}) EXPECT_TRUE(showsSoon("Buttons/FaultOff/NoneOut.bmp", kElecX + x, kElecY + 26)) << x;
    EXPECT_TRUE(showsSoon("Buttons/GreenAvail/NoneOut.bmp", kElecX + 362, kElecY + 152));
    view.Click(kElecX + 187 + 16, kElecY + 26 + 16);
    view.Click(kElecX + 221 + 16, kElecY + 26 + 16);
    EXPECT_TRUE(WaitFor([&] { return g[97091] == 1 && g[97092] == 1; }, 2s)) << "BAT 1 and 2";
    EXPECT_TRUE(WaitFor([&] { return onBatteries(kBusBatBus) && onBatteries(kBusDcEss); }, 1s))
        << "BAT BUS from " << buses->bus[kBusBatBus].sourceId << ", DC ESS from " << buses->bus[kBusDcEss].sourceId;
    // The readout shows battery 1's voltage (the selector up), cell by cell.
    bool readout = false;
    std::string text;
    for (int tries = 0; tries < 10 && !readout; ++tries) {
        look("Veltrane-elec-readout.png");
        char t[5];
        CZ26_ElectricalPanel::FormatVoltage(Field<float>(g, 96160), t);
        text = t;
        readout = true;
        for (int i = 0; i < 4; ++i) readout = readout && shows(GlyphFile(t[i]), kElecX + 111 + 13 * i, kElecY + 32);
    }
    EXPECT_TRUE(readout) << "the readout of " << text;
    EXPECT_GT(Field<float>(g, 96160), 20.0f);

    // The ground cart connected by another program, then EXT A.
    g[GenericBlock::kGroundPowerConnected] = 1;
    EXPECT_TRUE(WaitFor([&] { return g[96198] == 1; }, 3s)) << "EXT A AVAIL";
    hold(kElecX + 362 + 16, kElecY + 152 + 16, 400ms);
    EXPECT_TRUE(WaitFor(
        [&] {
            return buses->bus[kBusAc1].powered && buses->bus[kBusAc1].sourceId == kSourceExtA &&
                   buses->bus[kBusAc2].powered && buses->bus[kBusAc2].sourceId == kSourceExtA;
        },
        3s))
        << "AC 1 from " << buses->bus[kBusAc1].sourceId << ", AC 2 from " << buses->bus[kBusAc2].sourceId;
    EXPECT_TRUE(WaitFor([&] { return g[96199] == 1; }, 2s)) << "EXT A ON";
    look("Veltrane-ext-a-on.png");
    EXPECT_TRUE(WaitFor(
        [&] {
            if (shows("Buttons/GreenAvail/BotOut.bmp", kElecX + 362, kElecY + 152) ||
                shows("Buttons/GreenAvail/BothOut.bmp", kElecX + 362, kElecY + 152))
                return true;
            shot = ScreenShot(screen);
            return false;
        },
        3s))
        << "the ON legend lit";
    view.Click(kElecX + 270 + 16, kElecY + 26 + 16);
    EXPECT_TRUE(WaitFor([&] { return g[97093] == 1; }, 2s)) << "APU BAT";

    // The fuel pumps L1, L2, R1, R2.
    constexpr int kFuelX = 898, kFuelY = 370;
    for (int x : {45, 115, 570, 500}) view.Click(kFuelX + x + 16, kFuelY + 105 + 16);
    for (std::size_t b : {97243, 97244, 97246, 97247}) EXPECT_TRUE(WaitFor([&] { return g[b] == 1; }, 2s)) << b;
    for (int pump : {1, 2, 7, 8})
        EXPECT_TRUE(WaitFor([&] { return Field<std::int32_t>(g, 48168 + 4 * pump) == 1; }, 3s))
            << "pump " << pump << " code " << Field<std::int32_t>(g, 48168 + 4 * pump);
    look("Veltrane-fuel-pumps.png");
    for (int x : {45, 115, 570, 500})
        EXPECT_TRUE(WaitFor(
            [&] {
                return !shows("Buttons/FaultOff/BotIn.bmp", kFuelX + x, kFuelY + 105) ||
                       (shot = ScreenShot(screen), !shows("Buttons/FaultOff/BotIn.bmp", kFuelX + x, kFuelY + 105));
            },
            3s))
            << "OFF dark " << x;

    // The APU from the light-switch panel (898, 1077): MASTER SW, then START.
    constexpr int kLightsX = 898, kLightsY = 1077;
    view.ScrollTo(850, 560);
    view.Click(kLightsX + 308 + 16, kLightsY + 46 + 16);
    EXPECT_TRUE(WaitFor([&] { return g[97112] == 1; }, 2s)) << "APU MASTER SW";
    ASSERT_TRUE(programtest::RunSteps(g, 2 * programtest::kStepsPerSecond));
    hold(kLightsX + 308 + 16, kLightsY + 96 + 16, 600ms);
    EXPECT_TRUE(WaitFor([&] { return Field<double>(g, 47296) > 95.0; }, 90s)) << "APU N " << Field<double>(g, 47296);
    EXPECT_TRUE(WaitFor([&] { return g[96206] == 1; }, 5s)) << "START AVAIL";
    look("Veltrane-apu-avail.png");
    EXPECT_TRUE(anchorSoon("Switches/RoundSwUp.bmp", kElecX + 49, kElecY + 27));
    EXPECT_TRUE(showsSoon("Buttons/GreenAvail/TopOut.bmp", kLightsX + 308, kLightsY + 96)) << "START AVAIL lit";

    // The three IR selectors to NAV on the ADIRS panel (613, 0).
    view.ScrollTo(560, 0);
    for (int x : {15, 190, 107}) view.Click(613 + x + 22, 101 + 5);
    for (int u = 0; u < 3; ++u)
        EXPECT_TRUE(WaitFor([&] { return Field<std::int32_t>(g, 97160 + 4 * u) == 0; }, 2s)) << "IR " << u << " at NAV";
    EXPECT_TRUE(WaitFor([&] { return g[98608] != 0; }, 5s)) << "aligning";
    const double first = Field<double>(g, 98616);
    EXPECT_TRUE(WaitFor([&] { return Field<double>(g, 98616) < first; }, 5s)) << "the alignment time counts down";
    look("Veltrane-adirs-nav.png");

    // RMP 3 (1564, 85): one step up, then two transfers.
    constexpr int kRmpX = 1564, kRmpY = 85;
    view.ScrollTo(1000, 0);
    look("Veltrane-rmp3.png");
    ASSERT_TRUE(anchorSoon("RotaryKnobs/RmpKnob.bmp", kRmpX + 205, kRmpY + 60));
    view.Click(kRmpX + 205 + 33, kRmpY + 60 + 22);
    for (int transfer = 0; transfer < 2; ++transfer) {
        view.Click(kRmpX + 139 + 17, kRmpY + 18 + 11);
        EXPECT_TRUE(WaitFor([&] { return g[97372 + 64] == 0; }, 3s)) << "transfer " << transfer << " acknowledged";
        std::this_thread::sleep_for(300ms);
    }
    look("Veltrane-rmp3-transferred.png");
    const char* standby = "145.055";
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(showsSoon(GlyphFile(standby[i]), kRmpX + 179 + 13 * i, kRmpY + 15)) << "standby cell " << i;
    Stop();
}
#endif

#ifdef HAVE_XTEST
// The system display in the running program: a phase-1 page after START; a
// C/B call-up and a breaker written by this process reach the SD record;
// a real click on the ECAM control panel's C/B key shows the page on the
// lower ECAM unit and lights the key.
TEST_F(OwnServerTest, TheSystemDisplayShowsTheCbPageOnACallUpAndOnItsKey) {
    ASSERT_NO_FATAL_FAILURE(Start(200));
    Display* const screen = screen_;
    unsigned char* const g = g_;
    constexpr std::size_t kSdCode = 91032, kSdPageArea = 91080, kBreakers = 156604;
    constexpr std::size_t kCallUpPage = 52300, kCallUpFlag = 52308, kLitKey = 96564 + 2;
    g[GenericBlock::kTotalFreeze] = 0;
    // DOOR or STATUS; APU while the sample's APU master switch is on.
    EXPECT_TRUE(WaitFor([&] {
        const std::int32_t code = Field<std::int32_t>(g, kSdCode);
        return code == 15 || code == 19 || code == 13;
    }, 10s))
        << "phase " << Field<std::int32_t>(g, phase_of_flight::kEcamPhase) << " page " << Field<std::int32_t>(g, kSdCode);

    // The warning computers settled (powered, first faults worked through).
    EXPECT_TRUE(WaitFor([&] { return Field<double>(g, GenericBlock::kSimulationTime) > 12.0; }, 20s));

    // A breaker of the fault reporter's list and the warning logic's call-up words, from outside.
    char entry[40] = "HYD PUMP Y";
    std::memcpy(entry + 24, "123VU", 6);
    const std::int32_t id = 7;
    std::memcpy(entry + 36, &id, sizeof id);
    std::memcpy(g + kBreakers, entry, sizeof entry);
    // The unpowered warning logic clears the call-up flag every step, so the
    // words are written over and over, between the steps, as a peer would.
    std::atomic<std::int32_t> callUp{8};
    std::atomic<bool> writing{true};
    std::thread writer([&] {
        while (writing) {
            const std::int32_t page = callUp;
            std::memcpy(g + kCallUpPage, &page, sizeof page);
            g[kCallUpFlag] = 1;
            std::this_thread::sleep_for(1ms);
        }
    });
    EXPECT_TRUE(WaitFor(
        [&] { return Field<std::int32_t>(g, kSdCode) == 12 && std::memcmp(g + kSdPageArea, entry, sizeof entry) == 0; },
        1s))
        << Field<std::int32_t>(g, kSdCode);
    // Back to the phase default, and the call-up over.
    callUp = 127;
    EXPECT_TRUE(WaitFor([&] { return Field<std::int32_t>(g, kSdCode) != 12; }, 1s));
    writing = false;
    writer.join();
    g[kCallUpFlag] = 0;
    std::this_thread::sleep_for(300ms);

    // The start view (800, 1000), found by the FCU's SPD knob at (1031, 1695);
    // then the lower ECAM unit (1107, 2197) over the ECAM control panel (1079, 2711).
    draw::Picture shot = ScreenShot(screen);
    const auto [kx, ky] = Find(shot, Bitmap("RotaryKnobs/SpdKnob.bmp"));
    ASSERT_GE(kx, 0);
    CockpitView view(screen, kx - 1031, ky - 1695, 800, 1000);
    view.ScrollTo(950, 2100);
    MoveTo(screen, 5, 5);
    std::this_thread::sleep_for(500ms);
    shot = ScreenShot(screen);
    constexpr int kKeyX = 1079 + 366, kKeyY = 2711 + 42;
    ASSERT_TRUE(view.Anchor(shot, Bitmap("Buttons/EcamCb/OffOut.bmp"), kKeyX, kKeyY)) << "the C/B key, unlit";
    view.Click(kKeyX + 20, kKeyY + 14);
    EXPECT_TRUE(WaitFor([&] { return Field<std::int32_t>(g, kSdCode) == 12 && Field<std::int16_t>(g, kLitKey) == 8; },
                        3s))
        << Field<std::int32_t>(g, kSdCode) << " lit " << Field<std::int16_t>(g, kLitKey);
    MoveTo(screen, 5, 5);
    std::this_thread::sleep_for(1000ms);
    shot = ScreenShot(screen);
    ASSERT_TRUE(shot.SavePng(testsupport::PictureDir() + "/Veltrane-sd-cb-page.png"));
    // The breaker's reference in cyan right of the separator on the lower ECAM unit.
    const auto [ux, uy] = view.OnScreen(1107, 2197);
    int cyan = 0, white = 0;
    for (int y = uy; y < uy + 370 && y < shot.Height(); ++y)
        for (int x = ux; x < ux + 370 && x < shot.Width(); ++x) {
            if (x < 0 || y < 0) continue;
            const draw::Colour c = shot.GetPixel(x, y);
            cyan += c == draw::Rgb(0x82, 0xE6, 0xFF) && x > ux + 280;
            white += c == draw::Rgb(0xFF, 0xFF, 0xFF);
        }
    EXPECT_GT(cyan, 10);
    EXPECT_GT(white, 300) << "the title, the separator and the description";
    // The key lit.
    const auto [sx, sy] = view.OnScreen(kKeyX, kKeyY);
    const draw::Picture lit = Bitmap("Buttons/EcamCb/OnOut.bmp");
    int differing = 0;
    for (int y = 0; y < lit.Height(); ++y)
        for (int x = 0; x < lit.Width(); ++x) differing += shot.GetPixel(sx + x, sy + y) != lit.GetPixel(x, y);
    EXPECT_EQ(differing, 0) << "the C/B key lit";
    Stop();
}

// A quick engine start in the running program: the upper ECAM unit
// (1107, 1807) shows both engines running on the E/WD.
TEST_F(OwnServerTest, TheUpperEcamShowsBothEnginesAfterAQuickEngineStart) {
    ASSERT_NO_FATAL_FAILURE(Start(200));
    Display* const screen = screen_;
    unsigned char* const g = g_;
    constexpr std::size_t kEwdN1 = 88980 + 108;  // N1 and status of engine 1, then of engine 2
    g[GenericBlock::kTotalFreeze] = 0;
    // The quick start held for half a second of model time, as the instructor's
    // command does, and the engines given a minute of it: a loaded machine runs
    // the model slower than the clock.
    const double t0 = Field<double>(g, GenericBlock::kSimulationTime);
    ASSERT_TRUE(programtest::HoldRequest(g, GenericBlock::kQuickEngineStart));
    auto running = [&] {
        for (int e = 0; e < 2; ++e)
            if (Field<std::int32_t>(g, kEwdN1 + 4 + 8 * e) != 1 || !(Field<float>(g, kEwdN1 + 8 * e) > 15.0f))
                return false;
        return true;
    };
    WaitFor([&] { return running() || Field<double>(g, GenericBlock::kSimulationTime) > t0 + 60.0; }, 180s);
    ASSERT_TRUE(running()) << Field<float>(g, kEwdN1) << " " << Field<float>(g, kEwdN1 + 8) << " after "
                           << Field<double>(g, GenericBlock::kSimulationTime) - t0 << " s";
    draw::Picture shot = ScreenShot(screen);
    const auto [kx, ky] = Find(shot, Bitmap("RotaryKnobs/SpdKnob.bmp"));
    ASSERT_GE(kx, 0);
    CockpitView view(screen, kx - 1031, ky - 1695, 800, 1000);
    view.ScrollTo(950, 1710);
    MoveTo(screen, 5, 5);
    std::this_thread::sleep_for(1000ms);
    shot = ScreenShot(screen);
    ASSERT_TRUE(shot.SavePng(testsupport::PictureDir() + "/veltrane-ewd.png"));
    const auto [ux, uy] = view.OnScreen(1107, 1807);
    for (int side = 0; side < 2; ++side) {
        int green = 0;
        for (int y = uy; y < uy + 255 && y < shot.Height(); ++y)
            for (int x = ux + 185 * side; x < ux + 185 * (side + 1) && x < shot.Width(); ++x)
                if (x >= 0 && y >= 0) green += shot.GetPixel(x, y) == draw::Rgb(0, 0xFF, 0);
        EXPECT_GT(green, 150) << "engine " << side + 1;
    }
    Stop();
}
#endif

#ifdef HAVE_XTEST
// The ELEC AC, ELEC DC, APU and STATUS pages in the running program: on
// ground power with both batteries on, a real click on each key of the ECAM
// control panel shows its page on the lower ECAM unit within a second and
// lights the key; the records of the electrical and APU models reach the SD
// record. So do HYD, WHEEL and F/CTL, and FUEL at the external cockpit link's
// request, with the hydraulic, gear, flight-control and fuel areas.
TEST_F(OwnServerTest, TheElecApuAndStatusKeysShowTheirPagesOnTheLowerEcam) {
    ASSERT_NO_FATAL_FAILURE(Start(200));
    Display* const screen = screen_;
    unsigned char* const g = g_;
    constexpr std::size_t kSdCode = 91032, kSdPageArea = 91084, kLitKey = 96564 + 2;
    constexpr std::size_t kElecAc = 56968, kElecDc = 57320;
    EXPECT_TRUE(PowerOnGroundSupply(g));
    ASSERT_NO_FATAL_FAILURE(ReleaseParkBrake(g));

    draw::Picture shot = ScreenShot(screen);
    const auto [kx, ky] = Find(shot, Bitmap("RotaryKnobs/SpdKnob.bmp"));
    ASSERT_GE(kx, 0);
    CockpitView view(screen, kx - 1031, ky - 1695, 800, 1000);
    view.ScrollTo(950, 2150);  // the STS key row in the window too
    MoveTo(screen, 5, 5);
    std::this_thread::sleep_for(500ms);
    struct Key {
        const char* bitmap;
        int x, y;
        std::int32_t code, light;
        std::size_t area, size;
        const char* picture;
    } keys[] = {
        {"EcamElac", 231, 42, 9, 5, kElecAc, 352, "Veltrane-sd-elec-ac.png"},
        {"EcamEldc", 276, 42, 10, 6, kElecDc, 208, "Veltrane-sd-elec-dc.png"},
        {"EcamApu", 96, 74, 13, 9, 58728, 0, "Veltrane-sd-apu.png"},
        {"EcamSts", 186, 108, 19, 0, 0, 0, "Veltrane-sd-status.png"},
    };
    for (const Key& k : keys) {
        const int x = 1079 + k.x, y = 2711 + k.y;
        ASSERT_TRUE(ClickEcamKey(screen, view, Bitmap(std::string("Buttons/") + k.bitmap + "/OffOut.bmp"), x, y))
            << k.bitmap;
        EXPECT_TRUE(WaitFor([&] { return Field<std::int32_t>(g, kSdCode) == k.code; }, 1s))
            << k.bitmap << ": page " << Field<std::int32_t>(g, kSdCode);
        if (k.light) {
            EXPECT_TRUE(WaitFor([&] { return Field<std::int16_t>(g, kLitKey) == k.light; }, 1s)) << k.bitmap;
        }
        if (k.size) {
            EXPECT_TRUE(WaitFor([&] { return std::memcmp(g + kSdPageArea, g + k.area, 8) == 0; }, 1s)) << k.bitmap;
        }
        // STATUS shows PLEASE WAIT for its first 14 paints of the unit.
        EXPECT_GT(LowerEcamInk(screen, g, view, k.picture, k.code == 19 ? 4000ms : 1000ms), 1000)
            << k.bitmap << ": the page on the lower ECAM unit";
    }
    // HYD, WHEEL and F/CTL by their keys, FUEL by the external cockpit link's request;
    // each record carries its model's area (F/CTL while a concentrator is valid, the
    // FUEL pump words or all 5 while the fuel computer is unpowered).
    constexpr std::size_t kSdRecord = 91024;
    struct Page {
        const char* bitmap;
        int x, y;
        std::int32_t code, light;
        std::size_t recordAt, area, size;
        const char* picture;
    } pages[] = {
        {"EcamHyd", 321, 42, 11, 7, 60 + 28, 58848 + 28, 20, "Veltrane-sd-hyd.png"},
        {"EcamWheel", 231, 74, 16, 12, 307, 61366, 12, "Veltrane-sd-wheel.png"},
        {"EcamFctl", 276, 74, 17, 13, 56, 61200, 196, "Veltrane-sd-fctl.png"},
        {nullptr, 0, 0, 18, 14, 72, 48172, 4, "Veltrane-sd-fuel.png"},
    };
    auto* external = GenericBlock::AreaAt<EcamPanelOutputs>(g);
    for (const Page& k : pages) {
        if (k.bitmap) {
            const int x = 1079 + k.x, y = 2711 + k.y;
            ASSERT_TRUE(ClickEcamKey(screen, view, Bitmap(std::string("Buttons/") + k.bitmap + "/OffOut.bmp"), x, y))
                << k.bitmap;
        } else {
            external->external = 1;
            external->pageRequest = 14;
        }
        EXPECT_TRUE(WaitFor([&] { return Field<std::int32_t>(g, kSdCode) == k.code; }, 1s))
            << k.code << ": page " << Field<std::int32_t>(g, kSdCode);
        EXPECT_TRUE(WaitFor([&] { return Field<std::int16_t>(g, kLitKey) == k.light; }, 1s)) << k.code;
        if (!k.bitmap) {
            external->pageRequest = -1;
            external->external = 0;
        }
        const bool copied = k.code != 17 || g[61065] || g[61066];
        if (copied) {
            EXPECT_TRUE(WaitFor([&] {
                    return std::memcmp(g + kSdRecord + k.recordAt, g + k.area, k.size) == 0 ||
                           (k.code == 18 && Field<std::int32_t>(g, kSdRecord + k.recordAt) == 5);
                }, 1s)) << k.code;
        }
        if (k.code == 11) {
            EXPECT_EQ(Field<float>(g, kSdRecord + 88), Field<float>(g, 58848 + 28)) << "the HYD gauge scale";
        }
        EXPECT_GT(LowerEcamInk(screen, g, view, k.picture, 1000ms), 1000) << k.code << ": the page on the lower ECAM unit";
    }
    Stop();
}
#endif

// The C/B, STATUS and APU pages as a crew meets them on ground power: C/B
// with no breaker out is its title and separator; STATUS gives way to its
// page once its first paints are over, however long those take; the APU
// page of an APU at rest shows no red ring round its EGT dial.
TEST_F(OwnServerTest, TheCbStatusAndApuPagesShowTheirPicturesOnGroundPower) {
    ASSERT_NO_FATAL_FAILURE(Start(200));
    Display* const screen = screen_;
    unsigned char* const g = g_;
    constexpr std::size_t kSdCode = 91032, kBreakers = 156604;
    EXPECT_TRUE(PowerOnGroundSupply(g));
    ASSERT_NO_FATAL_FAILURE(ReleaseParkBrake(g));
    CockpitView view = EcamPanelView(screen, Bitmap("RotaryKnobs/SpdKnob.bmp"));
    draw::Picture shot;
    // The lower ECAM unit's 370 x 370 screen at scale 370 / 800.
    auto count = [&](const draw::Picture& picture, int left, int top, int right, int bottom, draw::Colour colour) {
        const auto [ux, uy] = view.OnScreen(1107, 2197);
        int n = 0;
        for (int y = uy + top; y < uy + bottom && y < picture.Height(); ++y)
            for (int x = ux + left; x < ux + right && x < picture.Width(); ++x)
                n += x >= 0 && y >= 0 && picture.GetPixel(x, y) == colour;
        return n;
    };
    const draw::Colour white = draw::Rgb(0xFF, 0xFF, 0xFF), red = draw::Rgb(0xFF, 0, 0);
    auto press = [&](const char* key, int x, int y, std::int32_t code) {
        EXPECT_TRUE(ClickEcamKey(screen, view, Bitmap(std::string("Buttons/") + key + "/OffOut.bmp"), 1079 + x, 2711 + y))
            << key;
        EXPECT_TRUE(WaitFor([&] { return Field<std::int32_t>(g, kSdCode) == code; }, 3s)) << key;
        MoveTo(screen, 5, 5);
    };

    // STATUS: its divider (x 570 of 800, from y 75 to 650) once PLEASE WAIT is over.
    press("EcamSts", 186, 108, 19);
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_TRUE(WaitFor([&] { return count(ScreenShot(screen), 262, 40, 266, 295, white) > 200; }, 30s))
        << "the STATUS page after PLEASE WAIT";
    std::printf("STATUS shown %.1f s after its key\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count());
    shot = ScreenShot(screen);
    ASSERT_TRUE(shot.SavePng(testsupport::PictureDir() + "/Veltrane-sd-status-shown.png"));

    // C/B with the breaker list empty: the title "CB" and the separator (x 600, y 100 to 700).
    EXPECT_EQ(g[kBreakers], 0) << "no model has a breaker out on the ground";
    press("EcamCb", 366, 42, 12);
    EXPECT_TRUE(WaitFor([&] { return count(ScreenShot(screen), 276, 48, 280, 320, white) > 200; }, 10s));
    shot = ScreenShot(screen);
    ASSERT_TRUE(shot.SavePng(testsupport::PictureDir() + "/Veltrane-sd-cb-empty.png"));
    EXPECT_GT(count(shot, 150, 0, 220, 40, white), 20) << "the title";
    EXPECT_EQ(count(shot, 0, 60, 270, 290, white), 0) << "no breaker lines";

    // APU at rest: the EGT dial (x 19 %, y 62 %, 22 % wide) without a red ring.
    ASSERT_EQ(Field<float>(g, 58736), 0.0f) << "the APU at rest";
    press("EcamApu", 96, 74, 13);
    EXPECT_TRUE(WaitFor([&] { return count(ScreenShot(screen), 150, 0, 220, 40, white) > 20; }, 10s));
    std::this_thread::sleep_for(500ms);
    shot = ScreenShot(screen);
    ASSERT_TRUE(shot.SavePng(testsupport::PictureDir() + "/Veltrane-sd-apu-at-rest.png"));
    EXPECT_LT(count(shot, 65, 224, 158, 317, red), 80) << "the EGT dial's red band";
    Stop();
}

#ifdef HAVE_XTEST
// The ENGINE, BLEED, CAB PRESS, COND, DOOR/OXY, STATUS and CRUISE pages in
// the running program: on ground power with both batteries on, a real click
// on ENG, BLEED, PRESS, COND, DOOR, STS and then ALL shows each page on the
// lower ECAM unit within a second, lights its key, and the SD record carries
// the block fields of the models that feed the page.
TEST_F(OwnServerTest, TheEngineAirDoorStatusAndCruisePagesFollowTheirKeys) {
    ASSERT_NO_FATAL_FAILURE(Start(200));
    Display* const screen = screen_;
    unsigned char* const g = g_;
    constexpr std::size_t kSd = 91024, kSdCode = 91032, kLitKey = 96564 + 2;
    EXPECT_TRUE(PowerOnGroundSupply(g));
    ASSERT_NO_FATAL_FAILURE(ReleaseParkBrake(g));
    CockpitView view = EcamPanelView(screen, Bitmap("RotaryKnobs/SpdKnob.bmp"));
    // The record field the page shows and the block field it comes from (bytes, or a double as float).
    struct Carried {
        std::size_t record, block;
        int kind;  // 0 byte, 1 double as float, 2 int32, 3 the engine type word's three-spool flag
    };
    struct Key {
        const char* bitmap;
        int x, y;
        std::int32_t code, light;
        Carried carried[2];
        const char* picture;
    } keys[] = {
        {"EcamEng", 96, 42, 6, 2, {{222, 98816, 3}, {219, 60730, 0}}, "Veltrane-sd-engine.png"},
        {"EcamBleed", 141, 42, 7, 3, {{261, 47418, 0}, {262, 47642, 0}}, "Veltrane-sd-bleed.png"},
        {"EcamPress", 186, 42, 8, 4, {{56, 49192, 1}, {88, 49300, 2}}, "Veltrane-sd-cab-press.png"},
        {"EcamCond", 141, 74, 14, 10, {{80, 49940, 0}, {80, 49940, 0}}, "Veltrane-sd-cond.png"},
        {"EcamDoor", 186, 74, 15, 11, {{72, 50184, 0}, {75, 50190, 0}}, "Veltrane-sd-door-oxy.png"},
        {"EcamSts", 186, 108, 19, 0, {}, "Veltrane-sd-status-2.png"},
        {"EcamAll", 366, 74, 20, 99, {{200, 49192, 1}, {200, 49192, 1}}, "Veltrane-sd-cruise.png"},
    };
    for (const Key& k : keys) {
        const int x = 1079 + k.x, y = 2711 + k.y;
        ASSERT_TRUE(ClickEcamKey(screen, view, Bitmap(std::string("Buttons/") + k.bitmap + "/OffOut.bmp"), x, y))
            << k.bitmap;
        EXPECT_TRUE(WaitFor([&] { return Field<std::int32_t>(g, kSdCode) == k.code; }, 1s))
            << k.bitmap << ": page " << Field<std::int32_t>(g, kSdCode);
        if (k.light) {
            EXPECT_TRUE(WaitFor([&] { return Field<std::int16_t>(g, kLitKey) == k.light; }, 1s)) << k.bitmap;
        }
        for (const Carried& c : k.carried) {
            if (!c.record) continue;
            const auto same = [&] {
                switch (c.kind) {
                    case 1: return Field<float>(g, kSd + c.record) == static_cast<float>(Field<double>(g, c.block));
                    case 2: return Field<std::int32_t>(g, kSd + c.record) == Field<std::int32_t>(g, c.block);
                    case 3: return g[kSd + c.record] == (Field<std::int32_t>(g, c.block) == 0 ? 1 : 0);
                    default: return g[kSd + c.record] == g[c.block];
                }
            };
            EXPECT_TRUE(WaitFor(same, 1s)) << k.bitmap << " record +" << c.record;
        }
        // STATUS shows PLEASE WAIT for its first 14 paints of the unit.
        EXPECT_GT(LowerEcamInk(screen, g, view, k.picture, k.code == 19 ? 4000ms : 1000ms), 1000)
            << k.bitmap << ": the page on the lower ECAM unit";
    }
    Stop();
}
#endif
