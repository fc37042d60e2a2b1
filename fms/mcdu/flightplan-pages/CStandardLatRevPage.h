#pragma once
// The LAT REV page at a waypoint of the plan (35, and 82 for the secondary
// plan): HOLD, AIRWAYS, NEXT WPT, NEW DEST, the lat/long crossing entry,
// ENABLE ALTN and RETURN.
#include "CLatRevBasePage.h"

class CStandardLatRevPage : public CLatRevBasePage {
public:
    CStandardLatRevPage();
    int Process(int key, const char* scratchPad, int pageId);

private:
    int lastResult_ = 0;
    std::uint8_t keyReleased_ = 1;
    std::uint8_t crossingDone_ = 0;
    waypoint info_ = {};
};
