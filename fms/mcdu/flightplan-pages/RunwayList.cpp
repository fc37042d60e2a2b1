// The runway list of the procedure pages.
#include "RunwayList.h"

#include <cstring>

#include "CMcduBasePage.h"
#include "NavGeogFcns.h"
#include "RunwayManager.h"
#include "TextFunctions.h"

// slots must have room for 20 entries. Runway ends come first in the order found, then the RNAV
// copies; *found counts only the former, so an index from *found upwards is an RNAV entry.
int BuildRunwayList(RunwayManager* runways, const char* airport, RunwayListEntry* slots, CMcduBasePage& page,
                    int* found) {
    if (found) *found = 0;
    if (!runways || !slots || !airport) return 0;
    int indices[kRunwayListSlots] = {};
    int count = runways->FindRunways(airport, indices, kRunwayListSlots);
    count = count < 0 ? 0 : (count > kRunwayListSlots ? kRunwayListSlots : count);
    int noted[kRunwayListMax];
    int notedCount = 0;
    for (int i = 0; i < count; ++i) {
        RunwayRecord r{};
        if (!runways->GetRunwayRecord(indices[i], &r)) {
            page.LogText("CDeparturePage::GetRunways -> Unable to acquire runway");
            // Slot i is skipped, not closed up, so slot numbers stay in step with indices.
            continue;
        }
        slots[i].Index = indices[i];
        slots[i].Runway = r;
        // Notes slot numbers, as the copies can be placed only after the last runway end.
        if (r.ilsFrequency > 107.0 && notedCount < kRunwayListMax) noted[notedCount++] = i;
    }
    // With 3 ends and an ILS on slots 0 and 2, the copies go to slots 3 and 4 and 5 entries are
    // listed.
    for (int j = 0; j < notedCount; ++j) {
        const int slot = count + j;
        if (slot >= kRunwayListSlots) break;
        slots[slot] = slots[noted[j]];
        // This ident with a zero frequency is what makes RunwayListText return kind 2.
        CopyText(slots[slot].Runway.ilsIdent, "RNV", sizeof slots[slot].Runway.ilsIdent);
        slots[slot].Runway.ilsFrequency = 0.0;
    }
    if (found) *found = count;
    const int listed = count + notedCount;
    return listed > kRunwayListMax ? kRunwayListMax : listed;
}

int RunwayListText(const RunwayRecord& runway, char* out, int size, bool padPlain) {
    // Three characters at most, which with a three-letter prefix gives the six.
    char name[4];
    CopyText(name, runway.runway, sizeof name);
    if (runway.ilsFrequency > 1.0) {
        FormatText(out, size, "ILS%s", name);
        return 1;
    }
    if (EqualIgnoringBlanks(runway.ilsIdent, "RNV")) {
        FormatText(out, size, "RNV%s", name);
        return 2;
    }
    // Three blanks line the runway up with those behind "ILS" and "RNV".
    FormatText(out, size, padPlain ? "   %s" : "%s", name);
    return 3;
}

// Fields not set here keep what the caller had in w.
void FillRunwayWaypoint(waypoint& w, const char* ident, const RunwayRecord& r, int dataBaseIndex) {
    CopyText(w.ident, ident, sizeof w.ident);
    w.type = RUNWAY_WAYPOINT;
    w.dataBaseIndex = dataBaseIndex;
    w.latitude = r.latitude;
    w.longitude = r.longitude;
    w.course = r.heading;
    // LonLat takes the longitude first, unlike the order of the assignments above.
    const LonLat threshold{r.longitude, r.latitude};
    LonLat farEnd{};
    LonLat ends[2] = {};
    if (ComputeDestination(&threshold, r.heading, r.length, &farEnd)) {
        ends[0] = threshold;
        ends[1] = farEnd;
    }
    w.aux1 = ends[0];
    w.aux2 = ends[1];
    // geometry repeats aux1 and aux2, so all three must be set from the same ends.
    std::memcpy(w.geometry, ends, sizeof ends);
}
