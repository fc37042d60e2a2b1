// The performance manager of one plan on a line of latitude/longitude
// waypoints: the rotation and its recompute reasons, weights, fuel entries
// and the fuel-flow model, speeds and cruise levels, winds, take-off
// altitudes, steps, the hold exit and the alternate fuel.
#include "CPerformanceManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "CPhaseOfFlight.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "TextFunctions.h"

namespace {

// Metres per second in one knot. The manager keeps speeds in m/s, so expected values given in
// knots are multiplied by this: 227 kt become 116.779 m/s.
constexpr double kKt = 0.5144456333854638;
// A comparison with NaN is false, so a plain range test can let it through. It is fed to entries,
// altitudes and winds to show that they refuse or replace it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// GoogleTest builds a new fixture for each test, so the shared records, the route and the rotation
// slot start afresh and no test depends on another having run.
class PerformanceTest : public ::testing::Test {
protected:
    // The order matters: the records are cleared first because the later calls write defaults into
    // them (the taxi fuel of 200 kg, for one), then the route is bound to them, and the manager to
    // the route. A fatal failure here keeps the test body from running.
    void SetUp() override {
        std::memset(&fmc, 0, sizeof(fmc));
        std::memset(&perf, 0, sizeof(perf));
        ASSERT_TRUE(route.InitialiseRouteManagement({&fmc, &perf}));
        ASSERT_TRUE(route.SetPerformanceManagerPtr(&manager));
        ASSERT_TRUE(manager.Initialise({&route, &perf, &fmc}));
        manager.DefaultFuelPlan();
        for (int i = 0; i < 6; ++i) {
            UserWayPointEntry e{};
            FormatText(e.ident, sizeof(e.ident), "W%d", i);
            // Half a degree of latitude per waypoint on one meridian puts W0 at 50.0 and W5 at
            // 52.5, with equal legs of about 55.6 km.
            e.latitude = 50.0 + 0.5 * i;
            e.longitude = 1.0;
            route.InsertLatLongWayPoint(i, e);
            // The unique id is kept because slots shift when a waypoint is inserted or removed,
            // while the id goes on naming the same waypoint.
            ids[i] = route.GetUniqueIdOfSlot(i);
            At(i)->SetType(STANDARD_WAYPOINT);
        }
        route.SetToFromWayPoints();
        RoutePass();
    }

    // One whole leg-update pass of the route frame, and the frame after it.
    void RoutePass() {
        // The pass is over when the update count moves on. The limit of 300 updates makes a route
        // that never completes a pass fail in the assertion below and not hang.
        const int passes = route.GetRouteUpdateCount();
        for (int i = 0; i < 300 && route.GetRouteUpdateCount() == passes; ++i) route.Update();
        route.Update();
        ASSERT_TRUE(route.IsRouteUpdateDone());
    }

    // Gives a null pointer once the waypoint has been removed from the route, which the step test
    // uses as its proof of removal.
    CWayPoint* At(int i) { return route.AcquireWayPoint(ids[i]); }

    // The four inputs that enable the predictions.
    void CompleteInputs() {
        fmc.FromTo.Valid = fmc.CruiseFlightLevelText.Valid = fmc.CostIndex.Valid = fmc.Zfw.Valid = 1;
        fmc.CostIndex.Value = 30;
        fmc.CruiseAltitude = 10000.0;
    }
    // One frame of the manager. The phase goes both into the shared input and into the argument,
    // so the two agree, and it stays in the shared input after the call.
    void Step(std::uint32_t phase = CPhaseOfFlight::FMS_POF_CRUISE) {
        fmc.FmsInput.fmgsPhase = phase;
        manager.Iterate({phase, 200.0, 10000.0, 10000.0});
    }
    // Steps until the rotation has run the slot.
    void StepToSlot(int slot, std::uint32_t phase = CPhaseOfFlight::FMS_POF_CRUISE) {
        // A step is made before the slot is compared, so asking for the slot that has just run
        // goes round the whole rotation. Stopping at slot n means that the next step runs slot n +
        // 1, which the tests use to place a change just ahead of the slot that looks for it.
        for (int i = 0; i < CPerformanceManager::kRotationSlots; ++i) {
            Step(phase);
            if (manager.GetRotationSlot() == slot) return;
        }
        FAIL() << "slot " << slot << " never ran";
    }
    // A whole rotation, so that every reason found is taken.
    void Settle(std::uint32_t phase = CPhaseOfFlight::FMS_POF_CRUISE) {
        // Two rotations are needed because a change taken in a late slot can become a reason in an
        // earlier slot of the next round: weights taken in slot 4 are acted on in slot 1.
        for (int i = 0; i < 2 * CPerformanceManager::kRotationSlots; ++i) Step(phase);
    }

    // The records are declared ahead of the route and the manager, so they are destroyed after
    // them, and the pointers handed over in the set-up stay valid for the life of both.
    FmcSharedData fmc;
    RoutePerfData perf;
    CRouteManager route;
    CPerformanceManager manager;
    int ids[6];
};

}  // namespace

// ---- Set-up and the rotation ---------------------------------------------------------------

TEST_F(PerformanceTest, InitialiseRefusesAMissingRecord) {
    // A separate manager is used because the one in the fixture is already bound.
    CPerformanceManager m;
    EXPECT_FALSE(m.Initialise({&route, nullptr, &fmc}));
    EXPECT_NE(std::strstr(m.GetErrorText(), "NULL Ptr for RouteManager"), nullptr);
    m.Iterate({CPhaseOfFlight::FMS_POF_CRUISE, 0.0, 0.0, 0.0});  // unbound: nothing
    // The whole text is compared, with its trailing blanks: names are padded to one width of 22
    // characters. An index beyond either end gives the default name and does not read outside the
    // table.
    EXPECT_STREQ(m.GetPofName(9), " POF ==> Default      ");
    EXPECT_STREQ(m.GetPofName(-1), " POF ==> Default      ");
    EXPECT_STREQ(m.GetPofName(7), " POF ==> GO_ARROUND   ");
}

TEST_F(PerformanceTest, TwoReasonsInOneFrameRunOneCalculationUnderTheHigher) {
    CompleteInputs();
    Settle();
    const int before = manager.GetCalculationCount();
    // Stopping at slot 2 makes the next step run slot 3, where a new hold circuit is noticed, so
    // both reasons meet in one frame.
    StepToSlot(2);
    // In the frame of slot 3: a route change requested and a new hold circuit.
    manager.RequestRecompute();
    fmc.Hold.Circuit = 3;
    Step();
    ASSERT_EQ(manager.GetRotationSlot(), 3);
    EXPECT_EQ(manager.GetCalculationCount(), before + 1);
    EXPECT_EQ(manager.GetLastReason(), CPerformanceManager::kNewHoldCircuit);
    // -1 means that no request is pending. The route change was used up by the calculation that
    // ran under the other reason.
    EXPECT_EQ(perf.RecomputeRequest, -1);
    // Two more rotations show that the lower reason was not merely put off: the count does not
    // rise again.
    Settle();
    EXPECT_EQ(manager.GetCalculationCount(), before + 1);
}

TEST_F(PerformanceTest, ARecomputeWaitsWhileNearTheToWaypointOrTheRouteUpdateRuns) {
    CompleteInputs();
    Settle();
    const int before = manager.GetCalculationCount();
    // Each pass sets one blocking condition by itself. With near = 1 the aircraft is near the
    // waypoint and the route update is done; with near = 0 it is not near but the update is still
    // running.
    for (int near = 1; near >= 0; --near) {
        fmc.NearToWaypoint = static_cast<std::uint8_t>(near);
        route.SetRouteUpdateDone(near == 0 ? false : true);
        manager.RequestRecompute();
        // The slot is remembered because a blocked manager must not advance the rotation, or slot
        // tasks would be passed over while it waits.
        const int slot = manager.GetRotationSlot();
        Settle();
        // Busy: no slot task either.
        EXPECT_EQ(manager.GetRotationSlot(), slot);
        EXPECT_EQ(manager.GetCalculationCount(), before);
    }
    // Neither: the request made meanwhile runs in the first free frame.
    route.SetRouteUpdateDone(true);
    // The last pass left NearToWaypoint at 0, so with the update done nothing blocks. Two requests
    // were made while waiting, yet one calculation answers both.
    Step();
    EXPECT_EQ(manager.GetCalculationCount(), before + 1);
    EXPECT_EQ(manager.GetLastReason(), CPerformanceManager::kRouteChange);
}

TEST_F(PerformanceTest, PredictionsStayEnabledOnceTheInputsWereComplete) {
    // With the inputs incomplete the step calculates nothing: the request stays pending and the
    // predictions are marked invalid.
    Step();
    EXPECT_FALSE(manager.ArePredictionsEnabled());
    EXPECT_EQ(perf.RecomputeRequest, 5);
    EXPECT_EQ(fmc.PredictionsInvalid, 1);
    CompleteInputs();
    Step();
    EXPECT_TRUE(manager.ArePredictionsEnabled());
    EXPECT_EQ(fmc.PredictionsInvalid, 0);
    // Taking one input away does not switch the predictions off, because the enabling is latched.
    // Requests are still answered (back to -1), and ResetPerformance releases the latch.
    fmc.CostIndex.Valid = 0;
    Settle();
    EXPECT_TRUE(manager.ArePredictionsEnabled());
    EXPECT_EQ(perf.RecomputeRequest, -1);
    manager.ResetPerformance();
    EXPECT_FALSE(manager.ArePredictionsEnabled());
}

TEST_F(PerformanceTest, VnavEdgesRecomputeInClimbNotInCruise) {
    CompleteInputs();
    struct Case {
        std::uint32_t phase;
        bool recompute;
    };
    for (const Case c : {Case{CPhaseOfFlight::FMS_POF_CRUISE, false}, Case{CPhaseOfFlight::FMS_POF_CLIMB, true},
                         Case{CPhaseOfFlight::FMS_POF_DESCENT, true}}) {
        // Engaging comes first, then disengaging, so both edges are seen. The flag starts at 0 and
        // every case leaves it at 0, which gives the next case a real rising edge again.
        for (int engage = 1; engage >= 0; --engage) {
            Settle(c.phase);
            StepToSlot(7, c.phase);  // a slot that raises no reason of its own
            const int before = manager.GetCalculationCount();
            fmc.FmsInput.vnavEngaged = static_cast<std::uint8_t>(engage);
            Step(c.phase);
            EXPECT_EQ(manager.GetCalculationCount(), before + (c.recompute ? 1 : 0))
                << "phase " << c.phase << " engage " << engage;
        }
    }
}

// In the climb, in flight, the predictions are computed again at a steady
// interval with no other reason; not on the ground and not in the cruise.
// Each window of the interval's length is watched once what an earlier
// calculation set going has settled.
TEST_F(PerformanceTest, TheInFlightClimbIsPredictedAgainAtASteadyInterval) {
    CompleteInputs();
    struct Case {
        std::uint32_t phase;
        std::uint8_t onGround;
        bool refreshed;
    };
    // The refresh needs both the climb phase and flight. The first two cases lack one condition
    // each, the third has both.
    for (const Case c : {Case{CPhaseOfFlight::FMS_POF_CLIMB, 1, false}, Case{CPhaseOfFlight::FMS_POF_CRUISE, 0, false},
                         Case{CPhaseOfFlight::FMS_POF_CLIMB, 0, true}}) {
        fmc.FmsInput.airGround = c.onGround;
        // Two intervals pass first, so that calculations caused by the change of phase or of the
        // ground flag do not fall into a counted window.
        for (int i = 0; i < 2 * CPerformanceManager::kClimbRefreshSteps; ++i) Step(c.phase);
        for (int window = 0; window < 3; ++window) {
            const int before = manager.GetCalculationCount();
            // The window is as long as the interval, so a periodic refresh must fall inside it
            // wherever in the interval the window starts.
            for (int i = 0; i < CPerformanceManager::kClimbRefreshSteps; ++i) Step(c.phase);
            const int calculations = manager.GetCalculationCount() - before;
            // At least one and not exactly one, since a calculation can set another going within
            // the same window. The cases without a refresh must stay at zero.
            if (c.refreshed) EXPECT_GE(calculations, 1) << "window " << window;
            else EXPECT_EQ(calculations, 0) << "phase " << c.phase << " on the ground " << int(c.onGround);
        }
    }
}

TEST_F(PerformanceTest, AV2ChangeOnTheGroundRaisesNoSpeedLimitReason) {
    CompleteInputs();
    fmc.FmsInput.airGround = 1;  // on the ground
    Settle(CPhaseOfFlight::FMS_POF_PREFLIGHT);
    // After slot 8 the rotation wraps, so the next step runs slot 0, where V2 and the speed limit
    // entries are looked at.
    StepToSlot(8, CPhaseOfFlight::FMS_POF_PREFLIGHT);
    const int before = manager.GetCalculationCount();
    fmc.V2 = 150;
    fmc.SpeedLimitEntries[0] = {1, 120.0, 2000.0};
    Step(CPhaseOfFlight::FMS_POF_PREFLIGHT);  // slot 0
    EXPECT_EQ(manager.GetCalculationCount(), before);
    EXPECT_EQ(fmc.SpeedLimits.ClimbSpeed, 120.0);  // the entry is still taken
    // In flight the V2 change is a reason.
    Settle(CPhaseOfFlight::FMS_POF_CLIMB);
    StepToSlot(8, CPhaseOfFlight::FMS_POF_CLIMB);
    // The flag changes to flight just before slot 0. While the climb phase settled on the ground
    // the periodic climb refresh, which needs flight, could not add calculations.
    fmc.FmsInput.airGround = 0;
    fmc.V2 = 160;
    Step(CPhaseOfFlight::FMS_POF_CLIMB);
    EXPECT_EQ(manager.GetLastReason(), CPerformanceManager::kSpeedLimitChange);
}

TEST_F(PerformanceTest, AWeightEntryBetweenSlotsOneAndFourStillRecomputes) {
    CompleteInputs();
    Settle();
    // Slot 1, which acts on a weight change, has already run in this round, so the change has to
    // survive until the next one.
    StepToSlot(2);
    const int before = manager.GetCalculationCount();
    manager.SetWeightChanged();
    // Slot 4 also works on the weights. It must not clear the pending change, or the recompute in
    // slot 1 would be lost.
    StepToSlot(4);  // the weights are taken from the fuel plan
    EXPECT_EQ(manager.GetCalculationCount(), before);
    StepToSlot(1);
    EXPECT_EQ(manager.GetCalculationCount(), before + 1);
    EXPECT_EQ(manager.GetLastReason(), CPerformanceManager::kNewWeight);
}

TEST_F(PerformanceTest, NewCostIndexCruiseAltitudeAndWindAreReasons) {
    CompleteInputs();
    Settle();
    struct Case {
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*change)(FmcSharedData&);
        int slot;
        int reason;
    };
    const Case cases[] = {
        {[](FmcSharedData& d) { d.CostIndex.Value = 50; }, 0, CPerformanceManager::kNewCostIndex},
        {[](FmcSharedData& d) { d.CruiseAltitude = 11000.0; }, 1, CPerformanceManager::kNewCruiseAltitude},
        {[](FmcSharedData& d) { d.WindRequest = 7; }, 5, CPerformanceManager::kNewWind},
    };
    for (const Case& c : cases) {
        // Goes to the slot before the one that watches the value, modulo the nine slots: for slot
        // 0 it is 8, for slot 1 it is 0, for slot 5 it is 4. The step after the change then runs
        // the watching slot.
        StepToSlot((c.slot + 8) % 9);
        c.change(fmc);
        const int before = manager.GetCalculationCount();
        Step();
        EXPECT_EQ(manager.GetCalculationCount(), before + 1) << c.reason;
        EXPECT_EQ(manager.GetLastReason(), c.reason);
    }
    // A cruise altitude that is no number is held.
    StepToSlot(0);
    // NaN is unequal to everything, itself included, so if it were remembered it would look like a
    // new cruise altitude in each rotation. The last good value, 11,000 m, is kept.
    fmc.CruiseAltitude = kNaN;
    Step();
    EXPECT_EQ(manager.GetRememberedCruiseAltitude(), 11000.0);
}

TEST_F(PerformanceTest, ARepositionOrAPhaseOutsideTheWordsRunsNothing) {
    CompleteInputs();
    Settle();
    const int slot = manager.GetRotationSlot();
    // During a reposition the manager does nothing at all: after two rotations' worth of frames
    // the slot has not moved.
    perf.RepositionFlag = 1;
    Settle();
    EXPECT_EQ(manager.GetRotationSlot(), slot);
    perf.RepositionFlag = 0;
    const int before = manager.GetCalculationCount();
    manager.RequestRecompute();
    fmc.FmsInput.fmgsPhase = 77;
    // Iterate is called directly because Step would pass usable speeds and altitudes. The unknown
    // phase is treated as phase 0, so the pending request is still calculated, and the NaN
    // arguments must not reach the green dot speed.
    manager.Iterate({77, kNaN, kNaN, kNaN});
    EXPECT_EQ(manager.GetCalculationCount(), before + 1);  // phase 0: no phase step
    EXPECT_TRUE(std::isfinite(fmc.GreenDot[0]));
}

// ---- Weights ---------------------------------------------------------------------------------

TEST_F(PerformanceTest, GrossWeightEntryGivesTheZfwFromTheFuel) {
    // Entries are in tonnes, the shared data in kilograms. The fuel has to be entered first, since
    // the gross weight entry subtracts it: 200,000 - 50,000 = 150,000 kg.
    manager.SetBlockFuelUnlimited(50.0);
    manager.SetGrossWeight(200.0);
    EXPECT_EQ(fmc.ZeroFuelWeight, 150000.0);
    EXPECT_EQ(fmc.GrossWeight, 200000.0);
    EXPECT_EQ(fmc.GrossWeightValid, 1);
    // Refused entries leave everything.
    for (double bad : {kNaN, -1.0}) {
        manager.SetGrossWeight(bad);
        manager.SetZeroFuelWeight(bad);
        manager.SetBlockFuel(bad);
        manager.SetTaxiFuel(bad);
    }
    EXPECT_EQ(fmc.ZeroFuelWeight, 150000.0);
    EXPECT_EQ(fmc.FuelOnBoard, 50000.0);
    EXPECT_EQ(fmc.TaxiFuel, 200.0);
    // The manager's own zero fuel weight is separate from the shared one. Neither the value
    // derived from the gross weight nor a refused entry counts as an entry, so the default
    // remains.
    EXPECT_EQ(manager.GetZeroFuelWeight(), 128950.0);  // the default until an entry
}

TEST_F(PerformanceTest, PreflightWeightsFollowTheEntriesAndTheRouteLength) {
    fmc.FmsInput.fmgsPhase = CPhaseOfFlight::FMS_POF_PREFLIGHT;
    // Marks the block fuel as entered, so that the weights use the 40 t and not an estimate from
    // the route length.
    fmc.BlockFuel.Valid = 1;
    manager.SetBlockFuel(40.0);
    manager.SetZeroFuelWeight(150.0);
    // The gross weight is refreshed before the take-off weight is taken from it.
    EXPECT_EQ(fmc.GrossWeight, 190000.0);
    EXPECT_EQ(fmc.TakeOffWeight, 190000.0 - 200.0);
    // CopyWeightRecord fills an array that the caller provides. Index 0 is the zero fuel weight, 1
    // the fuel, 2 the take-off weight and 5 the gross weight.
    double record[6];
    manager.CopyWeightRecord(record);
    EXPECT_EQ(record[0], 150000.0);
    EXPECT_EQ(record[1], 40000.0);
    EXPECT_EQ(record[2], 189800.0);
    EXPECT_EQ(record[5], 190000.0);
    // No destination: UpdateWeights lands at the ZFW.
    manager.UpdateWeights();
    EXPECT_EQ(fmc.LandingWeight, 150000.0);

    // Without block fuel, 8.5 kg per km of route: a longer route is a new weight.
    fmc.BlockFuel.Valid = 0;
    CompleteInputs();
    Settle(CPhaseOfFlight::FMS_POF_PREFLIGHT);
    const int calculations = manager.GetCalculationCount();
    // The second settling is the control: with nothing changed, the estimate from the same route
    // must not count as a new weight, otherwise every rotation would recalculate.
    Settle(CPhaseOfFlight::FMS_POF_PREFLIGHT);
    EXPECT_EQ(manager.GetCalculationCount(), calculations);  // the same route: no new weight
    const double before = route.GetTotalDistance();
    UserWayPointEntry e{};
    CopyText(e.ident, "FAR", sizeof e.ident);
    e.latitude = 53.5;
    e.longitude = 1.0;  // 55.6 km beyond W5
    route.InsertLatLongWayPoint(6, e);
    route.GetWayPoint(6)->SetType(STANDARD_WAYPOINT);
    RoutePass();
    // At 8.5 kg per km, 11,764.8 m are worth 100 kg of fuel. This makes sure that the added leg
    // changes the estimate by more than that before a new weight is expected.
    ASSERT_GT(route.GetTotalDistance() - before, 11764.8);
    // Takes the longer route into the weights at once; the recompute still waits for slot 1 to
    // find the change.
    manager.UpdateWeightsFromFuel();
    StepToSlot(1, CPhaseOfFlight::FMS_POF_PREFLIGHT);
    EXPECT_EQ(manager.GetLastReason(), CPerformanceManager::kNewWeight);
    EXPECT_GT(manager.GetCalculationCount(), calculations);
}

TEST_F(PerformanceTest, GrossWeightBurnsInFlightAndResetsOnTheGround) {
    fmc.ZeroFuelWeight = 150000.0;
    fmc.FuelOnBoard = 30000.0;
    fmc.FmsInput.fmgsPhase = CPhaseOfFlight::FMS_POF_CRUISE;
    fmc.GrossWeight = 180000.0;
    // 7,200 kg/h are 2 kg/s, the rate behind the burns expected below.
    fmc.FmsInput.totalFuelFlow = 7200.0f;  // kg/h
    EXPECT_FALSE(manager.UpdateGrossWeightBurn(0.0, 1.0));
    EXPECT_FALSE(manager.UpdateGrossWeightBurn(-1.0, 1.0));
    // The second argument multiplies the burn: 10 s x 2 kg/s x 2 = 40 kg. In flight a time step of
    // zero or less is refused and leaves the weight alone.
    EXPECT_TRUE(manager.UpdateGrossWeightBurn(10.0, 2.0));
    EXPECT_DOUBLE_EQ(fmc.GrossWeight, 180000.0 - 40.0);
    // Gross weight and fuel on board are burnt by separate calls, so the fuel drops by just these
    // 20 kg and the 40 kg above did not touch it.
    EXPECT_TRUE(manager.UpdateFuelBurn(10.0, 1.0));
    EXPECT_DOUBLE_EQ(fmc.FuelOnBoard, 30000.0 - 20.0);
    // In this phase the weight is rebuilt as zero fuel weight plus fuel on board, even with a time
    // step of 0: 150,000 + 29,980 = 179,980 kg, which replaces the burnt-down 179,960 kg.
    fmc.FmsInput.fmgsPhase = CPhaseOfFlight::FMS_POF_DONE;
    EXPECT_TRUE(manager.UpdateGrossWeightBurn(0.0, 1.0));
    EXPECT_DOUBLE_EQ(fmc.GrossWeight, 150000.0 + 29980.0);
}

// ---- Fuel -----------------------------------------------------------------------------------

TEST_F(PerformanceTest, FuelEntriesAndTimes) {
    // 150 t exceed what this entry allows and are cut to 111,000 kg. The unlimited variant below
    // takes the same figure whole.
    manager.SetBlockFuel(150.0);
    EXPECT_EQ(fmc.FuelOnBoard, 111000.0);
    EXPECT_EQ(fmc.BlockFuelValue, 111000.0);
    manager.SetBlockFuelUnlimited(150.0);
    EXPECT_EQ(fmc.FuelOnBoard, 150000.0);

    struct TimeCase {
        bool narrow;
        double fuel;
        bool reserve;
        // Hours and minutes written as one decimal number: 330 is 3 h 30 min, and 1600 is the
        // ceiling that an absurd fuel quantity runs into.
        int hhmm;
    };
    // The last case shows that minutes are cut off, not rounded: the narrow-body reserve time is
    // 0.25 h + 0.41 h per tonne, so 1,000 kg give 0.66 h or 39.6 min, reported as 39. Fuel that is
    // no number gives 0.
    for (const TimeCase c : {TimeCase{false, 50000, false, 600}, TimeCase{false, 10000, true, 30},
                             TimeCase{false, 0.5, false, 0}, TimeCase{false, 32500, false, 330},
                             TimeCase{false, 1e9, false, 1600}, TimeCase{false, kNaN, true, 0},
                             TimeCase{true, 20000, false, 700}, TimeCase{true, 1000, true, 39}}) {
        if (c.narrow) manager.SetNarrowBodyModel();
        else manager.SetWideBodyModel();
        EXPECT_EQ(manager.FuelToTime(c.fuel, c.reserve), c.hhmm) << c.fuel;
    }
    manager.SetWideBodyModel();

    fmc.TripFuel = 40000.0;
    // With true the entry is a percentage of the trip fuel: 5 % of 40,000 kg is 2,000 kg. With
    // false, as below, it is tonnes.
    manager.SetRouteReserve(5.0, true);
    EXPECT_EQ(fmc.RouteReserve, 2000.0);
    EXPECT_EQ(fmc.RouteReserveEntered, 1);
    // With trip fuel and block fuel both zero there is nothing to take a percentage of, so the
    // percent field is -1 while the entered 2 t are kept.
    fmc.TripFuel = 0.0;
    fmc.BlockFuelValue = 0.0;
    manager.SetRouteReserve(2.0, false);
    EXPECT_EQ(fmc.RouteReserve, 2000.0);
    EXPECT_EQ(fmc.RouteReservePercent, -1.0);

    // Final reserve by time, wide-body: 4,000 kg/h and the entered time.
    struct FinalCase {
        double minutes;
        double fuel;
        int time;
    };
    for (const FinalCase c : {FinalCase{30, 2000, 30}, FinalCase{45, 3000, 45}, FinalCase{90, 6000, 130}}) {
        // A time entry is passed in hours. For 90 minutes, 1.5 h x 4,000 kg/h = 6,000 kg, and the
        // time is stored in hours and minutes as 130.
        manager.SetFinalFuel(c.minutes / 60.0, true);
        EXPECT_DOUBLE_EQ(fmc.FinalFuel.Fuel, c.fuel) << c.minutes;
        EXPECT_EQ(fmc.FinalFuel.Time, c.time) << c.minutes;
        EXPECT_EQ(fmc.FinalFuel.TimeEntered, 1);
    }
    // Entered as fuel, 1.5 t keep a time of 30, not the 22 minutes that 4,000 kg/h would give.
    // That rate turns time into fuel, not fuel into time.
    manager.SetFinalFuel(1.5, false);
    EXPECT_EQ(fmc.FinalFuel.Fuel, 1500.0);
    EXPECT_EQ(fmc.FinalFuel.Time, 30);
    EXPECT_EQ(fmc.FinalFuel.FuelEntered, 1);
    // The narrow-body time entry converges on the fuel whose time it is.
    manager.SetNarrowBodyModel();
    manager.SetFinalFuel(0.75, true);
    // The reserve time formula solved for the fuel: 0.5 / 0.41 x 1,000 is about 1,220 kg. The fuel
    // is approached in steps, hence the tolerance; 40 kg are worth about one minute, which matches
    // the tolerance on the time.
    EXPECT_NEAR(fmc.FinalFuel.Fuel, (0.75 - 0.25) / 0.41 * 1000.0, 40.0);
    EXPECT_NEAR(fmc.FinalFuel.Time, 45, 1);

    // The alternate fuel needs an alternate airport.
    manager.SetAlternateFuel(3.0);
    EXPECT_EQ(fmc.AlternateFuel.FuelEntered, 0);
    CopyText(fmc.Alternate.Selected.Ident, "EHRD", sizeof fmc.Alternate.Selected.Ident);
    // With an alternate in place the same entry is taken. A time of -1 says that none goes with an
    // entered fuel quantity.
    manager.SetAlternateFuel(3.0);
    EXPECT_EQ(fmc.AlternateFuel.Fuel, 3000.0);
    EXPECT_EQ(fmc.AlternateFuel.Time, -1);
    manager.ClearAlternateFuel();
    EXPECT_EQ(fmc.AlternateFuel.Fuel, 0.0);
}

TEST_F(PerformanceTest, FuelFlowModelByPhaseAndModel) {
    // Wide-body: kg/h per engine x the altitude factor, both engines.
    EXPECT_NEAR(manager.FuelFlowModel({2, 150000, 150, 0, 0.4}), 2 * 7800 / 3600.0, 1e-12);
    // The altitude factor is 0.85 at 5,000 m and 0.7 at 20,000 m. A steady fall at the first rate
    // would have reached 0.4 there, so the decrease stops on the way.
    EXPECT_NEAR(manager.FuelFlowModel({2, 150000, 150, 5000, 0.4}), 2 * 7800 * 0.85 / 3600.0, 1e-12);
    EXPECT_NEAR(manager.FuelFlowModel({4, 150000, 150, 20000, 0.4}), 2 * 500 * 0.7 / 3600.0, 1e-12);
    EXPECT_EQ(manager.FuelFlowModel({6, 150000, 150, 0, 0.4}), 0.0);
    EXPECT_EQ(manager.FuelFlowModel({-3, 150000, 150, 0, 0.4}), 0.0);
    // In the cruise the flow comes from a table. 4,270 kg/h for both engines are twice 2,135, the
    // midpoint between 1,980 and 2,290 kg/h.
    EXPECT_NEAR(manager.FuelFlowModel({3, 150000, 230, 36000 * 0.3048, 0.75}), (1980 + 2290) / 3600.0, 1e-9);
    // Narrow-body: base x weight factor squared x scale - 0.138 x altitude.
    manager.SetNarrowBodyModel();
    // In this phase the weight counts: at 45,000 kg the squared factor is 0.25, so one engine
    // takes 65 x 0.25 x 58 - 138 = 804.5 kg/h. Phases 4 and 11 below show no such factor.
    EXPECT_NEAR(manager.FuelFlowModel({2, 45000, 150, 1000, 0.4}), 2 * (65 * 0.25 * 58 - 138) / 3600.0, 1e-9);
    EXPECT_NEAR(manager.FuelFlowModel({4, 45000, 150, 0, 0.4}), 2 * 15 * 58 / 3600.0, 1e-9);
    EXPECT_NEAR(manager.FuelFlowModel({11, 10000, 150, 0, 0.4}), 2 * 20 * 58 / 3600.0, 1e-9);
    EXPECT_NEAR(manager.FuelFlowModel({3, 60000, 200, 30000 * 0.3048, 0.7}), 2 * 1400 / 3600.0, 1e-9);
}

TEST_F(PerformanceTest, SegmentsFuelOnBoardTripAndExtra) {
    fmc.FmsInput.airGround = 1;  // planned on the ground
    // Every waypoint gets the same phase, altitude and true airspeed, so one flow value holds for
    // all legs and the burns differ by leg time alone.
    for (int i = 0; i < 6; ++i) {
        At(i)->SetPhase(POF_CRUISE);
        At(i)->SetPredictedAlt(11000.0);
        At(i)->SetTgtVtas(236.0);
    }
    manager.SetZeroFuelWeight(150.0);
    manager.SetBlockFuelUnlimited(50.0);
    // The plan has to run first: it fills in the leg times and burns that the fuel on board
    // predictions then add up.
    manager.PlanAllWaypoints();
    manager.UpdateFuelOnBoardPredictions();
    double sum = 0.0;
    for (int i = 0; i < 6; ++i) {
        // The sum is compared before this waypoint's own burn is added, because a burn belongs to
        // the leg that starts here. W0 therefore still has the full 50,000 kg.
        EXPECT_NEAR(At(i)->GetFuelOnBoard(), 50000.0 - sum, 1e-6) << i;
        sum += At(i)->GetLegFuelBurn();
    }
    // The cruise flow at the waypoint's Mach, not at its target speed.
    const double mach = CAtmosphere().TasToMach(236.0, 11000.0);
    // The weight of the leg: the ZFW and the fuel on board predicted before
    // (the block fuel at every waypoint, no leg fuel predicted yet).
    const double flow = manager.FuelFlowModel({3, 200000.0, 236.0, 11000.0, mach});
    EXPECT_NEAR(At(2)->GetLegFuelBurn(), At(2)->GetTimeToNext() * flow, 1e-6);
    // A leg counts 7,000 s at most (the FROM waypoint's leg from the present position here).
    EXPECT_GT(At(0)->GetTimeToNext(), 7000.0);
    EXPECT_NEAR(At(0)->GetLegFuelBurn(), 7000.0 * flow, 1e-6);
    EXPECT_GT(sum, 1000.0);
    EXPECT_NEAR(fmc.DestinationEfob, 50000.0 - sum, 1e-6);
    manager.ComputeTripFuel();
    EXPECT_NEAR(fmc.TripFuel, sum, 1e-6);
    manager.ComputeFuelSum();
    // The block fuel needed is the trip fuel plus the 200 kg of taxi fuel.
    EXPECT_NEAR(fmc.BlockFuelComputed, sum + 200.0, 1e-6);
    // Extra fuel: on the ground from the block fuel, in flight from the entered block.
    fmc.BlockFuelValue = 60000.0;
    manager.ComputeExtraFuel();
    EXPECT_NEAR(fmc.ExtraFuel.Fuel, 50000.0 - sum - 200.0 - 1000.0, 1e-6);
    // The same deductions now start from the entered block of 60,000 kg and not from the 50,000 kg
    // in the tanks, so the result is 10,000 kg higher.
    fmc.FmsInput.airGround = 0;
    manager.ComputeExtraFuel();
    EXPECT_NEAR(fmc.ExtraFuel.Fuel, 60000.0 - sum - 200.0 - 1000.0, 1e-6);
}

TEST_F(PerformanceTest, HoldExitTimeComesFromTheExtraFuel) {
    fmc.FmsInput.clockTime = 36000;
    fmc.FuelOnBoard = 20000.0;
    fmc.ExtraFuel.Fuel = 4500.0;
    manager.ComputeHoldExitTime();
    // The fuel at which the hold must be left is the fuel on board less the extra: 20,000 - 4,500
    // kg. The 4,500 kg last 1,800 s at 2.5 kg/s, counted from the clock time in seconds.
    EXPECT_EQ(fmc.HoldExitFuel, 15500.0);
    EXPECT_EQ(fmc.HoldExitTime, 36000 + 1800);  // 2.5 kg/s outside a hold
    char text[23];
    int colour = -1;
    EXPECT_FALSE(manager.TakeScratchPadMessage(text, sizeof text, &colour));

    fmc.Hold.InHold = 1;
    fmc.FmsInput.totalFuelFlow = 7200.0;  // kg/h
    fmc.ExtraFuel.Fuel = 150.0;
    manager.ComputeHoldExitTime();
    // In the hold the sensed flow counts: 7,200 kg/h are 2 kg/s, so 150 kg last 75 s.
    EXPECT_EQ(fmc.HoldExitTime, 36000 + 75);
    // A buffer of size 0 cannot take the text, so the call fails and leaves the message pending.
    // The next call gets it, and after that it is gone.
    EXPECT_FALSE(manager.TakeScratchPadMessage(text, 0, &colour));
    ASSERT_TRUE(manager.TakeScratchPadMessage(text, sizeof text, &colour));
    EXPECT_STREQ(text, "TIME TO EXIT");
    EXPECT_EQ(colour, 1);
    EXPECT_FALSE(manager.TakeScratchPadMessage(text, sizeof text, &colour));
    // No sensed flow in the hold: the planning flow, no division by zero.
    fmc.FmsInput.totalFuelFlow = 0.0f;
    manager.ComputeHoldExitTime();
    // With the sensed flow at zero the planning flow of 2.5 kg/s steps in: 150 / 2.5 = 60 s.
    EXPECT_EQ(fmc.HoldExitTime, 36000 + 60);

    // With no fuel to spare there is no time left to hold: the exit fuel becomes the marker -2 and
    // the exit time 0, not a moment in the past.
    fmc.ExtraFuel.Fuel = -5.0;
    manager.ComputeHoldExitTime();
    EXPECT_EQ(fmc.HoldExitFuel, -2.0);
    EXPECT_EQ(fmc.HoldExitTime, 0);
}

TEST_F(PerformanceTest, AlternateFuelIsEstimatedUnlessEntered) {
    fmc.GreenDot[0] = 110.0;
    fmc.LandingWeight = 150000.0;
    // A distance of 5 m is too short for an estimate, so the fuel stays at zero.
    manager.EstimateAlternateFuel(5.0);
    EXPECT_EQ(fmc.AlternateFuel.Fuel, 0.0);
    // The three flows come from the model itself, so the expectations below check how the estimate
    // combines them and not the figures in the tables. The 132 m/s are 1.2 times the green dot
    // speed of 110.
    const double climb = manager.FuelFlowModel({2, 150000.0, 110.0, 3000.0, 0.4});
    const double cruise = manager.FuelFlowModel({3, 150000.0, 110.0, 5000.0, 0.77});
    const double descent = manager.FuelFlowModel({4, 150000.0, 132.0, 5000.0, 0.7});
    // A short alternate is counted as 720 s at the cruise flow, without climb or descent.
    manager.EstimateAlternateFuel(40000.0);
    EXPECT_NEAR(fmc.AlternateFuel.Fuel, cruise * 720.0, 1e-9);
    EXPECT_EQ(fmc.AlternateFuel.Time, 30);  // 0.5 h of reserve time
    // From here on a climb and a descent of 900 s each are counted.
    manager.EstimateAlternateFuel(80000.0);
    EXPECT_NEAR(fmc.AlternateFuel.Fuel, (climb + descent) * 900.0, 1e-9);
    manager.EstimateAlternateFuel(400000.0);
    // The remaining time is flown at the cruise flow: 400,000 m / 132 m/s are about 3,030 s, less
    // the 1,800 s of climb and descent, which leaves about 1,230 s.
    EXPECT_NEAR(fmc.AlternateFuel.Fuel, (climb + descent) * 900.0 + cruise * (400000.0 / 132.0 - 1800.0), 1e-6);

    // An entered quantity is marked as such, and the estimate must then leave it alone.
    fmc.AlternateFuel.FuelEntered = 1;
    fmc.AlternateFuel.Fuel = 1234.0;
    manager.EstimateAlternateFuel(400000.0);
    EXPECT_EQ(fmc.AlternateFuel.Fuel, 1234.0);
}

// ---- Speeds and levels ----------------------------------------------------------------------

TEST_F(PerformanceTest, GreenDotByWeightAltitudeAndEngineOut) {
    struct Case {
        double altitude, weight, knots;
        bool engineOut;
        double minimum;
    };
    // The increment counts metres above 6,096 m: at 7,000 m these are 904 m at 0.0016878 m/s each.
    // Weights of 50 t and 400 t land on the ends of the speed range, 155 and 287 kt, and an engine
    // out takes off 10 kt.
    const Case cases[] = {
        {3000, 200000, 227, false, 0},
        {7000, 200000, 227 + 904 * 0.0016878 / kKt, false, 0},
        {3000, 50000, 155, false, 0},
        {3000, 400000, 287, false, 0},
        {3000, 200000, 217, true, 0},
        {3000, 200000, 220, true, 220 * kKt},  // never below the minimum speed
        {20000, 300000, 287 + 7620 * 0.0016878 / kKt, false, 0},  // the increment stops at 7,620 m
    };
    for (const Case& c : cases) {
        fmc.FmsInput.oneEngineOut = c.engineOut ? 1 : 0;
        manager.SetMinimumSpeed(c.minimum);
        // Altitude and weight go in; the green dot speed and its true airspeed come back in the
        // same record.
        CPerformanceManager::GreenDotRecord r{c.altitude, c.weight, 0, 0, 0};
        manager.GreenDotSpeed(&r);
        EXPECT_NEAR(r.greenDot, c.knots * kKt, 1e-3) << c.altitude << " " << c.weight;
        EXPECT_NEAR(r.tas, CAtmosphere().CasToTas(r.greenDot, c.altitude), 1e-9);
    }
    CPerformanceManager::GreenDotRecord r{3000, 200000, 0, 0, 0};
    fmc.FmsInput.oneEngineOut = 0;
    manager.SetMinimumSpeed(0.0);
    manager.GreenDotSpeed(&r);
    EXPECT_NEAR(r.greenDot, 116.779, 1e-3);
}

TEST_F(PerformanceTest, CruiseLevelsByWeightAndCostIndex) {
    fmc.BlockFuel.Valid = 1;
    fmc.FmsInput.fmgsPhase = CPhaseOfFlight::FMS_POF_CRUISE;
    struct Case {
        bool narrow;
        double grossWeight;
        int costIndex;
        int opt, recMax;
    };
    // The cost index moves the optimum level, not the maximum: at 100 t the optimum goes from 290
    // to 345 and 365 while the maximum stays at 410.
    const Case cases[] = {
        {false, 250000, 0, 280, 400}, {false, 100000, 0, 290, 410}, {false, 100000, 500, 345, 410},
        {false, 100000, 5000, 365, 410},  // cost index held at 999
        {true, 66000, 0, 335, 370},       {true, 55000, 0, 390, 390},
        {true, 80000, 900, 255, 340},
    };
    for (const Case& c : cases) {
        if (c.narrow) manager.SetNarrowBodyModel();
        else manager.SetWideBodyModel();
        fmc.GrossWeight = c.grossWeight;
        // Without taxi fuel nothing is deducted from the gross weight of the case before the
        // levels are looked up.
        fmc.TaxiFuel = 0.0;
        manager.UpdateWeights();
        fmc.CostIndex.Value = c.costIndex;
        manager.ComputeOptimumLevels();
        EXPECT_EQ(fmc.PerfPhaseWords[0], c.opt) << c.grossWeight << " " << c.costIndex;
        EXPECT_EQ(fmc.PerfPhaseWords[1], c.recMax) << c.grossWeight;
    }
}

TEST_F(PerformanceTest, ApproachSpeedWithTheWindCorrection) {
    // No landing weight has been worked out yet, so both speeds are marked as unknown with -1 and
    // no table is read.
    manager.ComputeApproachSpeed();
    EXPECT_EQ(fmc.Vapp, -1.0);
    EXPECT_EQ(fmc.VlsApp, -1.0);
    fmc.ZeroFuelWeight = 190000.0;
    manager.UpdateWeights();  // landing at 190 t without a destination
    fmc.FmsInput.heading = 270.0f;
    // The lowest speed is 1.23 times the stall speed from the table, with setting 22 where Config3
    // is set and 32 otherwise.
    const double vls3 = 1.23 * manager.WideTables().GetVs1g(22, 190000);
    const double vlsFull = 1.23 * manager.WideTables().GetVs1g(32, 190000);
    struct Case {
        double direction, knots, correctionKt;
    };
    // The correction is a third of the headwind, held between 5 and 15 kt. On heading 270 a wind
    // from 90 is a tailwind and gives 5, 60 kt ahead would give about 20 and are cut to 15, and 30
    // kt give 9.99.
    for (const Case c : {Case{90, 20, 5}, Case{270, 60, 15}, Case{270, 30, 0.333 * 30}, Case{0, 0, 5}}) {
        fmc.LandingWindDirection = c.direction;
        fmc.LandingWindSpeed = c.knots * kKt;
        fmc.Config3 = 0;
        manager.ComputeApproachSpeed();
        EXPECT_NEAR(fmc.Vapp, vlsFull + c.correctionKt * kKt, 1e-3) << c.direction << " " << c.knots;
        EXPECT_NEAR(fmc.VlsApp, vlsFull, 1e-9);
        fmc.Config3 = 1;
        manager.ComputeApproachSpeed();
        EXPECT_NEAR(fmc.Vapp, vls3 + c.correctionKt * kKt, 1e-3);
    }
    // An entered speed survives the calculation until it is cleared; clearing brings the computed
    // one back at once.
    manager.SetApproachSpeed(70.0);
    manager.ComputeApproachSpeed();
    EXPECT_EQ(fmc.Vapp, 70.0);
    manager.ClearApproachSpeed();
    EXPECT_NE(fmc.Vapp, 70.0);
    // The wide-body model has no such speed and answers -1. The narrow-body one returns the knots
    // of its table in m/s.
    EXPECT_EQ(manager.GetSpeedPlus15(60000, false), -1.0);
    manager.SetNarrowBodyModel();
    EXPECT_NEAR(manager.GetSpeedPlus15(60000, true), 158 * kKt, 1e-9);
    EXPECT_NEAR(manager.GetSlatRetractionSpeed(60000), 185 * kKt, 1e-9);
}

// ---- Winds ----------------------------------------------------------------------------------

TEST_F(PerformanceTest, WindsAreInterpolatedAtThePredictedAltitude) {
    auto level = [](double direction, double speed, double altitude) {
        WindEntry e{};
        e.Direction = direction;
        e.Speed = speed;
        e.Level = altitude;
        e.FlagE = 1;
        return e;
    };
    // The first index is the list: 0 for climb, which the take-off phase uses too, 1 for cruise
    // and 2 for descent. The levels in a list rise with altitude.
    fmc.Winds[0][0] = level(270, 20, 1000);
    fmc.Winds[0][1] = level(290, 40, 3000);
    fmc.Winds[1][0] = level(350, 50, 9000);
    fmc.Winds[1][1] = level(10, 30, 11000);
    fmc.Winds[1][2] = level(40, 30, 12000);
    struct Case {
        int phase;
        double altitude, direction, speed;
    };
    // Below the lowest and above the highest level the wind is held, not extrapolated. Directions
    // turn the short way: halfway between 350 and 10 degrees lies 0, not 180, while the speed is
    // the plain mean of 50 and 30.
    const Case cases[] = {
        {POF_CLIMB, 2000, 280, 30},  {POF_CLIMB, 500, 270, 20},   {POF_TAKEOFF, 5000, 290, 40},
        {POF_CRUISE, 10000, 0, 40},  {POF_CRUISE, 2000, 350, 50}, {POF_CRUISE, 11000, 10, 30},
        {POF_CRUISE, 11500, 25, 30},
    };
    for (const Case& c : cases) {
        At(1)->SetPhase(c.phase);
        At(1)->SetPredictedAlt(c.altitude);
        manager.CalculateWindValues(At(1));
        EXPECT_NEAR(At(1)->GetWindDirection(), c.direction, 1e-9) << c.phase << " " << c.altitude;
        EXPECT_NEAR(At(1)->GetWindSpeed(), c.speed, 1e-9);
    }
    // Level 1 clear: only level 0 counts, whatever follows. A level that is no number ends the list.
    fmc.Winds[0][1].FlagE = 0;
    // A wind beyond the gap, at 4,000 m. With the waypoint at 5,000 m it would be chosen if the
    // list were not cut off at the cleared level.
    fmc.Winds[0][2] = level(100, 99, 4000);
    At(1)->SetPhase(POF_CLIMB);
    At(1)->SetPredictedAlt(5000);
    manager.UpdateWinds();
    EXPECT_EQ(At(1)->GetWindDirection(), 270.0);
    fmc.Winds[0][1] = level(290, kNaN, 3000);
    manager.EnterWind(At(1));
    EXPECT_EQ(At(1)->GetWindSpeed(), 20.0);
    // No descent level 0: the wind stays.
    At(1)->SetPhase(POF_DESCENT);
    // The waypoint keeps the 20 m/s from the climb list, because an empty list must not overwrite
    // a wind with zeros.
    manager.CalculateWindValues(At(1));
    EXPECT_EQ(At(1)->GetWindSpeed(), 20.0);
    // Corrections once each way; two levels at one altitude take the lower one.
    fmc.Winds[2][0] = level(-10, 5, 0);
    At(1)->SetPredictedAlt(0);
    manager.CalculateWindValues(At(1));
    EXPECT_EQ(At(1)->GetWindDirection(), 350.0);
    fmc.Winds[2][0] = level(370, 5, 0);
    manager.CalculateWindValues(At(1));
    EXPECT_EQ(At(1)->GetWindDirection(), 10.0);
    double speed = 0.0, direction = 0.0;
    // With both levels at 3,000 m the interpolation would divide by an altitude difference of
    // zero, so the first level is returned as it is.
    CPerformanceManager::InterpolateWind(3000, level(100, 10, 3000), level(200, 30, 3000), &speed, &direction);
    EXPECT_EQ(speed, 10.0);
    EXPECT_EQ(direction, 100.0);
    manager.EnterWind(nullptr);
    manager.CalculateWindValues(nullptr);
}

// ---- Take-off altitudes and helpers -----------------------------------------------------------

TEST_F(PerformanceTest, TakeOffAltitudesInUseAndTheirTests) {
    EXPECT_EQ(perf.ThrRedAltInUse, FmcSharedData::kDefaultAltitude);
    // An entry of 300 m lies below the field elevation of 500 m. The altitude in use is raised to
    // 121.92 m (400 ft) above the field, which gives 621.92 m.
    fmc.ThrRedAlt = 300.0;
    fmc.OriginElevation = 500.0;
    manager.SetThrRedAltInUse();
    EXPECT_EQ(perf.ThrRedAltInUse, FmcSharedData::kDefaultAltitude);  // no FROM/TO
    fmc.FromTo.Valid = 1;
    manager.SetThrRedAltInUse();
    EXPECT_DOUBLE_EQ(perf.ThrRedAltInUse, 621.92);
    EXPECT_DOUBLE_EQ(fmc.ThrRedAccAltInUse[0], 621.92);
    // The acceleration altitude has an upper limit as well, 10,000 m. If the entry is no number,
    // the lower limit is used.
    fmc.AccAlt = 12000.0;
    manager.SetAccAltInUse();
    EXPECT_EQ(perf.AccAltInUse, 10000.0);
    EXPECT_EQ(fmc.ThrRedAccAltInUse[1], 10000.0);
    fmc.AccAlt = kNaN;
    manager.SetAccAltInUse();
    EXPECT_DOUBLE_EQ(perf.AccAltInUse, 621.92);

    struct Case {
        std::uint32_t phase;
        double altitude;
        std::uint8_t inFlight;
        std::uint32_t pitchMode;
        bool thrRed;
    };
    // The comparison is strict, so the threshold itself does not count as reached. Cruise and
    // preflight say no at any height, and the go-around has a threshold of its own.
    const Case cases[] = {
        {CPhaseOfFlight::FMS_POF_TAKEOFF, 700, 1, 0, true},
        {CPhaseOfFlight::FMS_POF_TAKEOFF, 621.92, 1, 0, false},  // at the threshold itself
        {CPhaseOfFlight::FMS_POF_TAKEOFF, 600, 0, 3, true},      // the vertical-mode rule
        {CPhaseOfFlight::FMS_POF_CLIMB, 600, 1, 4, false},
        {CPhaseOfFlight::FMS_POF_CRUISE, 9000, 1, 0, false},
        {CPhaseOfFlight::FMS_POF_PREFLIGHT, 9000, 1, 0, false},
        {CPhaseOfFlight::FMS_POF_GO_AROUND, 500, 1, 0, true},  // the go-around threshold 457.2
    };
    for (const Case& c : cases) {
        fmc.FmsInput.fmgsPhase = c.phase;
        // The input word has the opposite sense to the column in the table: 1 is on the ground, 0
        // in flight.
        fmc.FmsInput.airGround = c.inFlight ? 0 : 1;
        fmc.FmsInput.pitchMode = c.pitchMode;
        EXPECT_EQ(manager.IsThrRedAltReached(c.altitude), c.thrRed) << c.phase << " " << c.altitude;
    }
    EXPECT_FALSE(manager.IsAccAltReached(621.92));
    EXPECT_TRUE(manager.IsAccAltReached(621.93));
    // An altitude in use as low as 50 m is not accepted as a threshold, so even 5,000 m does not
    // count as having passed it and the flag stays 0.
    perf.AccAltInUse = 50.0;
    EXPECT_FALSE(manager.IsAccAltReached(5000.0));
    manager.UpdateTakeOffAltitudeFlags(5000.0);
    EXPECT_EQ(perf.AccReached, 0);
    // The cruise-level mark is taken once.
    fmc.AccAltReached = 1;
    fmc.FmsInput.airGround = 1;
    // The refusal on the ground must not use the mark up, since the first call in flight still has
    // to get it.
    EXPECT_FALSE(manager.TakeCruiseLevelMark());  // not on the ground
    fmc.FmsInput.airGround = 0;
    EXPECT_TRUE(manager.TakeCruiseLevelMark());
    EXPECT_FALSE(manager.TakeCruiseLevelMark());
}

TEST_F(PerformanceTest, ConstraintClassesAndPlanHelpers) {
    CWayPoint w;
    struct Case {
        int kind, remembered;
        bool at, above, atOrBelow, shown;
    };
    // Kind 6 takes its class from the kind remembered before it: after 2 it is an above
    // constraint, after 3 an at constraint. The other kinds are classed by themselves.
    const Case cases[] = {
        {3, 3, true, false, true, true},  {2, 2, false, true, false, true}, {6, 2, false, true, true, true},
        {6, 3, true, false, true, true},  {4, 4, false, false, true, true}, {5, 5, false, false, false, false},
        {10, 10, false, false, true, true}, {8, 8, false, true, false, true},
    };
    for (const Case& c : cases) {
        // The kind is set twice on purpose: the second call makes the waypoint remember the first
        // value as its earlier kind.
        w.SetAltConstraintKind(c.remembered);
        w.SetAltConstraintKind(c.kind);
        EXPECT_EQ(CPerformanceManager::IsAtConstraint(&w), c.at) << c.kind << "/" << c.remembered;
        EXPECT_EQ(CPerformanceManager::IsAboveConstraint(&w), c.above) << c.kind << "/" << c.remembered;
        EXPECT_EQ(CPerformanceManager::IsAtOrBelowConstraint(&w), c.atOrBelow) << c.kind;
        EXPECT_EQ(CPerformanceManager::IsAltSpdShownForType(&w), c.shown) << c.kind;
    }
    EXPECT_FALSE(CPerformanceManager::IsAtConstraint(nullptr));

    // Without a temporary waypoint the predictions go to the end of the six waypoints. A temporary
    // one ends them at its own slot.
    EXPECT_EQ(manager.GetLastPredictionSlot(), 6);
    At(4)->SetType(TEMPORAY_WAYPOINT);
    EXPECT_EQ(manager.GetLastPredictionSlot(), 4);
    At(4)->SetType(STANDARD_WAYPOINT);

    // The runway speed is written once per new value, limited to 50..150 m/s.
    At(0)->SetPhase(POF_RUNWAY);
    manager.SetRunwaySpeed(300.0);
    EXPECT_EQ(At(0)->GetRawTgtVtas(), 150.0);
    // Overwriting the speed by hand shows that a repeated request for 300 writes nothing. The
    // requested value is what is remembered, not the limited 150.
    At(0)->SetTgtVtas(99.0);
    manager.SetRunwaySpeed(300.0);
    EXPECT_EQ(At(0)->GetRawTgtVtas(), 99.0);
    // The runway has no altitude of its own here; it takes the target altitude of the waypoint
    // after it.
    At(1)->SetTgtAlt(1500.0);
    manager.SetRunwayAltitude();
    EXPECT_EQ(At(0)->GetFlightLevelAlt(), 1500.0);

    // Holds take the table speed plus 10 kt.
    At(2)->SetType(HOLD_WAYPOINT);
    manager.SetHoldSpeeds();
    EXPECT_GT(At(2)->GetRawTgtVtas(), 108.0);
}

TEST_F(PerformanceTest, ClearingAStepGivesItsWaypointsTheLevelBefore) {
    fmc.CruiseAltitude = 10000.0;
    auto climbStep = [](double altitude, std::int32_t waypoint) {
        StepEntry step{};
        step.Altitude = altitude;
        step.Flags = 1;
        step.WaypointId = waypoint;
        return step;
    };
    fmc.Steps[0] = climbStep(11000.0, ids[1]);
    fmc.Steps[1] = climbStep(11600.0, ids[2]);
    fmc.Steps[2] = climbStep(12200.0, ids[3]);
    At(2)->SetStep(2, 12200.0);
    At(3)->SetStep(2, 12200.0);
    // An altitude of 0.0 means that none is given, so the altitude of the line before is used. Not
    // being a failure, the clearing also removes the step waypoint.
    manager.ClearStep(2, 0.0, false);
    EXPECT_EQ(At(2)->GetStepId(), 2);
    EXPECT_EQ(At(2)->GetStepAltitude(), 11600.0);  // line 1's altitude
    EXPECT_EQ(At(3), nullptr);                     // the step waypoint of line 2 is gone
    EXPECT_EQ(route.GetNumberOfWayPoints(), 5);

    // Line 0, failed: the waypoint keeps its place, the step goes.
    At(1)->SetStep(0, 11000.0);
    fmc.Steps[1].WaypointId = ids[4];
    manager.ClearStep(0, 0.0, true);
    EXPECT_FALSE(At(1)->HasStep());
    EXPECT_EQ(At(1)->GetTgtAlt(), 10000.0);  // no altitude given: the cruise altitude
    EXPECT_NE(At(1), nullptr);
    EXPECT_EQ(At(4)->GetTgtAlt(), 10000.0);  // the next line's step waypoint takes it too
    EXPECT_EQ(At(4)->GetPredictedAlt(), 10000.0);
    // A negative line must not be used as an index into the steps.
    manager.ClearStep(-7, 0.0, true);  // a bad line is line 0
}
