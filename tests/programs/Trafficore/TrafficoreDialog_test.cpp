// Trafficore's dialog in its real window over a "VisualInterface" block of
// the test's own, reading a small TrafficLog.dat of the test's folder: the
// order of the requests through the recording, the traffic area, the idle
// first ticks, the end after the main program, and the aural messages on a
// real sound player (SDL's disk driver) whose calls are recorded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "BlockField.h"
#include "CTrafficoreDlg.h"
#include "CVisShm.h"
#include "SharedBlock.h"
#include "SoundPlayer.h"
#include "TestSupport.h"
#include "TrafficTable.h"
#include "VisualBlockMap.h"
#include "WaveClip.h"
#include "WxDialogWindow.h"

// Last: it brings the X11 headers.
#include "JoymuxTestDisplay.h"

namespace {
namespace vb = VisualBlock;

// The real player, with a record of what it was asked to do.
class RecordingSink : public platform::SoundSink {
public:
    RecordingSink() { player_.Open(); }
    bool Play(const platform::WaveClip* clip, bool loop) override {
        calls.push_back(clip ? "play " + std::to_string(clip->Samples().size()) : "play none");
        return player_.Play(clip, loop);
    }
    void Stop() override {
        if (calls.empty() || calls.back() != "stop") calls.push_back("stop");
        player_.Stop();
    }
    bool IsPlaying() const override { return player_.IsPlaying(); }
    std::vector<std::string> calls;

private:
    platform::SoundPlayer player_;
};

std::string Aircraft(const char* sign, double lat, double lon) {
    char text[160];
    std::snprintf(text, sizeof text, "%s|\"4CA123\"|10|%.4f|%.4f|0|2000|0|200|0\n", sign, lat, lon);
    return text;
}

class TrafficoreDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!joymux_test::StartToolkit()) GTEST_SKIP() << "no X server";
        setenv("VELTRANE_SHM_NAMESPACE", (testsupport::UniqueName("tfd") + "_").c_str(), 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", dir_.File("sdl-audio.raw").c_str(), 1);
        ASSERT_EQ(chdir(dir_.Path().c_str()), 0);
        // Two sets around 51 N 0 E: set 0 with two aircraft in the box and one out, set 1 with one.
        testsupport::WriteFile(dir_.File("TrafficLog.dat"),
                               "Test recording\n####_BEGIN_####\n####_ENTRY_0_#\n" + Aircraft("IN1", 51.1, 0.1) +
                                   Aircraft("IN2", 50.9, -0.2) + Aircraft("OUT", 52.0, 0.0) +
                                   "####_ENTRY_END_####\n####_ENTRY_1_#\n" + Aircraft("ONE", 51.0, 0.0) +
                                   "####_ENTRY_END_####\n####_END_####\n");
        for (int id = 129; id <= 135; ++id)
            testsupport::WriteFile(dir_.File(std::to_string(id) + ".wav"), Wave(100 * (id - 128)));
        block_ = std::make_unique<CVisShm>();
        ASSERT_TRUE(block_->IsValid());
        base_ = static_cast<unsigned char*>(block_->GetView());
    }
    void TearDown() override {
        window_.reset();
        dialog_.reset();
        block_.reset();
        SharedBlock::Remove(CVisShm::kName);
        unsetenv("VELTRANE_SHM_NAMESPACE");
        if (chdir("/") != 0) ADD_FAILURE();
    }
    // A mono 16-bit WAVE of n samples.
    static std::string Wave(int n) {
        std::string w = "RIFF";
        auto put32 = [&](std::uint32_t v) { w.append(reinterpret_cast<const char*>(&v), 4); };
        auto put16 = [&](std::uint16_t v) { w.append(reinterpret_cast<const char*>(&v), 2); };
        put32(36 + 2 * n);
        w += "WAVEfmt ";
        put32(16), put16(1), put16(1), put32(22050), put32(44100), put16(2), put16(16);
        w += "data";
        put32(2 * n);
        w.append(static_cast<std::size_t>(2 * n), '\x01');
        return w;
    }
    void Open() {
        dialog_ = std::make_unique<CTrafficoreDlg>();
        dialog_->SetSoundSink(&sink_);
        dialog_->SetSoundFolder(dir_.Path());
        window_ = std::make_unique<WxDialogWindow>(nullptr, *dialog_);
        window_->Initialise();
        ASSERT_TRUE(dialog_->IsInitialised()) << window_->GetText(CTrafficoreDlg::kStatusText);
    }
    std::int32_t Count() const { return GetField<std::int32_t>(base_, vb::kTrafficCount); }
    std::int32_t Updates() const { return GetField<std::int32_t>(base_, vb::kTrafficUpdateCounter); }
    // One request as the timer makes it: true when the traffic area was written.
    bool Request() {
        dialog_->Analyser().SetPosition(51.0, 0.0);
        if (!dialog_->RequestTrafficSet()) return false;
        dialog_->WriteTraffic();
        return true;
    }

    testsupport::TempDir dir_;
    RecordingSink sink_;
    std::unique_ptr<CVisShm> block_;
    unsigned char* base_ = nullptr;
    std::unique_ptr<CTrafficoreDlg> dialog_;
    std::unique_ptr<WxDialogWindow> window_;
};

TEST_F(TrafficoreDialogTest, RequestsStepThroughTheRecordingAndRewind) {
    Open();
    EXPECT_EQ(GetField<std::int32_t>(base_, vb::kTrafficStatus), 99);
    EXPECT_DOUBLE_EQ(GetField<double>(base_, vb::kLatitude), 50.45);
    EXPECT_FALSE(window_->IsControlEnabled(CTrafficoreDlg::kRecord));
    struct Step {
        bool written;
        int count;
    } steps[] = {
        {false, 0},  // the title line
        {false, 0},  // the start tag
        {true, 2},   // set 0: two of three in the box
        {true, 1},   // set 1
        {true, 0},   // the end tag: rewound, an empty set
        {true, 0},   // the title line again, an ordinary line now
        {false, 0},  // the start tag
        {true, 2},   // set 0 again
    };
    int updates = Updates();
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_EQ(Request(), steps[i].written) << "request " << i + 1;
        if (!steps[i].written) continue;
        EXPECT_EQ(Count(), steps[i].count) << "request " << i + 1;
        EXPECT_EQ(Updates(), ++updates) << "request " << i + 1;
        EXPECT_EQ(GetField<std::int32_t>(base_, vb::kTrafficStatus), 0);
    }
    EXPECT_STREQ(window_->GetTitle().utf8_string().c_str(), "Trafficore v2:: Test recording");
    const auto first = GetField<TrafficRecord>(base_, vb::kTrafficRecords);
    EXPECT_STREQ(first.callSign, "IN1");
    EXPECT_EQ(window_->GetText(CTrafficoreDlg::kCallSigns), "IN1 IN2 ");
    // The record after the last is zero.
    EXPECT_EQ(GetField<std::uint32_t>(base_, vb::kTrafficRecords + 2 * vb::kTrafficRecordSize + 12), 0u);
}

TEST_F(TrafficoreDialogTest, FirstTicksAreIdleAndAStoppedSimulationEndsItAfterFiftyOneTicks) {
    Open();
    SetField<std::int32_t>(base_, vb::kTcasAuralRequest, 0);
    for (int i = 0; i < 4; ++i) dialog_->OnTimer(CTrafficoreDlg::kTimerId);
    EXPECT_TRUE(sink_.calls.empty()) << "ticks 1 to 4 do nothing";
    EXPECT_EQ(GetField<std::int32_t>(base_, CTrafficoreDlg::kNextRequestText), 0);
    dialog_->OnTimer(CTrafficoreDlg::kTimerId);
    EXPECT_FALSE(sink_.calls.empty());
    char text[129] = {};
    EXPECT_STREQ(GetTextField(base_, CTrafficoreDlg::kNextRequestText, 128, text), "Next Request Time at Frame 5");

    SetField<std::int32_t>(base_, vb::kRunStatus, vb::kStatusStopped);
    for (int i = 0; i < 30; ++i) dialog_->OnTimer(CTrafficoreDlg::kTimerId);
    // Any other status starts the count again.
    SetField<std::int32_t>(base_, vb::kRunStatus, vb::kStatusRunning);
    dialog_->OnTimer(CTrafficoreDlg::kTimerId);
    SetField<std::int32_t>(base_, vb::kRunStatus, vb::kStatusStopped);
    for (int i = 0; i < 50; ++i) dialog_->OnTimer(CTrafficoreDlg::kTimerId);
    EXPECT_TRUE(dialog_->IsInitialised());
    dialog_->OnTimer(CTrafficoreDlg::kTimerId);
    EXPECT_FALSE(dialog_->IsInitialised()) << "ended at the 51st tick";
}

TEST_F(TrafficoreDialogTest, AuralRequestsPlayEachMessageOnceAndSilenceCutsIt) {
    Open();
    for (int i = 0; i < 4; ++i) dialog_->OnTimer(CTrafficoreDlg::kTimerId);
    struct Case {
        std::vector<int> requests;
        std::vector<std::string> calls;
    } cases[] = {
        // Each starts with the change from the request before the silence.
        {{0, 0, 0, 10}, {"stop", "play 100", "stop"}},           // TRAFFIC once, cut by silence
        {{1, 2}, {"stop", "play 200", "stop", "play 300"}},      // CLIMB cut by CLIMB NOW
        {{0, 10, 0}, {"stop", "play 100", "stop", "play 100"}},  // TRAFFIC again after silence
        {{3, 4, 5, 6}, {"stop", "play 500", "stop", "play 600", "stop", "play 400", "stop", "play 700"}},
        {{8}, {"stop"}},                                           // nothing plays
        {{-1, 99}, {"stop"}},
    };
    for (const Case& c : cases) {
        SetField<std::int32_t>(base_, vb::kTcasAuralRequest, 10);
        dialog_->PlayAuralAlerts();
        sink_.calls.clear();
        for (int r : c.requests) {
            SetField<std::int32_t>(base_, vb::kTcasAuralRequest, r);
            dialog_->PlayAuralAlerts();
        }
        EXPECT_EQ(sink_.calls, c.calls) << c.requests.front();
    }
}

}  // namespace
