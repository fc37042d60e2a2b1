// The checks of the systems whose warnings are not evaluated yet: empty
// operations, so that the phase groups keep their whole lists; each system's
// checks replace them as its warnings are built.
#include "CEcamWarningEngine.h"

// Air and pressurisation.
void CEcamWarningEngine::RunCabPrChecks() {}
void CEcamWarningEngine::CheckAirPack1And2Fault() {}
void CEcamWarningEngine::CheckCabPrExcessCabAlt() {}
void CEcamWarningEngine::CheckAirEngBleedFault() {}
void CEcamWarningEngine::CheckAirAbnormBleedConfig() {}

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
