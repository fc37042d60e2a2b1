// The systems that the placed warnings affect: a caution whose SD page is one
// of them is done without being shown.
#include "CEcamWarningEngine.h"
#include "EcamAlert.h"
#include "EcamInterfaceData.h"

bool CEcamWarningEngine::IsAffectedSystemListed(std::int32_t id) const {
    for (std::int32_t listed : data_->AffectedSystems)
        if (listed == id) return true;
    return false;
}

int CEcamWarningEngine::AddAffectedSystem(std::int32_t id) {
    int& count = data_->AffectedSystemsCount;
    if (count < 0) count = 0;
    if (count < EcamInterfaceData::kAffectedSystemsSize) data_->AffectedSystems[count++] = id;
    return count;
}

void CEcamWarningEngine::CollectAffectedSystems(const CEcamWarningRecord& record) {
    for (int i = 0; i < CEcamWarningRecord::kAffectedSystems; ++i) {
        std::int32_t id = 0;
        if (record.FindAffectedSystem(i, id) && !IsAffectedSystemListed(id)) AddAffectedSystem(id);
    }
}

bool CEcamWarningEngine::SuppressIfAffected(CEcamWarningRecord& record) {
    if (!IsAffectedSystemListed(record.GetSdPage())) return false;
    record.SetState(ecam::kDone);
    return true;
}
