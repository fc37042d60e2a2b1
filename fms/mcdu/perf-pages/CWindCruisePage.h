#pragma once
// The CRUISE WIND page (ids 63 and 88): four cruise winds at the waypoint of
// the vertical revision, carried down to the top of descent, and the SAT at
// an altitude; PREV PHASE to the climb, NEXT PHASE to the descent winds.
#include <cstdint>

#include "CWindPage.h"

class CWindCruisePage : public CWindPage {
public:
    CWindCruisePage();

    int Process(int key, const char* scratchPad, int pageId);
    void ResetPage() override;
    // The SAT/ALT entry of 5L: nn/FLnnn first, then /FLnnn or the SAT alone.
    bool UpdateSatAlt(const char* text);

private:
    std::int32_t waypointId_ = -1;
    std::uint8_t satEntered_ = 0;
    std::int32_t sat_ = 0;
    char satAltitude_[7] = {};
};
