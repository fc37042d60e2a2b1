#pragma once
// The permanent data line at the foot of every SD page: SAT, TAT, time,
// gross weight and CG. So far it draws nothing.
#include "BaseDisplayItem.h"
#include "DuRecord.h"

class StandardSd : public BaseDisplayItem {
public:
    StandardSd()
        : BaseDisplayItem("%Z% StandardSd KT-P-0001-03-2001 StandardSd.cpp 1.1",
                          "%Z% StandardSd KT-P-0001-03-2001 StandardSd.h 1.1") {}
    void Draw(const SdPermanentData* data) {
        if (data && draws_ < INT32_MAX) ++draws_;
    }
    int GetDrawCount() const { return draws_; }

private:
    int draws_ = 0;
};
