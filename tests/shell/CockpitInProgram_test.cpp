// The cockpit panels in the running program, on an X server of the test's
// own: the start view shows the panels as their pictures, and real pointer
// clicks and drags work their keys, knobs and levers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "BlockField.h"
#include "CockpitManager.h"
#include "ElecPanelArea.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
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
    void Start(std::uint32_t steps) {
        folder_ = Installation("data");
        std::vector<std::string> environment = Environment(true);
        environment.push_back(server_.Variable());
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
    draw::Picture shot = ScreenShot(screen);
    ASSERT_TRUE(shot.SavePng(testsupport::PictureDir() + "/Veltrane-start-view.png"));
    int sx = 0, sy = 0;  // plain variables, not bindings: lambdas below capture them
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
    EXPECT_TRUE(WaitFor([&] { return Field<std::int32_t>(g, kSdCode) == 15 || Field<std::int32_t>(g, kSdCode) == 19; },
                        10s))
        << "phase " << Field<std::int32_t>(g, GenericBlock::kEcamPhase) << " page " << Field<std::int32_t>(g, kSdCode);

    // A breaker of the fault reporter's list and the warning logic's call-up words, from outside.
    char entry[40] = "HYD PUMP Y";
    std::memcpy(entry + 24, "123VU", 6);
    const std::int32_t id = 7;
    std::memcpy(entry + 36, &id, sizeof id);
    std::memcpy(g + kBreakers, entry, sizeof entry);
    const std::int32_t cb = 8;
    std::memcpy(g + kCallUpPage, &cb, sizeof cb);
    g[kCallUpFlag] = 1;
    EXPECT_TRUE(WaitFor(
        [&] { return Field<std::int32_t>(g, kSdCode) == 12 && std::memcmp(g + kSdPageArea, entry, sizeof entry) == 0; },
        1s))
        << Field<std::int32_t>(g, kSdCode);
    // Back to the phase default, and the call-up over.
    const std::int32_t phaseDefault = 127;
    std::memcpy(g + kCallUpPage, &phaseDefault, sizeof phaseDefault);
    EXPECT_TRUE(WaitFor([&] { return Field<std::int32_t>(g, kSdCode) != 12; }, 1s));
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
#endif

#ifdef HAVE_XTEST
// The ELEC AC, ELEC DC, APU and STATUS pages in the running program: on
// ground power with both batteries on, a real click on each key of the ECAM
// control panel shows its page on the lower ECAM unit within a second and
// lights the key; the records of the electrical and APU models reach the SD
// record.
TEST_F(OwnServerTest, TheElecApuAndStatusKeysShowTheirPagesOnTheLowerEcam) {
    ASSERT_NO_FATAL_FAILURE(Start(200));
    Display* const screen = screen_;
    unsigned char* const g = g_;
    constexpr std::size_t kSdCode = 91032, kSdPageArea = 91084, kLitKey = 96564 + 2;
    constexpr std::size_t kElecAc = 56968, kElecDc = 57320;
    g[GenericBlock::kTotalFreeze] = 0;
    auto* panel = GenericBlock::AreaAt<ElecPanelSwitches>(g);
    panel->bat1 = panel->bat2 = 1;
    g[GenericBlock::kGroundPowerConnected] = 1;
    panel->extA = 1;
    std::this_thread::sleep_for(500ms);
    panel->extA = 0;
    EXPECT_TRUE(WaitFor([&] { return g[kElecAc] == 1 && g[kElecDc] == 1; }, 5s));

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
        shot = ScreenShot(screen);
        ASSERT_TRUE(view.Anchor(shot, Bitmap(std::string("Buttons/") + k.bitmap + "/OffOut.bmp"), x, y)) << k.bitmap;
        view.Click(x + 20, y + 14);
        EXPECT_TRUE(WaitFor([&] { return Field<std::int32_t>(g, kSdCode) == k.code; }, 1s))
            << k.bitmap << ": page " << Field<std::int32_t>(g, kSdCode);
        if (k.light) EXPECT_TRUE(WaitFor([&] { return Field<std::int16_t>(g, kLitKey) == k.light; }, 1s)) << k.bitmap;
        if (k.size)
            EXPECT_TRUE(WaitFor([&] { return std::memcmp(g + kSdPageArea, g + k.area, 8) == 0; }, 1s)) << k.bitmap;
        MoveTo(screen, 5, 5);
        // STATUS shows PLEASE WAIT for its first 14 paints of the unit.
        std::this_thread::sleep_for(k.code == 19 ? 4000ms : 1000ms);
        shot = ScreenShot(screen);
        ASSERT_TRUE(shot.SavePng(testsupport::PictureDir() + "/" + k.picture));
        const auto [ux, uy] = view.OnScreen(1107, 2197);
        int ink = 0;
        for (int py = uy; py < uy + 370 && py < shot.Height(); ++py)
            for (int px = ux; px < ux + 370 && px < shot.Width(); ++px)
                if (px >= 0 && py >= 0) ink += shot.GetPixel(px, py) != draw::Rgb(0, 0, 0);
        EXPECT_GT(ink, 1000) << k.bitmap << ": the page on the lower ECAM unit";
    }
    Stop();
}
#endif
