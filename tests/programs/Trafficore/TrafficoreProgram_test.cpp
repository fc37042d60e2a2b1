// The real Trafficore program with the sample traffic, over a
// "VisualInterface" block of the test's own at Manchester: the first traffic
// about 20 s after its start, in the box around the aircraft; its end about
// 5 s after the simulation has stopped; SIGTERM closes it as its close box does.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "BlockField.h"
#include "CVisShm.h"
#include "ChildProgram.h"
#include "SharedBlock.h"
#include "TestSupport.h"
#include "TrafficTable.h"
#include "VisualBlockMap.h"

// Last: it brings the X11 headers.
#include "JoymuxTestDisplay.h"

namespace {
using namespace std::chrono_literals;
namespace vb = VisualBlock;

class TrafficoreProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!joymux_test::StartXServer()) GTEST_SKIP() << "no X server";
        namespace_ = testsupport::UniqueName("tfp") + "_";
        setenv("VELTRANE_SHM_NAMESPACE", namespace_.c_str(), 1);
        block_ = std::make_unique<CVisShm>();
        ASSERT_TRUE(block_->IsValid());
        base_ = static_cast<unsigned char*>(block_->GetView());
    }
    void TearDown() override {
        block_.reset();
        SharedBlock::Remove(CVisShm::kName);
        unsetenv("VELTRANE_SHM_NAMESPACE");
    }
    std::vector<std::string> Environment() const {
        return {"VELTRANE_SHM_NAMESPACE=" + namespace_, "GSETTINGS_BACKEND=memory", "SDL_AUDIODRIVER=disk",
                "SDL_DISKAUDIOFILE=" + dir_.File("audio.raw")};
    }
    std::string Output() const { return testsupport::ReadFile(dir_.File("program-output.txt")); }
    std::int32_t Updates() const { return GetField<std::int32_t>(base_, vb::kTrafficUpdateCounter); }

    testsupport::TempDir dir_;
    std::string namespace_;
    std::unique_ptr<CVisShm> block_;
    unsigned char* base_ = nullptr;
};

TEST_F(TrafficoreProgramTest, ReplaysTheSampleTrafficAroundTheAircraftAndEndsAfterTheSimulation) {
    testsupport::ChildProgram program(TRAFFICORE_PROGRAM, dir_.Path(), Environment());
    // Until the main program's first step the default position stands; then ours.
    ASSERT_TRUE(joymux_test::WaitFor([&] { return GetField<double>(base_, vb::kLatitude) == 50.45; }, 20s))
        << Output();
    EXPECT_EQ(GetField<std::int32_t>(base_, vb::kTrafficStatus), 99);
    SetField<double>(base_, vb::kLatitude, 53.3537);
    SetField<double>(base_, vb::kLongitude, -2.2750);
    SetField<std::int32_t>(base_, vb::kRunStatus, vb::kStatusRunning);
    const auto started = std::chrono::steady_clock::now();

    // The title, the start tag, then data set 0 at the third request.
    ASSERT_TRUE(joymux_test::WaitFor([&] { return Updates() > 0; }, 30s)) << Output();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(seconds, 25.0);
    const int count = GetField<std::int32_t>(base_, vb::kTrafficCount);
    EXPECT_GT(count, 0);
    EXPECT_LE(count, 49);
    EXPECT_EQ(GetField<std::int32_t>(base_, vb::kTrafficStatus), 0);
    for (int i = 0; i < count; ++i) {
        const auto r = GetField<TrafficRecord>(base_, vb::kTrafficRecords + static_cast<std::size_t>(i) * vb::kTrafficRecordSize);
        EXPECT_LE(std::fabs(r.latitude - 53.3537), 0.6 + 1e-9) << r.callSign;
        EXPECT_LE(std::fabs(r.longitude + 2.2750), 0.6 + 1e-9) << r.callSign;
        EXPECT_GT(r.speed, 0.0);
        EXPECT_NE(r.id, 0u);
    }

    // The simulation stops: 51 ticks later the program ends.
    SetField<std::int32_t>(base_, vb::kRunStatus, vb::kStatusStopped);
    const auto stopped = std::chrono::steady_clock::now();
    int code = -1;
    ASSERT_TRUE(program.WaitForEnd(code, 30s));
    const double after = std::chrono::duration<double>(std::chrono::steady_clock::now() - stopped).count();
    EXPECT_GE(after, 4.8);
    EXPECT_LE(after, 15.0);  // later only on a busy machine, whose timer ticks come late
    EXPECT_EQ(code, 0) << Output();
    EXPECT_EQ(GetField<std::uint32_t>(base_, vb::kUsersCounter), 1u);
}

TEST_F(TrafficoreProgramTest, SigtermClosesIt) {
    testsupport::ChildProgram program(TRAFFICORE_PROGRAM, dir_.Path(), Environment());
    ASSERT_TRUE(joymux_test::WaitFor([&] { return GetField<std::uint32_t>(base_, vb::kUsersCounter) == 2u; }, 20s))
        << Output();
    std::this_thread::sleep_for(500ms);
    kill(program.Pid(), SIGTERM);
    int code = -1;
    ASSERT_TRUE(program.WaitForEnd(code, 10s));
    EXPECT_EQ(code, 0) << Output();
    EXPECT_EQ(GetField<std::uint32_t>(base_, vb::kUsersCounter), 1u);
}

}  // namespace
