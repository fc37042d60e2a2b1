// The glass displays in the running program: after START, standing on the
// ground cart, both PFDs show the flight, the standby record follows the air
// data, the display manager's formats follow its rules, the data screen turns
// its pages from another program's key bytes; screenshots of both PFDs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <initializer_list>
#include <string>
#include <thread>

#include "BlockField.h"
#include "DataScreenPanelArea.h"
#include "DisplayColours.h"
#include "DuRecord.h"
#include "ElecPanelArea.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "Picture.h"
#include "SharedBlock.h"
#include "StandbyRecord.h"
#include "TestSupport.h"
// Last: it brings the X11 headers.
#include "ProgramFixture.h"

namespace {
using namespace std::chrono_literals;
using programtest::Field;
using programtest::Program;
using programtest::WaitFor;

class DisplaysInProgramTest : public programtest::ProgramTest {};

#ifdef HAVE_XTEST
// The program on an X server of the test's own, so that no other test's
// window lies over the view it scrolls and photographs.
class DisplaysInProgramOwnDisplayTest : public DisplaysInProgramTest {
protected:
    void SetUp() override {
        server_ = std::make_unique<testsupport::OwnXServer>("1400x900x24");
        if (server_->Name().empty()) GTEST_SKIP() << "no Xvfb";
        const char* shared = std::getenv("DISPLAY");
        sharedDisplay_ = shared ? shared : "";
        setenv("DISPLAY", server_->Name().c_str(), 1);
        DisplaysInProgramTest::SetUp();
        int event = 0, error = 0, major = 0, minor = 0;
        if (!IsSkipped() && !XTestQueryExtension(display_, &event, &error, &major, &minor))
            GTEST_SKIP() << "no XTEST on the display";
    }
    void TearDown() override {
        DisplaysInProgramTest::TearDown();
        if (!sharedDisplay_.empty()) setenv("DISPLAY", sharedDisplay_.c_str(), 1);
    }

    std::unique_ptr<testsupport::OwnXServer> server_;
    std::string sharedDisplay_;
};

// The whole screen as the X server shows it.
draw::Picture ScreenShot(Display* display) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, DefaultRootWindow(display), &attributes);
    return programtest::Grab(display, programtest::Place{0, 0, attributes.width, attributes.height});
}
void MoveTo(Display* display, int x, int y) {
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XFlush(display);
    std::this_thread::sleep_for(60ms);
}
#endif
}  // namespace

namespace {
// The glass displays' records as the running program fills them.
PfdDuRecord PfdOf(const void* g, int side) { return DuRecord::ReadRecord<PfdDuRecord>(g, DuRecord::PfdOffset(side)); }
bool PfdShowsFlight(const void* g, int side) {
    const PfdDuRecord r = PfdOf(g, side);
    const std::uint8_t bit = side == 0 ? DuRecord::kPfdLBit : DuRecord::kPfdRBit;
    return r.header.powered == bit && r.header.dataValid == bit && r.header.switchedOn == bit &&
           r.pitch.status == 1 && r.altitude.status == 1 && r.airspeed.status == 1;
}
std::string DebugLine(const void* g, int line) {
    char text[32];
    return GetTextField(g, GenericBlock::DebugLineOffset(line), GenericBlock::kDebugLineSize, text);
}
}  // namespace

// After START with the display-unit knobs as they are, standing on the
// ground: the warm start's presets and the ground cart power both PFDs, the
// standby record follows the air data, the manager's formats follow its
// rules and the data screen turns its pages from another process's key bytes.
TEST_F(DisplaysInProgramTest, TheGlassDisplaysRunAfterStartOnTheGroundCart) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 0; }, 20s));
    g[GenericBlock::kTotalFreeze] = 0;
    ASSERT_TRUE(WaitFor([&] { return PfdShowsFlight(g, 0) && PfdShowsFlight(g, 1); }, 60s))
        << "PFD L " << PfdOf(g, 0).pitch.status << PfdOf(g, 0).altitude.status << PfdOf(g, 0).airspeed.status
        << " PFD R " << PfdOf(g, 1).pitch.status << PfdOf(g, 1).altitude.status << PfdOf(g, 1).airspeed.status;
    EXPECT_EQ(g[GenericBlock::kGroundPowerConnected], 1);
    EXPECT_EQ(GenericBlock::AreaAt<ElecPanelSwitches>(g)->extA, 0);  // the press is over

    const StandbyRecord standby = Field<StandbyRecord>(g, StandbyRecord::kOffset);
    EXPECT_NEAR(standby.altitude, Field<double>(g, 42424), 3.0);
    EXPECT_NEAR(standby.airspeed, Field<double>(g, 42352), 0.5);

    // The block's fit is 9: the manager computes the formats each paint.
    static constexpr std::size_t kFormat[6] = {89344, 89616, 89892, 90324, 88992, 91036};
    auto formats = [&] {
        std::string f;
        for (std::size_t b : kFormat) f += static_cast<char>('0' + g[b]);
        return f;
    };
    EXPECT_TRUE(WaitFor([&] { return formats() == "012354"; }, 2s)) << formats();
    g[97703] = 1;  // the first officer's PFD/ND transfer
    EXPECT_TRUE(WaitFor([&] { return formats() == "032154"; }, 1s)) << formats();
    g[97703] = 0;

    // The data screen's page keys, from this process.
    const std::size_t kPageUp = DataScreenPanelArea::kOffset + 1, kPageDown = DataScreenPanelArea::kOffset + 2;
    g[kPageUp] = 1;
    EXPECT_TRUE(WaitFor(
        [&] { return Field<std::int16_t>(g, GenericBlock::kDebugSelectedPage) == 1 && DebugLine(g, 0) == "1"; }, 1s))
        << Field<std::int16_t>(g, GenericBlock::kDebugSelectedPage) << " " << DebugLine(g, 0);
    g[kPageUp] = 0;
    std::this_thread::sleep_for(200ms);
    g[kPageDown] = 1;
    EXPECT_TRUE(WaitFor(
        [&] {
            return Field<std::int16_t>(g, GenericBlock::kDebugSelectedPage) == 0 && DebugLine(g, 0) == "   T/O data : ";
        },
        1s))
        << DebugLine(g, 0);
    g[kPageDown] = 0;
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}

namespace {
// The sample installation's Options.ini with a key's value replaced.
void SetOption(const std::string& folder, const std::string& key, const std::string& value) {
    const std::string file = folder + "/Options.ini";
    std::string text = testsupport::ReadFile(file), out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        const std::size_t equals = line.find('=');
        if (line.rfind(key, 0) == 0 && equals != std::string::npos &&
            line.find_first_not_of(" \t", key.size()) == equals)
            line = key + " = " + value;
        out += line + "\n";
        start = end + 1;
    }
    testsupport::WriteFile(file, out);
}
}  // namespace

// A narrow-body aircraft in the options: its fit reaches the display
// computers, which write the narrow-body E/WD and SD records, and the ECAM
// panel's keys (copied into the narrow-body panel area) choose SD pages.
TEST_F(DisplaysInProgramTest, ANarrowBodyFitReachesTheDisplayComputers) {
    const std::string folder = Installation("data");
    SetOption(folder, "AIRCRAFT", "Z15");
    SetOption(folder, "ENGINE", "GE_CFM56");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 0; }, 20s));
    g[GenericBlock::kTotalFreeze] = 0;
    EXPECT_EQ(Field<std::int32_t>(g, 98808), 13);
    constexpr std::size_t kEwdCode = 88996, kSdCode = 91032;
    EXPECT_TRUE(WaitFor([&] { return Field<std::int32_t>(g, kEwdCode) == 5; }, 30s)) << Field<std::int32_t>(g, kEwdCode);
    auto sdCode = [&] { return Field<std::int32_t>(g, kSdCode); };
    EXPECT_TRUE(WaitFor([&] { return sdCode() >= 21 && sdCode() <= 31; }, 30s)) << sdCode();
    constexpr std::size_t kSdPageData = 91080;
    if (sdCode() == 25) {
        EXPECT_EQ(Field<std::int32_t>(g, kSdPageData + 16), 13) << "the DOOR/OXY page's fit";
    }
    // The ECAM control panel's ENG key (narrow-body key 2), pressed from this process.
    constexpr std::size_t kPageRequest = 97788;
    SetField<std::int32_t>(g, kPageRequest, 2);
    EXPECT_TRUE(WaitFor([&] { return sdCode() == 30; }, 5s)) << sdCode();
    SetField<std::int32_t>(g, kPageRequest, -1);
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}

#ifdef HAVE_XTEST
namespace {
using programtest::StrokeKey;
int CountColour(const draw::Picture& shot, draw::Colour c) {
    int n = 0;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) n += shot.GetPixel(x, y) == c;
    return n;
}
// A screenshot once it shows more than `count` pixels of every colour given;
// on a busy machine the view moved by the keys may still be painting. The
// last screenshot taken, whatever it shows.
draw::Picture ShotShowing(Display* display, std::initializer_list<draw::Colour> colours, int count) {
    draw::Picture shot;
    WaitFor([&] {
        shot = ScreenShot(display);
        for (draw::Colour c : colours)
            if (CountColour(shot, c) <= count) return false;
        return true;
    }, 10s);
    return shot;
}
}  // namespace

// Both PFDs on the screen of the running program, the view scrolled down to
// the main panel, to the captain's side and then to the first officer's.
TEST_F(DisplaysInProgramOwnDisplayTest, ScreenshotsShowBothPfdsWithFlightData) {
    Display* const screen = display_;
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 0; }, 20s));
    g[GenericBlock::kTotalFreeze] = 0;
    ASSERT_TRUE(WaitFor([&] { return PfdShowsFlight(g, 0) && PfdShowsFlight(g, 1); }, 60s));

    // The pointer over the picture gives the window the keys. From the start
    // view at (800, 1000), 38 steps down bring the main panel's top row into it.
    XAutoRepeatOff(screen);
    MoveTo(screen, 600, 400);
    StrokeKey(screen, g, XK_Down, 38);
    StrokeKey(screen, g, XK_Left, 60);
    constexpr draw::Colour kSky = draw::Rgb(0x36, 0x76, 0xC9);
    constexpr draw::Colour kGround = draw::Rgb(0x82, 0x3F, 0x08);
    draw::Picture left = ShotShowing(screen, {kSky, kGround}, 3000);
    ASSERT_TRUE(left.SavePng(testsupport::PictureDir() + "/Veltrane-pfd-captain.png"));
    EXPECT_GT(CountColour(left, kSky), 3000) << "the captain's attitude sphere";
    EXPECT_GT(CountColour(left, kGround), 3000);
    StrokeKey(screen, g, XK_Right, 120);
    draw::Picture right = ShotShowing(screen, {kSky, kGround}, 3000);
    ASSERT_TRUE(right.SavePng(testsupport::PictureDir() + "/Veltrane-pfd-first-officer.png"));
    EXPECT_GT(CountColour(right, kSky), 3000) << "the first officer's attitude sphere";
    EXPECT_GT(CountColour(right, kGround), 3000);
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}

// A narrow-body aircraft on the screen: the E/WD with its narrow-body
// engine gauges, the SD with a narrow-body page and the PFD's narrow-body
// vertical-speed scale.
TEST_F(DisplaysInProgramOwnDisplayTest, ScreenshotsShowTheNarrowBodyDisplays) {
    Display* const screen = display_;
    const std::string folder = Installation("data");
    SetOption(folder, "AIRCRAFT", "Z15");
    SetOption(folder, "ENGINE", "GE_CFM56");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 0; }, 20s));
    g[GenericBlock::kTotalFreeze] = 0;
    constexpr std::size_t kEwdCode = 88996, kSdCode = 91032, kPageRequest = 97788;
    ASSERT_TRUE(WaitFor([&] { return Field<std::int32_t>(g, kEwdCode) == 5; }, 30s));
    ASSERT_TRUE(WaitFor([&] { return PfdShowsFlight(g, 0); }, 60s));

    XAutoRepeatOff(screen);
    MoveTo(screen, 600, 400);
    StrokeKey(screen, g, XK_Down, 38);
    SetField<std::int32_t>(g, kPageRequest, 2);  // the ENG key, pressed and released
    ASSERT_TRUE(WaitFor([&] { return Field<std::int32_t>(g, kSdCode) == 30; }, 10s));
    SetField<std::int32_t>(g, kPageRequest, -1);
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(Field<std::int32_t>(g, kSdCode), 30);
    draw::Picture centre = ShotShowing(screen, {DisplayColour::Green}, 500);
    ASSERT_TRUE(centre.SavePng(testsupport::PictureDir() + "/Veltrane-z15-ecam.png"));
    EXPECT_GT(CountColour(centre, DisplayColour::Green), 500) << "gauges and values of both ECAM units";
    StrokeKey(screen, g, XK_Left, 60);
    draw::Picture left = ShotShowing(screen, {draw::Rgb(0x36, 0x76, 0xC9)}, 3000);
    ASSERT_TRUE(left.SavePng(testsupport::PictureDir() + "/Veltrane-z15-pfd.png"));
    EXPECT_GT(CountColour(left, draw::Rgb(0x36, 0x76, 0xC9)), 3000) << "the captain's attitude sphere";
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}
#endif
