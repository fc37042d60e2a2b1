#pragma once
// The maps dialog: "Current Position" and "Flight Plan" each write their
// web-map page into the log folder, open it in the browser and close.
#include <wx/dialog.h>

#include <string>

#include "FlightPlanViewData.h"
#include "MapPages.h"

class CMapsDlg : public wxDialog {
public:
    enum Control : int { kCurrentPosition = 1031, kFlightPlan = 1032, kPositionText = 1033, kPlanText = 1034 };

    CMapsDlg(wxWindow* parent, const FlightPlanViewData& record, MapPages::WaypointSource waypoints);

private:
    void OnCurrentPosition(wxCommandEvent& event);
    void OnFlightPlan(wxCommandEvent& event);
    // Opens the written page; a failure is shown, and the dialog closes either way.
    void ShowPage(const std::string& path);

    FlightPlanViewData record_;
    MapPages::WaypointSource waypoints_;
    std::string service_;
};
