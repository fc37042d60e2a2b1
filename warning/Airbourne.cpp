// The airborne group: flight phase 6.
#include "CEcamWarningEngine.h"

namespace {
using E = EcamCheck;
// The numbers in the list names are step numbers and start at 2, as there is no list for step 1. A
// check may also stand in the always group: CheckAutofltApOff is here and in that group's step 9,
// so a change to it affects both groups.
constexpr E kStep2[] = {E::CheckAutofltApOff, E::CheckFCtlSecFault};
constexpr E kStep3[] = {E::CheckSpdBrkStillOut, E::CheckAltDiscrepancy};
constexpr E kStep4[] = {E::CheckEngThrustLocked, E::CheckHydYRsvrOvht, E::CheckHydYEng2PumpLoPr,
                        E::CheckDoorLFront, E::CheckGpwsFault};
constexpr E kStep5[] = {E::CheckFuelJettison, E::CheckFCtlPrimOff, E::CheckUCDoorsNotClosed};
constexpr E kStep6[] = {E::CheckDmcFault, E::CheckCabPrExcessCabAlt, E::CheckFCtlDirectLaw,
                        E::CheckAutofltAThrOff, E::CheckGndSplrArmed};
constexpr E kStep7[] = {E::CheckFuelLWingPumpsLoPr, E::CheckFuelCenterPump1LoPr, E::CheckFuelCenterPump2LoPr};
constexpr E kStep8[] = {E::CheckHydYRsvrLoAirPr,      E::CheckLdgGearDn,          E::CheckFuelRWingPumpsLoPr,
                        E::CheckFuelRightPump2LoPr,   E::CheckFuelRightPumpStyLoPr, E::CheckAutoFltAThrLimited};
constexpr E kStep9[] = {E::CheckElecIdg1OilLoPr, E::CheckElecIdg1OilOvht, E::CheckElecGen1Overload,
                        E::CheckOutrTkXfr,       E::CheckOverspeed,       E::CheckGpwsTerrDetFault};
constexpr E kStep10[] = {E::CheckElecIdg2OilLoPr, E::CheckElecIdg2OilOvht, E::CheckElecGen1PwrOverload,
                         E::CheckFCtlAltnLaw, E::CheckTerrStby};
constexpr E kStep11[] = {E::CheckAirAbnormBleedConfig, E::CheckFuelTTankXfrFault, E::CheckFuelLeftPump1LoPr,
                         E::CheckFuelLeftPump2LoPr};
constexpr E kStep13[] = {E::CheckTrimTkXfr,           E::CheckStrobeLtOff,       E::CheckFuelOuterToInrFault,
                         E::RunFuelLevelChecks,       E::CheckFuelLeftPumpStyLoPr, E::CheckFuelRightPump1LoPr};
// Entries go by position, not by name: index 0 holds kStep2 and index 11 holds kStep13, so step n
// is at n - 2. The empty span at index 10 stands for step 12, which has no airborne checks;
// without it kStep13 would move down to step 12's place. The spans only point at the arrays above,
// which live as long as the program.
constexpr std::span<const E> kSteps[12] = {kStep2, kStep3, kStep4,  kStep5,  kStep6, kStep7,
                                           kStep8, kStep9, kStep10, kStep11, {},     kStep13};
// Kept by hand and not built from the step lists, so a check added to a step does not appear here
// by itself. The two differ: CheckTrueNorthRef and the three two-system hydraulic checks, for
// example, are here but in no airborne step.
constexpr E kAll[] = {
    E::CheckAutofltApOff,       E::CheckHydYRsvrLoAirPr,      E::CheckLdgGearDn,
    E::CheckElecIdg1OilLoPr,    E::CheckElecIdg1OilOvht,      E::CheckElecGen1Overload,
    E::CheckElecIdg2OilLoPr,    E::CheckElecIdg2OilOvht,      E::CheckElecGen1PwrOverload,
    E::CheckAirAbnormBleedConfig, E::CheckTrimTkXfr,          E::CheckStrobeLtOff,
    E::CheckDmcFault,           E::CheckTrueNorthRef,         E::CheckEngThrustLocked,
    E::CheckCabPrExcessCabAlt,  E::CheckAirEngBleedFault,     E::CheckFuelJettison,
    E::CheckFuelLWingPumpsLoPr, E::CheckFuelRWingPumpsLoPr,   E::CheckFuelOuterToInrFault,
    E::CheckFuelTTankXfrFault,  E::RunFuelLevelChecks,        E::CheckFuelLeftPump1LoPr,
    E::CheckFuelLeftPump2LoPr,  E::CheckFuelLeftPumpStyLoPr,  E::CheckFuelRightPump1LoPr,
    E::CheckFuelRightPump2LoPr, E::CheckFuelRightPumpStyLoPr, E::CheckFuelCenterPump1LoPr,
    E::CheckFuelCenterPump2LoPr, E::CheckHydYEng2PumpLoPr,    E::CheckFCtlAltnLaw,
    E::CheckFCtlDirectLaw,      E::CheckAutofltAThrOff,       E::CheckGndSplrArmed,
    E::CheckDoorLFront,         E::CheckFCtlSecFault,         E::CheckFCtlPrimOff,
    E::CheckAutoFltAThrLimited, E::CheckOverspeed,            E::CheckSpdBrkStillOut,
    E::CheckAltDiscrepancy,     E::CheckHydBAndYSysLoPr,      E::CheckHydGAndBSysLoPr,
    E::CheckHydGAndYSysLoPr,    E::CheckUCDoorsNotClosed,     E::CheckGpwsFault,
    E::CheckGpwsTerrDetFault,   E::CheckTerrStby};
// Adding or dropping an entry stops the build until this number is changed too. It does not notice
// a check listed twice or swapped for another.
static_assert(sizeof kAll / sizeof kAll[0] == 50);
}  // namespace

// Hands over both forms of the group, the step table and the member function that runs the full
// list.
void CEcamWarningEngine::RunAirborneGroup() { RunSpreadGroup(kSteps, &CEcamWarningEngine::RunAirborneGroupAll); }

void CEcamWarningEngine::RunAirborneGroupAll() { RunList(kAll); }
