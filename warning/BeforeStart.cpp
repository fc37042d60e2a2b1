// The before-start group: flight phases 1, 9 (after the roll-out group), 10,
// 11 and any phase word outside the table.
#include "CEcamWarningEngine.h"

namespace {
using E = EcamCheck;
constexpr E kStep3[] = {E::CheckConfig};
constexpr E kStep4[] = {E::CheckNWheelSteergDisc};
constexpr E kStep5[] = {E::CheckAirPack1And2Fault};
constexpr E kStep8[] = {E::CheckNoSmoking};
constexpr E kStep9[] = {E::CheckGearUnsafe};
constexpr E kStep10[] = {E::CheckGndSplrArmed};
constexpr E kStep13[] = {E::CheckIrsInAlign};
// Entry 0 belongs to cycle step 2, so kStep8 at entry 6 runs on step 8. CheckConfig comes round on
// steps 3, 7 and 11 and the pack check on steps 5 and 12; steps 2 and 6 have nothing to run.
constexpr std::span<const E> kSteps[12] = {{},     kStep3, kStep4,  kStep5, {},      kStep3,
                                           kStep8, kStep9, kStep10, kStep3, kStep5, kStep13};
constexpr E kAll[] = {E::CheckGndSplrArmed, E::CheckGearUnsafe,       E::CheckNoSmoking,
                      E::CheckIrsInAlign,   E::CheckAirPack1And2Fault, E::CheckNWheelSteergDisc};
}  // namespace

void CEcamWarningEngine::RunBeforeStartGroup() { RunSpreadGroup(kSteps, &CEcamWarningEngine::RunBeforeStartGroupAll); }

// Replaces the step lists while RCL is pressed, so one call covers these checks whatever the cycle
// step.
void CEcamWarningEngine::RunBeforeStartGroupAll() {
    RunList(kAll);
    RunRolloutGroup();
}
