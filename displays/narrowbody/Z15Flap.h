#pragma once
// The narrow-body slat/flap indication of the E/WD. So far a placed item
// that draws nothing.
#include "BaseDisplayItem.h"
#include "FlapSlatRecord.h"

class Z15Flap : public BaseDisplayItem {
public:
    void Update(const FlapSlatRecord& record);
};
