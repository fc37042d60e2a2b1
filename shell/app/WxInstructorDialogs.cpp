/*
 * Shows each instructor dialog as a modal window over the parent and reduces its ending to two
 * results: wxID_OK gives kOk, any other ending gives kCancel. The record a caller passes in is
 * lent to the dialog, which is a local object and is gone when the method returns. Methods that
 * cannot work without flight management data return kCancel before opening anything. PlanOf turns
 * the active plan into a list for the weather and vertical profile windows.
 */
#include "WxInstructorDialogs.h"

#include <cstring>

#include "CAirportInitDlg.h"
#include "CDualFmc.h"
#include "CGroundServicesDlg.h"
#include "AircraftModel.h"
#include "GroundServicesLinks.h"
#include "CMapsDlg.h"
#include "COptionsDlg.h"
#include "CWayPoint.h"
#include "CWeightsDlg.h"
#include "CQuickStartDlg.h"
#include "CNavRadioSystem.h"
#include "CRepoDlg.h"
#include "CVerticalProfileDlg.h"
#include "CWeatherDlg.h"
#include "NavGeogFcns.h"
#include "PlanWaypoint.h"
#include "RepoDialogSources.h"

namespace {
// The active plan's waypoints, the first `count` slots.
std::vector<PlanWaypoint> PlanOf(CDualFmc* fmc, int count) {
    std::vector<PlanWaypoint> plan;
    if (!fmc || count <= 0) return plan;
    // The check above must come first: a negative count cast to std::size_t would ask for an
    // enormous reservation.
    plan.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) plan.push_back(ReadPlanWaypoint(fmc, i));
    return plan;
}
}  // namespace

// The choice is preset to cancelled, so a dialog closed without choosing leaves that value in the
// record.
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
    // The lambda captures this local pointer by value, so the object behind it has to exist until
    // ShowModal returns.
    CDualFmc* fmc = record.Fmc;
    // Waypoint i of the active plan, its ident cut to 19 characters.
    const MapPages::WaypointSource waypoints = [fmc](int index, MapPoint& point) {
        CWayPoint* waypoint = fmc->GetWayPointCopy(index);
        if (!waypoint) return false;
        // The fresh point clears an earlier name; strncpy writes no terminator when the ident has
        // 19 or more characters.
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
    // Cleared before the dialog opens, so a flag left from an earlier run cannot pass for a new
    // entry.
    record.ok = false;
    CAirportInitDlg dialog(parent_);
    dialog.SetOwner(&record);
    return dialog.ShowModal() == wxID_OK ? kOk : kCancel;
}

InstructorDialogs::Result WxInstructorDialogs::RunGroundServices(GroundServicesData& record) {
    CGroundServicesDlg dialog(parent_, GroundServicesLinks(record));
    return dialog.ShowModal() == wxID_OK ? kOk : kCancel;
}

InstructorDialogs::Result WxInstructorDialogs::RunWeather(WeatherDialogData& record) {
    // The cast is unchecked: record.fmc must be null or really point to a CDualFmc.
    CDualFmc* fmc = static_cast<CDualFmc*>(record.fmc);
    WeatherDestination destination;
    LonLat position{};
    if (fmc && fmc->GetDestinationPosition(&position)) {
        destination.Known = true;
        destination.Latitude = position.latitude;
        destination.Longitude = position.longitude;
        destination.Altitude = fmc->GetDestinationElevation();
        if (const char* ident = fmc->GetAirportText()) std::strncpy(destination.Ident, ident, 4);
    }
    // Without flight management the count is 0 and PlanOf returns an empty plan, so the weather
    // window still opens.
    CWeatherDlg dialog(parent_, record, destination, PlanOf(fmc, fmc ? fmc->GetNumberOfWaypoints() : 0));
    return dialog.ShowModal() == wxID_OK ? kOk : kCancel;
}

InstructorDialogs::Result WxInstructorDialogs::RunRepositions(RepoDialogData& record) {
    if (!record.Fmc) return kCancel;
    CRepoDlg dialog(parent_, record, MakeRepoSources(record));
    return dialog.ShowModal() == wxID_OK ? kOk : kCancel;
}

InstructorDialogs::Result WxInstructorDialogs::RunVerticalProfile(FlightPlanViewData& record) {
    if (!record.Fmc) return kCancel;
    // Without the weights the flight management predicts no fuel, distances
    // or altitudes: the window says so, with the flight management's message.
    const bool weights = record.Fmc->GetZeroFuelWeight() > 0.0 && record.Fmc->GetBlockFuel() > 0.0;
    const char* note = weights ? ""
                               : "INITIALIZE WEIGHTS: the predictions (fuel on board, distances, predicted altitudes) "
                                 "need the ZFW and the block fuel on the MCDU INIT page";
    // The plan's length comes from the record here, whereas RunWeather asks the flight management
    // for it.
    CVerticalProfileDlg dialog(parent_, PlanOf(record.Fmc, record.WaypointCount), note);
    return dialog.ShowModal() == wxID_OK ? kOk : kCancel;
}
