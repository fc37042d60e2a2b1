// Which source feeds which bus: the network on a real block, from the panel,
// the engines, the APU, external power and the gear as their models write them.
#include <gtest/gtest.h>

#include "ElexRig.h"

namespace {

using namespace elex_fields;

// Puts the electrical model into a known state by writing panel switches, engine speeds and source
// flags into the shared block, steps it with Run or Update, and reads back sources, contactors and
// legends. The fixture adds nothing to ElexRig but a suite name. Googletest builds a new one for
// each test, so latches and timers do not carry over between tests; within a test, Restart
// separates the scenarios. Inputs count only once an update has seen them, so each check follows a
// step.
class ElexNetworkTest : public ElexRig {};

// PoweredBuses is compared with the whole expected map, so a bus that is live but not listed fails
// the case just as a missing bus or a wrong source does.
TEST_F(ElexNetworkTest, PanelAndSourcesFeedTheirBusesWithinOneSecond) {
    struct Case {
        const char* name;
        // A plain function pointer: the lambdas capture nothing and get the fixture as an
        // argument, which lets the loop call Restart before the setup runs.
        void (*setUp)(ElexNetworkTest&);
        BusMap powered;  // every powered bus with its source
    } cases[] = {
        {"cold and dark", [](ElexNetworkTest& t) { t.ColdAndDark(); },
         {{kBusHotBat1, kSourceBat1}, {kBusHotBat2, kSourceBat2}}},
        {"BAT 1+2 on the ground",
         [](ElexNetworkTest& t) {
             t.ColdAndDark();
             // AC ESS SHED and DC ESS SHED are left out of the map below on purpose: on batteries
             // alone they must be dead.
             t.Switches().bat1 = t.Switches().bat2 = 1;
         },
         {{kBusAcEss, kSourceStaticInv},
          {kBusAcLndRcvy, kSourceStaticInv},
          {kBusAcEssGnd, kSourceStaticInv},
          {kBusAcStatInv, kSourceStaticInv},
          {kBusDcEss, kSourceBat12},
          {kBusDcLndRcvy, kSourceBat12},
          {kBusHotBat1, kSourceBat1},
          {kBusHotBat2, kSourceBat2},
          {kBusBatBus, kSourceBat12}}},
        {"both engines", [](ElexNetworkTest& t) { t.EnginesRunning(); },
         {{kBusAc1, kSourceGen1},       {kBusAc2, kSourceGen2},       {kBusAcEss, kSourceGen1},
          {kBusAcEssShed, kSourceGen1}, {kBusAcLndRcvy, kSourceGen1}, {kBusAcEssGnd, kSourceGen1},
          {kBusAcGndFlt1, kSourceGen1}, {kBusAcGndFlt2, kSourceGen2}, {kBusAcStatInv, kSourceGen1},
          {kBusDc1, kSourceGen1},       {kBusDc2, kSourceGen2},       {kBusDcEss, kSourceGen1},
          {kBusDcEssShed, kSourceGen1}, {kBusDcLndRcvyShed, kSourceGen1}, {kBusDcLndRcvy, kSourceGen1},
          {kBusDcGndFlt, kSourceGen2},  {kBusHotBat1, kSourceBat1},   {kBusHotBat2, kSourceBat2},
          {kBusBatBus, kSourceGen1},    {kBusDcService, kSourceGen2}}},
        {"APU generator alone",
         [](ElexNetworkTest& t) { t.ApuRunning(); },
         {{kBusAc1, kSourceApuGen},       {kBusAc2, kSourceApuGen},       {kBusAcEss, kSourceApuGen},
          {kBusAcEssShed, kSourceApuGen}, {kBusAcLndRcvy, kSourceApuGen}, {kBusAcEssGnd, kSourceApuGen},
          {kBusAcGndFlt1, kSourceApuGen}, {kBusAcGndFlt2, kSourceApuGen}, {kBusAcStatInv, kSourceApuGen},
          {kBusDc1, kSourceApuGen},       {kBusDc2, kSourceApuGen},       {kBusDcEss, kSourceApuGen},
          {kBusDcEssShed, kSourceApuGen}, {kBusDcLndRcvyShed, kSourceApuGen}, {kBusDcLndRcvy, kSourceApuGen},
          {kBusDcGndFlt, kSourceApuGen},  {kBusHotBat1, kSourceBat1},     {kBusHotBat2, kSourceBat2},
          {kBusBatBus, kSourceApuGen},    {kBusDcService, kSourceApuGen}}},
        {"AC ESS FEED at ALTN", [](ElexNetworkTest& t) {
             t.EnginesRunning();
             // 0 is ALTN. Compared with the "both engines" case, the nine buses of the essential
             // group, from AC ESS to DC LND RCVY, move from GEN 1 to GEN 2, while AC 1, AC GND FLT
             // 1, DC 1 and BAT BUS stay on GEN 1.
             t.Switches().acEssFeed = 0;
         },
         {{kBusAc1, kSourceGen1},       {kBusAc2, kSourceGen2},       {kBusAcEss, kSourceGen2},
          {kBusAcEssShed, kSourceGen2}, {kBusAcLndRcvy, kSourceGen2}, {kBusAcEssGnd, kSourceGen2},
          {kBusAcGndFlt1, kSourceGen1}, {kBusAcGndFlt2, kSourceGen2}, {kBusAcStatInv, kSourceGen2},
          {kBusDc1, kSourceGen1},       {kBusDc2, kSourceGen2},       {kBusDcEss, kSourceGen2},
          {kBusDcEssShed, kSourceGen2}, {kBusDcLndRcvyShed, kSourceGen2}, {kBusDcLndRcvy, kSourceGen2},
          {kBusDcGndFlt, kSourceGen2},  {kBusHotBat1, kSourceBat1},   {kBusHotBat2, kSourceBat2},
          {kBusBatBus, kSourceGen1},    {kBusDcService, kSourceGen2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a case would start with the switches and running sources of the one before
        // it.
        Restart();
        c.setUp(*this);
        Run(1.0);
        EXPECT_EQ(PoweredBuses(), c.powered);
    }
}

TEST_F(ElexNetworkTest, ExternalPowerAIsSelectedAndDeselectedByItsPushButton) {
    // Ground power is the only input missing here: external unit A starts out connected, but
    // counts as available only together with this flag.
    Bytes()[GenericBlock::kGroundPowerConnected] = 1;
    // Pressed and held: selected once. AC 1 and AC 2 come on after one
    // break, the rest follows.
    Switches().extA = 1;
    // The switch reads 1 in every update of this second. If the level and not the press were acted
    // on, the selection would flip again and again.
    Run(1.0);
    // AC 1 is on the far side of the bus tie from unit A, so finding it supplied also shows that
    // the tie carries current.
    for (int bus : {kBusAc1, kBusAc2, kBusAcEss, kBusDc1, kBusDc2, kBusDcEss})
        EXPECT_EQ(Source(bus), kSourceExtA) << bus;
    EXPECT_EQ(State().contactor[kExtAContactor], 1);
    EXPECT_EQ(State().contactor[kBusTieContactor], 1);
    EXPECT_EQ(Lights().extAOn, 1) << "lit through the AC 2 bank, supplied now";
    // AVAIL is lit for a unit that is available but not selected, so it goes out when ON comes up.
    EXPECT_EQ(Lights().extAAvail, 0);

    // Released it stays; the next press deselects.
    Switches().extA = 0;
    // Updates must see the switch at 0 before the next press can count as a new one.
    Run(0.5);
    EXPECT_EQ(Source(kBusAc1), kSourceExtA);
    Press(&ElecPanelSwitches::extA);
    Run(0.5);
    // -1 means no source. With unit A deselected there is nothing else to take over either side.
    EXPECT_EQ(Source(kBusAc1), -1);
    EXPECT_EQ(Source(kBusAc2), -1);
    EXPECT_EQ(Lights().extAAvail, 1);

    // Without ground power the selection goes and does not come back.
    Press(&ElecPanelSwitches::extA);
    Run(0.5);
    // An assertion, because the checks below expect a dead AC 2 and would pass for the wrong
    // reason if the unit had never been selected.
    ASSERT_EQ(Source(kBusAc1), kSourceExtA);
    Bytes()[GenericBlock::kGroundPowerConnected] = 0;
    // The loss has to last for some updates; setting the flag to 0 and back to 1 without a step
    // between would go unnoticed.
    Run(0.5);
    Bytes()[GenericBlock::kGroundPowerConnected] = 1;
    Run(0.5);
    EXPECT_EQ(Source(kBusAc2), -1);
    EXPECT_EQ(Lights().extAAvail, 1);
}

TEST_F(ElexNetworkTest, BusTieOffLeavesExternalPowerOnItsOwnSide) {
    // Switched off before ExternalPowerA, which steps the model itself: the checks below read its
    // result without a Run of their own.
    Switches().busTie = 0;
    ExternalPowerA();
    EXPECT_EQ(Source(kBusAc2), kSourceExtA);
    EXPECT_EQ(Source(kBusAc1), -1);
    EXPECT_EQ(State().contactor[kBusTieContactor], 0);
    EXPECT_EQ(Lights().busTieOff, 1);

    // Two external units without BUS TIE still each feed their own side.
    elex_->SetExtPowerB(true);
    Press(&ElecPanelSwitches::extB);
    Run(1.0);
    // Unit B belongs to the AC 1 side and unit A to the AC 2 side, so both can supply with the tie
    // open.
    EXPECT_EQ(Source(kBusAc1), kSourceExtB);
    EXPECT_EQ(Source(kBusAc2), kSourceExtA);
}

TEST_F(ElexNetworkTest, BothEngineGeneratorsKeepTheBusTieOpen) {
    EnginesRunning();
    Run(1.0);
    EXPECT_EQ(Source(kBusAc1), kSourceGen1);
    EXPECT_EQ(Source(kBusAc2), kSourceGen2);
    // Read by its raw offset rather than through State(), so the test also pins the place of the
    // field in the block.
    EXPECT_EQ(GetField<std::int32_t>(block_, 175428), 0);  // bus tie contactor
    // The whole word is compared, so one bit too many fails as well as one missing.
    EXPECT_EQ(AcPage().synopticBits, 0x05ACu);
    EXPECT_EQ(Lights().gen1Off, 0);
    EXPECT_EQ(Lights().gen1Fault, 0);

    // GEN 1 off takes its generator off line; AC 1 crosses over the bus tie.
    Switches().gen1 = 0;
    Run(1.0);
    EXPECT_EQ(State().contactor[kGlc1], 0);
    EXPECT_EQ(Source(kBusAc1), kSourceGen2);
    EXPECT_EQ(State().contactor[kBusTieContactor], 1);
    EXPECT_EQ(Lights().gen1Off, 1);
    // Index 0 is GEN 1. The page shows the switch position and the contactor separately, and both
    // must follow.
    EXPECT_EQ(AcPage().generator[0].switchedOff, 1);
    EXPECT_EQ(AcPage().generator[0].contactor, 0);
}

TEST_F(ElexNetworkTest, NoBreakTransfersOnlyFromTheApuOrExternalPowerOnTheGround) {
    // Counts the updates after which the bus has no source, not the separate gaps: a bus dead for
    // three updates in a row gives 3. An expected 1 therefore also limits the break to a single
    // update.
    auto interruptions = [this](int bus, double seconds) {
        int breaks = 0;
        // Steps with Update instead of Run, because a break of one update would be over before Run
        // returned.
        for (int i = 0; i < static_cast<int>(seconds / kGroupStep); ++i) {
            Update();
            if (Source(bus) == -1) ++breaks;
        }
        return breaks;
    };
    // External A to the APU generator: no break on either side.
    ExternalPowerA();
    // The order matters: unit A feeds both sides first, then the APU generator takes AC 1 from it
    // and leaves AC 2 alone.
    ApuRunning();
    EXPECT_EQ(interruptions(kBusAc1, 1.0), 0);
    EXPECT_EQ(Source(kBusAc1), kSourceApuGen);
    EXPECT_EQ(Source(kBusAc2), kSourceExtA);
    // This press deselects unit A. The switch is written directly, so every update after the
    // change goes through the counter.
    Switches().extA = 1;
    EXPECT_EQ(interruptions(kBusAc2, 1.0), 0);
    EXPECT_EQ(Source(kBusAc2), kSourceApuGen);

    // Engine generator 1 to the APU generator: one break.
    Restart();
    // The arguments are the engine index, N1 and N2. Only the first engine runs, which leaves AC 2
    // to the APU generator.
    Engine(0, 60.0, 80.0);
    ApuRunning();
    Run(1.0);
    ASSERT_EQ(Source(kBusAc1), kSourceGen1);
    ASSERT_EQ(Source(kBusAc2), kSourceApuGen);
    Switches().gen1 = 0;
    EXPECT_EQ(interruptions(kBusAc1, 1.0), 1);
    EXPECT_EQ(Source(kBusAc1), kSourceApuGen);

    // In flight every change breaks.
    Switches().gen1 = 1;
    // Still with the APU generator as the source being left: on the ground such a transfer had no
    // break, in flight it has one.
    OnGround(false);
    EXPECT_EQ(interruptions(kBusAc1, 1.0), 1);
    EXPECT_EQ(Source(kBusAc1), kSourceGen1);
}

TEST_F(ElexNetworkTest, IdgDisconnectsItsOwnSideOnlyAboveIdleUntilReset) {
    // At 40 % N2 the first engine is under the limit, while the second one at 80 % can take over
    // AC 1 later. An IDG switch at 0 is the disconnect request.
    Engine(0, 30.0, 40.0);
    Engine(1, 60.0, 80.0);
    Switches().idg1 = 0;
    Run(1.0);
    EXPECT_TRUE(elex_->GetIdg(0).connected) << "below 45 % N2 the request waits";
    // N2 is set to exactly 45, so this also fixes that the limit itself is enough to let the
    // waiting request through.
    Engine(0, 60.0, 45.0);
    Run(1.0);
    EXPECT_FALSE(elex_->GetIdg(0).connected);
    EXPECT_TRUE(elex_->GetIdg(1).connected);
    EXPECT_EQ(AcPage().idg[0].disconnectRequested, 1);
    EXPECT_EQ(AcPage().idg[1].disconnectRequested, 0);
    // The two levels differ: the generator model still reports itself available, but without its
    // drive it no longer counts as a source for the network.
    EXPECT_FALSE(elex_->IsSourceAvailable(Z26_Elex::kGen1Unit));
    EXPECT_TRUE(elex_->GetGenerator(Z26_Elex::kGen1Unit)->IsAvailable());
    EXPECT_EQ(Source(kBusAc1), kSourceGen2);
    EXPECT_EQ(Lights().idg1Disconnected, 1);
    EXPECT_EQ(Lights().gen1Fault, 1);

    // Released, the IDG stays disconnected; a systems reset reconnects it.
    Switches().idg1 = 1;
    Run(1.0);
    EXPECT_FALSE(elex_->GetIdg(0).connected);
    Bytes()[GenericBlock::kSystemsReset] = 1;
    // One update sees the reset flag. It is cleared by hand afterwards, so the following second
    // runs without a reset in each update.
    Update();
    Bytes()[GenericBlock::kSystemsReset] = 0;
    Run(1.0);
    EXPECT_TRUE(elex_->GetIdg(0).connected);
    EXPECT_EQ(Source(kBusAc1), kSourceGen1);
}

TEST_F(ElexNetworkTest, IdgTemperatureStaysBetweenTheAirTemperatureAndItsLimit) {
    Set<double>(kOutsideAirTemperature, 30.0);
    Engine(0, 60.0, 80.0);
    Run(1.0);
    EXPECT_GE(elex_->GetIdg(0).temperature, 30.0);
    Switches().idg1 = 0;
    // 600 s at 0.5 degrees a second is up to 300 degrees of cooling, so the exact comparison with
    // 30.0 shows that the temperature is held at the air temperature.
    Run(600.0);  // cooling at 0.5 degrees a second once disconnected
    EXPECT_DOUBLE_EQ(elex_->GetIdg(0).temperature, 30.0);
}

TEST_F(ElexNetworkTest, AcLostInFlightGoesToBatteriesThenToTheEmergencyGenerator) {
    // No engine or APU has been started, so being airborne is enough to make this the loss of all
    // AC.
    OnGround(false);
    Run(1.0);
    // No green pressure: the emergency generator is asked for but not on
    // line; the batteries feed DC ESS and the static inverter AC ESS.
    EXPECT_EQ(State().contactor[kEmerGenContactor], 1);
    EXPECT_EQ(Source(kBusAcEss), kSourceStaticInv);
    EXPECT_EQ(Source(kBusDcEss), kSourceBat12);
    EXPECT_EQ(Source(kBusAcEssShed), -1);
    EXPECT_EQ(Inop(Z26_Elex::kInopBaseId + 25), "EMER GEN");
    EXPECT_EQ(EmerLights().manOnFault, 1);

    // Both green hydraulic bytes are set before the next step; with them the emergency generator
    // comes on line and its inoperative text must go.
    Set<std::uint8_t>(kGreenHeavyUsers, 1);
    Set<std::uint8_t>(kGreenPressurised, 1);
    Run(1.0);
    EXPECT_TRUE(elex_->IsEmerGenOnLine());
    EXPECT_EQ(Source(kBusAcEss), kSourceEmerGen);
    // The land recovery buses stay dead on the emergency generator until LAND RECOVERY is pressed
    // below.
    EXPECT_EQ(Source(kBusAcEssGnd), -1);
    EXPECT_EQ(Source(kBusAcLndRcvy), -1);
    EXPECT_EQ(Source(kBusDcLndRcvy), -1);
    EXPECT_EQ(Inop(Z26_Elex::kInopBaseId + 25), "");
    // The mask keeps the low 20 bits; higher bits of the word are not part of this check.
    EXPECT_EQ(AcPage().synopticBits & 0xFFFFF, 0xA0080u);
    EmerSwitches().landRecovery = 1;
    Run(0.5);
    EXPECT_EQ(Source(kBusAcLndRcvy), kSourceEmerGen);
    // Compared with whatever feeds DC ESS, since the point is that both share one source, not
    // which one it is.
    EXPECT_EQ(Source(kBusDcLndRcvyShed), Source(kBusDcEss));
}

TEST_F(ElexNetworkTest, BatteriesJoinBatBusForTheFirstThreeAndAHalfSecondsInFlight) {
    OnGround(false);
    Update();  // the emergency is known from the second update on
    Update();
    // One timer for both batteries, falling twice per update: 7 s of it.
    double closed[2] = {};
    for (int i = 0; i < 100; ++i) {
        // The contactor is read before the update, so each closed reading stands for one step of
        // time. 7 s falling twice per update gives 3.5 s, and the limits below allow 0.1 s either
        // way.
        for (int u = 0; u < 2; ++u)
            if (State().battery[u].batBusContactor) closed[u] += kGroupStep;
        Update();
    }
    for (double c : closed) {
        EXPECT_GE(c, 3.4);
        EXPECT_LE(c, 3.6);
    }
    // Once off BAT BUS, both batteries go on feeding DC ESS directly, which is why BAT BUS is dead
    // and DC ESS is not.
    EXPECT_EQ(State().battery[0].dcEssContactor, 1);
    EXPECT_EQ(State().battery[1].dcEssContactor, 1);
    EXPECT_EQ(Source(kBusBatBus), -1);
    EXPECT_EQ(Source(kBusDcEss), kSourceBat12);

    // On the ground both push-buttons are needed.
    Restart();
    ColdAndDark();
    // Only one of the two push-buttons is in, so neither contactor of the first battery may close.
    Switches().bat1 = 1;
    Run(1.0);
    EXPECT_EQ(State().battery[0].batBusContactor, 0);
    EXPECT_EQ(State().battery[0].dcEssContactor, 0);
    EXPECT_EQ(Source(kBusDcEss), -1);
}

TEST_F(ElexNetworkTest, BatteryChargesAfterItsPushButtonUntilItsCurrentStaysLow) {
    ColdAndDark();
    // The battery push-buttons are out after ColdAndDark, so BAT BUS is supplied externally while
    // the battery is still off it.
    ExternalPowerA();
    Run(1.0);
    ASSERT_EQ(Source(kBusBatBus), kSourceExtA);
    Switches().bat1 = 1;
    Update();
    EXPECT_EQ(State().battery[0].batBusContactor, 1);
    EXPECT_EQ(State().battery[0].chargeLatch, 1);
    EXPECT_EQ(elex_->GetBattery(0)->GetMode(), BatteryModel::kCharging);
    // Full, it soon draws under 4 A; 10 s later (on the ground) it disconnects.
    double t = 0.0, lowSince = -1.0;
    // The 60 s limit ends the loop if the contactor never opens.
    while (State().battery[0].batBusContactor && t < 60.0) {
        // lowSince marks the start of the present unbroken stretch under 4 A. With readings of
        // 3.9, 4.0 and 3.8 A it is set, cleared and set again, so only the last stretch is timed.
        if (elex_->GetBattery(0)->GetChargeCurrent() >= 4.0)
            lowSince = -1.0;
        else if (lowSince < 0.0)
            lowSince = t;
        Update();
        t += kGroupStep;
    }
    // Had the current never been low, lowSince would still be -1 and the difference below would
    // mean nothing.
    ASSERT_GE(lowSince, 0.0);
    EXPECT_NEAR(t - lowSince, 10.0, 2.0 * kGroupStep);
    EXPECT_EQ(DcPage().battery[0].currentColour, 'G');

    // Below 26.5 V it connects again.
    elex_->ResetBatteries();
    // GetBattery gives a const view, so the cast is needed to set a voltage. It comes after
    // ResetBatteries so that 26.0 V is the last value written.
    const_cast<BatteryModel*>(elex_->GetBattery(0))->SetVoltage(26.0);
    Update();
    EXPECT_EQ(State().battery[0].batBusContactor, 1);
}

TEST_F(ElexNetworkTest, HotBatteryBusesStayPoweredDownToTwentyTwoVolts) {
    ColdAndDark();
    const struct Case {
        double volts;
        bool powered;
    } cases[] = {{22.5, true}, {22.0, true}, {21.99, false}};
    for (const Case& c : cases) {
        // The margin turns 22.0 into 22.0001 and 21.99 into 21.9901, so no case changes sides of
        // the 22 V limit. Index 1 is the battery behind HOT BAT BUS 2.
        const_cast<BatteryModel*>(elex_->GetBattery(1))->SetVoltage(c.volts + 1e-4);
        Update();
        EXPECT_EQ(Bus(kBusHotBat2).powered, c.powered) << c.volts;
    }
}

TEST_F(ElexNetworkTest, ManualEmergencyGeneratorStaysRequestedUntilReset) {
    EmerSwitches().manOn = 1;
    Update();
    // The switch was in for a single update, so what follows depends on the request being
    // remembered.
    EmerSwitches().manOn = 0;
    Run(1.0);
    EXPECT_EQ(State().contactor[kEmerGenContactor], 0) << "engines below idle on the ground deactivate it";
    EnginesRunning();
    Run(1.0);
    // The contactor closes with the switch out, which shows that the request outlived the time in
    // which it was deactivated.
    EXPECT_EQ(State().contactor[kEmerGenContactor], 1);
    elex_->Reset();
    Update();
    EXPECT_EQ(State().contactor[kEmerGenContactor], 0);
}

}  // namespace
