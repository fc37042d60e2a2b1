// The phase-of-flight object's set, request and start-condition operations
// on a real generic block.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../../Classes/GenericBlockFixture.h"
#include "BlockField.h"
#include "CPhaseOfFlight.h"

namespace gb = GenericBlock;

namespace {

class PhaseOfFlightTest : public GenericBlockTest {
protected:
    std::uint32_t Word(std::size_t offset) { return GetField<std::uint32_t>(block_, offset); }
};

TEST_F(PhaseOfFlightTest, UnboundObjectChangesNothing) {
    SetField<std::uint32_t>(block_, gb::kGeneralPhase, 6);
    const std::vector<unsigned char> before = Snapshot();
    CPhaseOfFlight pof;
    pof.SetPhaseOfFlight(3);
    pof.SetPhaseOfFlightForFmgs(3);
    pof.SetPhaseOfFlightForEcam(3);
    pof.RequestGeneralPhase(2);
    pof.Iterate(4.0 / 60.0);
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_FALSE(pof.IsBound());
    pof.SetSharedMemoryPtr(block_);
    pof.SetPhaseOfFlightForEcam(3);
    EXPECT_EQ(Word(gb::kEcamPhase), 3u);
}

TEST_F(PhaseOfFlightTest, BoundConstructionParksGeneralAndEcamPhases) {
    SetField<std::uint32_t>(block_, gb::kFmgsPhase, 4);
    CPhaseOfFlight pof(block_);
    EXPECT_EQ(Word(gb::kGeneralPhase), 1u);
    EXPECT_EQ(Word(gb::kEcamPhase), 1u);
    EXPECT_EQ(Word(gb::kFmgsPhase), 4u);
    EXPECT_TRUE(CPhaseOfFlight::Shared().onGround);
}

TEST_F(PhaseOfFlightTest, RequestsMadeThroughAnyInstanceHoldWhileASituationLoads) {
    CPhaseOfFlight scheduler(block_);
    CPhaseOfFlight other(block_);
    other.RequestGeneralPhase(6);
    other.RequestEcamPhase(6);
    other.SetPresetCondition(CPhaseOfFlight::FMS_POF_CLIMB);
    EXPECT_EQ(CPhaseOfFlight::Shared().airTimer, 500.0);
    EXPECT_FALSE(CPhaseOfFlight::Shared().onGround);

    Bytes()[gb::kSituationLoaded] = 1;
    scheduler.Iterate(4.0 / 60.0);
    EXPECT_EQ(Word(gb::kGeneralPhase), 6u);
    EXPECT_EQ(Word(gb::kFmgsPhase), 3u);
    EXPECT_EQ(Word(gb::kEcamPhase), 6u);
    EXPECT_TRUE(CPhaseOfFlight::Shared().requestPending);
    Bytes()[gb::kSituationLoaded] = 0;
    scheduler.Iterate(4.0 / 60.0);
    EXPECT_FALSE(CPhaseOfFlight::Shared().requestPending);

    other.SetPresetCondition(CPhaseOfFlight::FMS_POF_DONE);
    EXPECT_EQ(CPhaseOfFlight::Shared().groundTimer, 200.0);
    EXPECT_TRUE(CPhaseOfFlight::Shared().onGroundOver30s);
}

TEST_F(PhaseOfFlightTest, StartConditionAppliesOncePerReposition) {
    CPhaseOfFlight pof(block_);
    pof.Iterate(4.0 / 60.0);  // carries out any request an earlier owner left pending
    Bytes()[gb::kRepositionInProgress] = 1;
    SetField<std::uint32_t>(block_, gb::kStartCondition, 4);
    pof.Iterate(4.0 / 60.0);
    EXPECT_EQ(Word(gb::kGeneralPhase), 6u);
    EXPECT_EQ(Word(gb::kFmgsPhase), 4u);
    EXPECT_EQ(Word(gb::kEcamPhase), 6u);
    EXPECT_EQ(CPhaseOfFlight::Shared().airTimer, 100.0);

    pof.SetPhaseOfFlight(2);  // applied once: the next pass leaves it
    pof.Iterate(4.0 / 60.0);
    EXPECT_EQ(Word(gb::kGeneralPhase), 2u);

    Bytes()[gb::kRepositionInProgress] = 0;
    pof.Iterate(4.0 / 60.0);
    Bytes()[gb::kRepositionInProgress] = 1;
    SetField<std::uint32_t>(block_, gb::kStartCondition, 0);
    pof.Iterate(4.0 / 60.0);
    EXPECT_EQ(Word(gb::kGeneralPhase), 2u);
    EXPECT_EQ(Word(gb::kFmgsPhase), 1u);
    EXPECT_EQ(CPhaseOfFlight::Shared().groundTimer, 500.0);
}

TEST_F(PhaseOfFlightTest, PhaseNames) {
    CPhaseOfFlight pof(block_);
    EXPECT_STREQ(pof.GetFmgsPhaseName(7), " GO_ARROUND   ");
    EXPECT_STREQ(pof.GetFmgsPhaseName(9), " Default      ");
    EXPECT_STREQ(pof.GetPhaseName(10), " ROLL_OUT   ");
    EXPECT_STREQ(pof.GetPhaseName(0), " UNKNOWN    ");
    EXPECT_STREQ(pof.GetEcamPhaseName(8), " TOUCHDOWN");
    EXPECT_STREQ(pof.GetEcamPhaseName(12), " UNKNOWN  ");
}

}  // namespace
