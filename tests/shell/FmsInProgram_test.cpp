// The flight management in the running program: the real program started
// and RUN in a copy of the sample installation, its generic block watched
// from this process.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "BlockField.h"
#include "FlightModelOutputArea.h"
#include "FmsInputBlock.h"
#include "FmsOutputArea.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "McduScreenBlock.h"
#include "PhaseOfFlightOut.h"
#include "SharedBlock.h"
#include "TestSupport.h"
// Last: it brings the X11 headers.
#include "ProgramFixture.h"

#if defined(HAVE_X11) && defined(HAVE_XTEST)
namespace {
using namespace std::chrono_literals;
using programtest::Field;
using programtest::Program;
using programtest::WaitFor;

class FmsInProgramTest : public programtest::OwnServerProgramTest {};

TEST_F(FmsInProgramTest, InputBlockPhasesAndScreenCopyFollowTheRunningSimulation) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    SharedBlock generic;
    auto* g = static_cast<unsigned char*>(Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize));
    ASSERT_NE(g, nullptr);
    auto state = [&] { return Field<std::int32_t>(g, GenericBlock::kSimStateWord); };
    ASSERT_TRUE(PressRun(program, g)) << "state " << state();
    const std::uint32_t steps = Field<std::uint32_t>(g, GenericBlock::kModelStepCounter);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > steps + 120; }, 20s));

    const auto* screens = reinterpret_cast<const McduScreenArea*>(g + McduScreenBlock::kOffset);
    const auto* in = reinterpret_cast<const FmsInputBlock*>(g + FmsInputBlock::kOffset);
    const auto* out = reinterpret_cast<const FmsOutputArea*>(g + FmsOutputArea::kOffset);
    std::uint32_t lastCount = 0;
    int rises = 0;
    for (int sample = 0; sample < 40; ++sample) {
        EXPECT_EQ(state(), 3);
        // Parked at the start position: the FMS input block copies the position
        // (of a run at most two steps ago: the gear settles by micrometres) and the phase.
        EXPECT_NEAR(Field<double>(g, 94928), Field<double>(g, flight_model_out::kLatitude), 1e-7);
        EXPECT_NEAR(Field<double>(g, 94936), Field<double>(g, flight_model_out::kLongitude), 1e-7);
        EXPECT_EQ(Field<std::uint32_t>(g, 94960), Field<std::uint32_t>(g, phase_of_flight::kFmgsPhase));
        const std::uint32_t general = Field<std::uint32_t>(g, phase_of_flight::kGeneralPhase);
        const std::uint32_t ecam = Field<std::uint32_t>(g, phase_of_flight::kEcamPhase);
        EXPECT_TRUE(general >= 1 && general <= 3) << general;
        EXPECT_TRUE(ecam >= 1 && ecam <= 3) << ecam;
        const std::uint32_t mode = out->fmgcMode;
        EXPECT_TRUE(mode == 1 || mode == 2 || mode == 3 || mode == 5) << mode;
        for (const FmsIrsRecord& irs : in->irs)
            EXPECT_TRUE(irs.latitude == 99.0 || std::fabs(irs.latitude - in->latitude) < 0.1) << irs.latitude;
        // A busy machine runs fewer updates in a sample's time: each sample
        // waits for the next one.
        if (WaitFor([&] { return screens->side[0].fmcUpdateCount != lastCount; }, 2s)) ++rises;
        lastCount = screens->side[0].fmcUpdateCount;
        // The copy of both screens follows each update of the flight management.
        EXPECT_TRUE(WaitFor([&] { return std::memcmp(g + McduScreenBlock::kCopyOffset, screens, sizeof *screens) == 0; },
                            2s));
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_GE(rises, 30) << "the update count of the screens rises";
    std::printf("FMS in the program: general %u, FMGS %u, ECAM %u, FMGC mode %u, update count %u\n",
                Field<std::uint32_t>(g, phase_of_flight::kGeneralPhase), Field<std::uint32_t>(g, phase_of_flight::kFmgsPhase),
                Field<std::uint32_t>(g, phase_of_flight::kEcamPhase), out->fmgcMode, lastCount);
    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
}

}  // namespace
#endif
