// The always group: the checks evaluated in every flight phase, spread over
// steps 1 to 13 of the cycle; the NONE line of a recall with nothing to
// recall and the FADEC channel A fault, which the group carries itself.
#include "CEcamWarningEngine.h"
#include "EcamAlert.h"
#include "EcamInputs.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"

namespace in = ecam_inputs;

namespace {
using E = EcamCheck;
// CheckHydYEng2PumpLoPr, CheckHydYRsvrOvht and CheckHydYRsvrLoAirPr are also in the airborne
// group's step lists, under steps 4 and 8 there.
constexpr E kStep1[] = {E::EvaluateHydraulicPressures, E::RunEngineFireChecks, E::CheckHydYEng2PumpLoPr,
                        E::CheckHydYRsvrOvht, E::CheckHydYRsvrLoAirPr, E::CheckHydYRsvrLoLvl,
                        E::CheckBrakesSys12Fault, E::CheckFCtlFlapsFault};
constexpr E kStep2[] = {E::RunBatteryChecks, E::CheckSeatBelts, E::RunCargoSmokeChecks, E::CheckFuelXFeed,
                        E::RunFuelLevelChecks, E::CheckWheelTireLoPr, E::CheckLdgBrakesHot,
                        E::CheckFCtlFlapLvrNotZero, E::CheckApuGenFault};
constexpr E kStep3[] = {E::RunAcDcBusChecks, E::CheckBrakesAntiSkidFault, E::CheckBrakesASkidNWsOff,
                        E::CheckNwSteerFault, E::CheckFCtlMcduFlapDisagree, E::CheckElacTrFault};
constexpr E kStep4[] = {E::UpdateFuelPumpLatches, E::CheckBrakesParkBrkLoPr, E::CheckBrakesAutoBrkFault,
                        E::CheckEngEprModeFault, E::CheckFCtlFlapSys1Fault, E::CheckLAndRElevFault,
                        E::CheckEngRevSet};
constexpr E kStep5[] = {E::CheckElecEssTrFault, E::CheckElecBusTieOff, E::RunGeneratorChecks,
                        E::CheckElecIdg1Disc, E::CheckElecGen12Off, E::CheckEng1OilLoTemp,
                        E::CheckEng1FadecAFault, E::CheckEngN1Overlimit, E::CheckEngN2Overlimit,
                        E::CheckEngN3Overlimit, E::CheckFCtlSlatSys1Fault};
constexpr E kStep6[] = {E::CheckHydBEng1PumpLoPr, E::CheckHydBRsvrOvht, E::CheckHydBRsvrLoAirPr,
                        E::CheckHydBRsvrLoLvl, E::CheckEngStartFault, E::CheckEng1StartFault,
                        E::CheckEng2StartFault, E::CheckFCtlSlatsFault, E::CheckFCtlSpdBrkDisagree};
constexpr E kStep7[] = {E::CheckEngEiuFault, E::EvaluateAdrFaults, E::CheckNavIrNotAligned,
                        E::CheckElecApuTrFault, E::CheckEngStartValveFault, E::CheckFCtlSlatFlapWtb,
                        E::CheckFwdCargoSmoke};
constexpr E kStep8[] = {E::RunCabPrChecks, E::CheckEngAIce, E::CheckEngEgtOverlimit};
constexpr E kStep9[] = {E::CheckAutofltApOff, E::CheckDmcFault, E::CheckAirEngBleedFault,
                        E::CheckRefuelInProcess, E::CheckAftCargoSmoke};
constexpr E kStep10[] = {E::CheckApuFire, E::CheckApuFault, E::CheckHydGRsvrOvht, E::CheckHydGRsvrUnderfilled,
                         E::CheckHydRatFault, E::CheckEngFail};
constexpr E kStep11[] = {E::CheckLGLgciuFault, E::CheckHydMonitoringFault, E::CheckHydElecPumpFault,
                         E::CheckLGSysDisagree, E::CheckEngFuelFilterClog};
constexpr E kStep12[] = {E::EvaluateIrFaults, E::CheckFCtlFlapsLocked, E::CheckFCtlSlatsLocked,
                         E::CheckHydGRsvrLoLvl};
constexpr E kStep13[] = {E::CheckHydGEng1PumpLoPr, E::CheckHydGEng2PumpLoPr, E::CheckHydGRsvrLoAirPr,
                         E::CheckTrueNorthRef, E::CheckEngShutDown};
// Unlike the airborne table, this one starts at step 1 and has no gaps, so step n is at index n -
// 1.
constexpr std::span<const E> kSteps[] = {kStep1, kStep2, kStep3, kStep4,  kStep5,  kStep6, kStep7,
                                         kStep8, kStep9, kStep10, kStep11, kStep12, kStep13};
}  // namespace

// step 1..13, or -1 for all thirteen steps at once (while RCL is pressed).
void CEcamWarningEngine::RunAlwaysGroup(int step) {
    // The full pass comes before the recall check below, so that check follows all thirteen steps
    // when the step is negative.
    if (step < 0)
        for (int s = 1; s <= 13; ++s) RunAlwaysGroupStep(s);
    // In no step list, because it has to run on each call whatever the step: the recall key may be
    // pressed or released at any point of the cycle.
    RunCheck(EcamCheck::CheckRecallNone);
    // During a reposition the call ends here with the status lines written. The resets, the single
    // step and the throttle update below are skipped, but a full pass asked for by a negative step
    // has already run.
    if (Flag(in::kRepositionRequest)) {
        WriteStatusLines();
        return;
    }
    // Both are cleared on each call that gets past the reposition test, so neither builds up over
    // normal calls.
    resettingRecord_.ResetState();
    resetCounter_ = 0;
    // After a full pass the step is still negative and the range test in RunAlwaysGroupStep makes
    // this call do nothing, so no check runs twice.
    RunAlwaysGroupStep(step);
    RunCheck(EcamCheck::UpdateThrottleStates);
}

// Step 5 runs kSteps[4], which is kStep5. A step outside 1 to 13, such as 0 or -1, runs nothing
// and never indexes the table.
void CEcamWarningEngine::RunAlwaysGroupStep(int step) {
    if (step >= 1 && step <= 13) RunList(kSteps[step - 1]);
}

void CEcamWarningEngine::CheckRecallNone() {
    // The title and the first two lines are blanks, which puts NONE, centred and green, on the
    // third line.
    static constexpr CheckSpec kNone = {" ", 0, EcamLineRecord::kGreen, ecam::kNoRecall, 0,
                                        {{" ", 0, EcamLineRecord::kGreen},
                                         {" ", 0, EcamLineRecord::kGreen},
                                         {"NONE", EcamLineRecord::kCentre, EcamLineRecord::kGreen}}};
    BeginCheck(recallNoneRecord_, kNone);
    // The count matches the three lines of kNone; change both together.
    for (int i = 0; i < 3; ++i) input_.LineVisible[i] = true;
    // NONE shows only while the recall key is down and no presented warning is latched, so it
    // never stands beside recalled warnings.
    input_.Active = data_->RclKey && !anyPresentedLatched_;
    EndCheck(recallNoneRecord_);
}

// Covers both engines despite its name, with one record whose title tells which engine is
// concerned.
void CEcamWarningEngine::CheckEng1FadecAFault() {
    // The title here is only a filler: a fault on either engine replaces it before the record
    // becomes active.
    static constexpr CheckSpec kFadec = {"TBD", EcamLineRecord::kUnderline, EcamLineRecord::kAmber,
                                         ecam::kAmberSilent, ecam::kPageNone, {}};
    BeginCheck(fadecAFaultRecord_, kFadec);
    const bool fault1 = Flag(in::kFadecAFault);
    const bool fault2 = Flag(in::kFadecAFault2);
    // The double fault must be tested first, or the test for engine 1 alone would catch it and
    // engine 2 would go unnamed. With no fault the title is left as it is, since the record is
    // then inactive.
    if (fault1 && fault2)
        fadecAFaultRecord_.SetTitle("ENG_1+2 FADEC A FAULT");
    else if (fault1)
        fadecAFaultRecord_.SetTitle("ENG_1 FADEC A FAULT");
    else if (fault2)
        fadecAFaultRecord_.SetTitle("ENG_2 FADEC A FAULT");
    input_.Active = fault1 || fault2;
    EndCheck(fadecAFaultRecord_, {3, 4, 5, 7, 8});
}
