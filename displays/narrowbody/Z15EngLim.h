#pragma once
// The narrow-body thrust-limit readout of the E/WD. So far a placed item
// that draws nothing.
#include "BaseDisplayItem.h"
#include "DuRecord.h"

class Z15EngLim : public BaseDisplayItem {
public:
    void Draw(const EwdDuRecord& ewd);
};
