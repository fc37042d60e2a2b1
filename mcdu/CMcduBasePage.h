#pragma once
// The base of the MCDU pages. So far the naming counters of the pilot-defined
// waypoints, which every page shares: the next number of an LL, PBD, PDX and
// PD waypoint and a fifth kind, each 0..19. The flight-plan save reads the
// first four and the restore sets them back.
#include <cstdint>

struct WaypointCounters {
    std::int32_t LatLong;
    std::int32_t PlaceBearingDistance;
    std::int32_t PlaceDistanceCrossing;
    std::int32_t PlaceDistance;
    std::int32_t Fifth;
};

class CMcduBasePage {
public:
    static constexpr int kMaxCounter = 19;

    // Each counter limited to 0..19.
    static void SetWaypointCounters(const WaypointCounters& counters);
    static const WaypointCounters& GetWaypointCounters() { return counters_; }

private:
    static WaypointCounters counters_;
};
