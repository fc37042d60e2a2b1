#pragma once
// A placed mark whose top and bottom centres a page uses as the ends of a
// separator line; it draws nothing itself.
#include "BaseDisplayItem.h"

class SdCrossMark : public BaseDisplayItem {
public:
    SdCrossMark()
        : BaseDisplayItem("%Z% SdCrossMark KT-P-0001-03-1180 SdCrossMark.h 1.1",
                          "%Z% SdCrossMark KT-P-0001-03-1180 SdCrossMark.h 1.1") {}
};
