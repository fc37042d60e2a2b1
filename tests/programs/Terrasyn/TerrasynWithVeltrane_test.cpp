// Veltrane with the terrain option set starts Terrasyn, which serves the
// terrain under the aircraft into the main program's block and ends by
// itself once Veltrane has closed.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "BlockField.h"
#include "CTrnShm.h"
#include "CounterRate.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"
#include "TerrainBlockMap.h"
#include "TestSupport.h"
// Last: it brings the X11 headers.
#include "ProgramFixture.h"

namespace {
using namespace std::chrono_literals;
using programtest::Field;
using programtest::Program;
using programtest::WaitFor;

// Runs Veltrane from a prepared installation and follows Terrasyn through its life beside it. The
// test switches the terrain option on, starts the program and looks into two shared blocks: the
// terrain block that Terrasyn fills, and the generic block into which the main program copies from
// it. It checks the tick rate first, then the copies, then that both processes end. The order
// matters at the close, since Terrasyn must be seen running before its absence can mean anything.
class TerrasynWithVeltraneTest : public programtest::ProgramTest {};

// Terrasyn's process, found by its name among the processes of this user.
bool TerrasynRunning(const std::string& namespaceName) {
    // Directories with all-digit names under /proc are processes. The name alone is not enough, as
    // another test may have a Terrasyn of its own; the namespace in the environment it was started
    // with tells them apart.
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string comm = testsupport::ReadFile(entry.path().string() + "/comm");
        if (comm.rfind("Terrasyn", 0) != 0) continue;
        const std::string environ = testsupport::ReadFile(entry.path().string() + "/environ");
        if (environ.find("VELTRANE_SHM_NAMESPACE=" + namespaceName) != std::string::npos) return true;
    }
    return false;
}
}  // namespace

TEST_F(TerrasynWithVeltraneTest, StartsServesAndEndsAfterTheSimulation) {
    const std::string folder = Installation("data");
    std::string options = testsupport::ReadFile(folder + "/Options.ini");
    const auto at = options.find("EGPWS_FITTED");
    ASSERT_NE(at, std::string::npos);
    const auto end = options.find('\n', at);
    // The replacement stops before the newline, so the other options stay as they were. On a last
    // line without a newline, end is npos and replace stops at the end of the text.
    options.replace(at, end - at, "EGPWS_FITTED\t= true");
    testsupport::WriteFile(folder + "/Options.ini", options);

    std::string runningNamespace;
    {
        Program program(folder, Environment(true));
        ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
        SharedBlock terrainMapping, genericMapping;
        auto* t = static_cast<std::uint8_t*>(Peek(terrainMapping, CTrnShm::kName, TerrainBlock::kSize));
        auto* g = static_cast<std::uint8_t*>(Peek(genericMapping, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
        ASSERT_NE(t, nullptr);
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(t, TerrainBlock::kUpdateCounter) > 0; }, 30s))
            << "Terrasyn does not tick";
        // Taken as a baseline: the copy must later exceed it, which an old value left in the
        // generic block could not do.
        const std::uint32_t first = Field<std::uint32_t>(t, TerrainBlock::kUpdateCounter);
        // A tick of 120 ms gives about 8.3 a second. The lower limit applies to the best stretch,
        // as a busy machine may slow the others; the upper limit applies to the whole measurement.
        const testsupport::CounterRate rate = testsupport::MeasureRate(
            [&] { return Field<std::uint32_t>(t, TerrainBlock::kUpdateCounter); }, 3s, 6.5, 60s);
        EXPECT_GT(rate.best, 6.5);
        EXPECT_LT(rate.overall, 9.0);
        const std::int32_t parameters[10] = {150, 150, 17, 17, 3, 3, 8, 8, 75, 75};
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(Field<std::int32_t>(t, TerrainBlock::kGridParameters + 4 * i), parameters[i]);

        // The main program copies the counter and the value under the aircraft each step.
        EXPECT_TRUE(WaitFor([&] {
            // The two blocks are read one after the other while both programs run. With the
            // counter at 40, copies of 38 to 40 pass. If the copy moves past the counter between
            // the reads, the condition fails and is tried again.
            const std::uint32_t counter = Field<std::uint32_t>(t, TerrainBlock::kUpdateCounter);
            const std::uint32_t copy = Field<std::uint32_t>(g, GenericBlock::kTerrainUpdateCopy);
            return copy + 2 >= counter && copy <= counter && copy > first;
        }, 5s));
        // All three comparisons must hold in one pass, because the aircraft may change cell
        // between reads. The record is found anew each time from the sub-cell indices, inside
        // coarse cell (8, 8).
        ASSERT_TRUE(WaitFor([&] {
            const int sub = Field<std::int32_t>(t, TerrainBlock::kSubColumn);
            const int subRow = Field<std::int32_t>(t, TerrainBlock::kSubRow);
            const auto fine = Field<TerrainGridRecord>(t, TerrainBlock::CoarseRecord(8, 8, sub, subRow));
            return Field<std::int32_t>(g, GenericBlock::kTerrainValueCopy) == fine.elevation &&
                   Field<std::int32_t>(t, TerrainBlock::kTerrainValue) == fine.elevation &&
                   std::fabs(fine.latitude - Field<double>(g, flight_model_out::kLatitude)) < 0.1;
        }, 10s));
        EXPECT_EQ(Field<std::int32_t>(t, TerrainBlock::kRunStatus), TerrainBlock::kStatusRunning);
        EXPECT_TRUE(WaitFor([&] { return g[48744] != 0; }, 10s)) << "the terrain data is live";
        runningNamespace = namespace_;
        // Without this check the wait for Terrasyn's end below would also succeed if it had never
        // run.
        EXPECT_TRUE(TerrasynRunning(runningNamespace));
        EXPECT_EQ(program.Stop(), 0);
    }
    // Veltrane's process has gone: Terrasyn ends with it, not after its own
    // count-down of the stop status (eleven checks of 1.32 s).
    const auto closed = std::chrono::steady_clock::now();
    // The count-down would take about 14.5 s, which fits in this 25 s wait. It is the 5 s limit
    // below that tells the two ways of ending apart.
    ASSERT_TRUE(WaitFor([&] { return !TerrasynRunning(runningNamespace); }, 25s));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - closed).count();
    EXPECT_LE(seconds, 5.0);
    // Checked only now, when Veltrane and Terrasyn have both ended and the test's own mappings
    // have gone out of scope.
    EXPECT_TRUE(BlockFiles().empty()) << "no block left behind";
}
