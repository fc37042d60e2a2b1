// The TCAS fault monitor: its supplies, an air-data source and a radio
// altimeter, posted as "TCAS" and the transponders' "ATC".
#include "CSystemFaultReporter.h"
#include "CTcasCmptr.h"

void CTcasCmptr::FaultMonitor() {
    fault_ = !((busRecord3_ || ac2_) && adiruPowered_ && radioAltimeterPowered_);
    if (!faults_) return;
    if (!fault_ && powered_) faults_->ClearFault(kFaultId);
    else faults_->PostFault("TCAS", kFaultId);
    faults_->PostDualUnitFault(busRecord3_, ac2_, "ATC", kAtcFaultId);
}
