#include "WxInstructorDialogs.h"

#include <cstring>

#include "CAirportInitDlg.h"
#include "CDualFmc.h"
#include "CGroundServicesDlg.h"
#include "AircraftModel.h"
#include "GroundServicesData.h"
#include "CMapsDlg.h"
#include "COptionsDlg.h"
#include "CWayPoint.h"
#include "CWeightsDlg.h"
#include "CQuickStartDlg.h"

InstructorDialogs::Result WxInstructorDialogs::RunQuickStart(QuickStartData& record) {
    record.Choice = QuickStartData::kCancelled;
    CQuickStartDlg dialog(parent_);
    dialog.SetOwner(&record);
    return dialog.ShowModal() == wxID_OK ? kOk : kCancel;
}

InstructorDialogs::Result WxInstructorDialogs::RunOptions(OptionsData& record) {
    COptionsDlg dialog(parent_, record);
    return dialog.ShowModal() == wxID_OK ? kOk : kCancel;
}

InstructorDialogs::Result WxInstructorDialogs::RunMap(FlightPlanViewData& record) {
    if (!record.Fmc) return kCancel;
    CDualFmc* fmc = record.Fmc;
    // Waypoint i of the active plan, its ident cut to 19 characters.
    const MapPages::WaypointSource waypoints = [fmc](int index, MapPoint& point) {
        CWayPoint* waypoint = fmc->GetWayPointCopy(index);
        if (!waypoint) return false;
        point = MapPoint{};
        if (const char* name = waypoint->GetName()) std::strncpy(point.Name, name, 19);
        point.Latitude = waypoint->GetLatitude();
        point.Longitude = waypoint->GetLongitude();
        return true;
    };
    CMapsDlg dialog(parent_, record, waypoints);
    return dialog.ShowModal() == wxID_OK ? kOk : kCancel;
}

InstructorDialogs::Result WxInstructorDialogs::RunWeights(WeightsData& record) {
    CWeightsDlg dialog(parent_, record);
    return dialog.ShowModal() == wxID_OK ? kOk : kCancel;
}

InstructorDialogs::Result WxInstructorDialogs::RunAirportInit(OriginAirportData& record) {
    record.ok = false;
    CAirportInitDlg dialog(parent_);
    dialog.SetOwner(&record);
    return dialog.ShowModal() == wxID_OK ? kOk : kCancel;
}

InstructorDialogs::Result WxInstructorDialogs::RunGroundServices(GroundServicesData& record) {
    GroundServicesEditor::Links links;
    links.Block = record.Block;
    links.Sim = record.Sim;
    links.Electrical = record.Models ? record.Models->GetElectrical() : nullptr;
    links.AircraftDoors = record.Models ? record.Models->GetDoors() : nullptr;
    links.EnvironmentText = record.EnvironmentText;
    CGroundServicesDlg dialog(parent_, links);
    return dialog.ShowModal() == wxID_OK ? kOk : kCancel;
}
