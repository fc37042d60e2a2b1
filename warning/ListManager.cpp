// The warning engine's list of the records to display in this cycle.
#include "CEcamWarningEngine.h"
#include "EcamInterfaceData.h"

void CEcamWarningEngine::ClearActiveList() {
    activeListCount_ = 0;
    for (CEcamWarningRecord*& entry : activeList_) entry = nullptr;
    if (!data_) return;
    data_->LandAsapRed = false;
    data_->LandAsapAmber = false;
}

// A record is listed once per cycle. The list holds every record of the
// engine, so none is dropped however many warnings stand at once.
void CEcamWarningEngine::AddToActiveList(CEcamWarningRecord* record) {
    if (!record) return;
    for (int i = 0; i < activeListCount_; ++i)
        if (activeList_[i] == record) return;
    if (activeListCount_ < kRecordCapacity) activeList_[activeListCount_++] = record;
}
