// A phase request of one word in a run that never requested the others, as
// a situation file with only its general phase gives it: in a program of its
// own, since the requested values live for the whole process.
#include <gtest/gtest.h>

#include <cstdint>

#include "BlockField.h"
#include "CPhaseOfFlight.h"
#include "GenericSimBlockFixture.h"
#include "PhaseOfFlightOut.h"

namespace {

namespace gb = GenericBlock;

class PhaseRequestTest : public testsupport::GenericSimBlockTest {};

TEST_F(PhaseRequestTest, AGeneralRequestAloneLeavesTheFmgsAndEcamWordsToTheirMachines) {
    SetField<std::uint32_t>(block_, gb::kModelStepCounter, 1000);
    CPhaseOfFlight pof(block_);
    // Parked at the gate with a plan: FMGS PREFLIGHT, ECAM PARKED.
    Bytes()[49109] = Bytes()[49110] = 1;
    Bytes()[97744] = 1;
    Bytes()[51024] = Bytes()[51025] = 1;
    pof.SetPhaseOfFlightForFmgs(CPhaseOfFlight::FMS_POF_PREFLIGHT);
    CPhaseOfFlight manager;
    manager.SetSharedMemoryPtr(block_);
    manager.RequestGeneralPhase(CPhaseOfFlight::kParked);
    for (int pass = 0; pass < 20; ++pass) {
        pof.Iterate(4.0 / 60.0);
        // Never UNDETERMINED, so never DONE: the flight management keeps its plan.
        ASSERT_EQ(GetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase), 1u) << pass;
        ASSERT_EQ(GetField<std::uint32_t>(block_, phase_of_flight::kEcamPhase), 1u) << pass;
    }
    EXPECT_EQ(GetField<std::uint32_t>(block_, phase_of_flight::kGeneralPhase), 1u);
}

}  // namespace
