// Whether any recallable warning is stored: each step of the cycle looks at
// its share of the records; the result of a whole cycle tells RCL whether to
// show stored warnings or the NONE line.
#include "CEcamWarningEngine.h"
#include "EcamAlert.h"

void CEcamWarningEngine::RecallFault() {
    if (cycleStep_ == 0) {
        anyPresented_ = false;
        return;
    }
    if (cycleStep_ > 14) return;
    for (int i = cycleStep_ - 1; i < recordCount_; i += 14) {
        const CEcamWarningRecord& record = *records_[i];
        if (!recallable_[i] || record.GetAlertClass() == ecam::kMemo) continue;
        if (record.IsPresented()) anyPresented_ = true;
    }
}
