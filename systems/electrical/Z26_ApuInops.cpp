// The inoperative-system texts of the APU.
#include "CSystemFaultReporter.h"
#include "Z26_Apu.h"

void Z26_Apu::UpdateInops() {
    if (!faultReporter_) return;
    CSystemFaultReporter& r = *faultReporter_;
    if (!ecb_->IsHealthy())
        r.PostFault("APU ECB", kInopBaseId);
    else
        r.ClearFault(kInopBaseId);
    // An automatic shutdown or the fire push-button keeps "APU" until a reset or a quick start.
    if (ecbOut_.shutdownLatch || firePushButton_) inoperative_ = true;
    if (inoperative_)
        r.PostFault("APU", kInopBaseId + 5);
    else
        r.ClearFault(kInopBaseId + 5);
}
