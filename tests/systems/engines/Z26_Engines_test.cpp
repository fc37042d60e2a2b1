// The engines model and its container on a real block: the four-phase duties,
// the status records, the quick start, freeze, push-back, the fuel-used
// exchange, the reversers, the engine forces, the inoperative-system texts,
// the debug pages and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "AutoThrustFields.h"
#include "BasicEngine.h"
#include "CSystemFaultReporter.h"
#include "FlightControlFields.h"
#include "FlightModelOutputArea.h"
#include "GroundServiceFields.h"
#include "KTP0001_02_Engines.h"
#include "ReverserArea.h"
#include "SystemFaultArea.h"
#include "ThrustLimitFields.h"
#include "Z26_EnginesOut.h"
#include "Z26_Fadec.h"
#include "EnginesRig.h"

namespace {

// Adds shortcuts to the block fixture. Inputs are mostly written as block fields, and results are
// read back from the block or from the engines container.
class EnginesModelTest : public rig::EnginesTest {
protected:
    // The level list (0..3) that holds the fault id, or -1.
    int FaultLevel(std::int32_t id) {
        // The area is a view into the block, so each call sees the lists as the latest step left
        // them.
        const SystemFaultArea* a = GenericBlock::AreaAt<SystemFaultArea>(block_);
        // The search runs from level 0 upwards, so an id posted in two lists would be reported at
        // the lower one.
        for (int list = 0; list < SystemFault::kLevelLists; ++list)
            for (const FaultEntry& f : a->faultLists[list].entries)
                if (f.id == id) return list;
        return -1;
    }
    // Both engines running at idle on ground, by the quick start.
    void RunningAtIdle() {
        ReadyToStart();
        Master(0, true);
        Master(1, true);
        // The request is given for two steps and then withdrawn. The masters are already on, and
        // the 30 s that follow outlast the 20 s hold of the quick start, so the tests begin with
        // engines that run on their own.
        Set<std::uint8_t>(GenericBlock::kQuickEngineStart, 1);
        Step();
        Step();
        Set<std::uint8_t>(GenericBlock::kQuickEngineStart, 0);
        Run(30.0);
    }
    double ForceX() { return GenericBlock::AreaAt<EngineForcesArea>(block_)->forceX; }
};

TEST_F(EnginesModelTest, FirstStepsRunThePhasesOneTwoThreeZero) {
    // The phase advances before it is read, so the first step gives 1, and 3 wraps to 0. A duty
    // tied to one phase therefore runs once in four steps.
    const std::int32_t expected[] = {1, 2, 3, 0, 1};
    for (std::int32_t phase : expected) {
        engines_->Iterate(2.0 * rig::kDt);
        EXPECT_EQ(engines_->GetPhase(), phase);
    }
}

TEST_F(EnginesModelTest, StatusRecordsAndTheEprRatedByteFollowTheTypeWord) {
    struct Case {
        std::int32_t type;
        const char* text;
        std::int32_t state;  // of engines stopped on the ground
        std::uint8_t eprRated;
        bool eprTypeStepped;
    };
    // Words outside 0 to 2 must give state 3 and the text XXXX. They run the Trent core, yet their
    // rating byte stays 0, so the byte follows the word and not the core in use.
    for (const Case& c : {Case{0, "RR TRENT", 0, 1, true}, Case{1, "GE CFM6", 0, 0, false}, Case{2, "PW PW4000", 0, 1, true},
                          Case{-1, "XXXX", 3, 0, false}, Case{3, "XXXX", 3, 0, false}, Case{7, "XXXX", 3, 0, false}}) {
        SCOPED_TRACE(c.type);
        // The type changes on the same running model, so each case also covers the switch from the
        // one before it.
        Type(c.type);
        Run(1.0);
        for (int e = 0; e < 2; ++e) {
            EXPECT_STREQ(Status(e).typeText, c.text);
            EXPECT_EQ(Status(e).engineState, c.state);
            // The state is kept in the status record and offered by the container, and the two
            // must agree.
            EXPECT_EQ(Container().GetEngineState(e), c.state);
        }
        if (c.state == 0) {
            EXPECT_STREQ(Status(0).stateText, "STOPPING");
        }
        EXPECT_EQ(Byte(engine_panel_fields::kEprRated), c.eprRated);
        EXPECT_EQ(Container().IsEprTypeStepped(), c.eprTypeStepped);
        // An unknown type still has a core behind it, so its values must remain usable numbers.
        EXPECT_TRUE(std::isfinite(Out(0).n1) && std::isfinite(Status(0).nacelleTemperature));
    }
}

TEST_F(EnginesModelTest, NacelleTemperatureStartsAtAmbientAndCoolsWhenStopped) {
    Air(0.0, 20.0);
    Run(0.2);
    EXPECT_DOUBLE_EQ(Status(0).nacelleTemperature, 20.0);  // raised to the ambient at once
    RunningAtIdle();
    // Engine 2 is sampled after the quick start, so the rise is measured from a running engine: 10
    // s at 0.4 degrees per second give 4 degrees.
    const double t0 = Status(1).nacelleTemperature;
    Run(10.0);
    EXPECT_NEAR(Status(1).nacelleTemperature - t0, 0.4 * 10.0, 0.2);  // 0.4 degrees per second running
    // The copy may lag behind its source. At 0.4 degrees per second a tolerance of 0.1 allows a
    // copy up to 0.25 s old.
    EXPECT_NEAR(Fadec(1).nacelleTemperature, Status(1).nacelleTemperature, 0.1);  // copied by the FADEC
}

TEST_F(EnginesModelTest, QuickStartHoldsTheCoresRunningFor20SecondsAndPulsesTheMastersRequest) {
    ReadyToStart();
    Master(0, true);
    Master(1, true);
    Set<std::uint8_t>(GenericBlock::kQuickEngineStart, 1);  // the state manager holds a request a few steps
    // The model is stepped directly here, so the length of the pulse can be counted in steps.
    engines_->Iterate(2.0 * rig::kDt);
    engines_->Iterate(2.0 * rig::kDt);
    Set<std::uint8_t>(GenericBlock::kQuickEngineStart, 0);
    EXPECT_TRUE(Out(0).running && Out(1).running);  // at once, not after a start
    EXPECT_GT(Out(0).n3, 55.0);
    EXPECT_EQ(Byte(engine_panel_fields::kMastersOnRequest), 1);
    // Two steps are already done, so the request still stands after the ninth step and is gone
    // after the tenth.
    for (int i = 0; i < 7; ++i) engines_->Iterate(2.0 * rig::kDt);
    EXPECT_EQ(Byte(engine_panel_fields::kMastersOnRequest), 1);
    engines_->Iterate(2.0 * rig::kDt);
    EXPECT_EQ(Byte(engine_panel_fields::kMastersOnRequest), 0);
    // The ten steps above and these 19.5 s fall just short of 20 s, and the next half second
    // passes it. Both sides of the end of the hold are covered.
    Run(19.5);
    EXPECT_GT(Container().GetQuickStartHold(), 0.0);
    Run(0.5);
    EXPECT_LE(Container().GetQuickStartHold(), 0.0);
    Run(5.0);
    EXPECT_TRUE(Out(0).running && Out(1).running);  // held by their masters and fuel from then on
}

TEST_F(EnginesModelTest, FreezeStopsTheDriversWhileEiusReversersFuelUsedAndLeverRatesRun) {
    RunningAtIdle();
    // Off idle, so the frozen values are those of an engine under load.
    CockpitLever(50.0);
    Run(5.0);
    // A copy, not a reference: the output area lives in the block and would otherwise be compared
    // with itself.
    const EngineOutputArea before = Out(0);
    const double fadecN1 = Container().GetFadec(0).GetLeverEquivalent();
    const double forceX = ForceX();
    Set<std::uint8_t>(GenericBlock::kTotalFreeze, 1);
    Set<std::uint8_t>(engine_supply_fields::kEiu1Bus, 0);  // EIU 1 loses its bus
    Set<double>(engines_out::kFuelLeft, 0.0);
    // With this flag set the model takes the fuel figures from the block. Without it, the running
    // count would replace the 1234.
    Set<std::uint8_t>(GenericBlock::kSituationLoaded, 1);
    Set<double>(engines_out::kFuelLeft, 1234.0);
    Lever(0).angle = 90.0;  // a lever that moves during the freeze
    // Changed during the freeze on purpose: the change must neither be acted on now nor be lost.
    Type(EngineTypeWord::kCf6);
    Run(0.2);
    EXPECT_GT(Container().GetLeverRate(0), 0.0);  // the lever rates run
    Run(0.8);
    // Exact equality, because a frozen core may not take a single step, not even one that only
    // adds output noise.
    EXPECT_DOUBLE_EQ(Out(0).n1, before.n1);
    EXPECT_DOUBLE_EQ(Out(0).thrust, before.thrust);
    EXPECT_DOUBLE_EQ(Container().GetFadec(0).GetLeverEquivalent(), fadecN1);
    EXPECT_DOUBLE_EQ(ForceX(), forceX);
    // One field of the output area still changes under freeze, so the area as a whole must not be
    // treated as frozen.
    EXPECT_EQ(Out(0).eiuPowered, 0);  // the EIUs run
    EXPECT_DOUBLE_EQ(D(engines_out::kFuelLeft), 1234.0);  // the fuel-used exchange runs
    Set<std::uint8_t>(GenericBlock::kSituationLoaded, 0);
    Set<std::uint8_t>(GenericBlock::kTotalFreeze, 0);
    // Both flags are cleared before this run, so the first unfrozen steps have to find the type
    // change by themselves.
    Run(0.2);
    EXPECT_STREQ(Status(0).typeText, "GE CFM6");  // the type change seen at the first unfrozen step
    EXPECT_FALSE(Container().IsEprTypeStepped());
}

TEST_F(EnginesModelTest, PushBackFadesTheThrustToZeroInOneSecond) {
    RunningAtIdle();
    ASSERT_GT(ForceX(), 10000.0);
    // Either field must trigger the fade by itself, so each is set and cleared in turn.
    for (std::size_t request : {hydraulic_fields::kPushBackInProgress, ground_service_fields::kPushBackRequest}) {
        SCOPED_TRACE(request);
        Set<std::uint8_t>(request, 1);
        // Halfway through the fade about half the thrust is left. At 1.05 s the force has to be
        // exactly zero, not just small.
        Run(0.5);
        EXPECT_GT(ForceX(), 1000.0);
        Run(0.55);
        EXPECT_DOUBLE_EQ(ForceX(), 0.0);
        Set<std::uint8_t>(request, 0);
        // The thrust also returns gradually, so the full second has to pass before the force
        // equals the sum of both engines again.
        Run(1.1);
        EXPECT_NEAR(ForceX(), Out(0).thrust + Out(1).thrust, 1.0);
    }
}

TEST_F(EnginesModelTest, TheParkingBrakeAloneKeepsTheThrust) {
    RunningAtIdle();
    const double forceX = ForceX();
    ASSERT_GT(forceX, 10000.0);
    // The undercarriage's copy of the parking brake beside the push-back request.
    Set<std::uint8_t>(ground_service_fields::kParkBrakeCopy, 1);
    Set<std::uint8_t>(ground_service_fields::kParkBrakeLever, 1);
    // Longer than the one-second fade: if either brake field counted as a push-back, the force
    // would be zero by now.
    Run(1.1);
    EXPECT_GT(ForceX(), 0.9 * forceX);  // idle still settles a little
}

TEST_F(EnginesModelTest, FuelUsedIntegratesTheFlowAndReturnsWithALoadedSituation) {
    RunningAtIdle();
    Set<double>(GenericBlock::kSpeedFactor, 2.0);
    const double before = D(engines_out::kFuelLeft);
    // The flow is sampled once for the whole run, which holds because the lever is not moved at
    // idle.
    const double flow = Out(0).fuelFlow;
    Run(36.0);
    // Flow in kg/h over 3600, times 36 s, times the speed factor 2, is 0.02 of the flow: 700 kg/h
    // would add 14 kg.
    EXPECT_NEAR(D(engines_out::kFuelLeft) - before, flow / 3600.0 * 36.0 * 2.0, 0.5);
    EXPECT_NEAR(D(engines_out::kFuelUsed), D(engines_out::kFuelLeft) + D(engines_out::kFuelRight), 1e-9);
    Set<double>(engines_out::kFuelLeft, 500.0);
    Set<double>(engines_out::kFuelRight, 600.0);
    // With the flag set the block values replace the model's own counts, which then go on from 500
    // and 600.
    Set<std::uint8_t>(GenericBlock::kSituationLoaded, 1);
    Run(0.05);
    Set<std::uint8_t>(GenericBlock::kSituationLoaded, 0);
    // 500 + 600, with a margin for the fuel burnt in the steps since.
    EXPECT_NEAR(D(engines_out::kFuelUsed), 1100.0, 1.0);
    EXPECT_NEAR(Container().GetFadec(1).GetFuelUsed(), 600.0, 1.0);
    // A master switched on again starts the count from zero.
    Master(0, false);
    Run(0.1);
    // Switching on is what clears the count, so the master has to be seen off first. The count
    // falls from about 500 to nearly nothing.
    Master(0, true);
    Run(0.1);
    EXPECT_LT(D(engines_out::kFuelLeft), 1.0);
}

TEST_F(EnginesModelTest, ReverserDeploysAtItsRatesAndReverseThrustBuilds) {
    RunningAtIdle();
    CockpitLever(0.0);
    // PRIM unlock of engine 1 and hydraulic pressure; the reverse switch held.
    Set<std::uint8_t>(flight_control_fields::kPrimReverser1, 1);
    Set<std::uint8_t>(flight_control_fields::kPrimReverserArm, 1);
    Set<std::uint8_t>(hydraulic_fields::kReverserPressure1, 1);
    // Unlock and pressure alone must not move the reverser: it stays at 1, stowed, until the
    // switch asks for reverse.
    Run(1.0);
    ASSERT_DOUBLE_EQ(Container().Reverser(0).position, 1.0);
    ASSERT_STREQ(Container().GetFadec(0).GetReversePermissionText(), "INHB VLV OPEN");
    Set<std::uint8_t>(joystick_lever_fields::ReverseSwitch(0), 1);
    const double start = time_;
    // Negative means not reached yet, so each time and the command value are taken at the first
    // step that qualifies and not overwritten later.
    double atConfirmed = -1.0, atFull = -1.0, command2s = -1.0;
    // Eight seconds cover 1.7 s to the confirmed position and the 5 s build-up of the reverse
    // command.
    for (int i = 0; i < 60 * 8; ++i) {
        Step();
        const ReverserRecord& r = Container().Reverser(0);
        if (atConfirmed < 0.0 && r.position < -0.7) atConfirmed = time_ - start;
        if (atFull < 0.0 && r.position <= -1.0) atFull = time_ - start;
        if (command2s < 0.0 && atConfirmed > 0.0 && time_ - start - atConfirmed >= 2.0)
            command2s = Container().GetFadec(0).GetReverseCommandValue();
    }
    // Position runs from 1 stowed to -1 deployed. From 1 to -0.7 is 1.7 at 1 per second, and the
    // remaining 0.3 at 3 per second takes 0.1 s.
    EXPECT_NEAR(atConfirmed, 1.7, 0.1);             // 1 per second
    EXPECT_NEAR(atFull - atConfirmed, 0.1, 0.07);   // then 3 per second
    EXPECT_DOUBLE_EQ(Container().Reverser(0).thrustVector, -0.4);
    // 2 s at 14 per second give 28, and the full 70 is reached after 5 s. The build-up counts from
    // the confirmed position, not from the switch.
    EXPECT_NEAR(command2s, 28.0, 1.5);              // 14 per second over 5 s
    EXPECT_DOUBLE_EQ(Container().GetFadec(0).GetReverseCommandValue(), 70.0);
    EXPECT_TRUE(ReverserArea::Area(block_, 0)->deployed);
    // Only engine 1 was unlocked, so its reverse thrust has to outweigh whatever engine 2 still
    // pushes forward.
    EXPECT_LT(ForceX(), -20000.0);  // reverse thrust
    // Released, and the flight controls withdraw the unlock: the reverser stows.
    Set<std::uint8_t>(joystick_lever_fields::ReverseSwitch(0), 0);
    Set<std::uint8_t>(flight_control_fields::kPrimReverser1, 0);
    // Short enough that the reverser is still on its way in, which is the state the next check
    // needs.
    Run(0.2);
    EXPECT_DOUBLE_EQ(Out(0).leverDemand, 0.0);  // a reverser still out takes the lever demand away
    Run(1.0);
    EXPECT_TRUE(ReverserArea::Area(block_, 0)->stowed);
    EXPECT_GT(ForceX(), 0.0);
}

TEST_F(EnginesModelTest, WithoutHydraulicPressureTheReverserStaysStowed) {
    RunningAtIdle();
    Set<std::uint8_t>(flight_control_fields::kPrimReverser1, 1);
    Set<std::uint8_t>(flight_control_fields::kPrimReverserArm, 1);
    Set<std::uint8_t>(joystick_lever_fields::ReverseSwitch(0), 1);
    // With pressure the reverser would be fully out after about 1.8 s, so 3 s prove that the
    // missing pressure holds it.
    Run(3.0);
    EXPECT_DOUBLE_EQ(Container().Reverser(0).position, 1.0);
    // A thrust vector of 1 leaves the engine's thrust forward and whole, against -0.4 when
    // deployed.
    EXPECT_DOUBLE_EQ(Container().Reverser(0).thrustVector, 1.0);
    EXPECT_GT(ForceX(), 0.0);
}

// Running engines with pressure at both stowed reversers give no REVERSER
// line on the STATUS page; a reverser without pressure gives its own.
TEST_F(EnginesModelTest, StowedReversersWithPressureAreSoundAndOneWithoutIsInoperative) {
    RunningAtIdle();
    Set<std::uint8_t>(hydraulic_fields::kReverserPressure1, 1);
    Set<std::uint8_t>(hydraulic_fields::kReverserPressure2, 1);
    // Time for the reverser states and the fault lists to settle before they are read.
    Run(1.0);
    for (int e = 0; e < 2; ++e) {
        EXPECT_TRUE(ReverserArea::Area(block_, e)->stowed) << e;
        EXPECT_EQ(ReverserArea::Area(block_, e)->failUncommanded, 0) << e;
    }
    for (int id : {0, 2, 3}) EXPECT_EQ(FaultLevel(Z26_Engines::kReverserFault + id), -1) << id;
    Set<std::uint8_t>(hydraulic_fields::kReverserPressure2, 0);
    Run(0.5);
    // Offset 0 belongs to reverser 2. Offset 2 must stay off the lists, because the pressure of
    // the other reverser is still there.
    EXPECT_EQ(FaultLevel(Z26_Engines::kReverserFault), 2) << "REVERSER 2";
    EXPECT_EQ(FaultLevel(Z26_Engines::kReverserFault + 2), -1);
}

TEST_F(EnginesModelTest, EiuFaultLevelOneWithBothOffTwoWithOne) {
    Supplies();
    Run(0.2);
    EXPECT_EQ(FaultLevel(Z26_Engines::kEiuFault), -1);
    Set<std::uint8_t>(engine_supply_fields::kEiu1Bus, 0);
    Run(0.2);
    EXPECT_EQ(FaultLevel(Z26_Engines::kEiuFault), 2);
    Set<std::uint8_t>(engine_supply_fields::kEiu2Bus, 0);
    Run(0.2);
    // With both EIUs off the single fault is withdrawn and the combined one, at offset 2, takes
    // its place one level higher. The two are not shown together.
    EXPECT_EQ(FaultLevel(Z26_Engines::kEiuFault), -1);
    EXPECT_EQ(FaultLevel(Z26_Engines::kEiuFault + 2), 1);  // "EIU 1+2"
    // Read straight from the second engine's output record, to show that the power loss reaches
    // the block and not just the fault list.
    EXPECT_EQ(Byte(engines_out::OutputField(1, offsetof(EngineOutputArea, eiuPowered))), 0);
}

TEST_F(EnginesModelTest, BothEnginesShutDownInFlightPostEng1Plus2) {
    RunningAtIdle();
    OnGround(false);
    Run(6.0);  // running more than 5 s arms the start fault
    Master(0, false);
    Master(1, false);
    Run(0.5);
    // Only the presence of the fault is checked here, not its level. As with the EIUs, the
    // combined fault replaces those of the single engines.
    EXPECT_NE(FaultLevel(Z26_Engines::kBothEnginesFault), -1);
    EXPECT_EQ(FaultLevel(Z26_Engines::kEngine1Fault), -1);
    EXPECT_EQ(FaultLevel(Z26_Engines::kEngine2Fault), -1);
    std::uint8_t record[Z26_Engines::kStatusRecordSize] = {};
    engines_->GetFaultReporter()->GetStatusRecord(30, record);
    EXPECT_EQ(record[0], 30);
    EXPECT_EQ(record[4], 1);
    EXPECT_EQ(record[5], 1);  // not in cruise
    // Half a second after master 2 is back on, the combined fault must give way to the fault of
    // engine 1 alone.
    Master(1, true);
    Run(0.5);
    EXPECT_NE(FaultLevel(Z26_Engines::kEngine1Fault), -1);
    EXPECT_EQ(FaultLevel(Z26_Engines::kBothEnginesFault), -1);
}

TEST_F(EnginesModelTest, DebugPageShowsTheOverviewOnlyWhileItsPageIsSelected) {
    ReadyToStart();
    // Another system's page: the model must leave the lines alone while it is not selected.
    Set<std::int16_t>(GenericBlock::kDebugSelectedPage, 13);
    Run(0.2);
    EXPECT_EQ(Line(2), "");
    Set<std::int16_t>(GenericBlock::kDebugSelectedPage, Z26_Engines::kDebugPageId);
    // Sub-pages 0 and 5 both show the overview, and only the number in the title differs.
    for (std::int16_t sub : {0, 5}) {
        Set<std::int16_t>(GenericBlock::kDebugSelectedSubPage, sub);
        Run(0.2);
        EXPECT_EQ(Line(0), "Z26 ENGINES..." + std::to_string(sub));
        EXPECT_EQ(Line(2), "Engine...RR TRENT 700");
        EXPECT_EQ(Line(3), "L OP MODE...N1 R");
        EXPECT_EQ(Line(16), "EIU L...T");
    }
    // Every sub-page writes within its lines.
    for (std::int16_t sub = 0; sub <= Z26_Engines::kDebugSubPages; ++sub) {
        Set<std::int16_t>(GenericBlock::kDebugSelectedSubPage, sub);
        Run(0.05);
        EXPECT_EQ(GetField<std::int16_t>(block_, GenericBlock::kDebugSubPageCount), Z26_Engines::kDebugSubPages);
    }
    Set<std::int16_t>(GenericBlock::kDebugSelectedSubPage, 18);
    Run(0.1);
    EXPECT_EQ(Line(0), "Z26 ENG THRUST LIMITS");
    EXPECT_EQ(Line(18), "LIMIT...CLB");
}

TEST_F(EnginesModelTest, InputsThatAreNotNumbersLeaveEverythingFinite) {
    RunningAtIdle();
    CockpitLever(60.0);
    Run(2.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // One set of engines goes through all three values without a restart, so damage left by one
    // pass would also show in the next.
    for (double bad : {nan, inf, -inf}) {
        SCOPED_TRACE(bad);
        // All these fields are spoiled together, so a value that is caught in one place must not
        // come back through another.
        for (std::size_t f : {AirDataArea::kDensity, rig::kAmbientTemperature, rig::kSecondTemperature,
                              rig::kPressureAltitude, AirDataArea::kStaticPressure, AirDataArea::kMach,
                              AirDataArea::kCalibratedAirspeed, flight_model_out::kPubTrueAirspeed,
                              engine_feed_fields::kDuctPressure1, engine_feed_fields::kBleedDemand1,
                              engine_feed_fields::kBleedDemand2, GenericBlock::kSpeedFactor,
                              autothrust_fields::LeverRate(0), thrust_limit_fields::kThrustLimit,
                              joystick_lever_fields::CockpitLever(0), joystick_lever_fields::JoystickLever(1),
                              GenericBlock::kLeverSetting})
            Set<double>(f, bad);
        // Integers have no NaN, so their extremes are used. The subtraction below is needed
        // because 2147483648 does not fit an int literal.
        Set<std::int16_t>(thrust_limit_fields::kFlexTemperature, -32768);
        Set<std::int32_t>(autothrust_fields::LimitDetent(0), -2147483647 - 1);
        Set<std::int32_t>(autothrust_fields::LimitDetent(1), 2147483647);
        // Engaged and flagged valid, so the spoiled rates and limits are presented as live
        // autothrust data.
        Set<std::uint8_t>(autothrust_fields::kEngaged, 1);
        Set<std::uint8_t>(thrust_limit_fields::kThrustLimitValid, 1);
        Run(3.0);
        for (int e = 0; e < 2; ++e) {
            // The levers are checked first, since the engine values further down depend on them.
            EXPECT_TRUE(std::isfinite(Lever(e).angle) && std::isfinite(Lever(e).rawInput));
            EXPECT_TRUE(std::isfinite(Out(e).thrust) && std::isfinite(Out(e).n1) && std::isfinite(Out(e).fuelFlow));
        }
        const EngineForcesArea& f = *GenericBlock::AreaAt<EngineForcesArea>(block_);
        EXPECT_TRUE(std::isfinite(f.forceX) && std::isfinite(f.yawingMoment) && std::isfinite(f.pitchingMoment));
        EXPECT_TRUE(std::isfinite(D(engines_out::kFuelUsed)));
        // Air, speed factor and levers are restored before the next value. The remaining fields
        // stay spoiled until the next pass overwrites them.
        Set<std::uint8_t>(autothrust_fields::kEngaged, 0);
        Air(0.0, 15.0);
        Set<double>(GenericBlock::kSpeedFactor, 1.0);
        CockpitLever(60.0);
    }
}

}  // namespace
