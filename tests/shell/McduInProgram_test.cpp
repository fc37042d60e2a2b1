// The MCDU managers in the running program: the real program started and
// RUN in a copy of the sample installation; this process supplies both MCDUs
// (their power bytes held as another program would), reads the side-0 screen
// block and writes the side's key record.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "BasePanel.h"
#include "BlockField.h"
#include "CMcduPanel.h"
#include "DuRecord.h"
#include "ElecConsumerPower.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "McduKeyRecord.h"
#include "McduScreenBlock.h"
#include "McduTextRecord.h"
#include "Picture.h"
#include "SharedBlock.h"
#include "TestSupport.h"
// Last: it brings the X11 headers.
#include "ProgramFixture.h"

#if defined(HAVE_X11) && defined(HAVE_XTEST)
namespace {
using namespace std::chrono_literals;
using programtest::Field;
using programtest::Program;
using programtest::RunSteps;
using programtest::WaitFor;
using programtest::WaitForProgram;
using programtest::Button;
using programtest::Find;
using programtest::MoveTo;
using programtest::SameAt;
using programtest::ScreenShot;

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

class McduInProgramTest : public programtest::OwnServerProgramTest {
protected:
    // The view dragged by free canvas (between the overhead and the
    // glareshield, then right of the landing-gear panel) until the left
    // MCDU's origin is near the window's left edge and top; the screenshot
    // and the canvas-to-screen offset of the picture. False with failure_.
    bool BringMcdusIntoView(const Program& program, const unsigned char* g, const std::string& art,
                            draw::Picture* picture, int* ox, int* oy) {
        Display* const screen = display_;
        auto fail = [&](const std::string& text) {
            failure_ = text;
            return false;
        };
        if (!WaitForProgram(g, [&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 60; }, 120))
            return fail("no model steps");
        RunSteps(g, 60);
        draw::Picture shot = ScreenShot(screen);
        shot.SavePng(testsupport::PictureDir() + "/Veltrane-mcdu-start.png");
        if (!programtest::ShowLeftMcdu(screen, program.Pid(), art, ox, oy)) return fail("the MCDUs are not in view");
        shot = ScreenShot(screen);
        shot.SavePng(testsupport::PictureDir() + "/Veltrane-mcdu.png");
        *picture = std::move(shot);
        return true;
    }
    // A key of the panel's record pressed and released as the panel does,
    // each for six model steps (100 ms of the program's time) however slowly
    // a busy machine or the sanitizers run them.
    static void PressKey(const unsigned char* g, McduKeyRecord* keys, int key) {
        for (int code : {key, 0}) {
            keys->keyCode = code;
            EXPECT_TRUE(RunSteps(g, 6)) << "the model steps stopped";
        }
    }
    // A function key of the panel's record held for six model steps, then let go for six.
    static void PressFunctionKey(const unsigned char* g, McduKeyRecord* keys, int key) {
        for (int code : {key, 0}) {
            keys->functionKey = code;
            EXPECT_TRUE(RunSteps(g, 6)) << "the model steps stopped";
        }
    }
    // The program started and RUN, both MCDUs supplied, the view dragged over
    // them and the captain's showing MCDU MENU.
    void StartOnTheMcduMenu() {
        folder_ = Installation("data");
        program_ = std::make_unique<Program>(folder_, Environment(true));
        ASSERT_TRUE(WaitForWindow(*program_)) << testsupport::ReadFile(folder_ + "/program-output.txt");
        g_ = static_cast<unsigned char*>(Peek(generic_, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
        ASSERT_NE(g_, nullptr);
        ASSERT_TRUE(PressRun(*program_, g_));
        supply_ = std::make_unique<McduSupply>(g_);
        draw::Picture shot;
        ASSERT_TRUE(BringMcdusIntoView(*program_, g_, folder_ + "/CockpitBitmapsSmall/", &shot, &ox_, &oy_)) << failure_;
        screen_ = reinterpret_cast<const McduScreenBlock*>(g_ + McduScreenBlock::kOffset);
        ASSERT_TRUE(WaitForProgram(g_, [&] { return Cells(screen_->titleLine) == "        MCDU MENU       "; }, 20s));
        // Until the ground power the START connects reaches the buses, the
        // AFCS power model writes the MCDUs' supply bytes off in every step
        // and the supply written here wins only between steps: a key read in
        // a step that had them off is not taken.
        // The clicks wait for the aircraft's own network to feed both.
        const auto* power = reinterpret_cast<const ElecConsumerPower*>(g_ + ElecConsumerPower::kOffset);
        ASSERT_TRUE(WaitForProgram(g_, [&] { return power->supplied[38] && power->supplied[43]; }, 60s))
            << "the network does not feed the MCDUs";
        // The flight management takes the MCDUs' function keys once it has
        // seen them powered for its power-up time (the menu shows FMC green),
        // and a change of the source that feeds them, as the ground cart's
        // comes on line, starts that time again: the clicks wait for the cart
        // and then for FMC green two seconds of the program's time without a
        // break.
        ASSERT_TRUE(WaitForProgram(g_, [&] { return g_[GenericBlock::kGroundPowerConnected] != 0; }, 60s))
            << "the ground cart is not connected";
        const McduCell* fmc = &screen_->dataLines[0][1];
        auto green = [fmc] { return fmc->character == 'F' && (fmc->attribute & 0x1C) == mcducolour::kGreen; };
        auto steps = [this] { return Field<std::uint32_t>(g_, GenericBlock::kModelStepCounter); };
        std::uint32_t greenSince = steps();
        ASSERT_TRUE(WaitForProgram(
            g_,
            [&] {
                if (!green()) greenSince = steps();
                return steps() - greenSince > 2 * programtest::kStepsPerSecond;
            },
            90s))
            << "FMC is not shown powered on the MCDU menu";
    }
    void TearDown() override {
        supply_.reset();
        program_.reset();
        generic_.Close();
        programtest::OwnServerProgramTest::TearDown();
    }
    std::string failure_;
    std::string folder_;
    SharedBlock generic_;
    std::unique_ptr<Program> program_;
    std::unique_ptr<McduSupply> supply_;
    unsigned char* g_ = nullptr;
    const McduScreenBlock* screen_ = nullptr;
    int ox_ = 0, oy_ = 0;
};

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
    EXPECT_TRUE(WaitForProgram(
        g, [&] { return title() == "        MCDU MENU       " && screen->dataLines[0][1].attribute == 6; }, 20s))
        << "title \"" << title() << "\", FMC attribute " << int(screen->dataLines[0][1].attribute);
    EXPECT_EQ(Cells(screen->dataLines[5]), "                 RETURN>");
    EXPECT_EQ(screen->dataLines[5][0].attribute, 18);
    EXPECT_EQ(Cells(screen->dataLines[3]), "<CFDS                   ");
    EXPECT_EQ(screen->mcduActive, 1);

    // F-PLN: the FMGC's flight-plan page.
    keys->functionKey = 5;
    EXPECT_TRUE(WaitForProgram(
        g, [&] { return title().find("FROM") != std::string::npos && (screen->leftLampCode & 2) == 0; }, 10s))
        << title();
    EXPECT_EQ(screen->clrAllowed, 1) << "the F-PLN page accepts CLR";
    keys->functionKey = 0;
    RunSteps(g, 6);
    keys->functionKey = 9;
    EXPECT_TRUE(WaitForProgram(g, [&] { return title() == "        MCDU MENU       "; }, 10s)) << title();
    keys->functionKey = 0;
    supply.Stop();
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}

// DIR TO BPK typed on the captain's MCDU (the key record written from this
// process): the F-PLN page follows with PPOS and BPK, the TO waypoint; SEC
// copies the plan and shows it on the secondary F-PLN; LAM
// entered before BPK becomes the TO waypoint of the captain's ND, whose
// screenshot is cut from the window scrolled to it.
TEST_F(McduInProgramTest, DirToBpkOnTheLeftMcduMakesBpkTheToWaypoint) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(PressRun(program, g)) << "state " << Field<std::int32_t>(g, GenericBlock::kSimStateWord);
    g[GenericBlock::kTotalFreeze] = 0;
    McduSupply supply(g);
    const auto* screen = reinterpret_cast<const McduScreenBlock*>(g + McduScreenBlock::kOffset);
    auto* keys = reinterpret_cast<McduKeyRecord*>(g + McduKeyRecord::kWideBodyOffset);
    auto title = [&] { return Cells(screen->titleLine); };
    auto press = [&](int key) { PressKey(g, keys, key); };
    EXPECT_TRUE(WaitForProgram(g, [&] { return title() == "        MCDU MENU       "; }, 20s)) << title();
    keys->functionKey = 1;
    EXPECT_TRUE(WaitForProgram(g, [&] { return title().find("DIRECT TO") != std::string::npos; }, 10s)) << title();
    keys->functionKey = 0;
    std::strcpy(keys->scratchPadText, "BPK");
    press(1);
    std::memset(keys->scratchPadText, 0, sizeof keys->scratchPadText);
    EXPECT_TRUE(WaitForProgram(g, [&] { return Cells(screen->dataLines[0]).substr(0, 4) == "*BPK"; }, 10s))
        << Cells(screen->dataLines[0]) << " / " << screen->messageText;
    press(1);
    EXPECT_TRUE(WaitForProgram(g, [&] { return Cells(screen->dataLines[1]).substr(0, 3) == "BPK"; }, 10s))
        << title() << " / " << Cells(screen->dataLines[1]);
    EXPECT_NE(title().find("FROM"), std::string::npos) << title();
    EXPECT_EQ(Cells(screen->dataLines[0]).substr(0, 4), "PPOS");

    // SEC: the index of the empty secondary plan; 1L copies the plan, 2L shows it in white.
    keys->functionKey = 6;
    EXPECT_TRUE(WaitForProgram(g, [&] { return title().find("SEC INDEX") != std::string::npos; }, 10s)) << title();
    keys->functionKey = 0;
    EXPECT_EQ(Cells(screen->dataLines[0]), "<-COPY ACTIVE      INIT>");
    EXPECT_EQ(Cells(screen->dataLines[1]).substr(0, 10), "<SEC F-PLN");
    // A press the loaded program did not see is pressed again, as a pilot would.
    bool copied = false;
    for (int attempt = 0; attempt < 3 && !copied; ++attempt) {
        if (attempt > 0) {
            keys->functionKey = 6;
            WaitForProgram(g, [&] { return title().find("SEC INDEX") != std::string::npos; }, 10s);
            keys->functionKey = 0;
        }
        press(1);
        press(2);
        copied = WaitForProgram(g, [&] { return Cells(screen->dataLines[1]).substr(0, 3) == "BPK"; }, 5s);
    }
    EXPECT_TRUE(copied) << title() << " / " << Cells(screen->dataLines[0]) << " / " << Cells(screen->dataLines[1]);
    EXPECT_EQ(Cells(screen->dataLines[0]).substr(0, 4), "PPOS");
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(screen->dataLines[row][0].attribute & ~3, 16) << "row " << row << " white";
    // The captain's SEC F-PLN as the program shows it, as text.
    std::string shown = Cells(screen->titleLine) + "\n";
    for (int row = 0; row < 6; ++row) shown += Cells(screen->labelLines[row]) + "\n" + Cells(screen->dataLines[row]) + "\n";
    testsupport::WriteFile(testsupport::PictureDir() + "/Veltrane-sec-fpln.txt", shown);

    // LAM on 2L of the F-PLN: the new TO waypoint, which the captain's ND
    // shows in its TO block with the green leg from the aircraft towards it.
    // Back on the active plan's F-PLN first (the secondary one looks alike),
    // pressed again if the loaded program missed a key.
    char to[11] = {};
    bool lamIsTo = false;
    for (int attempt = 0; attempt < 3 && !lamIsTo; ++attempt) {
        PressFunctionKey(g, keys, 5);
        std::strcpy(keys->scratchPadText, "LAM");
        press(2);
        std::memset(keys->scratchPadText, 0, sizeof keys->scratchPadText);
        lamIsTo = WaitForProgram(g, [&] { return std::strcmp(GetTextField(g, 95572, 10, to), "LAM") == 0; }, 10s);
    }
    EXPECT_TRUE(lamIsTo) << to << " / " << Cells(screen->dataLines[1]) << " / " << screen->messageText;
    // The page shows it on its next pass, which may come after the plan has it.
    EXPECT_TRUE(WaitForProgram(g, [&] { return Cells(screen->dataLines[1]).substr(0, 3) == "LAM"; }, 10s))
        << Cells(screen->dataLines[1]);
    // The ND's map once the inertial references give the position and
    // heading: the instructor's quick alignment, held until they do.
    const auto mapShown = [&] {
        g[GenericBlock::kQuickAdiruAlign] = 1;
        const NdDuRecord r = DuRecord::ReadRecord<NdDuRecord>(g, DuRecord::NdOffset(0));
        return g[DuRecord::NdAuxOffset(0) + offsetof(NdAuxDuRecord, positionValid)] == 1 && r.headingStatus == 1;
    };
    EXPECT_TRUE(WaitForProgram(g, mapShown, 60s))
        << "position " << int(g[DuRecord::NdAuxOffset(0) + offsetof(NdAuxDuRecord, positionValid)]) << ", heading "
        << DuRecord::ReadRecord<NdDuRecord>(g, DuRecord::NdOffset(0)).headingStatus;
    g[GenericBlock::kQuickAdiruAlign] = 0;
    // The view scrolled left and down until ND L is in it; the FCU's SPD
    // knob (canvas 1031, 1695) ties the screen to the canvas (ND L at 420, 1807).
    MoveTo(display_, 600, 400);
    XAutoRepeatOff(display_);
    for (const KeySym key : {XK_Left, XK_Down}) {
        const KeyCode code = XKeysymToKeycode(display_, key);
        XTestFakeKeyEvent(display_, code, True, 0);
        XFlush(display_);
        RunSteps(g, 20);
        XTestFakeKeyEvent(display_, code, False, 0);
        XFlush(display_);
    }
    RunSteps(g, 120);
    draw::Picture knob;
    ASSERT_TRUE(knob.Load(folder + "/CockpitBitmapsSmall/RotaryKnobs/SpdKnob.bmp"));
    // The ND's picture once its unit has ended its self test (up to 40 s of
    // model time after its power came).
    draw::Picture nd(370, 370);
    int green = 0, white = 0;
    bool inView = false;
    WaitForProgram(
        g,
        [&] {
            const draw::Picture shot = ScreenShot(display_);
            int kx = 0, ky = 0;
            std::tie(kx, ky) = Find(shot, knob);
            const int left = kx - 1031 + 420, top = ky - 1695 + 1807;
            inView = kx >= 0 && left >= 0 && top >= 0 && left + 370 <= shot.Width() && top + 370 <= shot.Height();
            if (!inView) return false;
            green = white = 0;
            for (int y = 0; y < 370; ++y)
                for (int x = 0; x < 370; ++x) {
                    const draw::Colour c = shot.GetPixel(left + x, top + y);
                    nd.SetPixel(x, y, c);
                    green += c == draw::Rgb(0x00, 0xFF, 0x00) && x > 40 && x < 330 && y > 60 && y < 300;
                    white += c == draw::Rgb(0xFF, 0xFF, 0xFF) && x > 250 && y < 60;
                }
            return green > 40 && white > 20;
        },
        60s);
    ASSERT_TRUE(inView) << "the SPD knob and the ND are in the view";
    ASSERT_TRUE(nd.SavePng(testsupport::PictureDir() + "/veltrane-nd.png"));
    EXPECT_GT(green, 40) << "the green leg inside the rose";
    EXPECT_GT(white, 20) << "the TO block's ident";
    XAutoRepeatOn(display_);
    supply.Stop();
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}


// Both MCDU panels in the view, worked with real pointer clicks.
TEST_F(McduInProgramTest, BothPanelsShowTheirKeysAndScreensAndTakeClicks) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(PressRun(program, g));
    const McduSupply supply(g);
    Display* const screen = display_;
    const std::string art = folder + "/CockpitBitmapsSmall/";
    draw::Picture shot;
    int ox = 0, oy = 0;
    ASSERT_TRUE(BringMcdusIntoView(program, g, art, &shot, &ox, &oy)) << failure_;

    // Every key and light of both panels as its picture at its place.
    std::vector<unsigned char> own(GenericBlock::kSize);
    BasePanel::SetSharedMemory(own.data());
    for (int side = 0; side < 2; ++side) {
        CMcduPanel panel;
        panel.SetAircraftFit(9);
        ASSERT_TRUE(panel.Initialise(art.c_str(), side ? 2586 : 2584, side ? 1528 : 765, side)) << panel.GetErrorText();
        int keys = 0;
        auto check = [&](const CBaseCockpitControl& c) {
            const draw::Picture* p = c.GetSlotPicture(c.GetType() == CBaseCockpitControl::kLight ? 1 : 3);
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(SameAt(shot, ox + c.GetX(), oy + c.GetY(), *p)) << side << ": " << c.GetX() << "," << c.GetY();
            ++keys;
        };
        for (int i = 0; i < CMcduPanel::kLineKeyCount; ++i) check(panel.GetLineKey(i));
        for (int i = 0; i < CMcduPanel::kFunctionKeyCount; ++i) check(panel.GetFunctionKey(i));
        for (int i = 0; i < CMcduPanel::kCharacterKeyCount; ++i) check(panel.GetCharacterKey(i));
        check(panel.GetClrKey());
        EXPECT_EQ(keys, 71);
    }
    BasePanel::SetSharedMemory(nullptr);

    // Side 0 shows the MCDU MENU: a white title and the green FMC line.
    const auto* screen0 = reinterpret_cast<const McduScreenBlock*>(g + McduScreenBlock::kOffset);
    EXPECT_TRUE(WaitForProgram(g, [&] { return Cells(screen0->titleLine) == "        MCDU MENU       "; }, 20s));
    RunSteps(g, 60);
    shot = ScreenShot(screen);
    auto count = [&](int left, int top, int right, int bottom, draw::Colour colour) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += shot.GetPixel(ox + x, oy + y) == colour;
        return n;
    };
    EXPECT_GT(count(820, 2630, 1035, 2660, draw::Rgb(255, 255, 255)), 20) << "the title";
    EXPECT_GT(count(820, 2650, 900, 2680, draw::Rgb(0, 255, 0)), 10) << "<FMC";

    // A and B typed on each side, LSK 3L held.
    for (int side = 0; side < 2; ++side) {
        const int px = side ? 1528 : 765, py = side ? 2586 : 2584;
        const auto* keys = reinterpret_cast<const McduKeyRecord*>(g + McduKeyRecord::kWideBodyOffset + 88 * side);
        auto click = [&](int x, int y, std::chrono::milliseconds hold) {
            MoveTo(screen, ox + px + x + 6, oy + py + y + 6);
            Button(screen, 1, true);
            std::this_thread::sleep_for(hold);
            Button(screen, 1, false);
            std::this_thread::sleep_for(300ms);
        };
        click(130, 305, 100ms);
        click(161, 305, 100ms);
        EXPECT_TRUE(WaitForProgram(g, [&] { return std::string(keys->scratchPadText) == "AB"; }, 5s))
            << side << ": \"" << keys->scratchPadText << "\"";
        MoveTo(screen, ox + px + 14 + 6, oy + py + 112 + 6);
        Button(screen, 1, true);
        EXPECT_TRUE(WaitForProgram(g, [&] { return keys->keyCode == 3; }, 5s)) << side << ": " << keys->keyCode;
        Button(screen, 1, false);
        EXPECT_TRUE(WaitForProgram(g, [&] { return keys->keyCode == 0; }, 5s));
    }
    RunSteps(g, 60);
    shot = ScreenShot(screen);
    ASSERT_TRUE(shot.SavePng(testsupport::PictureDir() + "/Veltrane-mcdu.png"));
    EXPECT_GT(count(820, 2790, 860, 2815, draw::Rgb(255, 255, 255)), 5) << "AB on the scratch-pad line";
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}

// The company route typed on the captain's MCDU with pointer clicks: INIT,
// C, L, N, 1 into the scratch pad, 1L; the INIT page shows the route and its
// city pair within 3 s of the program's time from the last click.
TEST_F(McduInProgramTest, ClicksOnTheCaptainsMcduLoadCompanyRouteCln1) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheMcduMenu());
    const std::string& folder = folder_;
    Program& program = *program_;
    unsigned char* const g = g_;
    const McduScreenBlock* const screen = screen_;
    const int ox = ox_, oy = oy_;
    draw::Picture shot;
    constexpr int px = 765, py = 2584;  // the captain's MCDU on the canvas
    auto click = [&](int x, int y) {
        MoveTo(display_, ox + px + x + 6, oy + py + y + 6);
        Button(display_, 1, true);
        std::this_thread::sleep_for(100ms);
        Button(display_, 1, false);
        std::this_thread::sleep_for(300ms);
    };
    click(170, 223);  // INIT
    EXPECT_TRUE(WaitForProgram(g, [&] { return Cells(screen->titleLine).find("INIT") != std::string::npos; }, 5s))
        << Cells(screen->titleLine);
    const auto* keys = reinterpret_cast<const McduKeyRecord*>(g + McduKeyRecord::kWideBodyOffset);
    for (const auto& [x, y] : {std::pair{192, 305}, std::pair{161, 363}, std::pair{223, 363}, std::pair{37, 370}})
        click(x, y);  // C L N 1
    EXPECT_TRUE(WaitForProgram(g, [&] { return std::string(keys->scratchPadText) == "CLN1"; }, 5s))
        << keys->scratchPadText;
    auto steps = [g] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter); };
    const auto start = std::chrono::steady_clock::now();
    const std::uint32_t startStep = steps();
    click(14, 68);  // 1L
    constexpr std::uint32_t kWithin = 3 * programtest::kStepsPerSecond;
    const std::uint32_t clicked = steps() - startStep;
    const bool loaded = WaitForProgram(
        g,
        [&] {
            const std::string row = Cells(screen->dataLines[0]);
            return row.substr(0, 4) == "CLN1" && row.substr(15, 9) == "EGLL/EHAM";
        },
        clicked < kWithin ? kWithin - clicked : 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(loaded) << Cells(screen->dataLines[0]) << " / " << screen->messageText;
    std::printf("CLN1 and EGLL/EHAM shown within %.2f s of the 1L press (%.2f s of the program's time)\n", seconds,
                static_cast<double>(steps() - startStep) / programtest::kStepsPerSecond);
    RunSteps(g, 30);
    shot = ScreenShot(display_);
    // The captain's MCDU cut from the window: the cyan route and city pair on its screen.
    draw::Picture mcdu(340, 520);
    int cyan = 0;
    for (int y = 0; y < 520; ++y)
        for (int x = 0; x < 340; ++x) {
            const int sx = ox + px + x, sy = oy + py + y;
            const draw::Colour c = sx < shot.Width() && sy < shot.Height() ? shot.GetPixel(sx, sy) : draw::Rgb(0, 0, 0);
            mcdu.SetPixel(x, y, c);
            cyan += c == draw::Rgb(120, 180, 250) && y < 110;
        }
    ASSERT_TRUE(mcdu.SavePng(testsupport::PictureDir() + "/Veltrane-mcdu-init-cln1.png"));
    EXPECT_GT(cyan, 30) << "CLN1 and EGLL/EHAM in cyan on the first data line";
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}

// Clicks as short as the X test extension makes them (press and release with
// nothing between) reach the captain's MCDU: INIT opens its page, "EGLL"
// typed with 50 ms between the clicks arrives whole, and twenty more letters
// each once, in order.
TEST_F(McduInProgramTest, TheShortestClicksAndQuickRepeatsEachGiveOneEntry) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheMcduMenu());
    const McduScreenBlock* const screen = screen_;
    const int ox = ox_, oy = oy_;
    const auto* keys = reinterpret_cast<const McduKeyRecord*>(g_ + McduKeyRecord::kWideBodyOffset);
    constexpr int px = 765, py = 2584;  // the captain's MCDU on the canvas
    auto tap = [&](int x, int y, std::chrono::milliseconds after) {
        XTestFakeMotionEvent(display_, -1, ox + px + x + 6, oy + py + y + 6, 0);
        XTestFakeButtonEvent(display_, 1, True, 0);
        XTestFakeButtonEvent(display_, 1, False, 0);
        XFlush(display_);
        std::this_thread::sleep_for(after);
    };
    // INIT, then E G L L with 50 ms between the clicks. On a loaded machine
    // the very first of these clicks after the view was dragged is sometimes
    // never seen by the panel (its function key stays 0); it is given once
    // more then, and said so.
    std::atomic<std::int32_t> seen{0};
    std::atomic<bool> watching{true};
    std::thread watch([&] {
        while (watching) {
            if (const std::int32_t key = keys->functionKey) seen = key;
            std::this_thread::sleep_for(1ms);
        }
    });
    auto initShown = [&] { return Cells(screen->titleLine).find("INIT") != std::string::npos; };
    tap(170, 223, 300ms);
    if (!WaitForProgram(g_, initShown, 5s) && seen == 0) {
        std::printf("the first INIT click never reached the panel: clicked again\n");
        tap(170, 223, 300ms);
    }
    EXPECT_TRUE(WaitForProgram(g_, initShown, 5s)) << Cells(screen->titleLine) << ", function key seen " << seen;
    watching = false;
    watch.join();
    for (const auto& [x, y] : {std::pair{254, 305}, std::pair{161, 334}, std::pair{161, 363}, std::pair{161, 363}})
        tap(x, y, 50ms);
    EXPECT_TRUE(WaitForProgram(g_, [&] { return std::string(keys->scratchPadText) == "EGLL"; }, 5s))
        << keys->scratchPadText;
    RunSteps(g_, 30);
    EXPECT_EQ(std::string(keys->scratchPadText), "EGLL");
    // Twenty letter keys after it, each the shortest click, 120 ms apart: the entry's 24 characters.
    std::string typed = "EGLL";
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column) {
            tap(130 + 31 * column, 305 + 29 * row, 120ms);
            typed += static_cast<char>('A' + 5 * row + column);
        }
    EXPECT_TRUE(WaitForProgram(g_, [&] { return std::string(keys->scratchPadText) == typed; }, 5s))
        << keys->scratchPadText;
    EXPECT_EQ(program_->Stop(), 0) << testsupport::ReadFile(folder_ + "/program-output.txt");
}

// RAD NAV in the running program: KD on 5L of the captain's MCDU opens the
// DUPLICATE NAMES page with the three NDBs of that ident, 1L tunes the first
// on ADF 1 (a VOR would not stay tuned before the IRS are aligned).
TEST_F(McduInProgramTest, RadNavKdOpensTheDuplicateNamesChoiceAndTunesTheChosenNdb) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(PressRun(program, g));
    g[GenericBlock::kTotalFreeze] = 0;
    McduSupply supply(g);
    const auto* screen = reinterpret_cast<const McduScreenBlock*>(g + McduScreenBlock::kOffset);
    auto* keys = reinterpret_cast<McduKeyRecord*>(g + McduKeyRecord::kWideBodyOffset);
    auto title = [&] { return Cells(screen->titleLine); };
    auto press = [&](int key) { PressKey(g, keys, key); };
    EXPECT_TRUE(WaitForProgram(g, [&] { return title() == "        MCDU MENU       "; }, 20s)) << title();
    keys->functionKey = 7;
    EXPECT_TRUE(WaitForProgram(g, [&] { return title().find("RADIO NAV") != std::string::npos; }, 10s)) << title();
    keys->functionKey = 0;
    std::strcpy(keys->scratchPadText, "KD");
    press(5);
    std::memset(keys->scratchPadText, 0, sizeof keys->scratchPadText);
    EXPECT_TRUE(WaitForProgram(g, [&] { return title().find("DUPLICATE NAMES") != std::string::npos; }, 10s))
        << title();
    std::string shown = title() + "\n";
    for (int r = 0; r < 6; ++r) shown += Cells(screen->labelLines[r]) + "\n" + Cells(screen->dataLines[r]) + "\n";
    testsupport::WriteFile(testsupport::PictureDir() + "/Veltrane-duplicate-names.txt", shown);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(Cells(screen->dataLines[r]).substr(0, 2), "KD") << shown;
    EXPECT_EQ(Cells(screen->dataLines[3]), std::string(24, ' ')) << shown;
    const std::string first = Cells(screen->dataLines[0]).substr(18, 6);
    press(1);
    EXPECT_TRUE(WaitForProgram(g, [&] { return title().find("RADIO NAV") != std::string::npos; }, 10s)) << title();
    EXPECT_TRUE(WaitForProgram(g, [&] { return Cells(screen->dataLines[4]).substr(0, 11) == "KD  /" + first; }, 10s))
        << Cells(screen->dataLines[4]);
    programtest::WaitForPaints(g);
    ASSERT_TRUE(ScreenShot(display_).SavePng(testsupport::PictureDir() + "/Veltrane-radnav.png"));
    supply.Stop();
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}
}  // namespace
#endif
