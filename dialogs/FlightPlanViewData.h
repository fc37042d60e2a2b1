#pragma once
// What the map and the vertical-profile dialogs are opened with: the
// flight-management object whose active plan they draw, and its number of
// waypoints when the dialog opened.
class CDualFmc;

struct FlightPlanViewData {
    CDualFmc* Fmc = nullptr;
    int WaypointCount = 0;
};
