// The simulator state manager, the situation sections and the simulation
// clock, on a real generic block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BlockField.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "FuelSystemOut.h"
#include "GenericBlockFixture.h"
#include "PhaseOfFlightOut.h"
#include "SettingsFileClass.h"
#include "SimControlArea.h"
#include "SimManagerOwner.h"
#include "SimulationTime.h"
#include "StateWords.h"
#include "TerrainOut.h"
#include "UndercarriageOut.h"
#include "WeatherOutputArea.h"
#include "Z26_ClockOut.h"
#include "Z26_EnginesOut.h"

namespace gb = GenericBlock;

namespace {

// Fixture that puts a manager into a chosen state and then looks at both sides of it: the state
// the manager holds itself and the word and bytes in the shared block. The two can differ, since
// SetStateWord changes the word alone until the next Iterate.
class SimManagerTest : public GenericBlockTest {
protected:
    void SetUp() override {
        // The base set-up comes first because control_ points into block_. Writes through control_
        // are writes to the block, with no copy in between.
        GenericBlockTest::SetUp();
        control_ = gb::AreaAt<SimControlArea>(block_);
    }
    // Without these two bytes a derivation gives "not up" or "initialising" instead of the wanted
    // state, as StartUpStatesFollowTheRunningFlags shows.
    void Up() {
        Bytes()[gb::kMainProgramUp] = 1;
        Bytes()[gb::kMainInitComplete] = 1;
    }
    // A manager whose internal state is the given one, as after start-up.
    SimManager* Make(int state) {
        // Each call replaces the manager, so a pointer from an earlier Make is dangling
        // afterwards. The block is not renewed: fields a loop set in its last pass are still there
        // unless the test or the new manager clears them.
        Up();
        manager_ = std::make_unique<SimManagerOwner>(block_);
        manager_->SetState(8);  // the start-up derivation: frozen
        manager_->SetState(state);
        // Written by hand so that the freeze byte agrees with the state at the start of a test: 1
        // for FROZEN, 0 for the others.
        control_->totalFreeze = state == SimManager::kFrozen ? 1 : 0;
        return manager_.get();
    }
    // Stands for one step of the models. The count belongs to the fixture and goes on rising
    // through later Make calls, so the manager does not see the same step number twice unless a
    // test leaves Step out.
    void Step() { SetField<std::uint32_t>(block_, gb::kModelStepCounter, ++steps_); }
    // The published state, as other users of the block see it. GetState gives the manager's own.
    int Word() { return GetField<std::int32_t>(block_, gb::kSimStateWord); }

    SimControlArea* control_ = nullptr;
    std::unique_ptr<SimManager> manager_;
    std::uint32_t steps_ = 0;
};

// Every transition of the rules, from every state, to every kind of target.
TEST_F(SimManagerTest, TransitionsFollowTheRules) {
    // Accepted targets change the state. Refused ones return false, leave the state alone and set
    // the error text. A target in neither list returns true and changes nothing: from FROZEN (2)
    // that holds for -1, 0, 5 and 9.
    struct FromState {
        int state;
        std::vector<int> accepted;
        std::vector<int> refused;
        const char* refusal;
    };
    // States 0 and 6 to 9 have both lists empty, so they ignore every target without an error,
    // while CRASHED (1) refuses everything but RESETTING (4).
    const FromState table[] = {
        {1, {4}, {-1, 0, 1, 2, 3, 5, 9}, "Illegal State Change Request from CRASHED"},
        {2, {3, 4}, {1, 2}, "Illegal State Change Request from FROZEN"},
        {3, {1, 2, 4}, {3}, "Illegal State Change Request from NORMAL"},
        {4, {2}, {1, 3, 4}, "Illegal State Change Request from RESETTING"},
        {5, {1, 2, 4}, {3}, "Illegal State Change Request from INITIALISING"},
        {0, {}, {}, nullptr},
        {6, {}, {}, nullptr},
        {7, {}, {}, nullptr},
        {8, {}, {}, nullptr},
        {9, {}, {}, nullptr},
    };
    auto contains = [](const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
    for (const FromState& from : table) {
        for (int target : {-1, 0, 1, 2, 3, 4, 5, 9}) {
            SCOPED_TRACE("from " + std::to_string(from.state) + " to " + std::to_string(target));
            // A new manager for every target, because an accepted change would make the next
            // target start from the wrong state.
            SimManager* m = Make(from.state);
            // A marker text. If it is still there afterwards, the change reported nothing, which a
            // cleared text could not show.
            m->SetErrorText("none");
            const bool accepted = contains(from.accepted, target);
            const bool refused = contains(from.refused, target);
            EXPECT_EQ(m->ChangeState(target), !refused);
            const int expected = accepted ? target : from.state;
            EXPECT_EQ(m->GetState(), expected);
            EXPECT_EQ(Word(), expected);
            // The freeze byte has to follow the state through accepted and refused changes alike:
            // it is 1 only when the state ends as 2.
            EXPECT_EQ(control_->totalFreeze, expected == 2 ? 1 : 0);
            EXPECT_STREQ(m->GetErrorText(),
                         refused ? (std::string("SimManager::ChangeState\n") + from.refusal).c_str() : "none");
        }
    }
}

TEST_F(SimManagerTest, StartUpStatesFollowTheRunningFlags) {
    // Leftovers are planted before the manager exists, since it is the constructor that has to
    // clear them.
    control_->repositionInProgress = 1;
    control_->altitudeFreeze = control_->positionFreeze = control_->fuelFreeze = 1;
    control_->InitialCondition(12)->valid = 1;
    control_->InitialCondition(13)->valid = 1;
    SimManagerOwner m(block_);
    EXPECT_EQ(control_->repositionInProgress, 0);
    EXPECT_EQ(control_->altitudeFreeze + control_->positionFreeze + control_->fuelFreeze, 0);
    EXPECT_EQ(control_->InitialCondition(12)->valid, 0);
    EXPECT_EQ(control_->InitialCondition(13)->valid, 1);  // indices 1 to 12 only

    // SetState(8) names no state of its own here but asks for one derived from the running flags:
    // none set gives not up, the program up gives initialising, both set give frozen.
    m.SetState(8);
    EXPECT_EQ(Word(), SimManager::kNotUp);
    Bytes()[gb::kMainProgramUp] = 1;
    m.SetState(8);
    EXPECT_EQ(Word(), SimManager::kInitialising);
    Bytes()[gb::kMainInitComplete] = 1;
    m.SetState(8);
    EXPECT_EQ(Word(), SimManager::kFrozen);  // a started simulation waits for the instructor
    EXPECT_EQ(control_->totalFreeze, 1);
    // The ended flag outranks the requested state: 3 is asked for and the word still becomes
    // ended.
    Bytes()[gb::kSimulationEnded] = 1;
    m.SetState(3);
    EXPECT_EQ(Word(), SimManager::kEnded);
}

// Derivations between model steps never fail the simulator, however many.
TEST_F(SimManagerTest, StallCountCountsOnlyConsecutiveStalls) {
    SimManager* m = Make(SimManager::kFrozen);
    // Each pass makes two derivations for one step. The first sees a new step number and puts the
    // count back to 0, the second sees the same number and makes it 1, so forty passes leave 1 and
    // not 40.
    for (int i = 0; i < 40; ++i) {
        Step();
        EXPECT_TRUE(m->RequestTotalFreeze(2));
        EXPECT_TRUE(m->RequestTotalFreeze(2));  // a second derivation in the same step
        ASSERT_NE(Word(), SimManager::kFailed) << i;
    }
    EXPECT_EQ(m->GetStallCount(), 1);

    // Twenty derivations in a row with the step counter standing still: failed.
    for (int i = 0; i < SimManager::kStallLimit; ++i) m->RequestTotalFreeze(2);
    // The failure shows in the word and in the manager's own state, so it is not just a published
    // value.
    EXPECT_EQ(Word(), SimManager::kFailed);
    EXPECT_EQ(m->GetState(), SimManager::kFailed);
    // Once the step counter moves, a single further derivation clears the count, even when it asks
    // for the state already held.
    Step();
    m->SetState(m->GetState());
    EXPECT_EQ(m->GetStallCount(), 0);
}

TEST_F(SimManagerTest, LeavingResetForFrozenRestoresTheSavedFreezes) {
    SimManager* m = Make(SimManager::kNormal);
    // Altitude and fuel are frozen before the reset, position, speed, pitch and roll are not. This
    // is the pattern that has to come back at the end.
    m->SetFreeze(SimManager::kAltitudeFreeze, true);
    m->SetFreeze(SimManager::kFuelFreeze, true);
    // The freezes are saved on the way into RESETTING. Whatever is changed after this line belongs
    // to the reset and must not survive it.
    ASSERT_TRUE(m->ChangeState(SimManager::kResetting));
    // During the reset the models change the freezes and set the reset bytes.
    m->SetFreeze(SimManager::kAltitudeFreeze, false);
    // From here every freeze that is touched gets the opposite of its earlier value, so a restore
    // that did nothing would fail on each of them.
    m->SetFreeze(SimManager::kFuelFreeze, false);
    m->SetFreeze(SimManager::kPositionFreeze, true);
    m->SetFreeze(SimManager::kPitchFreeze, true);
    m->SetFreeze(SimManager::kRollFreeze, true);
    control_->repositionInProgress = 1;
    control_->reserved392 = control_->reserved393 = control_->groundStartRequest = 1;

    ASSERT_TRUE(m->ChangeState(SimManager::kFrozen));
    EXPECT_TRUE(m->IsFrozen(SimManager::kAltitudeFreeze));
    EXPECT_TRUE(m->IsFrozen(SimManager::kFuelFreeze));
    EXPECT_FALSE(m->IsFrozen(SimManager::kPositionFreeze));
    EXPECT_FALSE(m->IsFrozen(SimManager::kSpeedFreeze));
    EXPECT_FALSE(m->IsFrozen(SimManager::kPitchFreeze));
    EXPECT_FALSE(m->IsFrozen(SimManager::kRollFreeze));
    EXPECT_EQ(control_->repositionInProgress, 0);
    // All three were set to 1 above, so a sum of 0 means that each was cleared.
    EXPECT_EQ(control_->reserved392 + control_->reserved393 + control_->groundStartRequest, 0);
    EXPECT_EQ(control_->totalFreeze, 1);
}

TEST_F(SimManagerTest, FreezeRequests) {
    SimManager* m = Make(SimManager::kNormal);
    // Argument 0 freezes and 1 releases. Asking for what already holds succeeds without an error
    // text, although ChangeState itself refuses FROZEN from FROZEN and NORMAL from NORMAL.
    EXPECT_TRUE(m->RequestTotalFreeze(0));
    EXPECT_EQ(m->GetState(), SimManager::kFrozen);
    m->SetErrorText("none");
    EXPECT_TRUE(m->RequestTotalFreeze(0));  // already frozen: nothing changes
    EXPECT_EQ(m->GetState(), SimManager::kFrozen);
    EXPECT_STREQ(m->GetErrorText(), "none");
    EXPECT_TRUE(m->RequestTotalFreeze(1));
    EXPECT_EQ(m->GetState(), SimManager::kNormal);
    EXPECT_TRUE(m->RequestTotalFreeze(1));
    EXPECT_TRUE(m->RequestTotalFreeze(2));
    EXPECT_EQ(m->GetState(), SimManager::kFrozen);
    EXPECT_TRUE(m->RequestTotalFreeze(7));  // a target outside 1 to 4 from frozen
    EXPECT_EQ(m->GetState(), SimManager::kFrozen);

    EXPECT_TRUE(m->RequestNormal());
    // RequestNormal passes the refusal of ChangeState on, unlike RequestTotalFreeze(1), which
    // returns true when the simulator is already running.
    EXPECT_FALSE(m->RequestNormal());
    EXPECT_STREQ(m->GetErrorText(), "SimManager::ChangeState\nIllegal State Change Request from NORMAL");

    // Argument 1 matters only while a reset is under way; from NORMAL it returns true and leaves
    // the state. Argument 0 starts a reset.
    EXPECT_TRUE(m->RequestReset(1));  // not resetting: nothing
    EXPECT_EQ(m->GetState(), SimManager::kNormal);
    EXPECT_TRUE(m->RequestReset(0));
    EXPECT_EQ(m->GetState(), SimManager::kResetting);
    EXPECT_STREQ(m->GetStateName(), "RESETTING");
}

TEST_F(SimManagerTest, StateNames) {
    // The names are padded with blanks to nine characters, the length of RESETTING, and the
    // comparison includes the blanks. Numbers outside 1 to 4 give the padded "Unknown".
    const char* names[] = {"Unknown  ", "CRASHED  ", "FROZEN   ", "NORMAL   ", "RESETTING", "Unknown  "};
    for (int s = 0; s <= 5; ++s) EXPECT_STREQ(Make(s)->GetStateName(), names[s]) << s;
}

TEST_F(SimManagerTest, EndOfResetFreezesOrHoldsThePosition) {
    SimManager* m = Make(SimManager::kNormal);
    // Only the word is written here, with no transition through ChangeState. Iterate has to take
    // the state from the block.
    m->SetStateWord(SimManager::kResetting);
    control_->repositionInProgress = 1;
    m->Iterate();
    EXPECT_EQ(Word(), SimManager::kResetting);  // the models are still applying the reset

    // With the reposition finished, positionFreeze decides where the reset ends: clear gives
    // FROZEN with the total freeze set, set gives position frozen with the total freeze clear.
    control_->repositionInProgress = 0;
    m->Iterate();
    EXPECT_EQ(Word(), SimManager::kFrozen);
    EXPECT_EQ(control_->totalFreeze, 1);  // frozen means the models stop

    m->RequestTotalFreeze(1);
    ASSERT_EQ(control_->totalFreeze, 0);
    // Second way out: the same reset, now with the position held. The freeze was released just
    // before, so a 0 at the end shows that Iterate did not set it.
    m->SetStateWord(SimManager::kResetting);
    control_->positionFreeze = 1;
    m->Iterate();
    EXPECT_EQ(Word(), SimManager::kPositionFrozen);
    EXPECT_EQ(control_->totalFreeze, 0);
}

// A reset confirmed in any state the instructor can confirm one in runs its
// models (the total freeze clear) until it ends, waits in POS FRZ with them
// running, and RUN then gives a running simulator. Confirmed while PAUSED,
// the freeze stayed set: the models never applied the reset, and RUN showed
// RUNNING over models still frozen.
TEST_F(SimManagerTest, AResetFromEveryStateRunsItsModelsAndRunThenRuns) {
    struct Case {
        const char* name;
        // The value -1 is no state. It marks the case that starts from NORMAL and is first taken
        // through a whole reset, so that the one under test is confirmed in position frozen.
        int state;      // the internal state the reset is confirmed in
        bool inAir;
    };
    const Case cases[] = {
        {"In Air while PAUSED", SimManager::kFrozen, true},    {"On Ground while PAUSED", SimManager::kFrozen, false},
        {"In Air while RUNNING", SimManager::kNormal, true},   {"On Ground while RUNNING", SimManager::kNormal, false},
        {"In Air while CRASHED", SimManager::kCrashed, true},  {"In Air in the POS FRZ of a reset", -1, true},
        {"On Ground at the start", SimManager::kInitialising, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimManager* m = Make(c.state < 0 ? SimManager::kNormal : c.state);
        // The position freeze is set after the reposition call, and it is what makes the reset end
        // in position frozen and not in FROZEN.
        auto confirm = [&](bool inAir) {
            if (inAir)
                m->RepositionInAir({51.5, -0.5, 270.0, 1500.0, 20000.0, 130.0, 0.0, 0.0, 0.0, 0.0});
            else
                m->RepositionOnGround({51.5, -0.5, 270.0, 25.0, 20000.0, -100.0});
            m->SetFreeze(SimManager::kPositionFreeze, true);  // as the dialog freezes it
        };
        // Plays the part of the models for one step: the progress byte goes to 0, the step counter
        // moves, and then Iterate notices the end. Iterate run before the byte is cleared would
        // stay in RESETTING.
        auto end = [&] {
            control_->repositionInProgress = 0;  // the models have applied it
            Step();
            m->Iterate();
        };
        if (c.state < 0) {
            confirm(true);
            end();
            ASSERT_EQ(Word(), SimManager::kPositionFrozen);
        }
        confirm(c.inAir);
        EXPECT_EQ(Word(), SimManager::kResetting);
        // The cases that begin in FROZEN are the telling ones, since Make set this byte to 1 for
        // them and the reset has to clear it.
        EXPECT_EQ(control_->totalFreeze, 0) << "the reset's models run";
        end();
        EXPECT_EQ(Word(), SimManager::kPositionFrozen);
        EXPECT_EQ(control_->totalFreeze, 0) << "POS FRZ: the systems run, the position held";
        EXPECT_EQ(control_->positionFreeze, 1);
        // RUN must leave the word, the manager's own state and the freeze byte in agreement.
        // Checking the word alone would miss a simulator that says NORMAL with its models stopped.
        EXPECT_TRUE(m->RequestRun());
        EXPECT_EQ(Word(), SimManager::kNormal);
        EXPECT_EQ(m->GetState(), SimManager::kNormal);
        EXPECT_EQ(control_->totalFreeze, 0);
        // PAUSE and RUN again as the state button's RUNNING and FROZEN rows do.
        EXPECT_TRUE(m->RequestTotalFreeze(0));
        EXPECT_EQ(control_->totalFreeze, 1);
        EXPECT_TRUE(m->RequestTotalFreeze(1));
        EXPECT_EQ(control_->totalFreeze, 0);
    }
}

// The abort of a reset under way goes running through the transitions: the
// reset's bytes cleared, the models running.
TEST_F(SimManagerTest, RunDuringAResetAbortsItIntoARunningSimulator) {
    SimManager* m = Make(SimManager::kFrozen);
    m->RepositionInAir({51.5, -0.5, 270.0, 1500.0, 20000.0, 130.0, 0.0, 0.0, 0.0, 0.0});
    m->ClearReposition();
    // RESETTING accepts no direct change to NORMAL, only one to FROZEN, so RequestRun cannot be a
    // single ChangeState(kNormal). It has to end in NORMAL with the freeze released all the same.
    EXPECT_TRUE(m->RequestRun());
    EXPECT_EQ(Word(), SimManager::kNormal);
    EXPECT_EQ(control_->totalFreeze, 0);
    EXPECT_EQ(control_->repositionInProgress, 0);
    // One more step shows that the result lasts: a leftover of the reset in the word or the bytes
    // would pull the state away from NORMAL in Iterate.
    Step();
    m->Iterate();
    EXPECT_EQ(Word(), SimManager::kNormal);
}

// A reset the models are still finishing (a trim in the air takes up to some
// 15 s) is given its time in model steps, 60 a second at every frame rate: at
// the sample's 20 frames a second it was ended after 3 s, with the trim half
// done and the aircraft released out of it. One that never ends is ended.
TEST_F(SimManagerTest, AResetIsEndedAfterItsTimeInModelStepsAtEveryFrameRate) {
    // The rate is varied only to show that it has no influence: the same number of steps must give
    // the same result at 20, 30 and 60.
    for (const std::int32_t rate : {20, 30, 60}) {
        SimManager* m = Make(SimManager::kNormal);
        SetField<std::int32_t>(block_, gb::kIterationRate, rate);
        m->SetStateWord(SimManager::kResetting);
        control_->repositionInProgress = 1;
        // 20 * 60 is 1200 steps, 20 s at 60 steps a second. The reposition byte stays 1
        // throughout, so the manager is waiting for models that do not finish.
        for (int i = 0; i < 20 * 60; ++i) {
            Step();
            m->Iterate();
        }
        EXPECT_EQ(Word(), SimManager::kResetting) << rate << " frames a second: 20 s of model steps";
        EXPECT_EQ(control_->repositionInProgress, 1) << rate;
        // The limit may lie anywhere after step 1200 and up to step 2400. The loop stops as soon
        // as the word leaves RESETTING, and which state follows is left open.
        for (int i = 0; i < 20 * 60 && Word() == SimManager::kResetting; ++i) {
            Step();
            m->Iterate();
        }
        EXPECT_NE(Word(), SimManager::kResetting) << rate << " frames a second: never ended";
        // Ending the reset by time also has to take back the reposition byte, or the block would
        // still announce a reset in progress.
        EXPECT_EQ(control_->repositionInProgress, 0) << rate;
    }
}

TEST_F(SimManagerTest, CrashWrittenIntoTheStateWordFreezesAtTheNextStep) {
    SimManager* m = Make(SimManager::kNormal);
    // Written straight into the word, as a part of the simulator other than the manager would do
    // it. The manager's own state is still NORMAL until Iterate compares the two.
    m->SetStateWord(SimManager::kCrashed);
    m->Iterate();
    EXPECT_EQ(control_->totalFreeze, 1);
    // CRASHED does not stay in the word: the same Iterate that sets the freeze replaces it by
    // FROZEN.
    EXPECT_EQ(Word(), SimManager::kFrozen);
}

TEST_F(SimManagerTest, RunningClearsPositionFreezeAndSituationBytes) {
    SimManager* m = Make(SimManager::kNormal);
    // These three bytes have no meaning in a running simulator, so a single Iterate in NORMAL
    // clears them whoever set them.
    control_->positionFreeze = control_->situationLoaded = control_->situationOnGround = 1;
    m->Iterate();
    EXPECT_EQ(control_->positionFreeze + control_->situationLoaded + control_->situationOnGround, 0);
    EXPECT_EQ(m->GetPreviousState(), SimManager::kNormal);
}

TEST_F(SimManagerTest, QuickStartRequestsHoldSixteenStepsAfterTheLast) {
    SimManager* m = Make(SimManager::kNormal);
    // Sets the four quick-start and reset bytes. groundStartRequest is added by hand to show that
    // it shares their hold, which makes the expected sum 5.
    m->RequestAllQuickStarts();
    control_->groundStartRequest = 1;
    // The bytes are to be seen through sixteen calls of Iterate, so that models which read them in
    // turn get a chance to. The seventeenth call clears all five together.
    for (int step = 1; step <= 16; ++step) {
        m->Iterate();
        ASSERT_EQ(control_->quickEngineStart + control_->quickAdiruAlign + control_->quickApuStart +
                      control_->systemsReset + control_->groundStartRequest,
                  5)
            << step;
    }
    m->Iterate();
    EXPECT_EQ(control_->quickEngineStart + control_->quickAdiruAlign + control_->quickApuStart +
                  control_->systemsReset + control_->groundStartRequest,
              0);
    // A byte set directly starts no hold and is gone after one Iterate. A request that has to last
    // must go through RequestAllQuickStarts.
    control_->quickApuStart = 1;  // outside a hold the bytes are cleared every step
    m->Iterate();
    EXPECT_EQ(control_->quickApuStart, 0);
}

TEST_F(SimManagerTest, WithoutBlockNothingChangesAndEachPlaceReportsOnce) {
    SimManagerOwner m(nullptr);
    EXPECT_FALSE(m.RequestTotalFreeze(0));
    EXPECT_STREQ(m.GetErrorText(), "SimManager::RequestTotalFreeze\nShared memory Not Set");
    // The marker replaces the first report. A second RequestTotalFreeze and an Iterate leave it in
    // place, so a call repeated every frame does not write over other errors.
    m.SetErrorText("other");
    EXPECT_FALSE(m.RequestTotalFreeze(1));
    m.Iterate();
    EXPECT_STREQ(m.GetErrorText(), "other");
    // The once-only rule is kept for each method by itself: RequestReset and RequestNormal still
    // report after RequestTotalFreeze has done so.
    EXPECT_FALSE(m.RequestReset(0));
    EXPECT_STREQ(m.GetErrorText(), "SimManager::RequestReset\nShared memory Not Set");
    EXPECT_FALSE(m.RequestNormal());
    EXPECT_STREQ(m.GetErrorText(), "SimManager::RequestNormal\nShared memory Not Set");
    // These calls have no result to check; the point is that they return without touching a block
    // that is not there.
    m.RequestAllQuickStarts();
    m.SetInitialCondition(1, 5.0);
    m.SetFreeze(SimManager::kAltitudeFreeze, true);
    EXPECT_FALSE(m.IsFrozen(SimManager::kAltitudeFreeze));
    EXPECT_FALSE(m.ReadAircraftSection("/nonexistent"));
}

TEST_F(SimManagerTest, FreezeKindsAndInitialConditions) {
    SimManager* m = Make(SimManager::kFrozen);
    struct Case {
        int kind;
        std::size_t offset;
    };
    // Kind and byte offset in the block. Kinds 3 and 4 share the byte at 2193, so clearing one
    // clears the other. There is no kind 5.
    const Case cases[] = {{1, 2169}, {2, 2161}, {3, 2193}, {4, 2193}, {6, 2177}, {7, 2185}, {10, 2153}};
    for (const Case& c : cases) {
        m->SetFreeze(c.kind, true);
        EXPECT_EQ(Bytes()[c.offset], 1) << c.kind;
        EXPECT_TRUE(m->IsFrozen(c.kind));
        m->SetFreeze(c.kind, false);
        EXPECT_EQ(Bytes()[c.offset], 0) << c.kind;
    }
    // The whole block is compared, because an index outside its range would write somewhere else
    // and a look at the expected field would not find it. Initial conditions run from 1 to 15, so
    // 0 and 16 must be ignored.
    const std::vector<unsigned char> before = Snapshot();
    m->SetFreeze(5, true);
    m->SetInitialCondition(0, 1.0);
    m->SetInitialCondition(16, 1.0);
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_FALSE(m->IsFrozen(5));

    // Records are 16 bytes long, with the valid byte at 1 and the value at 8. Record 13 starts at
    // 2408 and record 15 at 2440, and the indices 13 and 15 are exchanged between them. An address
    // therefore has to come from InitialCondition and not from the index times 16.
    m->SetInitialCondition(15, 96.0);  // index 15 lies in record 13
    EXPECT_EQ(Bytes()[2409], 1);
    EXPECT_EQ(GetField<double>(block_, 2416), 96.0);
    m->SetInitialCondition(13, 1.0);  // and index 13 in record 15
    EXPECT_EQ(Bytes()[2441], 1);
    EXPECT_EQ(Bytes()[gb::kAttitudeZeroRequest], 0);
}

TEST_F(SimManagerTest, GroundPower) {
    struct Case {
        bool onGround, blocked;
        double north, east, tas;
        bool canConnect, available;
    };
    // The two answers use different speeds. Connecting looks at the ground speed, sqrt(1.2² +
    // 1.6²) = 2.0 against sqrt(1.5² + 1.5²) = 2.12, and at the blocked byte. Availability looks at
    // the true airspeed, 4.9 against 5.0, and ignores the blocked byte. Both need the aircraft on
    // the ground.
    const Case cases[] = {
        {true, false, 1.2, 1.6, 4.9, true, true},    // ground speed 2.0
        {true, false, 1.5, 1.5, 5.0, false, false},  // 2.12 m/s, and too fast for available
        {true, true, 0.0, 0.0, 0.0, false, true},
        {false, false, 0.0, 0.0, 0.0, false, false},
    };
    SimManager* m = Make(SimManager::kNormal);
    for (const Case& c : cases) {
        Bytes()[undercarriage_fields::kOnGround] = c.onGround;
        Bytes()[undercarriage_fields::kGroundPowerBlocked] = c.blocked;
        SetField(block_, flight_model_out::kVelocityNorth, c.north);
        SetField(block_, flight_model_out::kVelocityEast, c.east);
        SetField(block_, flight_model_out::kPubTrueAirspeed, c.tas);
        EXPECT_EQ(m->CanConnectGroundPower(), c.canConnect);
        EXPECT_EQ(m->IsGroundPowerAvailable(), c.available);
        // The first case leaves the power connected. The second expects 0 with no Iterate in
        // between, so a connection that is refused also takes existing power away.
        m->ConnectGroundPower();
        EXPECT_EQ(control_->groundPowerConnected, c.canConnect ? 1 : 0);
    }
    // Connected power drops at the next step once it can no longer be connected.
    Bytes()[undercarriage_fields::kOnGround] = 1;
    Bytes()[undercarriage_fields::kGroundPowerBlocked] = 0;
    SetField(block_, flight_model_out::kVelocityNorth, 0.0);
    SetField(block_, flight_model_out::kVelocityEast, 0.0);
    m->ConnectGroundPower();
    // With true the power stays connected, even after the next Iterate. With false, tested at the
    // end, it goes at once.
    m->DisconnectGroundPower(true);
    m->Iterate();
    EXPECT_EQ(control_->groundPowerConnected, 1);
    // 3.0 m/s north alone is above the ground speed limit, and Iterate has to find this without
    // another call to connect or disconnect.
    SetField(block_, flight_model_out::kVelocityNorth, 3.0);
    m->Iterate();
    EXPECT_EQ(control_->groundPowerConnected, 0);
    control_->groundPowerConnected = 1;
    m->DisconnectGroundPower(false);
    EXPECT_EQ(control_->groundPowerConnected, 0);
}

TEST_F(SimManagerTest, Repositions) {
    SimManager* m = Make(SimManager::kNormal);
    // The values are latitude, longitude, heading, altitude, fuel and speed, then four that go to
    // the conditions 6, 7, 11 and 8 in that order. The altitude is just under 5000, which gives
    // start condition 2; from 5000 on it is 4.
    m->RepositionInAir({51.5, -0.5, 270.0, 4999.0, 20000.0, 130.0, 2.0, 1.0, 0.5, 3.0});
    EXPECT_EQ(Word(), SimManager::kResetting);
    EXPECT_EQ(control_->startCondition, 2);
    EXPECT_EQ(control_->repositionInProgress, 1);
    EXPECT_EQ(control_->repositionMarker, 1);
    EXPECT_EQ(GetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase), 3u);
    EXPECT_EQ(GetField<std::uint32_t>(block_, phase_of_flight::kEcamPhase), 6u);
    struct Ic {
        int index;
        double value;
    };
    for (const Ic& ic : {Ic{1, 4999.0}, Ic{2, 130.0}, Ic{3, 51.5}, Ic{4, -0.5}, Ic{5, 270.0}, Ic{6, 2.0},
                         Ic{7, 1.0}, Ic{8, 3.0}, Ic{11, 0.5}}) {
        // The valid byte and the value are both checked, since a value without its valid byte
        // counts as no request.
        EXPECT_EQ(control_->InitialCondition(ic.index)->valid, 1) << ic.index;
        EXPECT_EQ(control_->InitialCondition(ic.index)->value, ic.value) << ic.index;
    }
    EXPECT_EQ(control_->InitialCondition(10)->valid, 0);  // the fuel is not an initial condition here
    // Made while the first reset is still under way. ChangeState refuses RESETTING from RESETTING,
    // yet the new values have to be taken.
    m->RepositionInAir({51.5, -0.5, 270.0, 5000.0, 20000.0, 130.0, 0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(control_->startCondition, 4);
    m->ClearReposition();
    EXPECT_EQ(control_->repositionInProgress + control_->repositionMarker, 0);

    // The reposition in the air left condition 11 valid. It is cleared here so that the check
    // below speaks of the ground reposition alone.
    control_->InitialCondition(11)->valid = 0;
    m->RepositionOnGround({48.0, 2.0, 90.0, 100.0, 8000.0, -20.0});
    EXPECT_EQ(control_->groundStartRequest, 1);
    EXPECT_EQ(control_->groundReposition, 1);
    EXPECT_EQ(control_->startCondition, 0);
    EXPECT_EQ(control_->InitialCondition(13)->value, 1.0);
    EXPECT_EQ(control_->InitialCondition(11)->valid, 0);  // a trim of -20.0 is not applied
    EXPECT_EQ(GetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase), 1u);
    EXPECT_EQ(GetField<std::uint32_t>(block_, phase_of_flight::kEcamPhase), 2u);
    // The last value is the trim. -4.8 is taken as condition 11, where -20.0 above left it without
    // a request.
    m->RepositionOnGround({48.0, 2.0, 90.0, 100.0, 8000.0, -4.8});
    EXPECT_EQ(control_->InitialCondition(11)->value, -4.8);
}

class SituationTest : public SimManagerTest {
protected:
    // Every call writes to the same name, so a later text replaces the earlier one. The path stays
    // usable until the fixture takes its directory away.
    std::string Write(const std::string& text) {
        const std::string path = dir_.File("situation.ktf");
        testsupport::WriteFile(path, text);
        return path;
    }
    testsupport::TempDir dir_;
};

// A situation saved on the ground stands on the file's TERRAIN, the ground it
// was saved on, wherever the aircraft can stand on it (ALT up to 10 m above
// it): an aircraft on its gear is saved 4.66 m above its ground, not 4.0.
// Where it cannot, the ground is 4.0 m below ALT.
TEST_F(SituationTest, AGroundSituationStandsOnTheGroundItWasSavedOn) {
    SimManager* m = Make(SimManager::kNormal);
    struct Case {
        const char* terrain;  // the file's TERRAIN line
        double ground;        // the ground elevation given to the terrain model
    };
    // ALT is 29.96 in every case. TERRAIN is taken when it lies 0 to 10 m below that; otherwise
    // the ground is 29.96 - 4.0 = 25.96. The value 31.0 would put the aircraft 1.04 m under the
    // ground, and nan fits no range, so it has to fall to the same default.
    const Case cases[] = {
        {"TERRAIN\t = 25.300000\n", 25.3},  // 4.66 m below ALT 29.96
        {"TERRAIN\t = 29.960000\n", 29.96},
        {"", 25.96},                         // none
        {"TERRAIN\t = -1000.000000\n", 25.96},
        {"TERRAIN\t = 0.000000\n", 25.96},   // 30 m below the aircraft
        {"TERRAIN\t = 31.000000\n", 25.96},  // above it
        {"TERRAIN\t = nan\n", 25.96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terrain);
        // Section names and keys are matched as text, so these headers must agree letter by letter
        // with the ones the writer puts out.
        const std::string text = std::string("[AIRCAFT]\nALT     = 29.960000\nGND    = TRUE\n\n[ENVIROMENT]\n") + c.terrain;
        EXPECT_TRUE(m->ReadAircraftSection(Write(text).c_str()));
        EXPECT_EQ(control_->InitialCondition(GenericBlock::kIcGroundElevation)->valid, 1);
        // Compared with a tolerance because 29.96 - 4.0 is not exact in binary. The altitude below
        // is passed on without arithmetic and can be compared exactly.
        EXPECT_NEAR(control_->InitialCondition(GenericBlock::kIcGroundElevation)->value, c.ground, 1e-9);
        EXPECT_EQ(control_->InitialCondition(GenericBlock::kIcAltitude)->value, 29.96);
    }
}

TEST_F(SituationTest, GroundSituationWithOnlyTheGroundLine) {
    SimManager* m = Make(SimManager::kNormal);
    // A value no default would give. It must still be there after the load, which tells a key that
    // is left alone from one that gets a default.
    SetField(block_, terrain_out::kHeightAboveTerrain, 7.0);
    // The result is true for a situation on the ground. Airborne files return false although they
    // load, as the next tests show.
    EXPECT_TRUE(m->ReadAircraftSection(Write("[AIRCAFT]\nGND    = TRUE\n").c_str()));
    EXPECT_EQ(control_->situationLoaded, 1);
    EXPECT_EQ(control_->situationOnGround, 1);
    EXPECT_EQ(control_->InitialCondition(3)->value, 50.0);
    EXPECT_EQ(control_->InitialCondition(4)->value, 0.0);
    EXPECT_EQ(control_->InitialCondition(1)->value, 1000.0);
    // The default altitude of 1000 less 4.0, since the default TERRAIN of -1000 is too far below
    // to stand on.
    EXPECT_EQ(control_->InitialCondition(15)->value, 996.0);
    EXPECT_EQ(control_->InitialCondition(10)->value, 10000.0);
    EXPECT_EQ(control_->InitialCondition(14)->value, 100000.0);
    // The trim has no default: without its key no request is made and the present trim stays.
    EXPECT_EQ(control_->InitialCondition(11)->valid, 0);
    EXPECT_EQ(GetField<double>(block_, terrain_out::kHeightAboveTerrain), 7.0);  // kept when missing
    EXPECT_EQ(GetField<double>(block_, engines_out::kFuelUsed), 1000.0);
    EXPECT_EQ(GetField<double>(block_, weather_out::kEnvTerrain), -1000.0);
    EXPECT_EQ(GetField<double>(block_, terrain_out::kTerrainAltitude), -1000.0);
    EXPECT_EQ(Word(), SimManager::kResetting);
    EXPECT_EQ(control_->startCondition, 1);  // phase of flight 1
    EXPECT_EQ(m->GetLastPof(), 1);
    EXPECT_EQ(GetField<std::uint32_t>(block_, phase_of_flight::kGeneralPhase), 1u);
}

TEST_F(SituationTest, AirborneStartConditionFollowsAltitudeOrPof) {
    struct Case {
        const char* text;
        int startCondition;
        std::uint32_t fmgs, ecam, general;
    };
    // Without POF the altitude decides, with 5000 as the limit. With POF the phase does: 3 gives
    // 0, 6 and 12 give 4, 9 gives 6. The two cases without POF must come first, because the block
    // is kept between cases and the general phase would otherwise still hold an earlier POF
    // instead of 0.
    const Case cases[] = {
        {"[AIRCAFT]\nALT = 4999.0\n", 2, 3, 6, 0},  // no phase keys: the general phase is left
        {"[AIRCAFT]\nALT = 5000.0\n", 4, 3, 6, 0},
        {"[AIRCAFT]\nALT = 5000.0\nPOF = 6\n", 4, 4, 6, 6},
        {"[AIRCAFT]\nPOF = 3\n", 0, 2, 2, 3},
        {"[AIRCAFT]\nPOF = 9\n", 6, 6, 7, 9},
        {"[AIRCAFT]\nPOF = 12\n", 4, 8, 7, 12},
    };
    for (const Case& c : cases) {
        SimManager* m = Make(SimManager::kNormal);
        // False here means not on the ground, not that the load failed. The fields checked below
        // show that the file was read.
        EXPECT_FALSE(m->ReadAircraftSection(Write(c.text).c_str())) << c.text;
        EXPECT_EQ(control_->situationOnGround, 0);
        EXPECT_EQ(control_->startCondition, c.startCondition) << c.text;
        EXPECT_EQ(GetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase), c.fmgs) << c.text;
        EXPECT_EQ(GetField<std::uint32_t>(block_, phase_of_flight::kEcamPhase), c.ecam) << c.text;
        EXPECT_EQ(GetField<std::uint32_t>(block_, phase_of_flight::kGeneralPhase), c.general) << c.text;
    }
}

TEST_F(SituationTest, WrittenSectionsReadBack) {
    SimManager* m = Make(SimManager::kNormal);
    SetField(block_, flight_model_out::kAltitude, 1234.5);
    SetField(block_, flight_model_out::kTrueAirspeed, 120.25);
    SetField(block_, flight_model_out::kPubHeading, 90.0);
    SetField(block_, flight_model_out::kLatitude, 51.25);
    SetField(block_, flight_model_out::kLongitude, -1.5);
    // The file holds no total mass. ZFW is written as the total less the fuel, 150000 - 30000 =
    // 120000.
    SetField(block_, flight_model_out::kTotalMass, 150000.0);
    SetField(block_, fuel_system_out::kFuelQuantity, 30000.0);
    SetField(block_, terrain_out::kHeightAboveTerrain, 1200.0);
    SetField(block_, phase_of_flight::kGeneralPhase, std::int32_t{6});
    SetField(block_, phase_of_flight::kEcamPhase, std::int32_t{6});
    SetField(block_, phase_of_flight::kFmgsPhase, std::int32_t{4});
    SetField(block_, engines_out::kFuelUsed, 2500.0);
    SetField(block_, clock_out::kFlightTime, 3600.0);
    SetField(block_, flight_control_surfaces::kStabiliserTrim, 0.75);
    Bytes()[engines_out::kEngine1Running] = 1;
    SetField(block_, weather_out::kEnvPO, 101325.0);
    SetField(block_, weather_out::kEnvWDir, 270.0);
    SetField(block_, weather_out::kEnvSFactor, 0.5);

    const std::string path = dir_.File("out.ktf");
    {
        // The block scope and CloseFile make sure that the file is complete before it is read as
        // text and then loaded again.
        SettingsFileClass file(path.c_str(), SettingsFileClass::kWrite);
        ASSERT_TRUE(file.IsOpen());
        EXPECT_TRUE(m->WriteAircraftSection(file));
        EXPECT_TRUE(m->WriteEnvironmentSection(file));
        ASSERT_TRUE(file.CloseFile());
    }
    const std::string text = testsupport::ReadFile(path);
    // The search includes blanks, tabs, the six decimals and the line ends, so a change to the
    // layout fails here even if the reader would still accept it. Keys that follow each other in
    // one string must also keep their order.
    for (const char* line :
         {"[AIRCAFT]\nALT     = 1234.500000\n", "ZFW     = 120000.000000\n", "GEN_POF\t\t= 6\n",
          "FMGS_POF\t= 4\n", "STAB\t\t= 0.750000\n", "GND    = FALSE\nENG_1    = TRUE\nENG_2    = FALSE\n",
          "[ENVIROMENT]\nPO\t\t = 101325.000000\n", "S_FACTOR = 0.500000\n", "TERRAIN\t = 0.000000\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    // Two values are changed after the write, so that finding 1200.0 and 270.0 again can only come
    // from the file.
    SetField(block_, terrain_out::kHeightAboveTerrain, 0.0);
    SetField(block_, weather_out::kEnvWDir, 10.0);
    EXPECT_FALSE(m->ReadAircraftSection(path.c_str()));
    EXPECT_EQ(control_->InitialCondition(1)->value, 1234.5);
    EXPECT_EQ(control_->InitialCondition(2)->value, 120.25);
    EXPECT_EQ(control_->InitialCondition(3)->value, 51.25);
    EXPECT_EQ(control_->InitialCondition(4)->value, -1.5);
    EXPECT_EQ(control_->InitialCondition(14)->value, 120000.0);
    EXPECT_EQ(control_->InitialCondition(11)->value, 0.75);
    EXPECT_EQ(GetField<double>(block_, terrain_out::kHeightAboveTerrain), 1200.0);
    // Pressure and wind direction come back as requests in the control area, whereas the S factor
    // and the height above terrain are written straight to their fields.
    EXPECT_EQ(control_->requestedPO, 101325.0);
    EXPECT_EQ(control_->requestedWDir, 270.0);
    EXPECT_EQ(GetField<double>(block_, weather_out::kEnvSFactor), 0.5);
    // Without a POF key the phases are requested from the phase-of-flight model.
    const CPhaseOfFlight::SharedState& pof = CPhaseOfFlight::Shared();
    // The writer puts out GEN_POF, ECAM_POF and FMGS_POF but no POF. Such phases go through the
    // shared request state, where a POF key writes them into the block at once.
    EXPECT_TRUE(pof.requestPending);
    EXPECT_EQ(pof.requestedGeneral, 6u);
    EXPECT_EQ(pof.requestedEcam, 6u);
    EXPECT_EQ(pof.requestedFmgs, 4u);
}

// What the models have not taken yet is what the next step starts from: the
// writer writes the request in place of the output it will replace.
TEST_F(SituationTest, RequestsTheModelsHaveNotTakenAreWrittenInPlaceOfTheirOutputs) {
    SimManager* m = Make(SimManager::kFrozen);
    // The outputs of a model that has not stepped: in the air, no fuel.
    SetField(block_, flight_model_out::kAltitude, 98.25);
    SetField(block_, flight_model_out::kTrueAirspeed, 3.0);
    SetField(block_, flight_model_out::kTotalMass, 135577.0);
    SetField(block_, fuel_system_out::kFuelQuantity, 12850.0);
    // Writes the section and closes the file before reading it back. Each case uses the same file
    // name, so only the text returned counts.
    auto written = [&] {
        const std::string path = dir_.File("pending.ktf");
        SettingsFileClass file(path.c_str(), SettingsFileClass::kWrite);
        EXPECT_TRUE(m->WriteAircraftSection(file));
        EXPECT_TRUE(file.CloseFile());
        return testsupport::ReadFile(path);
    };
    struct Case {
        const char* name;
        // Puts the request into the block and stops there; no Iterate follows, so the model
        // outputs keep the values set above.
        std::function<void()> ask;
        std::vector<const char*> lines;
    };
    // With nothing pending the outputs are written, and ZFW is 135577 - 12850 = 122727. In the
    // ground case SPD must be 0 although the output says 3.0, and in the weights case both masses
    // come from the requests, with no subtraction.
    const Case cases[] = {
        {"nothing pending", [] {},
         {"ALT     = 98.250000\n", "SPD     = 3.000000\n", "ZFW     = 122727.000000\n", "FUEL    = 12850.000000\n",
          "GND    = FALSE\n"}},
        {"the start position on the ground",
         [&] { m->RepositionOnGround({53.35, -2.27, 231.0, 82.3, 12850.0, -100.0}); },
         {"ALT     = 82.300000\n", "SPD     = 0.000000\n", "HDG     = 231.000000\n", "LAT     = 53.350000\n",
          "LON     = -2.270000\n", "GND    = TRUE\n"}},
        {"a reposition into the air",
         [&] { m->RepositionInAir({52.0, 4.5, 90.0, 3048.0, 20000.0, 140.0, 0.0, 0.0, 0.0, 0.0}); },
         {"ALT     = 3048.000000\n", "SPD     = 140.000000\n", "HDG     = 90.000000\n", "GND    = FALSE\n"}},
        {"the weights asked for",
         [&] {
             m->SetInitialCondition(gb::kIcZeroFuelMass, 170000.0);
             m->SetInitialCondition(gb::kIcFuel, 40000.0);
         },
         {"ZFW     = 170000.000000\n", "FUEL    = 40000.000000\n"}},
        {"a loaded situation on the ground waiting for RUN",
         [&] {
             control_->situationLoaded = 1;
             control_->situationOnGround = 1;
         },
         {"GND    = TRUE\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All fifteen requests and the three ground bytes are cleared before each case, because a
        // request left over from the last one would be written in place of the outputs here too.
        for (int index = 1; index <= 15; ++index) control_->InitialCondition(index)->valid = 0;
        control_->groundReposition = 0;
        control_->situationLoaded = 0;
        control_->situationOnGround = 0;
        c.ask();
        const std::string text = written();
        for (const char* line : c.lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
}

// A file without its aircraft leaves the aircraft where it is: where a
// placement the flight model has not taken puts it (the start runway from
// START to the first RUN), not at the outputs of a model that has not stepped.
TEST_F(SituationTest, AFileWithoutItsAircraftKeepsAPlacementTheModelsHaveNotTaken) {
    SimManager* m = Make(SimManager::kFrozen);
    // The outputs differ from the placement in all four values, so each check below tells which of
    // the two was used.
    SetField(block_, flight_model_out::kAltitude, 98.25);
    SetField(block_, flight_model_out::kPubHeading, 45.0);
    SetField(block_, flight_model_out::kLatitude, 45.7001);
    SetField(block_, flight_model_out::kLongitude, 0.00435);
    m->SetInitialCondition(gb::kIcLatitude, 53.35);
    m->SetInitialCondition(gb::kIcLongitude, -2.27);
    m->SetInitialCondition(gb::kIcHeading, 231.0);
    m->SetInitialCondition(gb::kIcAltitude, 82.3);
    // There is no aircraft section at all. This is not the same as a section with keys missing,
    // where latitude 50 and altitude 1000 are filled in.
    m->ReadAircraftSection(Write("[ENVIROMENT]\nTERRAIN\t = 77.800000\n").c_str());
    EXPECT_EQ(control_->InitialCondition(gb::kIcLatitude)->value, 53.35);
    EXPECT_EQ(control_->InitialCondition(gb::kIcLongitude)->value, -2.27);
    EXPECT_EQ(control_->InitialCondition(gb::kIcHeading)->value, 231.0);
    EXPECT_EQ(control_->InitialCondition(gb::kIcAltitude)->value, 82.3);
}

TEST_F(SituationTest, UnreadableFileChangesNothing) {
    SimManager* m = Make(SimManager::kNormal);
    // Taken after Make, which writes to the block itself. The comparison then covers the state
    // word too: a file that cannot be opened must not start a reset.
    const std::vector<unsigned char> before = Snapshot();
    EXPECT_FALSE(m->ReadAircraftSection(dir_.File("missing.ktf").c_str()));
    EXPECT_TRUE(Snapshot() == before);
}

using SimulationTimeTest = GenericBlockTest;

TEST_F(SimulationTimeTest, UtcAndLocalTimeFollowElapsedTimeAndLongitude) {
    // A leftover value that the constructor has to set to 0, before any start time is given.
    SetField(block_, gb::kSimUtcTime, std::int32_t{99});
    SimulationTime clock(block_);
    EXPECT_EQ(GetField<std::int32_t>(block_, gb::kSimUtcTime), 0);
    clock.SetStartTime(1000000);
    // At twice the speed an Update of 0.3 s counts as 0.6 s, so six passes give 3.6 s in all.
    SetField(block_, gb::kSpeedFactor, 2.0);
    struct Case {
        double longitude;
        int zone;
    };
    // The zone is longitude / 15 cut towards zero: 179.9 gives 11, -14.9 gives 0 and -15.0 gives
    // -1. Longitudes beyond the usual range end at -12 or 12, where -200 and 250 would give -13
    // and 16.
    const Case cases[] = {{179.9, 11}, {-200.0, -12}, {250.0, 12}, {-14.9, 0}, {-15.0, -1}, {7.5, 0}};
    double elapsed = 0.0;
    for (const Case& c : cases) {
        SetField(block_, flight_model_out::kLongitude, c.longitude);
        clock.Update(0.3);
        elapsed += 0.6;
        // The fractions have to add up over the passes: the whole seconds run 0, 1, 1, 2, 3, 3.
        // The small addition is for the fifth, where five times 0.6 may come out just under 3.0.
        const std::int32_t whole = static_cast<std::int32_t>(elapsed + 1e-9);
        EXPECT_EQ(clock.GetElapsedSeconds(), whole);
        EXPECT_EQ(GetField<std::int32_t>(block_, gb::kSimUtcTime), 1000000 + whole);
        // For longitude -15.0 this is 1000000 + 3 - 3600 = 996403. Local time is derived anew from
        // UTC in each Update, so a zone from the last pass leaves no trace.
        EXPECT_EQ(GetField<std::int32_t>(block_, gb::kSimLocalTime), 1000000 + whole + 3600 * c.zone) << c.longitude;
    }
}

}  // namespace
