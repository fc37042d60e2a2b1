// Transponder and Trafficore beside the running Veltrane (autostarted at
// Manchester, TCAS fitted): Transponder sends Veltrane's position and time;
// Trafficore writes the sample traffic around the aircraft every 10 s and
// ends by itself once Veltrane has closed.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "BlockField.h"
#include "CTransponderDlg.h"
#include "CVisShm.h"
#include "ChildProgram.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "PositionListener.h"
#include "SharedBlock.h"
#include "TestSupport.h"
#include "TrafficTable.h"
#include "VisualBlockMap.h"
#include "WxDialogWindow.h"
// Last: it brings the X11 headers.
#include "ProgramFixture.h"

namespace {
using namespace std::chrono_literals;
using programtest::Field;
using programtest::Program;
using programtest::WaitFor;
namespace vb = VisualBlock;

// On an X server of its own: the clicks on Transponder never meet another test's windows.
class FeedsWithVeltraneTest : public programtest::OwnServerProgramTest {};

std::string SetOption(std::string options, const std::string& key, const char* value) {
    const auto at = options.find(key);
    if (at == std::string::npos) return options;
    options.replace(at, options.find('\n', at) - at, key + "\t= " + value);
    return options;
}
}  // namespace

TEST_F(FeedsWithVeltraneTest, TransponderSendsItsPositionAndTrafficoreItsTraffic) {
#if !defined(HAVE_X11) || !defined(HAVE_XTEST)
    GTEST_SKIP() << "no X test extension";
#else
    transponder_test::PositionListener listener;
    ASSERT_TRUE(listener.IsBound());
    const std::string folder = Installation("data");
    testsupport::WriteFile(folder + "/Options.ini",
                           SetOption(testsupport::ReadFile(folder + "/Options.ini"), "TCAS_FITTED", "true"));
    std::vector<std::string> companionEnvironment = {"VELTRANE_SHM_NAMESPACE=" + namespace_,
                                                     "GSETTINGS_BACKEND=memory", "SDL_AUDIODRIVER=dummy"};
    for (const std::string& e : listener.Environment(transponder_test::SparePort())) companionEnvironment.push_back(e);
    Program veltrane(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(veltrane)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock genericMapping, visualMapping;
    auto* g = static_cast<std::uint8_t*>(Peek(genericMapping, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    auto* v = static_cast<std::uint8_t*>(Peek(visualMapping, CVisShm::kName, vb::kSize));
    ASSERT_NE(g, nullptr);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(WaitForSteps(60));

    testsupport::ChildProgram transponder(TRANSPONDER_PROGRAM, folder, companionEnvironment, "transponder-output.txt");

    // Transponder: a real click on Connect, then Veltrane's position and time in the datagrams.
    std::vector<Window> windows;
    ASSERT_TRUE(WaitFor([&] {
        windows.clear();
        programtest::FindWindows(display_, DefaultRootWindow(display_), "Geovane v3", transponder.Pid(), windows);
        return windows.size() == 1;
    }, 30s)) << testsupport::ReadFile(folder + "/transponder-output.txt");
    // The window takes clicks once it has drawn; under load a first click may come too early.
    programtest::DrawnPicture(display_, programtest::PlaceOf(display_, windows[0]));
    const programtest::Place p = programtest::PlaceOf(display_, windows[0]);
    CTransponderDlg layout;
    const DialogTemplate& t = layout.GetTemplate();
    std::string first;
    for (int attempt = 0; attempt < 2 && first.empty(); ++attempt) {
        for (int i = 0; i < t.count; ++i)
            if (t.rows[i].id == CTransponderDlg::kConnect) {
                const wxPoint at = WxDialogWindow::Dlu(t.rows[i].x, t.rows[i].y);
                const wxSize size = WxDialogWindow::DluSize(t.rows[i].w, t.rows[i].h);
                programtest::Click(display_, p.x + at.x + size.x / 2, p.y + at.y + size.y / 2);
            }
        first = listener.Receive(15000);
    }
    ASSERT_FALSE(first.empty()) << testsupport::ReadFile(folder + "/transponder-output.txt");
    listener.Drain();
    const std::string text = listener.Receive(10000);
    transponder_test::ParsedDatagram d;
    ASSERT_TRUE(transponder_test::ParseDatagram(text.data(), text.size(), d)) << text;
    EXPECT_NEAR(d.values[0], Field<double>(g, flight_model_out::kLatitude), 1e-4);
    EXPECT_NEAR(d.values[1], Field<double>(g, flight_model_out::kLongitude), 1e-4);
    EXPECT_NEAR(static_cast<double>(d.time), Field<std::int32_t>(v, vb::kUtcTime), 2.0);
    EXPECT_NEAR(d.values[0], 53.35, 0.05) << "at Manchester";

    // Trafficore (started once the clicks are done, so its window covers nothing clicked):
    // the first data set about 20 s after its start, then one every 10 s.
    testsupport::ChildProgram trafficore(TRAFFICORE_PROGRAM, folder, companionEnvironment, "trafficore-output.txt");
    const auto started = std::chrono::steady_clock::now();
    // (The TCAS puts two test intruders of its own into the table when it starts; the
    // traffic status is Trafficore's: 99 from its start, 0 after each write.)
    ASSERT_TRUE(WaitFor([&] { return Field<std::int32_t>(v, vb::kTrafficStatus) == 99; }, 30s));
    const std::int32_t before = Field<std::int32_t>(v, vb::kTrafficUpdateCounter);
    ASSERT_TRUE(WaitFor([&] { return Field<std::int32_t>(v, vb::kTrafficStatus) == 0; }, 60s))
        << testsupport::ReadFile(folder + "/trafficore-output.txt");
    EXPECT_GT(Field<std::int32_t>(v, vb::kTrafficUpdateCounter), before);
    // (About 20 s; its timer only runs later on a busy machine.)
    const double firstWrite = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(firstWrite, 60.0);
    const int count = Field<std::int32_t>(v, vb::kTrafficCount);
    EXPECT_GT(count, 0);
    const double latitude = Field<double>(g, flight_model_out::kLatitude);
    for (int i = 0; i < count; ++i) {
        const auto r = Field<TrafficRecord>(v, vb::kTrafficRecords + static_cast<std::size_t>(i) * vb::kTrafficRecordSize);
        EXPECT_LE(std::fabs(r.latitude - latitude), 0.6 + 1e-9) << r.callSign;
    }
    // One write every 10 s.
    const std::int32_t written = Field<std::int32_t>(v, vb::kTrafficUpdateCounter);
    EXPECT_TRUE(WaitFor([&] { return Field<std::int32_t>(v, vb::kTrafficUpdateCounter) == written + 1; }, 30s));
    // Both windows over the cockpit, the feed running for half a minute.
    const draw::Picture shot = programtest::Grab(display_, programtest::Place{0, 0, 1400, 900});
    EXPECT_TRUE(shot.SavePng(testsupport::PictureDir() + "/FeedsWithVeltrane.png"));

    // Veltrane closes: Trafficore follows 51 ticks later, Transponder once
    // Veltrane's process has gone.
    // Counted from the close request: Trafficore sees the stop status while
    // Veltrane is still ending, which on a busy machine takes seconds.
    const auto closed = std::chrono::steady_clock::now();
    EXPECT_EQ(veltrane.Stop(), 0);
    int code = -1;
    // Transponder ends with the main program; Trafficore at its own end after the stop status.
    EXPECT_TRUE(transponder.WaitForEnd(code, 15s));
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(trafficore.WaitForEnd(code, 30s));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - closed).count();
    EXPECT_GE(seconds, 4.5);
    EXPECT_LE(seconds, 30.0);  // later only on a busy machine
    EXPECT_EQ(code, 0);
#endif
}
