// Which checks the warning engine runs in which step of its cycle, by flight
// phase, while RCL is pressed and during a reposition: an engine that records
// the check operations its groups call instead of running them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Classes/GenericBlockFixture.h"
#include "CEcamWarningEngine.h"
#include "EcamInterfaceData.h"

namespace {

// RunCheck is the one point where the engine hands over an operation, so overriding it gives the
// order of a frame's checks without their effects. A check that changes data for a later one does
// not do so here.
class RecordingEngine : public CEcamWarningEngine {
public:
    void RunCheck(EcamCheck check) override { calls.push_back(check); }
    std::vector<EcamCheck> calls;
};

// Joins the names with single blanks. An empty range gives an empty string, which is what the
// tables hold for a step without phase checks.
std::string Names(std::vector<EcamCheck>::const_iterator from, std::vector<EcamCheck>::const_iterator to) {
    std::string text;
    for (auto it = from; it != to; ++it) text += (text.empty() ? "" : " ") + std::string(EcamCheckName(*it));
    return text;
}

// The lists of steps 1..13, as names.
const char* const kAlways[13] = {
    "EvaluateHydraulicPressures RunEngineFireChecks CheckHydYEng2PumpLoPr CheckHydYRsvrOvht CheckHydYRsvrLoAirPr "
    "CheckHydYRsvrLoLvl CheckBrakesSys12Fault CheckFCtlFlapsFault",
    "RunBatteryChecks CheckSeatBelts RunCargoSmokeChecks CheckFuelXFeed RunFuelLevelChecks CheckWheelTireLoPr "
    "CheckLdgBrakesHot CheckFCtlFlapLvrNotZero CheckApuGenFault",
    "RunAcDcBusChecks CheckBrakesAntiSkidFault CheckBrakesASkidNWsOff CheckNwSteerFault CheckFCtlMcduFlapDisagree "
    "CheckElacTrFault",
    "UpdateFuelPumpLatches CheckBrakesParkBrkLoPr CheckBrakesAutoBrkFault CheckEngEprModeFault CheckFCtlFlapSys1Fault "
    "CheckLAndRElevFault CheckEngRevSet",
    "CheckElecEssTrFault CheckElecBusTieOff RunGeneratorChecks CheckElecIdg1Disc CheckElecGen12Off CheckEng1OilLoTemp "
    "CheckEng1FadecAFault CheckEngN1Overlimit CheckEngN2Overlimit CheckEngN3Overlimit CheckFCtlSlatSys1Fault",
    "CheckHydBEng1PumpLoPr CheckHydBRsvrOvht CheckHydBRsvrLoAirPr CheckHydBRsvrLoLvl CheckEngStartFault "
    "CheckEng1StartFault CheckEng2StartFault CheckFCtlSlatsFault CheckFCtlSpdBrkDisagree",
    "CheckEngEiuFault EvaluateAdrFaults CheckNavIrNotAligned CheckElecApuTrFault CheckEngStartValveFault "
    "CheckFCtlSlatFlapWtb CheckFwdCargoSmoke",
    "RunCabPrChecks CheckEngAIce CheckEngEgtOverlimit",
    "CheckAutofltApOff CheckDmcFault CheckAirEngBleedFault CheckRefuelInProcess CheckAftCargoSmoke",
    "CheckApuFire CheckApuFault CheckHydGRsvrOvht CheckHydGRsvrUnderfilled CheckHydRatFault CheckEngFail",
    "CheckLGLgciuFault CheckHydMonitoringFault CheckHydElecPumpFault CheckLGSysDisagree CheckEngFuelFilterClog",
    "EvaluateIrFaults CheckFCtlFlapsLocked CheckFCtlSlatsLocked CheckHydGRsvrLoLvl",
    "CheckHydGEng1PumpLoPr CheckHydGEng2PumpLoPr CheckHydGRsvrLoAirPr CheckTrueNorthRef CheckEngShutDown",
};

// A step's list is at index step - 1. The complete list is a separate expectation for frames with
// RCL pressed and cannot be built by joining the step lists.
struct Group {
    const char* name;
    std::vector<int> phases;
    const char* steps[13];  // steps 1..13
    const char* all;        // the complete list
};

// These pairs recur every fourth step, at 2, 6 and 10, in the take-off and approach groups. The
// order inside a string matters, since the names are compared as one text.
const char* const kTakeoffConfig = "CheckConfig CheckEngThrLeverNotSet";
const char* const kApproachGear = "CheckEngThrustLocked CheckGearNotDown";
const char* const kBeforeStartAll =
    "CheckGndSplrArmed CheckGearUnsafe CheckNoSmoking CheckIrsInAlign CheckAirPack1And2Fault CheckNWheelSteergDisc";

// Phases outside the usual range, such as 0, 12 and -3, fall into the before-start group. Step
// lists and complete list differ on purpose in the expectations: before start, CheckConfig runs in
// steps 3, 7 and 11 but is absent from the complete list, while CheckHydYRsvrOvht of the
// engine-started group appears in its complete list alone.
const Group kGroups[] = {
    {"before start",
     {1, 0, 10, 11, 12, -3},
     {"", "", "CheckConfig", "CheckNWheelSteergDisc", "CheckAirPack1And2Fault", "", "CheckConfig", "CheckNoSmoking",
      "CheckGearUnsafe", "CheckGndSplrArmed", "CheckConfig", "CheckAirPack1And2Fault", "CheckIrsInAlign"},
     kBeforeStartAll},
    {"engine started",
     {2},
     {"", "RunTakeoffMemo", "CheckParkBrk", "CheckElecIdg1OilOvht", "CheckFCtlSecFault CheckElecIdg2OilOvht",
      "CheckFCtlPrimOff", "CheckIrsInAlign", "CheckHydYEng2PumpLoPr", "CheckNWheelSteergDisc", "CheckStrobeLtOff",
      "CheckAirPack1And2Fault", "CheckEngThrLeverNotSet CheckConfig", "CheckGearUnsafe CheckGndSplrArmed"},
     "CheckGearUnsafe CheckStrobeLtOff CheckEngThrLeverNotSet CheckParkBrk CheckIrsInAlign CheckAirPack1And2Fault "
     "CheckElecIdg1OilOvht CheckElecIdg2OilOvht CheckHydYRsvrOvht CheckNWheelSteergDisc"},
    {"take-off",
     {3, 4, 5},
     {"", kTakeoffConfig, "CheckFlapsTONotSet", "CheckParkBrk", "RunTakeoffMemo CheckGearUnsafe", kTakeoffConfig,
      "CheckFlapsTONotSet", "CheckParkBrk", "RunTakeoffMemo CheckGearUnsafe", kTakeoffConfig, "CheckFlapsTONotSet",
      "CheckParkBrk", "RunTakeoffMemo CheckGearUnsafe"},
     "CheckEngThrLeverNotSet CheckFlapsTONotSet CheckGearUnsafe CheckConfig"},
    {"airborne",
     {6},
     {"", "CheckAutofltApOff CheckFCtlSecFault", "CheckSpdBrkStillOut CheckAltDiscrepancy",
      "CheckEngThrustLocked CheckHydYRsvrOvht CheckHydYEng2PumpLoPr CheckDoorLFront CheckGpwsFault",
      "CheckFuelJettison CheckFCtlPrimOff CheckUCDoorsNotClosed",
      "CheckDmcFault CheckCabPrExcessCabAlt CheckFCtlDirectLaw CheckAutofltAThrOff CheckGndSplrArmed",
      "CheckFuelLWingPumpsLoPr CheckFuelCenterPump1LoPr CheckFuelCenterPump2LoPr",
      "CheckHydYRsvrLoAirPr CheckLdgGearDn CheckFuelRWingPumpsLoPr CheckFuelRightPump2LoPr "
      "CheckFuelRightPumpStyLoPr CheckAutoFltAThrLimited",
      "CheckElecIdg1OilLoPr CheckElecIdg1OilOvht CheckElecGen1Overload CheckOutrTkXfr CheckOverspeed "
      "CheckGpwsTerrDetFault",
      "CheckElecIdg2OilLoPr CheckElecIdg2OilOvht CheckElecGen1PwrOverload CheckFCtlAltnLaw CheckTerrStby",
      "CheckAirAbnormBleedConfig CheckFuelTTankXfrFault CheckFuelLeftPump1LoPr CheckFuelLeftPump2LoPr", "",
      "CheckTrimTkXfr CheckStrobeLtOff CheckFuelOuterToInrFault RunFuelLevelChecks CheckFuelLeftPumpStyLoPr "
      "CheckFuelRightPump1LoPr"},
     "CheckAutofltApOff CheckHydYRsvrLoAirPr CheckLdgGearDn CheckElecIdg1OilLoPr CheckElecIdg1OilOvht "
     "CheckElecGen1Overload CheckElecIdg2OilLoPr CheckElecIdg2OilOvht CheckElecGen1PwrOverload "
     "CheckAirAbnormBleedConfig CheckTrimTkXfr CheckStrobeLtOff CheckDmcFault CheckTrueNorthRef CheckEngThrustLocked "
     "CheckCabPrExcessCabAlt CheckAirEngBleedFault CheckFuelJettison CheckFuelLWingPumpsLoPr CheckFuelRWingPumpsLoPr "
     "CheckFuelOuterToInrFault CheckFuelTTankXfrFault RunFuelLevelChecks CheckFuelLeftPump1LoPr "
     "CheckFuelLeftPump2LoPr CheckFuelLeftPumpStyLoPr CheckFuelRightPump1LoPr CheckFuelRightPump2LoPr "
     "CheckFuelRightPumpStyLoPr CheckFuelCenterPump1LoPr CheckFuelCenterPump2LoPr CheckHydYEng2PumpLoPr "
     "CheckFCtlAltnLaw CheckFCtlDirectLaw CheckAutofltAThrOff CheckGndSplrArmed CheckDoorLFront CheckFCtlSecFault "
     "CheckFCtlPrimOff CheckAutoFltAThrLimited CheckOverspeed CheckSpdBrkStillOut CheckAltDiscrepancy "
     "CheckHydBAndYSysLoPr CheckHydGAndBSysLoPr CheckHydGAndYSysLoPr CheckUCDoorsNotClosed CheckGpwsFault "
     "CheckGpwsTerrDetFault CheckTerrStby"},
    {"approach",
     {7, 8},
     {"", kApproachGear, "", "CheckGndSplrArmed", "CheckLdgGearDn", kApproachGear, "", "CheckGndSplrArmed",
      "CheckLdgGearDn", kApproachGear, "", "CheckGndSplrArmed", "CheckLdgGearDn"},
     "CheckGearNotDown CheckEngThrustLocked"},
};

class PhaseGroupsTest : public GenericBlockTest {
protected:
    void SetUp() override {
        GenericBlockTest::SetUp();
        engine_ = std::make_unique<RecordingEngine>();
        // The engine is given a pointer to data_, so changes a test makes to data_ reach the next
        // frame without another Initialise.
        engine_->Initialise(block_, &data_);
    }
    // Runs one frame; the calls it made.
    std::vector<EcamCheck> Frame() {
        engine_->calls.clear();
        // The inhibit phase is kept equal to the flight phase, so a test that sets EcamFlightPhase
        // moves both together.
        data_.PhaseForInhibit = data_.EcamFlightPhase;
        engine_->Run(1.0 / 60.0);
        return engine_->calls;
    }
    // The phase group's calls of a frame of steps 1..13: what follows the
    // always group, which ends with the throttle states.
    static std::string PhasePart(const std::vector<EcamCheck>& calls) {
        // The search stops at the first UpdateThrottleStates, so this split suits frames without
        // RCL; with the key pressed that operation occurs more than once. The bracketed text
        // cannot equal a list of names, so a frame without the marker fails visibly.
        auto end = calls.begin();
        while (end != calls.end() && *end != EcamCheck::UpdateThrottleStates) ++end;
        return end == calls.end() ? "<no always group>" : Names(end + 1, calls.end());
    }
    static std::string AlwaysPart(const std::vector<EcamCheck>& calls) {
        auto end = calls.begin();
        while (end != calls.end() && *end != EcamCheck::UpdateThrottleStates) ++end;
        // The test for an empty list has to come first, because front() on an empty vector is
        // undefined. The leading CheckRecallNone is checked here and then left out of the returned
        // names.
        if (calls.empty() || calls.front() != EcamCheck::CheckRecallNone || end == calls.end())
            return "<not NONE line first>";
        return Names(calls.begin() + 1, end);
    }

    // data_ is declared before engine_ and therefore destroyed after it, so the engine's pointer
    // stays valid for the engine's whole life.
    EcamInterfaceData data_{};
    std::unique_ptr<RecordingEngine> engine_;
};

TEST_F(PhaseGroupsTest, EachPhaseRunsItsGroupsStepListsAfterTheAlwaysGroup) {
    for (const Group& group : kGroups) {
        for (int phase : group.phases) {
            SCOPED_TRACE(std::string(group.name) + ", phase " + std::to_string(phase));
            // The phase changes first, and the frames left of the old cycle are then run off, so
            // the measured cycle starts at step 0 entirely in the new phase.
            data_.EcamFlightPhase = phase;
            while (engine_->GetCycleStep() != 0) Frame();
            EXPECT_TRUE(Frame().empty()) << "step 0";
            for (int step = 1; step <= 13; ++step) {
                // GetCycleStep names the step the next frame will run. An assertion is used
                // because one slipped step would make all later comparisons of the cycle
                // meaningless.
                ASSERT_EQ(engine_->GetCycleStep(), step);
                const std::vector<EcamCheck> calls = Frame();
                EXPECT_EQ(AlwaysPart(calls), kAlways[step - 1]) << "step " << step;
                EXPECT_EQ(PhasePart(calls), group.steps[step - 1]) << "step " << step;
            }
            // With the empty steps 0, 14 and 15 around the thirteen lists, a cycle takes 16
            // frames.
            for (int step = 14; step <= 15; ++step) EXPECT_TRUE(Frame().empty()) << "step " << step;
        }
    }
}

TEST_F(PhaseGroupsTest, PhaseNineRunsTheRolloutChecksPerRunningEngineThenTheBeforeStartList) {
    struct Case {
        bool engine1, engine2;
        const char* rollout;
    };
    // Each running engine adds the same pair, so two engines give four calls and not two. The
    // strings end in a blank because CheckNoSmoking, the before-start entry for step 8, is
    // appended to them.
    const Case cases[] = {
        {false, false, ""},
        {true, false, "CheckHydGRsvrOvht CheckHydYRsvrOvht "},
        {true, true, "CheckHydGRsvrOvht CheckHydYRsvrOvht CheckHydGRsvrOvht CheckHydYRsvrOvht "},
    };
    data_.EcamFlightPhase = 9;
    for (const Case& c : cases) {
        data_.Engine1Running = c.engine1;
        data_.Engine2Running = c.engine2;
        while (engine_->GetCycleStep() != 8) Frame();
        EXPECT_EQ(PhasePart(Frame()), std::string(c.rollout) + "CheckNoSmoking") << c.engine1 << c.engine2;
    }
}

// While RCL is pressed a frame runs the phase group's complete list twice
// (from the step and from the key read), and the whole always group after
// each of them and once more.
TEST_F(PhaseGroupsTest, WhileRclIsPressedEveryFrameRunsTheCompleteLists) {
    std::string always;
    for (const char* step : kAlways) always += std::string(always.empty() ? "" : " ") + step;
    data_.RclKey = true;
    // With engine 1 alone running, the roll-out pair is added once; it shows in the phase 1
    // expectation and in none of the other groups.
    data_.Engine1Running = true;
    for (const Group& group : kGroups) {
        SCOPED_TRACE(group.name);
        data_.EcamFlightPhase = group.phases.front();
        std::string all = group.all;
        if (group.phases.front() == 1) all += " CheckHydGRsvrOvht CheckHydYRsvrOvht";  // the roll-out group ends it
        // Step 5 has lists of its own and step 14 has none, which separates the part that comes
        // from the step from the part that comes from the key.
        for (int step : {5, 14}) {
            while (engine_->GetCycleStep() != step) Frame();
            const std::vector<EcamCheck> calls = Frame();
            const std::string frame = Names(calls.begin(), calls.end());
            // In the complete pass CheckRecallNone follows the thirteen lists, whereas in a normal
            // step it comes first.
            const std::string fullAlways = always + " CheckRecallNone UpdateThrottleStates";
            // At step 5 the frame reads: NONE line, list 5, throttle states, phase list, full
            // always group, phase list, full always group. At step 14 the expected text begins at
            // the first full always group, so the phase list is in it once.
            const std::string expected =
                (step == 5 ? "CheckRecallNone " + std::string(kAlways[4]) + " UpdateThrottleStates " + all + " "
                           : std::string()) +
                fullAlways + " " + all + " " + fullAlways;
            EXPECT_EQ(frame, expected) << "step " << step;
        }
    }
}

TEST_F(PhaseGroupsTest, ARepositionRunsNoPhaseGroupAndOnlyTheNoneLineOfTheAlwaysGroup) {
    Bytes()[2089] = 1;
    // Phase 6 at step 4 normally has entries in both groups, so a lone CheckRecallNone can only
    // come from the reposition byte.
    data_.EcamFlightPhase = 6;
    while (engine_->GetCycleStep() != 4) Frame();
    const std::vector<EcamCheck> calls = Frame();
    EXPECT_EQ(Names(calls.begin(), calls.end()), "CheckRecallNone");
    // With RCL the step loop of the always group still runs.
    data_.RclKey = true;
    const std::vector<EcamCheck> recall = Frame();
    std::string always;
    for (const char* step : kAlways) always += std::string(always.empty() ? "" : " ") + step;
    // Neither pass contains UpdateThrottleStates or a phase list, and the frame's own step adds
    // just the first CheckRecallNone.
    EXPECT_EQ(Names(recall.begin(), recall.end()), "CheckRecallNone " + always + " CheckRecallNone " + always +
                                                        " CheckRecallNone");
}

}  // namespace
