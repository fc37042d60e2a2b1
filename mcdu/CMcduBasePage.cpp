/*
 * Holds the one set of waypoint counters the pages share and clamps each value on the way in: 25
 * is stored as 19, -3 as 0.
 */
#include "CMcduBasePage.h"

#include "LimitFunctions.h"

WaypointCounters CMcduBasePage::counters_ = {0, 0, 0, 0, 0};

void CMcduBasePage::SetWaypointCounters(const WaypointCounters& c) {
    counters_.LatLong = LimitInt(0, c.LatLong, kMaxCounter);
    counters_.PlaceBearingDistance = LimitInt(0, c.PlaceBearingDistance, kMaxCounter);
    counters_.PlaceDistanceCrossing = LimitInt(0, c.PlaceDistanceCrossing, kMaxCounter);
    counters_.PlaceDistance = LimitInt(0, c.PlaceDistance, kMaxCounter);
    counters_.Fifth = LimitInt(0, c.Fifth, kMaxCounter);
}
