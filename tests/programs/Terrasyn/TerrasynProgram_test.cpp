// The real Terrasyn program on the test display with a "TrnShmSpace" block of
// the test's own: its tick rate, what it writes, its end once the simulation
// has stopped, and SIGTERM closing it as its close box does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "BlockField.h"
#include "CTrnShm.h"
#include "CounterRate.h"
#include "SharedBlock.h"
#include "TerrainBlockMap.h"
#include "TerrasynTestMap.h"
#include "TestSupport.h"

using namespace std::chrono_literals;

namespace {
using testsupport::WaitFor;

class Terrasyn {
public:
    explicit Terrasyn(const std::string& folder) {
        pid_ = fork();
        if (pid_ == 0) {
            if (chdir(folder.c_str()) != 0) _exit(126);
            const int out = open("terrasyn-output.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out >= 0) {
                dup2(out, 1);
                dup2(out, 2);
            }
            setenv("GSETTINGS_BACKEND", "memory", 1);
            execl(TERRASYN_PROGRAM, TERRASYN_PROGRAM, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Terrasyn() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool Ended(int& code) {
        if (exited_) return true;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
        exited_ = true;
        code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    }
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    bool exited_ = false;
};

class TerrasynProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        setenv("VELTRANE_SHM_NAMESPACE", (testsupport::UniqueName("trnp") + "_").c_str(), 1);
        shm_ = std::make_unique<CTrnShm>();
        ASSERT_TRUE(shm_->IsValid());
        block_ = static_cast<std::uint8_t*>(shm_->GetView());
        // A local map, used where the installation has none.
        const auto colours = terrasyn_test::Colours(720, 360, [](int c, int r) { return 1 + c + r; });
        testsupport::WriteFile(dir_.File("TerrasynMap.bmp"), terrasyn_test::BmpBytes(720, 360, colours));
        SetField<double>(block_, TerrainBlock::kLatitude, 53.35);
        SetField<double>(block_, TerrainBlock::kLongitude, -2.27);
        SetField<double>(block_, TerrainBlock::kHeading, 240.0);
        SetField<std::int32_t>(block_, TerrainBlock::kRunStatus, TerrainBlock::kStatusRunning);
    }
    void TearDown() override {
        shm_.reset();
        SharedBlock::Remove(CTrnShm::kName);
        unsetenv("VELTRANE_SHM_NAMESPACE");
    }
    std::uint32_t Counter() const { return GetField<std::uint32_t>(block_, TerrainBlock::kUpdateCounter); }
    std::string Output() const { return testsupport::ReadFile(dir_.File("terrasyn-output.txt")); }

    testsupport::TempDir dir_;
    std::unique_ptr<CTrnShm> shm_;
    std::uint8_t* block_ = nullptr;
};

TEST_F(TerrasynProgramTest, ServesTheBlockAndEndsOnceTheSimulationHasStopped) {
    Terrasyn program(dir_.Path());
    ASSERT_TRUE(WaitFor([&] { return Counter() > 0; }, 20s)) << Output();
    EXPECT_EQ(GetField<std::uint32_t>(block_, TerrainBlock::kUsersCounter), 2u);
    const std::int32_t parameters[10] = {150, 150, 17, 17, 3, 3, 8, 8, 75, 75};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(GetField<std::int32_t>(block_, TerrainBlock::kGridParameters + 4 * i), parameters[i]);

    // 120 ms a tick: about 8.3 a second (in some 3 s of a minute, however busy the machine).
    const std::uint32_t first = Counter();
    const testsupport::CounterRate rate = testsupport::MeasureRate([&] { return Counter(); }, 3s, 6.5, 60s);
    EXPECT_GT(rate.best, 6.5);
    EXPECT_LT(rate.overall, 9.0);

    // After two passes the value under the aircraft is its fine record.
    ASSERT_TRUE(WaitFor([&] { return Counter() > first + 30; }, 10s));
    const int sub = GetField<std::int32_t>(block_, TerrainBlock::kSubColumn);
    const int subRow = GetField<std::int32_t>(block_, TerrainBlock::kSubRow);
    const auto record = GetField<TerrainGridRecord>(block_, TerrainBlock::CoarseRecord(8, 8, sub, subRow));
    EXPECT_EQ(GetField<std::int32_t>(block_, TerrainBlock::kTerrainValue), record.elevation);
    EXPECT_NEAR(record.latitude, 53.35, 0.5);
    EXPECT_NEAR(record.longitude, -2.27, 0.5);
    EXPECT_GT(GetField<double>(block_, TerrainBlock::kInverseMetresAlongHeading), 0);
    // Each cell carries the id of the map cell it samples, counted from the
    // centre cell's (column x 10000 + row): the ND's terrain picture knows by
    // them when the grids about a new centre cell have arrived.
    const std::int32_t centre = GetField<std::int32_t>(block_, TerrainBlock::kCentreCellId);
    const struct {
        std::size_t at;
        std::int32_t id;
    } cells[] = {{TerrainBlock::FineRecord(0, 0), centre - 75 * 10000 - 75},
                 {TerrainBlock::FineRecord(149, 149), centre + 74 * 10000 + 74},
                 {TerrainBlock::FineRecord(75, 75), centre},
                 {TerrainBlock::CoarseRecord(8, 8, 0, 0), centre}};
    for (const auto& cell : cells) EXPECT_EQ(GetField<std::int32_t>(block_, cell.at), cell.id) << cell.at;

    // The simulation stops: eleven checks of 11 ticks later the program ends
    // by itself, counted in its ticks however slowly a busy machine lets
    // them come (less the part of a check that had passed at the stop).
    SetField<std::int32_t>(block_, TerrainBlock::kRunStatus, TerrainBlock::kStatusStopped);
    const std::uint32_t atStop = Counter();
    int code = -1;
    ASSERT_TRUE(WaitFor([&] { return program.Ended(code); }, 90s));
    const std::uint32_t ticks = Counter() - atStop;
    EXPECT_GE(ticks, 108u);
    EXPECT_LE(ticks, 123u);
    EXPECT_EQ(code, 0) << Output();
    // It has let go of the block.
    EXPECT_EQ(GetField<std::uint32_t>(block_, TerrainBlock::kUsersCounter), 1u);
}

TEST_F(TerrasynProgramTest, SigtermClosesItAndAStoppedStatusEndsItAtTheFirstCheck) {
    {
        Terrasyn program(dir_.Path());
        ASSERT_TRUE(WaitFor([&] { return Counter() > 0; }, 20s)) << Output();
        kill(program.Pid(), SIGTERM);
        int code = -1;
        ASSERT_TRUE(WaitFor([&] { return program.Ended(code); }, 10s));
        EXPECT_EQ(code, 0);
        EXPECT_EQ(GetField<std::uint32_t>(block_, TerrainBlock::kUsersCounter), 1u);
    }
    // Stopped before it starts: it ends at the eleventh tick.
    SetField<std::int32_t>(block_, TerrainBlock::kRunStatus, TerrainBlock::kStatusStopped);
    SetField<std::uint32_t>(block_, TerrainBlock::kUpdateCounter, 0);
    Terrasyn program(dir_.Path());
    int code = -1;
    ASSERT_TRUE(WaitFor([&] { return program.Ended(code); }, 20s));
    EXPECT_EQ(Counter(), 11u);
    EXPECT_EQ(code, 0);
}

}  // namespace
