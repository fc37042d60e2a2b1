// The checks of the systems whose warnings are not evaluated yet: empty
// operations, so that the phase groups keep their whole lists; each system's
// checks replace them as its warnings are built.
#include "CEcamWarningEngine.h"

// Take-off configuration and memo.
void CEcamWarningEngine::RunTakeoffMemo() {}
void CEcamWarningEngine::CheckConfig() {}

// Air and pressurisation.
void CEcamWarningEngine::RunCabPrChecks() {}
void CEcamWarningEngine::CheckAirPack1And2Fault() {}
void CEcamWarningEngine::CheckCabPrExcessCabAlt() {}
void CEcamWarningEngine::CheckAirEngBleedFault() {}
void CEcamWarningEngine::CheckAirAbnormBleedConfig() {}

// Fuel.
void CEcamWarningEngine::CheckFuelXFeed() {}
void CEcamWarningEngine::RunFuelLevelChecks() {}
void CEcamWarningEngine::UpdateFuelPumpLatches() {}
void CEcamWarningEngine::CheckRefuelInProcess() {}
void CEcamWarningEngine::CheckFuelJettison() {}
void CEcamWarningEngine::CheckFuelLWingPumpsLoPr() {}
void CEcamWarningEngine::CheckFuelRWingPumpsLoPr() {}
void CEcamWarningEngine::CheckFuelCenterPump1LoPr() {}
void CEcamWarningEngine::CheckFuelCenterPump2LoPr() {}
void CEcamWarningEngine::CheckFuelLeftPump1LoPr() {}
void CEcamWarningEngine::CheckFuelLeftPump2LoPr() {}
void CEcamWarningEngine::CheckFuelLeftPumpStyLoPr() {}
void CEcamWarningEngine::CheckFuelRightPump1LoPr() {}
void CEcamWarningEngine::CheckFuelRightPump2LoPr() {}
void CEcamWarningEngine::CheckFuelRightPumpStyLoPr() {}
void CEcamWarningEngine::CheckOutrTkXfr() {}
void CEcamWarningEngine::CheckFuelTTankXfrFault() {}
void CEcamWarningEngine::CheckTrimTkXfr() {}
void CEcamWarningEngine::CheckFuelOuterToInrFault() {}

// Electrical.
void CEcamWarningEngine::RunBatteryChecks() {}
void CEcamWarningEngine::RunAcDcBusChecks() {}
void CEcamWarningEngine::CheckElacTrFault() {}
void CEcamWarningEngine::CheckElecEssTrFault() {}
void CEcamWarningEngine::CheckElecBusTieOff() {}
void CEcamWarningEngine::RunGeneratorChecks() {}
void CEcamWarningEngine::CheckElecIdg1Disc() {}
void CEcamWarningEngine::CheckElecGen12Off() {}
void CEcamWarningEngine::CheckElecApuTrFault() {}
void CEcamWarningEngine::CheckElecIdg1OilOvht() {}
void CEcamWarningEngine::CheckElecIdg2OilOvht() {}
void CEcamWarningEngine::CheckElecIdg1OilLoPr() {}
void CEcamWarningEngine::CheckElecIdg2OilLoPr() {}
void CEcamWarningEngine::CheckElecGen1Overload() {}
void CEcamWarningEngine::CheckElecGen1PwrOverload() {}
void CEcamWarningEngine::CheckApuGenFault() {}

// Hydraulics.
void CEcamWarningEngine::EvaluateHydraulicPressures() {}
void CEcamWarningEngine::CheckHydYEng2PumpLoPr() {}
void CEcamWarningEngine::CheckHydYRsvrOvht() {}
void CEcamWarningEngine::CheckHydYRsvrLoAirPr() {}
void CEcamWarningEngine::CheckHydYRsvrLoLvl() {}
void CEcamWarningEngine::CheckHydBEng1PumpLoPr() {}
void CEcamWarningEngine::CheckHydBRsvrOvht() {}
void CEcamWarningEngine::CheckHydBRsvrLoAirPr() {}
void CEcamWarningEngine::CheckHydBRsvrLoLvl() {}
void CEcamWarningEngine::CheckHydGRsvrOvht() {}
void CEcamWarningEngine::CheckHydGRsvrUnderfilled() {}
void CEcamWarningEngine::CheckHydGRsvrLoLvl() {}
void CEcamWarningEngine::CheckHydGEng1PumpLoPr() {}
void CEcamWarningEngine::CheckHydGEng2PumpLoPr() {}
void CEcamWarningEngine::CheckHydGRsvrLoAirPr() {}
void CEcamWarningEngine::CheckHydRatFault() {}
void CEcamWarningEngine::CheckHydMonitoringFault() {}
void CEcamWarningEngine::CheckHydElecPumpFault() {}
void CEcamWarningEngine::CheckHydBAndYSysLoPr() {}
void CEcamWarningEngine::CheckHydGAndBSysLoPr() {}
void CEcamWarningEngine::CheckHydGAndYSysLoPr() {}

// Flight controls, slats and flaps.
void CEcamWarningEngine::CheckFCtlFlapsFault() {}
void CEcamWarningEngine::CheckFCtlFlapLvrNotZero() {}
void CEcamWarningEngine::CheckFCtlMcduFlapDisagree() {}
void CEcamWarningEngine::CheckFCtlFlapSys1Fault() {}
void CEcamWarningEngine::CheckFCtlSlatSys1Fault() {}
void CEcamWarningEngine::CheckFCtlSlatsFault() {}
void CEcamWarningEngine::CheckFCtlSlatFlapWtb() {}
void CEcamWarningEngine::CheckFCtlFlapsLocked() {}
void CEcamWarningEngine::CheckFCtlSlatsLocked() {}
void CEcamWarningEngine::CheckFlapsTONotSet() {}
void CEcamWarningEngine::CheckLAndRElevFault() {}
void CEcamWarningEngine::CheckFCtlSpdBrkDisagree() {}
void CEcamWarningEngine::CheckGndSplrArmed() {}
void CEcamWarningEngine::CheckFCtlSecFault() {}
void CEcamWarningEngine::CheckFCtlPrimOff() {}
void CEcamWarningEngine::CheckFCtlDirectLaw() {}
void CEcamWarningEngine::CheckFCtlAltnLaw() {}
void CEcamWarningEngine::CheckSpdBrkStillOut() {}
void CEcamWarningEngine::CheckOverspeed() {}

// Sensors and APU.
void CEcamWarningEngine::EvaluateAdrFaults() {}
void CEcamWarningEngine::EvaluateIrFaults() {}
void CEcamWarningEngine::CheckNavIrNotAligned() {}
void CEcamWarningEngine::CheckIrsInAlign() {}
void CEcamWarningEngine::CheckAltDiscrepancy() {}
void CEcamWarningEngine::CheckApuFire() {}
void CEcamWarningEngine::CheckApuFault() {}

// Engines: fire, start, thrust, reversers, oil.
void CEcamWarningEngine::RunEngineFireChecks() {}
void CEcamWarningEngine::CheckEngStartFault() {}
void CEcamWarningEngine::CheckEng1StartFault() {}
void CEcamWarningEngine::CheckEng2StartFault() {}
void CEcamWarningEngine::CheckEngStartValveFault() {}
void CEcamWarningEngine::CheckEngEiuFault() {}
void CEcamWarningEngine::CheckEngEprModeFault() {}
void CEcamWarningEngine::CheckEngRevSet() {}
void CEcamWarningEngine::CheckEng1OilLoTemp() {}
void CEcamWarningEngine::CheckEngN1Overlimit() {}
void CEcamWarningEngine::CheckEngN2Overlimit() {}
void CEcamWarningEngine::CheckEngN3Overlimit() {}
void CEcamWarningEngine::CheckEngAIce() {}
void CEcamWarningEngine::CheckEngEgtOverlimit() {}
void CEcamWarningEngine::CheckEngFail() {}
void CEcamWarningEngine::CheckEngShutDown() {}
void CEcamWarningEngine::CheckEngThrLeverNotSet() {}
void CEcamWarningEngine::CheckEngFuelFilterClog() {}
void CEcamWarningEngine::UpdateThrottleStates() {}

// Landing gear and wheels.
void CEcamWarningEngine::CheckWheelTireLoPr() {}
void CEcamWarningEngine::CheckNwSteerFault() {}
void CEcamWarningEngine::CheckNWheelSteergDisc() {}
void CEcamWarningEngine::CheckLGLgciuFault() {}
void CEcamWarningEngine::CheckLGSysDisagree() {}
void CEcamWarningEngine::CheckGearUnsafe() {}
void CEcamWarningEngine::CheckGearNotDown() {}
void CEcamWarningEngine::CheckLdgGearDn() {}
void CEcamWarningEngine::CheckParkBrk() {}
void CEcamWarningEngine::CheckUCDoorsNotClosed() {}

// Slat and flap computers, read every frame; engine fire latches, reset with the keys.
void CEcamWarningEngine::ReadSfccBus() {}
void CEcamWarningEngine::ResetEngineFireLatches() {}
