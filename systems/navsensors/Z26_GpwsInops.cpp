// The GPWS fault monitor: its sources on bus 1 and the gear interface unit,
// and the "GPWS" entry of the system fault lists.
#include "ArincBusArea.h"
#include "BlockField.h"
#include "CSystemFaultReporter.h"
#include "KTP0001_02_ArincBus.h"
#include "SurveillanceInputs.h"
#include "Z26_Gpws.h"

void Z26_Gpws::UpdateFault() {
    if (!block_) return;
    const auto* powered = ArincBusArea::InBlock(block_, 1)->lriPowered;
    mode5Enable_ = true;
    radioHeightHealthy_ = powered[58] != 0;
    adr1Healthy_ = powered[1] != 0;
    attitudeHealthy_ = powered[4] != 0;
    lgciuHealthy_ = GetField<std::uint8_t>(block_, survinputs::kLgciu1Valid) != 0;
    fault_ = !(radioHeightHealthy_ && adr1Healthy_ && attitudeHealthy_ && lgciuHealthy_);
    if (!faultReporter_) return;
    if (!fault_ && panel_.powered) faultReporter_->ClearFault(kFaultId);
    else faultReporter_->PostFault("GPWS", kFaultId);
}
