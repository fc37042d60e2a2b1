// The APU on a real block: a start on its battery, running, its generator
// and bleed loads, the stops and protections, the fire heating, the lamps,
// the inoperative texts and the debug pages.
#include "PhaseOfFlightOut.h"
#include "UndercarriageOut.h"
#include "Z26_Apu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "AirDataArea.h"
#include "ElecPageRecords.h"
#include "UtilityRig.h"
#include "Z26_ApuOut.h"

namespace {
using namespace apu_out;

// Byte offsets into the block. The type must match at each use: the generator load and the battery
// voltage are floats, the fuel supply, the fire warning and the push button single bytes, the
// others doubles.
constexpr std::size_t kStaticTemperature = 42368;
constexpr std::size_t kPressureAltitude = 42424;
constexpr std::size_t kOutsideAirTemperature = 42432;
constexpr std::size_t kFuelSupply = 48378;
constexpr std::size_t kBleedDemand = 49400;
constexpr std::size_t kApuFireWarning = 52276;
constexpr std::size_t kApuGeneratorLoad = 57128;
constexpr std::size_t kApuBatteryVoltage = 57456;
constexpr std::size_t kFirePushButton = 97289;
// Record numbers, not offsets: Malfunction() turns them into the offset of the record's active
// byte.
constexpr int kFailureRecord = 29, kFireRecord = 43, kEcbFailRecord = 92;

// StepModel() steps the APU alone, so what other models would publish, such as bus power, fuel
// supply, fire warning or generator load, stays as the test last wrote it.
class ApuTest : public UtilityRig {
public:
    ApuTest() : UtilityRig("apu") {}

    void SetUp() override {
        UtilityRig::SetUp();
        SeaLevel();
        // The inputs are in the block before the model is built, so its first step already sees a
        // powered aircraft parked at sea level. A failed Initialise() ends the test here, because
        // the body does not run after a fatal failure in SetUp().
        apu_ = std::make_unique<Z26_Apu>(block_);
        ASSERT_TRUE(apu_->Initialise());
    }
    void TearDown() override {
        apu_.reset();
        UtilityRig::TearDown();
    }

    // Sea level at 15 degrees C, density 1.2, parked, DC ESS and the APU
    // battery bus powered, fuel at the APU, the battery at 28.84 V.
    void SeaLevel() {
        Set<double>(kStaticTemperature, 288.15);
        Set<double>(AirDataArea::kDensity, 1.2);
        Set<double>(kPressureAltitude, 0.0);
        Set<double>(kOutsideAirTemperature, 15.0);
        // Phase 1 is one in which the protections may stop the APU. The shutdown checks on the
        // ground rest on it.
        Set<std::int32_t>(phase_of_flight::kEcamPhase, 1);
        Power(kBusDcEss, true);
        Consumer(ElecConsumerPower::kApuBatteryBus, true);
        Bytes()[kFuelSupply] = 1;
        Set<float>(kApuBatteryVoltage, 28.84f);
        Bytes()[undercarriage_fields::kOnGround] = 1;
        Annunciators(true);
    }
    void Master(bool on) { Bytes()[kPanel + kPanelMasterSwitch] = on; }
    void Start(bool pressed) { Bytes()[kPanel + kPanelStart] = pressed; }

    void StepModel() override { apu_->Iterate(kGroupStep); }
    // MASTER SW on and a short press of START.
    void Begin() {
        // The switch gets a step of its own, so that the model has seen MASTER SW on before START
        // is pressed.
        Master(true);
        Step();
        Start(true);
        Run(0.5);
        Start(false);
    }
    // Started and settled at full speed.
    void Running() {
        Begin();
        // RunUntil() gives -1 on a timeout, which fails the comparison with 0. The assertion
        // leaves this helper alone: the calling test goes on after a failure.
        ASSERT_GT(RunUntil([this] { return Bytes()[kPageAbove95] != 0; }, 120.0), 0.0);
        Run(40.0);
    }
    // N() and Egt() read what the model publishes in the block. The published EGT can differ from
    // the core's own output, which the fire test uses.
    double N() const { return D(kSpeed); }
    double Egt() const { return D(kIndicatedEgt); }
    std::uint8_t Lamp(int i) const { return Byte(kLamps + static_cast<std::size_t>(i)); }

    std::unique_ptr<Z26_Apu> apu_;
};

TEST_F(ApuTest, StartsOnItsBatteryAndRunsAtFullSpeed) {
    Begin();
    // The flap opens in 25 s, then the starter engages.
    const double engaged = RunUntil([this] { return Byte(kStarting) != 0; }, 40.0);
    // RunUntil() returns time since the fixture began, not since its own call. Begin() has already
    // used about 0.6 s, so 25 s of flap travel at 4 % per second ends near 25.6 s, inside these
    // limits.
    EXPECT_GE(engaged, 24.5);
    EXPECT_LE(engaged, 27.0);
    EXPECT_EQ(Lamp(ApuEcb::kStartOnLamp), 1);
    EXPECT_EQ(Lamp(ApuEcb::kStartAvailLamp), 0);
    EXPECT_GT(D(kFlapPosition), 99.5);

    const double above95 = RunUntil([this] { return Byte(kPageAbove95) != 0; }, 100.0);
    // Also counted from the start of the test, so the flap's 25 s are included in the 70 to 90 s.
    EXPECT_GE(above95, 70.0);
    EXPECT_LE(above95, 90.0);
    EXPECT_GT(N(), 95.0);
    // The loop ended on the very step that raised the 95 % flag. One more step lets the lamps
    // follow it.
    Step();
    EXPECT_EQ(Lamp(ApuEcb::kStartOnLamp), 0);
    EXPECT_EQ(Lamp(ApuEcb::kStartAvailLamp), 1);

    Run(40.0);
    EXPECT_NEAR(N(), 100.0, 0.5);
    // 450 - 1.5 x 15 + 47 / 1.2 above an ambient of 15 degrees C.
    EXPECT_NEAR(Egt(), 481.7, 5.0);
    EXPECT_EQ(Byte(kAvailable), 1);
    EXPECT_EQ(Byte(kStarting), 0);
    EXPECT_EQ(Byte(kMasterSwitch), 1);
    EXPECT_EQ(GetField<std::int32_t>(block_, kPageNCode), 1);
    EXPECT_EQ(Byte(kPageValid), 1);
    EXPECT_EQ(apu_->GetCore().GetState(), ApuCore::kRunning);

    // The generator's load: 30 degrees more.
    Set<float>(kApuGeneratorLoad, 50.0f);
    // Time for the EGT to settle at its new value, 481.7 + 30 = 511.7, while N must hold at 100 %.
    Run(40.0);
    EXPECT_NEAR(Egt(), 511.7, 5.0);
    EXPECT_NEAR(N(), 100.0, 0.5);
}

TEST_F(ApuTest, OverspeedFromApuFailureStopsItOnlyWhileParkedOrTaxiing) {
    const struct Case {
        std::int32_t ecamPhase;
        bool stops;
    } cases[] = {{1, true}, {2, true}, {6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ecamPhase);
        // A new model on the same block: the block is not cleared between cases, so the end of the
        // loop has to leave it parked, with the malfunction off.
        apu_ = std::make_unique<Z26_Apu>(block_);
        time_ = 0.0;
        Running();
        // Set after the start, so that each case starts up in phase 1 and meets its own phase at
        // full speed.
        Set<std::int32_t>(phase_of_flight::kEcamPhase, c.ecamPhase);
        Malfunction(kFailureRecord, true);
        // The ceiling rises 0.1 %/s: 108 % after 80 s, and N follows it.
        Run(75.0);
        // After 75 s the ceiling stands at 100 + 75 x 0.1 = 107.5 %, still under the 108 % trip.
        // The limit of 106.5 leaves N 1 % to lag behind. The trip is due about 5 s later, well
        // within the 15 s allowed.
        EXPECT_GT(N(), 106.5);
        EXPECT_EQ(Byte(kFaultOrFirePb), 0);
        const double tripped = RunUntil([this] { return Byte(kFaultOrFirePb) != 0; }, 15.0);
        EXPECT_GT(tripped, 0.0);
        EXPECT_EQ(GetField<std::int32_t>(block_, kPageNCode), 3);
        Run(1.0);
        // The overspeed is latched as a fault in each case, but in phase 6 it must not latch the
        // shutdown as well.
        EXPECT_EQ(Byte(kShutdownLatch), c.stops);
        std::uint8_t codes[ApuEcb::kFaultCount];
        apu_->GetEcb().GetLatchedFaultCodes(codes);
        EXPECT_EQ(codes[ApuEcb::kOverSpeed], 1);
        Malfunction(kFailureRecord, false);
        // With the malfunction gone, an APU that was not stopped has 30 s to come back to 100 %,
        // while a stopped one runs down below 80 %.
        Run(30.0);
        if (c.stops) {
            EXPECT_LT(N(), 80.0);
            EXPECT_EQ(Lamp(ApuEcb::kMasterFaultLamp), 1);
            // "APU" stays posted after the master switch has cleared the latches, until a reset.
            EXPECT_EQ(Inop(Z26_Apu::kInopBaseId + 5), "APU");
            Master(false);
            Run(1.0);
            Master(true);
            Run(1.0);
            EXPECT_EQ(Byte(kShutdownLatch), 0);
            EXPECT_EQ(Inop(Z26_Apu::kInopBaseId + 5), "APU");
            apu_->Reset();
            Step();
            EXPECT_EQ(Inop(Z26_Apu::kInopBaseId + 5), "");
        } else {
            EXPECT_NEAR(N(), 100.0, 0.5);
            EXPECT_EQ(Inop(Z26_Apu::kInopBaseId + 5), "");
        }
        // The rotor gets 120 s to run down and the latches are reset, so the next case does not
        // begin with a turning or faulted APU.
        Master(false);
        Run(120.0);
        apu_->Reset();
        Set<std::int32_t>(phase_of_flight::kEcamPhase, 1);
    }
}

TEST_F(ApuTest, EcbFailureInvalidatesThePageAndStopsTheApuOnTheGround) {
    Running();
    Malfunction(kEcbFailRecord, true);
    Run(1.0);
    EXPECT_EQ(Byte(kPageValid), 0);
    EXPECT_EQ(GetField<std::int32_t>(block_, kPageNCode), 2);
    EXPECT_EQ(GetField<std::int32_t>(block_, kPageEgtCode), 2);
    EXPECT_EQ(Inop(Z26_Apu::kInopBaseId), "APU ECB");
    // The shutdown latches because SetUp() left the aircraft in phase 1.
    EXPECT_EQ(Byte(kShutdownLatch), 1);
    Malfunction(kEcbFailRecord, false);
    // The "APU ECB" text and the page recover as soon as the failure is gone. The "APU" text of
    // the overspeed test, in contrast, stays until Reset().
    Run(1.0);
    EXPECT_EQ(Inop(Z26_Apu::kInopBaseId), "");
    EXPECT_EQ(Byte(kPageValid), 1);
}

TEST_F(ApuTest, StartAbortsAfter65SecondsOfStarterTime) {
    // A weak battery: the starter turns the rotor too slowly to reach 95 %.
    Set<float>(kApuBatteryVoltage, 22.0f);
    Begin();
    // The 65 s run from the first starter time, not from START, so the flap's opening time must
    // stay out of the measurement.
    const double engaged = RunUntil([this] { return apu_->GetEcb().GetStartTime() > 0.0; }, 40.0);
    ASSERT_GT(engaged, 0.0);
    Run(64.0);
    EXPECT_EQ(Byte(kShutdownLatch), 0);
    const double aborted = RunUntil([this] { return Byte(kShutdownLatch) != 0; }, 3.0);
    // Both times count from the same origin. The tolerance of 0.2 s is three steps of 4/60 s.
    EXPECT_NEAR(aborted - engaged, 65.0, 0.2);
    std::uint8_t codes[ApuEcb::kFaultCount];
    apu_->GetEcb().GetLatchedFaultCodes(codes);
    EXPECT_EQ(codes[ApuEcb::kStartAbort], 1);
    EXPECT_LT(N(), 95.0);
}

TEST_F(ApuTest, MasterSwitchOffStopsAfter15SecondsOrAfterACoolDownWhenTheBleedWasUsed) {
    Running();
    Master(false);
    // The checks at 14.5 s and 15.5 s bracket the 15 s delay: fuel still flows at the first and is
    // exactly 0 at the second.
    Run(14.5);
    EXPECT_NEAR(N(), 100.0, 0.5);
    EXPECT_GT(D(kFuelFlow), 0.0);
    Run(1.0);
    EXPECT_EQ(D(kFuelFlow), 0.0);
    Run(10.0);
    EXPECT_LT(N(), 60.0);

    // Again with the bleed used: 15 s at 100 %, then 82 % until 100 s.
    Run(120.0);
    Master(true);
    Running();
    // Opening the bleed valve once is what makes the coming stop a long one with a cool-down.
    Set<double>(kBleedDemand, 1.0);
    Run(1.0);
    EXPECT_EQ(Byte(kBleedValveOpen), 1);
    EXPECT_EQ(Byte(kPageBleedPermission), 1);
    Master(false);
    Run(14.5);
    EXPECT_NEAR(N(), 100.0, 0.5);
    // The demand is still 1.0 here, so it is MASTER SW off that closes the valve.
    EXPECT_EQ(Byte(kBleedValveOpen), 0);
    Run(30.0);
    EXPECT_NEAR(N(), 82.0, 0.5);
    Run(55.0);  // 99.5 s after MASTER SW off
    EXPECT_NEAR(N(), 82.0, 0.5);
    EXPECT_GT(D(kFuelFlow), 0.0);
    Run(1.0);
    EXPECT_EQ(D(kFuelFlow), 0.0);
}

TEST_F(ApuTest, BleedValveOpensOnDemandWithinItsAltitudeAndPhaseRules) {
    Running();
    const struct Case {
        std::int32_t fmgsPhase;
        double altitude;  // m
        double demand;
        bool open;
    } cases[] = {
        {1, 0.0, 1.0, true},   {1, 0.0, 0.0, false},  {3, 7000.0, 1.0, true},
        {3, 7700.0, 1.0, false},  // cleared above 25,000 ft in the climb
        {4, 7500.0, 1.0, false},  // not set again above 23,000 ft
        {4, 7000.0, 1.0, true},   {1, 0.0, std::nan(""), false},
    };
    // The rows share one running APU, so their order matters. 7000 m is 22,966 ft, 7500 m is
    // 24,606 ft and 7700 m is 25,262 ft. The 7500 m row lies between the two limits and stays
    // closed because the row before it closed the valve. The last row follows an open one, so it
    // shows that a demand that is not a number closes the valve.
    for (const Case& c : cases) {
        Set<std::int32_t>(phase_of_flight::kFmgsPhase, c.fmgsPhase);
        Set<double>(kPressureAltitude, c.altitude);
        Set<double>(kBleedDemand, c.demand);
        Run(0.5);
        EXPECT_EQ(Byte(kBleedValveOpen), c.open) << c.fmgsPhase << " " << c.altitude << " " << c.demand;
    }
}

TEST_F(ApuTest, RunsOn75SecondsAfterTheFuelSupplyStops) {
    Running();
    // MASTER SW stays on throughout, so the stop that follows comes from the fuel alone.
    Bytes()[kFuelSupply] = 0;
    Run(74.0);
    EXPECT_EQ(Byte(kResidualFuel), 1);
    EXPECT_NEAR(N(), 100.0, 0.5);
    Run(2.0);
    EXPECT_EQ(D(kFuelFlow), 0.0);
    Run(20.0);
    EXPECT_EQ(Byte(kResidualFuel), 0);
    EXPECT_EQ(Byte(kAvailable), 0);
}

TEST_F(ApuTest, QuickStartRunsAtOnce) {
    // No step runs before the checks, so the call itself must set the speed, the EGT and the fuel
    // state, and exact comparison is possible.
    apu_->QuickStart();
    EXPECT_EQ(apu_->GetCore().GetOutputs().n, 99.9);
    EXPECT_EQ(apu_->GetCore().GetOutputs().egt, 350.0);
    EXPECT_TRUE(apu_->IsFuelAvailable());

    // Requested through the block, with the master switch on.
    apu_ = std::make_unique<Z26_Apu>(block_);
    Master(true);
    Step();
    Bytes()[GenericBlock::kQuickApuStart] = 1;
    Step();
    Bytes()[GenericBlock::kQuickApuStart] = 0;
    EXPECT_NEAR(N(), 99.9, 0.1);
    // A step has run since the request, so the values may have moved a little from those
    // QuickStart() sets.
    EXPECT_NEAR(apu_->GetCore().GetOutputs().egt, 350.0, 10.0);
    EXPECT_EQ(Byte(kAvailable), 1);
    EXPECT_EQ(D(kFlapPosition), 100.0);
    Run(30.0);
    EXPECT_NEAR(N(), 100.0, 0.5);
}

TEST_F(ApuTest, FireHeatsTheEgtWhileItBurns) {
    Running();
    const double egt = Egt();
    // The malfunction and the warning byte are both written by hand, since no fire model is
    // stepped here to derive one from the other.
    Malfunction(kFireRecord, true);
    Bytes()[kApuFireWarning] = 1;
    Run(10.0);
    // 7 degrees C per second, a step behind.
    EXPECT_NEAR(Egt() - egt, 70.0 - 7.0 * kGroupStep, 1.0);
    Bytes()[kFirePushButton] = 1;
    Run(1.0);
    EXPECT_EQ(Byte(kFaultOrFirePb), 1);
    EXPECT_EQ(Inop(Z26_Apu::kInopBaseId + 5), "APU");
    // Out: the heating falls 5 degrees C per second.
    Bytes()[kApuFireWarning] = 0;
    Run(16.0);
    // 11 s of burning added 11 x 7 = 77 degrees, which at 5 degrees per second are gone after 15.4
    // s. The 15 degrees left match the outside temperature from SeaLevel(), which the core's
    // output does not contain.
    EXPECT_NEAR(Egt() - apu_->GetCore().GetOutputs().egt, 15.0, 1e-9);
    Run(100.0);
    EXPECT_LT(N(), 5.0);
}

TEST_F(ApuTest, LampsNeedTheirSuppliesAndShowTheFaultForHalfASecondAtPowerUp) {
    Master(true);
    Step();
    Step();
    EXPECT_EQ(Lamp(ApuEcb::kMasterFaultLamp), 1);
    EXPECT_EQ(Lamp(ApuEcb::kMasterOnLamp), 1);
    Run(0.5);
    EXPECT_EQ(Lamp(ApuEcb::kMasterFaultLamp), 0);
    Annunciators(false);
    Step();
    // The switch is still on, so the lamp is dark for want of supply alone.
    EXPECT_EQ(Lamp(ApuEcb::kMasterOnLamp), 0);
    // The lamp test lights the four lamps where they are supplied.
    Annunciators(true);
    Bytes()[GenericBlock::kLampTestFlag] = 1;
    Step();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Lamp(i), 1) << i;
}

TEST_F(ApuTest, FlapStopsWhereItIsWhenTheEcbLosesPower) {
    Begin();
    Run(10.0);
    const double travel = D(kFlapPosition);
    EXPECT_NEAR(travel, 42.0, 1.0);  // 4 %/s
    // Power gone for longer than the hold-up: the box resets, the flap stays.
    Consumer(ElecConsumerPower::kApuBatteryBus, false);
    Power(kBusDcEss, false);
    Run(5.0);
    EXPECT_FALSE(apu_->GetEcb().IsPowered());
    // One step moves the flap by 4 x 4/60 = 0.27 %, so the tolerance allows about one step of
    // further travel.
    EXPECT_NEAR(D(kFlapPosition), travel, 0.3);
    EXPECT_EQ(Inop(Z26_Apu::kInopBaseId), "APU ECB");
    EXPECT_EQ(Byte(kPageValid), 0);
}

TEST_F(ApuTest, DebugPagesAreWrittenOnlyWhileSelected) {
    Running();
    Step();
    EXPECT_EQ(Line(17), "");
    SelectDebugPage(Z26_Apu::kDebugPageId, 2);
    Step();
    EXPECT_EQ(Line(0).find("APU") != std::string::npos, true) << Line(0);
    EXPECT_EQ(Line(9), "FUEL AVAIL...T");
    EXPECT_EQ(Line(17), "APU RUNNING");
    SelectDebugPage(Z26_Apu::kDebugPageId, 3);
    Step();
    EXPECT_EQ(Line(1), "APU ECB FAULT CODE");
    EXPECT_EQ(Line(8), "START ABORT...F");
}

TEST_F(ApuTest, InputsThatAreNoNumbersNeverReachTheOutputs) {
    Running();
    const double inf = std::numeric_limits<double>::infinity();
    for (std::size_t f : {kStaticTemperature, AirDataArea::kDensity, kPressureAltitude, kOutsideAirTemperature,
                          kBleedDemand})
        Set<double>(f, std::nan(""));
    Set<float>(kApuBatteryVoltage, std::nanf(""));
    Set<float>(kApuGeneratorLoad, static_cast<float>(inf));
    // 300 steps, so that a bad value taken into a running sum or a lag would have time to reach an
    // output.
    Run(20.0);
    for (std::size_t f : {kEgtLimit, kOutsideTemperature, kFlapPosition, kIndicatedEgt, kFuelFlow, kSpeed})
        EXPECT_TRUE(std::isfinite(D(f))) << f;
    for (std::size_t f : {kPageN, kPageEgt, kPageEgtLimit})
        EXPECT_TRUE(std::isfinite(GetField<float>(block_, f))) << f;
    EXPECT_EQ(Byte(kBleedValveOpen), 0);
}
}  // namespace
