/*
 * Keeps the set of checks in one list, from which the ids, and whatever else expands the list, are
 * generated in step. ECAM_CHECKS applies the macro passed as X to one name per row, so a user
 * defines a one-argument macro, expands the list and undefines the macro again. The position of a
 * row is its id: a row inserted in the middle shifts the ids after it, so tables should use the
 * enumerators and not numbers. The group headings are block comments because a line comment would
 * run on through the backslashes and swallow the remaining rows.
 */
#pragma once
// The check operations that the warning engine's phase groups call, as ids:
// the lists of the groups are tables of them, and the engine runs one through
// CEcamWarningEngine::RunCheck. ECAM_CHECKS(X) lists them once for the ids,
// their names and the engine's operations.
#define ECAM_CHECKS(X) \
    /* Doors, brakes, autoflight, signs, cargo smoke, displays and GPWS */ \
    X(CheckDoorLFront) \
    X(CheckFwdCargoSmoke) \
    X(CheckAftCargoSmoke) \
    X(CheckBrakesAntiSkidFault) \
    X(CheckBrakesAutoBrkFault) \
    X(CheckBrakesASkidNWsOff) \
    X(CheckBrakesParkBrkLoPr) \
    X(CheckLdgBrakesHot) \
    X(CheckBrakesSys12Fault) \
    X(CheckAutofltApOff) \
    X(CheckEngThrustLocked) \
    X(CheckAutofltAThrOff) \
    X(CheckAutoFltAThrLimited) \
    X(CheckNoSmoking) \
    X(CheckSeatBelts) \
    X(CheckStrobeLtOff) \
    X(RunCargoSmokeChecks) \
    X(CheckDmcFault) \
    X(CheckTrueNorthRef) \
    X(CheckGpwsFault) \
    X(CheckGpwsTerrDetFault) \
    X(CheckTerrStby) \
    /* Recall and FADEC channel A */ \
    X(CheckRecallNone) \
    X(CheckEng1FadecAFault) \
    /* Take-off configuration and memo */ \
    X(RunTakeoffMemo) \
    X(CheckConfig) \
    /* Air and pressurisation */ \
    X(RunCabPrChecks) \
    X(CheckAirPack1And2Fault) \
    X(CheckCabPrExcessCabAlt) \
    X(CheckAirEngBleedFault) \
    X(CheckAirAbnormBleedConfig) \
    /* Fuel */ \
    X(CheckFuelXFeed) \
    X(RunFuelLevelChecks) \
    X(UpdateFuelPumpLatches) \
    X(CheckRefuelInProcess) \
    X(CheckFuelJettison) \
    X(CheckFuelLWingPumpsLoPr) \
    X(CheckFuelRWingPumpsLoPr) \
    X(CheckFuelCenterPump1LoPr) \
    X(CheckFuelCenterPump2LoPr) \
    X(CheckFuelLeftPump1LoPr) \
    X(CheckFuelLeftPump2LoPr) \
    X(CheckFuelLeftPumpStyLoPr) \
    X(CheckFuelRightPump1LoPr) \
    X(CheckFuelRightPump2LoPr) \
    X(CheckFuelRightPumpStyLoPr) \
    X(CheckOutrTkXfr) \
    X(CheckFuelTTankXfrFault) \
    X(CheckTrimTkXfr) \
    X(CheckFuelOuterToInrFault) \
    /* Electrical */ \
    X(RunBatteryChecks) \
    X(RunAcDcBusChecks) \
    X(CheckElacTrFault) \
    X(CheckElecEssTrFault) \
    X(CheckElecBusTieOff) \
    X(RunGeneratorChecks) \
    X(CheckElecIdg1Disc) \
    X(CheckElecGen12Off) \
    X(CheckElecApuTrFault) \
    X(CheckElecIdg1OilOvht) \
    X(CheckElecIdg2OilOvht) \
    X(CheckElecIdg1OilLoPr) \
    X(CheckElecIdg2OilLoPr) \
    X(CheckElecGen1Overload) \
    X(CheckElecGen1PwrOverload) \
    X(CheckApuGenFault) \
    /* Hydraulics */ \
    X(EvaluateHydraulicPressures) \
    X(CheckHydYEng2PumpLoPr) \
    X(CheckHydYRsvrOvht) \
    X(CheckHydYRsvrLoAirPr) \
    X(CheckHydYRsvrLoLvl) \
    X(CheckHydBEng1PumpLoPr) \
    X(CheckHydBRsvrOvht) \
    X(CheckHydBRsvrLoAirPr) \
    X(CheckHydBRsvrLoLvl) \
    X(CheckHydGRsvrOvht) \
    X(CheckHydGRsvrUnderfilled) \
    X(CheckHydGRsvrLoLvl) \
    X(CheckHydGEng1PumpLoPr) \
    X(CheckHydGEng2PumpLoPr) \
    X(CheckHydGRsvrLoAirPr) \
    X(CheckHydRatFault) \
    X(CheckHydMonitoringFault) \
    X(CheckHydElecPumpFault) \
    X(CheckHydBAndYSysLoPr) \
    X(CheckHydGAndBSysLoPr) \
    X(CheckHydGAndYSysLoPr) \
    /* Flight controls, slats and flaps */ \
    X(CheckFCtlFlapsFault) \
    X(CheckFCtlFlapLvrNotZero) \
    X(CheckFCtlMcduFlapDisagree) \
    X(CheckFCtlFlapSys1Fault) \
    X(CheckFCtlSlatSys1Fault) \
    X(CheckFCtlSlatsFault) \
    X(CheckFCtlSlatFlapWtb) \
    X(CheckFCtlFlapsLocked) \
    X(CheckFCtlSlatsLocked) \
    X(CheckFlapsTONotSet) \
    X(CheckLAndRElevFault) \
    X(CheckFCtlSpdBrkDisagree) \
    X(CheckGndSplrArmed) \
    X(CheckFCtlSecFault) \
    X(CheckFCtlPrimOff) \
    X(CheckFCtlDirectLaw) \
    X(CheckFCtlAltnLaw) \
    X(CheckSpdBrkStillOut) \
    X(CheckOverspeed) \
    /* Sensors and APU */ \
    X(EvaluateAdrFaults) \
    X(EvaluateIrFaults) \
    X(CheckNavIrNotAligned) \
    X(CheckIrsInAlign) \
    X(CheckAltDiscrepancy) \
    X(CheckApuFire) \
    X(CheckApuFault) \
    /* Engines: fire, start, thrust, reversers, oil */ \
    X(RunEngineFireChecks) \
    X(CheckEngStartFault) \
    X(CheckEng1StartFault) \
    X(CheckEng2StartFault) \
    X(CheckEngStartValveFault) \
    X(CheckEngEiuFault) \
    X(CheckEngEprModeFault) \
    X(CheckEngRevSet) \
    X(CheckEng1OilLoTemp) \
    X(CheckEngN1Overlimit) \
    X(CheckEngN2Overlimit) \
    X(CheckEngN3Overlimit) \
    X(CheckEngAIce) \
    X(CheckEngEgtOverlimit) \
    X(CheckEngFail) \
    X(CheckEngShutDown) \
    X(CheckEngThrLeverNotSet) \
    X(CheckEngFuelFilterClog) \
    X(UpdateThrottleStates) \
    /* Landing gear and wheels */ \
    X(CheckWheelTireLoPr) \
    X(CheckNwSteerFault) \
    X(CheckNWheelSteergDisc) \
    X(CheckLGLgciuFault) \
    X(CheckLGSysDisagree) \
    X(CheckGearUnsafe) \
    X(CheckGearNotDown) \
    X(CheckLdgGearDn) \
    X(CheckParkBrk) \
    X(CheckUCDoorsNotClosed)

// Each row expands to its name and a comma, which is why kCount can follow directly. Numbering
// starts at 0: CheckDoorLFront is 0, CheckFwdCargoSmoke 1, CheckAftCargoSmoke 2, and kCount,
// standing last, equals the number of rows. A name listed twice does not compile, since an
// enumerator can be declared once. The scoped enum does not convert to int by itself, so using an
// id as an index needs a cast. The helper macro is dropped after use, while ECAM_CHECKS stays
// defined for other expansions.
enum class EcamCheck : int {
#define ECAM_CHECK_ID(name) name,
    ECAM_CHECKS(ECAM_CHECK_ID)
#undef ECAM_CHECK_ID
        kCount
};

// The count as a plain int, for array sizes and loop bounds. Valid ids run from 0 to
// kEcamCheckCount - 1, the last being CheckUCDoorsNotClosed; kCount itself is not a check. It
// follows the list, so a new row needs no change here.
inline constexpr int kEcamCheckCount = static_cast<int>(EcamCheck::kCount);

// The operation's name ("CheckDoorLFront"); "" outside the list.
const char* EcamCheckName(EcamCheck check);
