// The phase-of-flight object on a real generic block: its set, request and
// start-condition operations and the general, FMGS and ECAM machines over
// scripted flights.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../../Classes/GenericBlockFixture.h"
#include "BlockField.h"
#include "CPhaseOfFlight.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "PhaseOfFlightOut.h"
#include "TerrainOut.h"

namespace gb = GenericBlock;

namespace {

// The tests read phase words as raw 32-bit values, so the expected numbers pin what is stored in
// the block and not just the enum names.
class PhaseOfFlightTest : public GenericBlockTest {
protected:
    std::uint32_t Word(std::size_t offset) { return GetField<std::uint32_t>(block_, offset); }
};

// An object without a block must treat its setters, requests and passes as no-ops. The whole block
// is compared with a snapshot, so a write at any offset fails the test, not just one to the phase
// words.
TEST_F(PhaseOfFlightTest, UnboundObjectChangesNothing) {
    // 6 differs from the 3 and 2 asked for below, so a stray write of the general phase would
    // show.
    SetField<std::uint32_t>(block_, phase_of_flight::kGeneralPhase, 6);
    const std::vector<unsigned char> before = Snapshot();
    CPhaseOfFlight pof;
    pof.SetPhaseOfFlight(3);
    pof.SetPhaseOfFlightForFmgs(3);
    pof.SetPhaseOfFlightForEcam(3);
    pof.RequestGeneralPhase(2);
    pof.Iterate(4.0 / 60.0);
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_FALSE(pof.IsBound());
    // Binding later is enough to make the same setter work: the ECAM call that did nothing above
    // now stores 3.
    pof.SetSharedMemoryPtr(block_);
    pof.SetPhaseOfFlightForEcam(3);
    EXPECT_EQ(Word(phase_of_flight::kEcamPhase), 3u);
}

// Constructing on a block writes 1 to the general and ECAM words but leaves the FMGS word alone,
// here at 4. A test that needs a known FMGS phase therefore has to set it itself.
TEST_F(PhaseOfFlightTest, BoundConstructionParksGeneralAndEcamPhases) {
    SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, 4);
    CPhaseOfFlight pof(block_);
    EXPECT_EQ(Word(phase_of_flight::kGeneralPhase), 1u);
    EXPECT_EQ(Word(phase_of_flight::kEcamPhase), 1u);
    EXPECT_EQ(Word(phase_of_flight::kFmgsPhase), 4u);
    EXPECT_TRUE(CPhaseOfFlight::Shared().onGround);
}

// Requests and timers live in the state behind Shared(), not in the object. What one instance asks
// for is carried out by the next pass of another, as here from other to scheduler.
TEST_F(PhaseOfFlightTest, RequestsMadeThroughAnyInstanceHoldWhileASituationLoads) {
    CPhaseOfFlight scheduler(block_);
    CPhaseOfFlight other(block_);
    other.RequestGeneralPhase(6);
    other.RequestEcamPhase(6);
    other.SetPresetCondition(CPhaseOfFlight::FMS_POF_CLIMB);
    // The preset takes effect on the shared timers at once, before a pass has run; the phase words
    // follow in the next Iterate.
    EXPECT_EQ(CPhaseOfFlight::Shared().airTimer, 500.0);
    EXPECT_FALSE(CPhaseOfFlight::Shared().onGround);

    // While this byte is set, a pass writes the requested words but keeps the request pending, so
    // later passes would write them again. The first pass with the byte clear drops it.
    Bytes()[gb::kSituationLoaded] = 1;
    scheduler.Iterate(4.0 / 60.0);
    EXPECT_EQ(Word(phase_of_flight::kGeneralPhase), 6u);
    EXPECT_EQ(Word(phase_of_flight::kFmgsPhase), 3u);
    EXPECT_EQ(Word(phase_of_flight::kEcamPhase), 6u);
    EXPECT_TRUE(CPhaseOfFlight::Shared().requestPending);
    Bytes()[gb::kSituationLoaded] = 0;
    scheduler.Iterate(4.0 / 60.0);
    EXPECT_FALSE(CPhaseOfFlight::Shared().requestPending);

    other.SetPresetCondition(CPhaseOfFlight::FMS_POF_DONE);
    EXPECT_EQ(CPhaseOfFlight::Shared().groundTimer, 200.0);
    EXPECT_TRUE(CPhaseOfFlight::Shared().onGroundOver30s);
}

// A start condition is taken on the first pass that finds the reposition flag set. It is not taken
// again until a pass has seen the flag clear.
TEST_F(PhaseOfFlightTest, StartConditionAppliesOncePerReposition) {
    CPhaseOfFlight pof(block_);
    pof.Iterate(4.0 / 60.0);  // carries out any request an earlier owner left pending
    Bytes()[gb::kRepositionInProgress] = 1;
    SetField<std::uint32_t>(block_, gb::kStartCondition, 4);
    pof.Iterate(4.0 / 60.0);
    EXPECT_EQ(Word(phase_of_flight::kGeneralPhase), 6u);
    EXPECT_EQ(Word(phase_of_flight::kFmgsPhase), 4u);
    EXPECT_EQ(Word(phase_of_flight::kEcamPhase), 6u);
    EXPECT_EQ(CPhaseOfFlight::Shared().airTimer, 100.0);

    pof.SetPhaseOfFlight(2);  // applied once: the next pass leaves it
    pof.Iterate(4.0 / 60.0);
    EXPECT_EQ(Word(phase_of_flight::kGeneralPhase), 2u);

    // This pass with the flag clear is what arms the next application. Without it, condition 0
    // would be ignored and the FMGS word would stay at 4 instead of going to 1.
    Bytes()[gb::kRepositionInProgress] = 0;
    pof.Iterate(4.0 / 60.0);
    Bytes()[gb::kRepositionInProgress] = 1;
    SetField<std::uint32_t>(block_, gb::kStartCondition, 0);
    pof.Iterate(4.0 / 60.0);
    EXPECT_EQ(Word(phase_of_flight::kGeneralPhase), 2u);
    EXPECT_EQ(Word(phase_of_flight::kFmgsPhase), 1u);
    EXPECT_EQ(CPhaseOfFlight::Shared().groundTimer, 500.0);
}

// The names are padded to a fixed width: 14 characters for FMGS, 12 for general and 10 for ECAM.
// The comparison is exact, so blanks and spelling both count. Numbers without a phase, such as 9,
// 0 and 12 here, must give a padded fallback of the same width.
TEST_F(PhaseOfFlightTest, PhaseNames) {
    CPhaseOfFlight pof(block_);
    EXPECT_STREQ(pof.GetFmgsPhaseName(7), " GO_ARROUND   ");
    EXPECT_STREQ(pof.GetFmgsPhaseName(9), " Default      ");
    EXPECT_STREQ(pof.GetPhaseName(10), " ROLL_OUT   ");
    EXPECT_STREQ(pof.GetPhaseName(0), " UNKNOWN    ");
    EXPECT_STREQ(pof.GetEcamPhaseName(8), " TOUCHDOWN");
    EXPECT_STREQ(pof.GetEcamPhaseName(12), " UNKNOWN  ");
}


// The state of the aircraft as the other models write it.
struct Aircraft {
    // The defaults describe a parked aircraft with engines off and brake set. Tests also fill this
    // struct by position, so inserting or reordering a field silently shifts the values in those
    // lists.
    bool onGround = true;
    bool engines = false;
    bool brake = true;
    std::uint32_t lever = 2;  // idle
    double slats = 0.0, flaps = 0.0;
    // down is positive in a descent: the scripted climb uses -8 and the top of descent +10.
    double altitude = 0.0, speed = 0.0, down = 0.0, height = 0.0;
    std::uint32_t gear = 0;  // down and locked
    std::uint32_t pitchMode = 0;
};

// Tests edit a_ and call Fly, which writes it to the block and runs the passes. A field poked
// directly into the block lasts only until the next Fly if Apply also writes it.
class PhaseMachinesTest : public PhaseOfFlightTest {
protected:
    static constexpr double kDt = 4.0 / 60.0;

    void SetUp() override {
        PhaseOfFlightTest::SetUp();
        SetField<std::uint32_t>(block_, gb::kModelStepCounter, 1000);
        Bytes()[51024] = Bytes()[51025] = 1;  // both FMGCs healthy
        pof_ = std::make_unique<CPhaseOfFlight>(block_);
        pof_->Iterate(kDt);  // carries out any request an earlier test left pending
        Apply(a_);
    }
    // Writes the same value to both sides or to each unit of a kind, so the tests here never
    // present left and right, or one gear leg and another, in disagreement.
    void Apply(const Aircraft& a) {
        Bytes()[49109] = Bytes()[49110] = a.onGround ? 1 : 0;
        // The two engine records lie 224 bytes apart, so the second engine's fields are at 47418 +
        // 224 and 47320 + 224.
        for (std::size_t e : {std::size_t{0}, std::size_t{224}}) {
            Bytes()[47418 + e] = a.engines ? 1 : 0;
            SetField<double>(block_, 47320 + e, a.engines ? 30.0 : 0.0);
        }
        Bytes()[97744] = a.brake ? 1 : 0;
        SetField<std::uint32_t>(block_, 47936, a.lever);
        SetField<std::uint32_t>(block_, 47940, a.lever);
        for (std::size_t o : {flight_control_surfaces::kSlatLeftPosition, flight_control_surfaces::kSlatRightPosition})
            SetField<double>(block_, o, a.slats);
        for (std::size_t o : {flight_control_surfaces::kFlapLeftPosition, flight_control_surfaces::kFlapRightPosition})
            SetField<double>(block_, o, a.flaps);
        SetField<double>(block_, gb::kFlightModelOutputArea, a.altitude);
        SetField<double>(block_, flight_model_out::kPubTrueAirspeed, a.speed);
        SetField<double>(block_, 42712, a.down);
        SetField<double>(block_, terrain_out::kHeightAboveTerrain, a.height);
        for (std::size_t g : {48808, 48824, 48840}) SetField<std::uint32_t>(block_, g, a.gear);
        SetField<std::uint32_t>(block_, 50512, a.pitchMode);
    }
    // Passes of the given simulated time, keeping the phase words seen.
    void Fly(double seconds) {
        // The state is written once, before the loop, so it stays constant for the whole call.
        // Each change of the aircraft needs its own Fly.
        Apply(a_);
        // Fly(kDt) runs exactly one pass, and several tests depend on that. Longer spans add up
        // rounded steps, so 5 s is about 75 passes and should not be taken as an exact count.
        for (double t = 0.0; t < seconds; t += kDt) {
            pof_->Iterate(kDt);
            for (int w = 0; w < 3; ++w) {
                const std::uint32_t v = Word(kWords[w]);
                // Repeats in a row are dropped but a return is kept: words 2, 2, 3, 2 are stored
                // as 2, 3, 2. Words are sampled after each pass, so a value set and overwritten
                // between passes is not seen.
                if (seen_[w].empty() || seen_[w].back() != v) seen_[w].push_back(v);
            }
        }
    }
    // The byte is high for every pass of the span and cleared afterwards without a pass, so the
    // machines first see it low in the next Fly.
    void Pulse(std::size_t offset, double seconds) {
        Bytes()[offset] = 1;
        Fly(seconds);
        Bytes()[offset] = 0;
    }
    // This order gives the index into seen_: 0 general, 1 FMGS, 2 ECAM.
    static constexpr std::size_t kWords[3] = {phase_of_flight::kGeneralPhase, phase_of_flight::kFmgsPhase, phase_of_flight::kEcamPhase};

    std::unique_ptr<CPhaseOfFlight> pof_;
    Aircraft a_;
    // Never cleared during a test, so it holds the history of all Fly calls. The pass in SetUp
    // calls Iterate directly and is not recorded.
    std::vector<std::uint32_t> seen_[3];
};

TEST_F(PhaseMachinesTest, AFlightFromTheGateToTheGate) {
    // Needed because construction does not touch the FMGS word; the expected list below starts
    // with this 1.
    pof_->SetPhaseOfFlightForFmgs(CPhaseOfFlight::FMS_POF_PREFLIGHT);
    a_.engines = true;  // engines started at the gate
    Fly(12.0);
    a_.brake = false;  // taxi out
    a_.speed = 8.0;
    Fly(10.0);
    EXPECT_EQ(Word(phase_of_flight::kGeneralPhase), 2u);
    a_.lever = 4;  // FLX
    a_.pitchMode = 9;
    a_.speed = 50.0;
    Fly(5.0);
    EXPECT_EQ(Word(phase_of_flight::kFmgsPhase), 2u);
    a_.onGround = false;  // lift-off
    a_.slats = a_.flaps = 15.0;
    a_.height = a_.altitude = 100.0;
    a_.speed = 85.0;
    a_.down = -8.0;
    Fly(5.0);
    a_.pitchMode = 5;
    a_.lever = 3;
    a_.slats = a_.flaps = 0.0;
    a_.gear = 1;
    a_.height = a_.altitude = 3000.0;
    Fly(60.0);
    a_.height = a_.altitude = 11000.0;  // level at the cruise altitude
    a_.down = 0.0;
    Fly(30.0);
    Pulse(95360, 10.0);
    Fly(100.0);
    a_.down = 10.0;  // top of descent
    Pulse(95362, 5.0);
    a_.height = a_.altitude = 1000.0;
    a_.slats = 18.0;
    Fly(20.0);
    a_.flaps = 30.0;
    a_.gear = 0;
    a_.height = a_.altitude = 100.0;
    Fly(20.0);
    a_.onGround = true;  // touch-down
    a_.height = a_.altitude = 0.0;
    a_.down = 0.0;
    a_.speed = 60.0;
    a_.lever = 2;
    Fly(5.0);
    a_.speed = 30.0;
    Fly(5.0);
    a_.speed = 8.0;
    Fly(40.0);
    a_.engines = false;  // at the gate
    a_.brake = true;
    a_.speed = 0.0;
    Fly(400.0);

    // 7, the go-around, is missing because none is flown here.
    EXPECT_EQ(seen_[1], (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 8}));
    // The ECAM machine passes through every value from 1 to 11 and then returns to 1, parked
    // again.
    EXPECT_EQ(seen_[2], (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1}));
    // The general machine goes from 3 straight to 5 on this flight, and after the roll-out, 10, it
    // falls back through 2 to 1.
    EXPECT_EQ(seen_[0], (std::vector<std::uint32_t>{1, 2, 3, 5, 6, 7, 8, 9, 10, 2, 1}));
    EXPECT_TRUE(pof_->HasFlown());

    // DONE: the INIT page reopens PREFLIGHT after 10 s on the ground.
    Pulse(95364, 1.0);
    EXPECT_EQ(Word(phase_of_flight::kFmgsPhase), 1u);
}

TEST_F(PhaseMachinesTest, DoneWaitsTenSecondsOnTheGroundAfterAFlightOrBothFmgcsOff) {
    a_.onGround = false;
    a_.height = 500.0;
    // The time in the air has to be long enough for HasFlown to turn true, since the wait tested
    // below applies after a flight.
    Fly(110.0);
    ASSERT_TRUE(pof_->HasFlown());
    a_.onGround = true;
    a_.height = 0.0;
    pof_->SetPhaseOfFlightForFmgs(CPhaseOfFlight::FMS_POF_DONE);
    Pulse(95364, 8.0);
    EXPECT_EQ(Word(phase_of_flight::kFmgsPhase), 8u) << "not yet 10 s on the ground";
    // 8 s and 3 s make 11 s on the ground, so the single-pass pulse that follows is past the 10 s
    // limit.
    Fly(3.0);
    Pulse(95364, kDt);
    EXPECT_EQ(Word(phase_of_flight::kFmgsPhase), 1u);
    pof_->SetPhaseOfFlightForFmgs(CPhaseOfFlight::FMS_POF_DONE);
    // With both bytes at 0 one pass leaves DONE, although the byte at 95364 is low again.
    Bytes()[51024] = Bytes()[51025] = 0;
    Fly(kDt);
    EXPECT_EQ(Word(phase_of_flight::kFmgsPhase), 1u);
}

TEST_F(PhaseMachinesTest, DescentIsADescentAndRollOutNeedsALanding) {
    // In cruise, climbing out of the level: no DESCENT.
    a_ = Aircraft{false, true, false, 3, 0.0, 0.0, 11000.0, 230.0, 0.0, 11000.0, 1};
    Fly(5.0);
    ASSERT_EQ(Word(phase_of_flight::kGeneralPhase), 6u);
    a_.down = -5.0;
    Fly(5.0);
    EXPECT_EQ(Word(phase_of_flight::kGeneralPhase), 6u);
    a_.down = 1.5;  // drifting down, not descending
    Fly(5.0);
    EXPECT_EQ(Word(phase_of_flight::kGeneralPhase), 6u);
    // 1.5 kept the cruise phase and 2.5 ends it, so the limit for a descent lies between the two.
    a_.down = 2.5;
    Fly(5.0);
    EXPECT_EQ(Word(phase_of_flight::kGeneralPhase), 7u);
    // Extending the slats in the descent is what moves the general phase from 7 to 8.
    a_.slats = 18.0;
    Fly(5.0);
    EXPECT_EQ(Word(phase_of_flight::kGeneralPhase), 8u);
    // Touching down straight from APPROACH, without LANDING: no ROLL_OUT.
    a_.onGround = true;
    a_.height = a_.altitude = 0.0;
    a_.speed = 60.0;
    Fly(5.0);
    EXPECT_NE(Word(phase_of_flight::kGeneralPhase), 10u);
}

// Conditions 1 and 3 give the same phases and differ in the ground timer alone, 350 against 500.
// An empty state in the table is the default parked aircraft.
TEST_F(PhaseMachinesTest, StartConditionsGiveTheirTriples) {
    struct Case {
        std::uint32_t condition;
        Aircraft state;
        std::uint32_t general, fmgs, ecam;
        double groundTimer;
    } cases[] = {
        {0, {true, true, false, 2, 0, 0, 0, 5.0, 0, 0}, 2, 1, 2, 500.0},
        {1, {}, 1, 1, 1, 350.0},
        {2, {false, false, false, 2, 20, 10, 3000, 120, -5, 3000, 1}, 5, 3, 6, 0.0},
        {3, {}, 1, 1, 1, 500.0},
        {4, {false, false, false, 2, 0, 0, 10000, 230, 0, 10000, 1}, 6, 4, 6, 0.0},
        {5, {false, false, false, 2, 0, 0, 9000, 200, 10, 9000, 1}, 7, 5, 6, 0.0},
        {6, {false, false, false, 2, 20, 10, 6000, 120, 5, 6000, 0}, 8, 6, 6, 0.0},
    };
    for (const Case& c : cases) {
        a_ = c.state;
        Fly(12.0);  // the engines of a ground case run for more than 10 s
        // One pass with the flag low arms the next application; otherwise only the first case of
        // the loop would be applied.
        Bytes()[gb::kRepositionInProgress] = 0;
        Fly(kDt);
        SetField<std::uint32_t>(block_, gb::kStartCondition, c.condition);
        Bytes()[gb::kRepositionInProgress] = 1;
        Fly(kDt);
        EXPECT_EQ(Word(phase_of_flight::kGeneralPhase), c.general) << c.condition;
        EXPECT_EQ(Word(phase_of_flight::kFmgsPhase), c.fmgs) << c.condition;
        EXPECT_EQ(Word(phase_of_flight::kEcamPhase), c.ecam) << c.condition;
        // The pass that applies a ground condition may also count its own step, so one kDt is
        // allowed. In the air the timer must be exactly 0.
        EXPECT_NEAR(CPhaseOfFlight::Shared().groundTimer, c.groundTimer, c.groundTimer > 0.0 ? kDt : 0.0);
    }
}

// The instructor's placing onto the ground from a climb: its reset sets the
// FMGS phase to PREFLIGHT and the ECAM phase to TAXI, while the gear and the
// flight model still read the climb for a pass or two. The phases stay the
// ground's (the general phase PARKED) through those passes, and on the
// wheels, the parking brake set, the FMGS stays in PREFLIGHT. (A pass on the
// air's data took the general phase to CLIMB, which nothing on the ground
// then left, and the FMGS with it, where no V speeds are given.) A gear that
// never reads the ground holds them 5 s at most.
TEST_F(PhaseMachinesTest, APlacingOntoTheGroundKeepsTheGroundsPhasesWhileTheGearReadsTheAir) {
    const Aircraft climbing{false, true, false, 6, 15.0, 0.0, 900.0, 90.0, -8.0, 700.0, 0, 9};
    const Aircraft placed{true, true, true, 2, 15.0, 0.0, 30.0, 0.0, 0.0, 4.0, 0, 0};
    for (bool gearReadsTheGround : {true, false}) {
        SCOPED_TRACE(gearReadsTheGround ? "the gear reads the ground" : "the gear never reads the ground");
        a_ = climbing;
        pof_->SetPhaseOfFlight(CPhaseOfFlight::kClimb);
        pof_->SetPhaseOfFlightForFmgs(CPhaseOfFlight::FMS_POF_CLIMB);
        pof_->SetPhaseOfFlightForEcam(CPhaseOfFlight::kEcamAirborne);
        Fly(2.0);
        ASSERT_EQ(Word(phase_of_flight::kFmgsPhase), CPhaseOfFlight::FMS_POF_CLIMB);
        pof_->SetPhaseOfFlightForFmgs(CPhaseOfFlight::FMS_POF_PREFLIGHT);
        pof_->SetPhaseOfFlightForEcam(CPhaseOfFlight::kEcamTaxi);
        // Called after the two setters and before any pass, so the first pass on the climb's data
        // already finds the phases held.
        pof_->PutOnGround();
        Fly(2.0 * kDt);  // the climb's data still
        EXPECT_EQ(Word(phase_of_flight::kGeneralPhase), CPhaseOfFlight::kParked);
        EXPECT_EQ(Word(phase_of_flight::kFmgsPhase), CPhaseOfFlight::FMS_POF_PREFLIGHT);
        EXPECT_EQ(Word(phase_of_flight::kEcamPhase), CPhaseOfFlight::kEcamTaxi);
        if (!gearReadsTheGround) {
            // With the two passes above this makes about 5.13 s, just past the 5 s limit. The data
            // still reads the climb, so the FMGS machine returns to CLIMB.
            Fly(5.0);
            EXPECT_EQ(Word(phase_of_flight::kFmgsPhase), CPhaseOfFlight::FMS_POF_CLIMB) << "held no longer";
            continue;
        }
        a_ = placed;
        // 10 s outlasts the hold, so the phases checked next rest on the placed aircraft's own
        // data.
        Fly(10.0);
        EXPECT_EQ(Word(phase_of_flight::kGeneralPhase), CPhaseOfFlight::kParked);
        EXPECT_EQ(Word(phase_of_flight::kFmgsPhase), CPhaseOfFlight::FMS_POF_PREFLIGHT);
        EXPECT_EQ(Word(phase_of_flight::kEcamPhase), CPhaseOfFlight::kEcamTaxi);
    }
}

TEST_F(PhaseMachinesTest, ARequestHoldsTheWordsForOnePass) {
    a_ = Aircraft{false, false, false, 2, 0, 0, 10000, 230, 0, 10000, 1};
    Fly(kDt);
    ASSERT_EQ(Word(phase_of_flight::kGeneralPhase), 6u);
    // Bound after construction, since constructing it on the block would write 1 to the general
    // and ECAM words.
    CPhaseOfFlight manager;  // the simulator state manager's instance
    manager.SetSharedMemoryPtr(block_);
    manager.RequestGeneralPhase(CPhaseOfFlight::kDescent);
    manager.RequestEcamPhase(CPhaseOfFlight::kEcamAirborne);
    manager.SetPresetCondition(CPhaseOfFlight::FMS_POF_CRUISE);
    Fly(kDt);
    EXPECT_EQ(Word(phase_of_flight::kGeneralPhase), 7u);
    EXPECT_EQ(Word(phase_of_flight::kFmgsPhase), 4u);
    EXPECT_FALSE(CPhaseOfFlight::Shared().requestPending);
    // The data is still level flight at the cruise altitude, so the machine takes the requested 7
    // back to 6.
    Fly(kDt);
    EXPECT_EQ(Word(phase_of_flight::kGeneralPhase), 6u) << "the next pass belongs to the machines again";
}

TEST_F(PhaseMachinesTest, PhaseWordsOutOfRange) {
    a_ = Aircraft{false, false, false, 2, 0, 0, 10000, 230, 0, 10000, 1};
    SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, 42);
    // 0 and 12 lie just outside the valid range 1 to 11. One pass brings such an ECAM word back to
    // 1, while an FMGS word of 42 is left as it is.
    for (std::uint32_t ecam : {0u, 12u, 0xFFFFFFFFu}) {
        SetField<std::uint32_t>(block_, phase_of_flight::kEcamPhase, ecam);
        Fly(kDt);
        EXPECT_EQ(Word(phase_of_flight::kEcamPhase), 1u) << ecam;
    }
    EXPECT_EQ(Word(phase_of_flight::kFmgsPhase), 42u);
    // An unknown general phase leaves the FMGS machine where it is.
    pof_->SetPhaseOfFlightForFmgs(CPhaseOfFlight::FMS_POF_PREFLIGHT);
    a_ = Aircraft{false, false, false, 2, 0, 0, 3000, 100, 0, 0, 1};  // nothing flies, no rule holds
    pof_->SetPhaseOfFlight(77);
    Fly(1.0);
    EXPECT_EQ(Word(phase_of_flight::kGeneralPhase), 77u);
    EXPECT_EQ(Word(phase_of_flight::kFmgsPhase), 1u);
    // Values that are no numbers and a bad time step move nothing.
    SetField<double>(block_, flight_model_out::kPubTrueAirspeed, std::nan(""));
    SetField<double>(block_, 42712, INFINITY);
    const double ground = CPhaseOfFlight::Shared().groundTimer;
    // Iterate is called directly because Fly would first write a_ over the NaN and the infinity.
    for (double dt : {0.0, -1.0, std::nan("")}) pof_->Iterate(dt);
    EXPECT_EQ(CPhaseOfFlight::Shared().groundTimer, ground);
}

// The page is drawn during a pass, so each change of page or sub-page needs one Fly before its
// lines are read.
TEST_F(PhaseMachinesTest, DebugPageShowsThePhasesAndTheConditions) {
    SetField<std::int16_t>(block_, gb::kDebugSelectedPage, CPhaseOfFlight::kDebugPage);
    Fly(kDt);
    EXPECT_EQ(Line(0), "   PHASE OF FLIGHT ");
    EXPECT_EQ(Line(1), "General ... PARKED     ");
    EXPECT_EQ(Line(5), "On Ground... T");
    EXPECT_EQ(GetField<std::int16_t>(block_, gb::kDebugSubPageCount), 2);
    SetField<std::int16_t>(block_, gb::kDebugSelectedSubPage, 1);
    Fly(kDt);
    EXPECT_EQ(Line(0), "ECAM ... PARKED   ");
    EXPECT_EQ(Line(1), "ECAM P1 ELEX PWR...X");
    EXPECT_EQ(Line(2), "ECAM P2 1ST ENG ON... ");
    // A sub-page outside the two that exist is corrected in the block itself: -3 reads back as 1
    // after the pass.
    SetField<std::int16_t>(block_, gb::kDebugSelectedSubPage, -3);
    Fly(kDt);
    EXPECT_EQ(GetField<std::int16_t>(block_, gb::kDebugSelectedSubPage), 1);
}

}  // namespace
