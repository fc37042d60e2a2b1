/*
 * Keeps the enrolled records beside their recall flags and scans an interleaved fourteenth of them
 * per step, so steps 1 to 14 together cover the roll.
 */
#include "EcamRecordRoll.h"

#include "CEcamWarningRecord.h"
#include "EcamAlert.h"

bool EcamRecordRoll::Enrol(CEcamWarningRecord& record, Recall recall) {
    if (count_ >= kCapacity) return false;
    records_[count_] = &record;
    recalled_[count_] = recall;
    ++count_;
    return true;
}

bool EcamRecordRoll::AnyPresentedInStep(int step) const {
    if (step < 1 || step > kScanSteps) return false;
    // With 30 records, step 1 visits indices 0, 14 and 28.
    for (int i = step - 1; i < count_; i += kScanSteps) {
        const CEcamWarningRecord& record = *records_[i];
        if (!recalled_[i] || record.GetAlertClass() == ecam::kMemo) continue;
        if (record.IsPresented()) return true;
    }
    return false;
}
