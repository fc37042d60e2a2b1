#pragma once
// The base of the lateral revision pages: the waypoint-entry object for
// idents with several matches and the NEXT WPT entry every lateral revision
// offers (an ident, lat/long, place/bearing/distance or place/distance,
// inserted after the revised waypoint into the temporary plan).
#include <cstdint>

#include "CMcduBasePage.h"
#include "WayPointEntry.h"
#include "WayPointRecord.h"

class CLatRevBasePage : public CMcduBasePage {
public:
    // The page's idents and its entry-type table; every key of the page is enabled.
    CLatRevBasePage(const char* sourceIdent, const char* headerIdent, const std::int32_t (&entryTypes)[12]);

    void InitialiseWayPointEntry();
    // The NEXT WPT entry at the slot; the F-PLN id when a waypoint went in.
    int NextWaypointEntry(int slot, int pageId);
    WayPointEntry& Entry() { return entry_; }

protected:
    int FlightPlanId() const { return IsSecondary() ? 78 : 26; }
    void MarkTemporaryPlan();
    // "%s %s": latitude and longitude in degrees with the degree sign.
    void ShowPosition(const waypoint& w);
    // The page's own cycle of the waypoint entry's choice: true when it took the key.
    bool ChoiceTakesKey(int key, int pageId, int* next);

    WayPointEntry entry_;
    std::uint8_t entryInitialised_ = 0;
    PlaceBearingDistance place_ = {};
    char pdText_[25] = {};
    int entryKind_ = 6;
};
