// The engine-started group: flight phase 2.
#include "CEcamWarningEngine.h"

namespace {
using E = EcamCheck;
constexpr E kStep2[] = {E::RunTakeoffMemo};
constexpr E kStep3[] = {E::CheckParkBrk};
constexpr E kStep4[] = {E::CheckElecIdg1OilOvht};
constexpr E kStep5[] = {E::CheckFCtlSecFault, E::CheckElecIdg2OilOvht};
constexpr E kStep6[] = {E::CheckFCtlPrimOff};
constexpr E kStep7[] = {E::CheckIrsInAlign};
constexpr E kStep8[] = {E::CheckHydYEng2PumpLoPr};
// CheckNWheelSteergDisc has an empty body, so this slot does no work.
constexpr E kStep9[] = {E::CheckNWheelSteergDisc};
constexpr E kStep10[] = {E::CheckStrobeLtOff};
constexpr E kStep11[] = {E::CheckAirPack1And2Fault};
// CheckConfig keeps its latch and key edge in the engine object, so they carry over between this
// group and the take-off group.
constexpr E kStep12[] = {E::CheckEngThrLeverNotSet, E::CheckConfig};
constexpr E kStep13[] = {E::CheckGearUnsafe, E::CheckGndSplrArmed};
// Names run two ahead of the index: kSteps[0] is kStep2 and kSteps[11] is kStep13.
constexpr std::span<const E> kSteps[12] = {kStep2, kStep3, kStep4,  kStep5,  kStep6,  kStep7,
                                           kStep8, kStep9, kStep10, kStep11, kStep12, kStep13};
// Differs from the steps: CheckHydYRsvrOvht appears only here, while the memo, CONFIG, SEC, PRIM,
// yellow pump and ground spoiler checks appear only in the steps.
constexpr E kAll[] = {E::CheckGearUnsafe,        E::CheckStrobeLtOff,     E::CheckEngThrLeverNotSet,
                      E::CheckParkBrk,           E::CheckIrsInAlign,      E::CheckAirPack1And2Fault,
                      E::CheckElecIdg1OilOvht,   E::CheckElecIdg2OilOvht, E::CheckHydYRsvrOvht,
                      E::CheckNWheelSteergDisc};
}  // namespace

void CEcamWarningEngine::RunEngineStartedGroup() {
    RunSpreadGroup(kSteps, &CEcamWarningEngine::RunEngineStartedGroupAll);
}

void CEcamWarningEngine::RunEngineStartedGroupAll() { RunList(kAll); }
