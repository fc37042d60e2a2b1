// The real Transponder program on an X server of the test's own, in a
// "VisualInterface" namespace of its own, fed from a port of its own to our
// listener on a port of its own: real clicks on Connect start, stop and
// resume the 30 a second feed; SIGTERM closes it as its close box does.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BlockField.h"
#include "CTransponderDlg.h"
#include "CVisShm.h"
#include "ChildProgram.h"
#include "CounterRate.h"
#include "PositionListener.h"
#include "SharedBlock.h"
#include "TestSupport.h"
#include "VisualBlockMap.h"
#include "WxDialogWindow.h"

// Last: it brings the X11 headers.
#include "JoymuxTestDisplay.h"
#include <X11/extensions/XTest.h>

namespace {
using namespace std::chrono_literals;
namespace vb = VisualBlock;
using transponder_test::ParseDatagram;
using transponder_test::ParsedDatagram;

class TransponderProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!joymux_test::StartXServer()) GTEST_SKIP() << "no X server";
        display_ = XOpenDisplay(nullptr);
        if (!display_) GTEST_SKIP() << "the display cannot be opened";
        namespace_ = testsupport::UniqueName("xpp") + "_";
        setenv("VELTRANE_SHM_NAMESPACE", namespace_.c_str(), 1);
        block_ = std::make_unique<CVisShm>();
        ASSERT_TRUE(block_->IsValid());
        base_ = static_cast<unsigned char*>(block_->GetView());
        SetField<double>(base_, vb::kLatitude, 51.4775);
        SetField<double>(base_, vb::kLongitude, -0.461389);
        SetField<double>(base_, vb::kEyeAltitude, 123.4);
        SetField<double>(base_, vb::kAltitude, 150.0);
        SetField<double>(base_, vb::kHeading, 270.0);
        SetField<double>(base_, vb::kPitch, 2.5);
        SetField<double>(base_, vb::kRoll, 1.25);
        SetField<std::int32_t>(base_, vb::kUtcTime, 7);
        SetField<std::int32_t>(base_, vb::kViewCode, 8);
        SetField<std::int32_t>(base_, vb::kRunStatus, vb::kStatusRunning);
        testsupport::WriteFile(dir_.File("Offsets.Dat"),
                               ";\n;Airport ground level datum offsets for Google Earth \n\nEGLL|    0.0| LONDON\n");
    }
    void TearDown() override {
        if (display_) XCloseDisplay(display_);
        block_.reset();
        SharedBlock::Remove(CVisShm::kName);
        unsetenv("VELTRANE_SHM_NAMESPACE");
    }
    std::string Output() const { return testsupport::ReadFile(dir_.File("program-output.txt")); }
    // A real click in the middle of a control of the dialog.
    void ClickControl(Window window, int id) {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
        CTransponderDlg layout;
        const DialogTemplate& t = layout.GetTemplate();
        for (int i = 0; i < t.count; ++i) {
            if (t.rows[i].id != id) continue;
            const wxPoint at = WxDialogWindow::Dlu(t.rows[i].x, t.rows[i].y);
            const wxSize size = WxDialogWindow::DluSize(t.rows[i].w, t.rows[i].h);
            XTestFakeMotionEvent(display_, -1, x + at.x + size.x / 2, y + at.y + size.y / 2, 0);
            XTestFakeButtonEvent(display_, 1, True, 0);
            XTestFakeButtonEvent(display_, 1, False, 0);
            XFlush(display_);
        }
    }

    testsupport::TempDir dir_;
    std::string namespace_;
    Display* display_ = nullptr;
    std::unique_ptr<CVisShm> block_;
    unsigned char* base_ = nullptr;
};

TEST_F(TransponderProgramTest, ConnectFeedsThirtyASecondStopsAndResumes) {
    transponder_test::PositionListener listener;
    ASSERT_TRUE(listener.IsBound());
    const int sendPort = transponder_test::SparePort();
    std::vector<std::string> environment = {"VELTRANE_SHM_NAMESPACE=" + namespace_, "GSETTINGS_BACKEND=memory"};
    for (const std::string& e : listener.Environment(sendPort)) environment.push_back(e);
    testsupport::ChildProgram program(TRANSPONDER_PROGRAM, dir_.Path(), environment);
    Window window = 0;
    ASSERT_TRUE(joymux_test::WaitFor(
        [&] { return (window = joymux_test::FindWindow(display_, DefaultRootWindow(display_), "Geovane v3",
                                                       program.Pid())) != 0; },
        30s))
        << Output();
    ASSERT_TRUE(joymux_test::WaitFor([&] { return GetField<std::uint32_t>(base_, vb::kUsersCounter) == 2u; }, 10s));
    char ident[6] = {};
    std::memcpy(ident, base_ + vb::kAirportIdent, 5);
    EXPECT_STREQ(ident, "EGLL");

    // The window takes clicks once it has drawn; under load a first click may
    // come too early, and a second one is only sent when the first did nothing.
    std::string first;
    int from = 0;
    for (int attempt = 0; attempt < 2 && first.empty(); ++attempt) {
        ClickControl(window, CTransponderDlg::kConnect);
        first = listener.Receive(15000, &from);
    }
    EXPECT_EQ(first, "1510,51.477500,-0.461389,123.400000,270.000000,92.500000,-1.250000,0,7,") << Output();
    EXPECT_EQ(from, sendPort);

    // The feed: consecutive counters, 30 a second in some two seconds of a
    // minute (a busy machine may hold the loop back), never faster.
    const double cpuBefore = program.CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    long last = 1510;
    std::uint32_t count = 0;
    bool consecutive = true;
    auto received = [&] {
        for (std::string text; !(text = listener.Receive(0)).empty();) {
            ParsedDatagram d;
            if (!ParseDatagram(text.data(), text.size(), d)) continue;
            consecutive = consecutive && d.counter == last + 1;
            last = d.counter;
            ++count;
        }
        return count;
    };
    const testsupport::CounterRate rate = testsupport::MeasureRate(received, 2s, 20.0, 60s);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpuShare = (program.CpuSeconds() - cpuBefore) / seconds;
    RecordProperty("ConnectedCpuPercent", std::to_string(100.0 * cpuShare));
    std::printf("Transponder while connected: %.1f %% of one core\n", 100.0 * cpuShare);
    EXPECT_TRUE(consecutive);
    EXPECT_GE(rate.best, 20.0);
    EXPECT_LE(rate.overall, 35.0);

    const draw::Picture shot = joymux_test::Screenshot(0, 0, 900, 700);
    EXPECT_TRUE(shot.SavePng(testsupport::PictureDir() + "/Transponder.png"));

    // Connect again: the feed stops (what was on its way still arrives), the
    // loop runs on; a third press resumes the count.
    ClickControl(window, CTransponderDlg::kConnect);
    bool quiet = false;
    testsupport::Deadline stopBy(20s);
    while (!quiet && !stopBy.Passed()) {
        const std::string text = listener.Receive(1000);
        ParsedDatagram d;
        quiet = text.empty();
        if (!quiet && ParseDatagram(text.data(), text.size(), d)) last = d.counter;
    }
    ASSERT_TRUE(quiet) << "the feed did not stop";
    ClickControl(window, CTransponderDlg::kConnect);
    const std::string resumed = listener.Receive(15000);
    ParsedDatagram d;
    ASSERT_TRUE(ParseDatagram(resumed.data(), resumed.size(), d)) << resumed;
    EXPECT_GT(d.counter, last);
    EXPECT_LT(d.counter, last + 30);

    int code = -1;
    kill(program.Pid(), SIGTERM);
    ASSERT_TRUE(program.WaitForEnd(code, 15s));
    EXPECT_EQ(code, 0) << Output();
    EXPECT_EQ(GetField<std::uint32_t>(base_, vb::kUsersCounter), 1u);
}

}  // namespace
