#pragma once
// The HISTORY WIND page (id 64): the descent winds of the previous flight,
// read only; INSERT* makes them the climb winds. The page keeps its own
// table; three default winds until a flight ends.
#include <cstdint>

#include "CWindPage.h"

class CWindHistoryPage : public CWindPage {
public:
    CWindHistoryPage();

    int Process(int key, const char* scratchPad, int pageId);
    // End of flight: the descent winds become the history winds.
    void Reset();
    // The page's history winds copied into the plan's history table.
    void Clear();

private:
    WindEntry history_[kWinds] = {};
    std::int32_t count_ = 0;
};
