#pragma once
// The runway list of the DEPARTURE and ARRIVAL pages: the runway ends of an
// airport, then one RNAV entry (ILS ident "RNV", no frequency) for each end
// with an ILS, at most 19 entries listed.
#include <cstdint>

#include "RunwayRecord.h"
#include "WayPointRecord.h"

class CMcduBasePage;
class RunwayManager;

struct RunwayListEntry {
    std::int32_t Index;  // runway data-base index
    RunwayRecord Runway;
};

constexpr int kRunwayListSlots = 20;
constexpr int kRunwayListMax = 19;

// Fills the 20 slots for the airport; returns the listed count (0..19) and
// sets *found to the number of runway ends found. A runway that cannot be
// copied is logged on the page and its slot keeps what it had.
int BuildRunwayList(RunwayManager* runways, const char* airport, RunwayListEntry* slots, CMcduBasePage& page,
                    int* found);

// The list text of an entry: "ILS" + runway with an ILS, "RNV" + runway for
// an RNAV entry, else the runway (at most six characters); its kind 1, 2, 3.
int RunwayListText(const RunwayRecord& runway, char* out, int size, bool padPlain);

// The runway waypoint of a list entry: ident, type RUNWAY_WAYPOINT, the
// threshold, the heading, and the threshold and far end (moved along the
// heading by the length; both zero when that cannot be computed) as the
// runway record's two auxiliary positions.
void FillRunwayWaypoint(waypoint& w, const char* ident, const RunwayRecord& runway, int dataBaseIndex);
