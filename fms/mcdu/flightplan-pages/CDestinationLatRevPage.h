#pragma once
// The LAT REV page at the destination (36, and 96 for the secondary plan):
// ARRIVAL, NEXT WPT, ALT, ENABLE ALTN and RETURN.
#include "CLatRevBasePage.h"

class CDestinationLatRevPage : public CLatRevBasePage {
public:
    CDestinationLatRevPage();
    int Process(int key, const char* scratchPad, int pageId);
    void SetUpLinks();

private:
    std::int32_t links_[3] = {};  // 5L, 6L, 1R
    std::uint8_t keyReleased_ = 1;
    std::uint8_t setUp_ = 0;
    waypoint destination_ = {};
};
