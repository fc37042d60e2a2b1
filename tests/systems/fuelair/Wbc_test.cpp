// The weight and balance computer on the fuel model's bus quantities.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "FuelRig.h"

namespace {
class WbcTest : public FuelRig {
protected:
    void SetUp() override {
        FuelRig::SetUp();
        WithWbc();
    }
    void Gross(double kg) { Set<double>(fuelair_inputs::kGrossMass, kg); }
    double Signal(int signal) {
        double v = 0.0;
        EXPECT_TRUE(Bus3(signal, v)) << signal;
        return v;
    }
};
}  // namespace

TEST(WbcFormula, OnlyTheInnerOuterAndTrimTanksMoveTheCentreOfGravity) {
    struct Case {
        double tanks[8];
        double cg;
    } cases[] = {
        // M/W = 18 x 176517 / (156904 + 176517) = 9.5294: 35.706 % MAC.
        {{0, 0, 0, 0, 0, 0, 0, 0}, 35.7059},
        {{0, 30000, 0, 0, 30000, 0, 33000, 0}, 35.7059},
        // 2,400 kg in the trim tank: (18 x 200052.6) / 356956.6 = 10.0879.
        {{0, 0, 0, 0, 0, 0, 0, 2400}, 36.4505},
        // 2 x 2,800 kg outer and 2 x 1,000 kg inner: M = 2 x 54916.4 + 18 x 176517, W = 407950.4.
        {{2800, 0, 1000, 2800, 0, 1000, 0, 0}, 33.7436},
    };
    for (const Case& c : cases) EXPECT_NEAR(KTP0001_02_Wbc::Z26CentreOfGravity(c.tanks), c.cg, 1e-4) << c.cg;
}

TEST_F(WbcTest, OnTheGroundItTakesTheZeroFuelWeightAndInFlightKeepsIt) {
    ASSERT_TRUE(Load(30000.0));
    Gross(180000.0);
    Run(5.0);
    EXPECT_NEAR(wbc_->GetZeroFuelWeight(), 150000.0, 1.0);
    EXPECT_NEAR(Signal(KTP0001_02_Wbc::kWeightSignal), 180000.0, 1.0);
    EXPECT_NEAR(Signal(KTP0001_02_Wbc::kCgSignal), KTP0001_02_Wbc::Z26CentreOfGravity(Out().tankMass), 1e-9);
    // A zero-fuel weight below the type's 112,000 kg is taken as that.
    Gross(130000.0);
    Run(1.0);
    EXPECT_DOUBLE_EQ(wbc_->GetZeroFuelWeight(), 112000.0);
    Gross(180000.0);
    Run(1.0);
    // In flight the zero-fuel weight holds and the fuel burns off the gross weight.
    OnGround(false);
    Masters(true);
    EngineFlow(3600.0);
    Gross(500000.0);  // the flight model's mass is not read in flight
    Run(100.0);
    const double zfw = wbc_->GetZeroFuelWeight();
    EXPECT_NEAR(zfw, 150000.0, 1.0);
    EXPECT_NEAR(Signal(KTP0001_02_Wbc::kWeightSignal), zfw + Signal(91), 1e-9);
    EXPECT_LT(Signal(KTP0001_02_Wbc::kWeightSignal), 180000.0 - 190.0);
    // A reposition takes the zero-fuel weight from the gross mass again.
    Bytes()[GenericBlock::kRepositionInProgress] = 1;
    Gross(170000.0 + Out().totalFuel);
    Step();
    EXPECT_NEAR(wbc_->GetZeroFuelWeight(), 170000.0, 0.5);
}

TEST_F(WbcTest, AStartInFlightStillTakesTheZeroFuelWeightOfTheFirstCalls) {
    OnGround(false);
    Gross(12850.0 + 140000.0);
    Run(5.0);
    EXPECT_NEAR(wbc_->GetZeroFuelWeight(), 140000.0, 1.0);
}

TEST_F(WbcTest, TheFitChoosesTheFamily) {
    struct Case {
        int fit;
        KTP0001_02_Wbc::Family family;
    } cases[] = {{5, KTP0001_02_Wbc::Family::kZ28},  {8, KTP0001_02_Wbc::Family::kZ26},
                 {12, KTP0001_02_Wbc::Family::kNarrowBody}, {14, KTP0001_02_Wbc::Family::kNarrowBody},
                 {9, KTP0001_02_Wbc::Family::kZ26},  {0, KTP0001_02_Wbc::Family::kZ26}};
    for (const Case& c : cases) {
        wbc_->SetAircraftFit(c.fit);
        EXPECT_EQ(wbc_->GetFamily(), c.family) << c.fit;  // fits 14 and 0 keep the set before
    }
    // The narrow-body family reads its own fuel record; without it the fuel is 0.
    wbc_->SetAircraftFit(11);
    Gross(60000.0);
    Run(5.0);
    EXPECT_DOUBLE_EQ(wbc_->GetCg(), 35.0);
    EXPECT_DOUBLE_EQ(wbc_->GetGrossWeight(), wbc_->GetZeroFuelWeight());
    EXPECT_DOUBLE_EQ(wbc_->GetZeroFuelWeight(), 60000.0);
    Bytes()[fuelair_inputs::kNarrowFuelValid] = 1;
    Set<std::int32_t>(fuelair_inputs::kNarrowFuelState, 1);
    Set<float>(fuelair_inputs::kNarrowFuelMass, 8000.0f);
    Run(1.0);
    EXPECT_DOUBLE_EQ(wbc_->GetZeroFuelWeight(), 52000.0);
    EXPECT_DOUBLE_EQ(wbc_->GetGrossWeight(), 60000.0);
    // Total freeze: nothing moves.
    Bytes()[GenericBlock::kTotalFreeze] = 1;
    Gross(70000.0);
    Run(1.0);
    EXPECT_DOUBLE_EQ(wbc_->GetZeroFuelWeight(), 52000.0);
}

// The CG the computer says it publishes, asked before its step, is the one
// the flight management reads on the bus after it, for each family and with
// tanks that changed since the step before: the Z26 family's of those tanks,
// the narrow-body family's 35 % with an engine running and none (0) while
// unpowered, and for the Z28 family, which publishes none, the one the bus
// held (not its own 35 %).
TEST_F(WbcTest, ThePublishedCgIsTheOneTheBusCarriesAfterTheNextStep) {
    ASSERT_TRUE(Load(30000.0));
    Run(5.0);
    OnGround(false);
    double* tanks = GenericBlock::AreaAt<FuelQuantityArea>(block_)->tankMass;
    double before = 0.0;  // what the bus carried before the step
    const struct Case {
        const char* what;
        int fit;
        bool engine;
        double tail;  // kg in the trim tank, put there before the step
        std::function<double()> expected;
    } cases[] = {
        {"Z26", 8, false, 2400.0, [&] { return KTP0001_02_Wbc::Z26CentreOfGravity(tanks); }},
        {"Z28", 5, false, 0.0, [&] { return before; }},
        {"narrow body, an engine running", 11, true, 1200.0, [] { return 35.0; }},
        {"narrow body, no engine running or starting", 11, false, 0.0, [] { return 0.0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wbc_->SetAircraftFit(c.fit);
        Bytes()[fuelair_inputs::kEngineRunning] = c.engine;
        tanks[kTankTail] = c.tail;
        if (!Bus3(KTP0001_02_Wbc::kCgSignal, before)) before = 0.0;
        const double published = wbc_->GetPublishedCg();
        EXPECT_DOUBLE_EQ(published, c.expected());
        wbc_->Iterate(kStep);
        double onBus = 0.0;
        if (!Bus3(KTP0001_02_Wbc::kCgSignal, onBus)) onBus = 0.0;  // as the flight management reads none
        EXPECT_DOUBLE_EQ(onBus, published);
    }
}
