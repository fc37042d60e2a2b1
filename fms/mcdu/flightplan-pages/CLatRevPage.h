#pragma once
// The LAT REV page at the origin (27, and 81 for the secondary plan):
// DEPARTURE, FIX INFO, the lat/long crossing entry, NEXT WPT, NEW DEST,
// ENABLE ALTN and RETURN.
#include "CLatRevBasePage.h"

class CLatRevPage : public CLatRevBasePage {
public:
    CLatRevPage();
    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;
    void ShowData() override;
    void UpdateData() override {}

private:
    waypoint info_ = {};
    std::uint8_t keyReleased_ = 1;
    std::uint8_t crossingDone_ = 0;
};
