#pragma once
// What the map and the vertical-profile dialogs are opened with: the
// flight-management object whose active plan they draw, and its number of
// waypoints when the dialog opened.
#include "MapTrack.h"

class CDualFmc;

struct FlightPlanViewData {
    CDualFmc* Fmc = nullptr;
    int WaypointCount = 0;
    // For the maps: the generic block (position, log folder), the recorded
    // track, and the main ini file that names the map script service.
    void* Block = nullptr;
    MapTrack Track;
    const char* IniFile = nullptr;
};
