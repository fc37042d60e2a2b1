#pragma once
// The lateral revision at the first waypoint of the plan (44, and 103 for
// the secondary plan): FIX INFO, the lat/long crossing entry, HOLD and the
// lateral offset of the active plan. An offset is entered (pending, yellow),
// then inserted (applied, green) or erased; a pending offset that replaces
// an applied one leaves that one applied, and active for a direct-to's
// cancellation, until it is inserted; dropping or refusing the pending one
// brings the applied one back on the page.
#include "CLatRevBasePage.h"

class CFromLatRevPage : public CLatRevBasePage {
public:
    CFromLatRevPage();
    int Process(int key, const char* scratchPad, int pageId);
    // 2L: the OFFSET entry.
    void IsDoAble(const char* text);
    // 6L and 6R; each answers the next page id (the current one to stay).
    int EraseOrReturn(int pageId);
    int InsertOffset(int pageId);
    // Removes the offset (also called by the page manager after a direct-to).
    void CancelOffset();
    void ShowOffset();

private:
    void DropPending();

    waypoint info_ = {};
    std::uint8_t setUp_ = 0;
    std::uint8_t keyReleased_ = 1;
    std::uint8_t crossingDone_ = 0;
};
