/*
 * Turns a record's pointers into the callbacks and waypoint list of a RepoSources: the callbacks
 * query the models or flight management when called, while the waypoints are read once, here.
 */
#include "RepoDialogSources.h"

#include "AircraftModel.h"
#include "CAtmosphere.h"
#include "CDualFmc.h"
#include "CNavRadioSystem.h"
#include "PlanWaypoint.h"

RepoSources MakeRepoSources(const RepoDialogData& record) {
    CDualFmc* fmc = record.Fmc;
    AircraftModel* models = record.Models;
    RepoSources sources;
    // The callbacks hold copies of the pointers, not the record, so the objects pointed to must
    // outlive them.
    sources.TakeOffPosition = [models](double out[4]) { return models && models->GetTakeOffPosition(out, 0); };
    sources.IlsIntercept = [models](IlsInterceptPosition& out) {
        return models && models->GetIlsInterceptPosition(&out);
    };
    // The T/D point's target speed is a calibrated airspeed, or a Mach number up to 1.
    sources.Tod = [fmc](double out[5]) {
        CDualFmc::RepositionData data{};
        // On failure out stays untouched.
        if (!fmc || !fmc->GetTodRepositionData(&data)) return false;
        const CAtmosphere atmosphere(0);
        out[0] = data.Altitude;
        // 250 goes through CasToTas, 0.8 through MachToTas; out[1] is a true airspeed either way.
        out[1] = data.Speed <= 1.0 ? atmosphere.MachToTas(data.Speed, data.Altitude)
                                   : atmosphere.CasToTas(data.Speed, data.Altitude);
        out[2] = data.Course;
        out[3] = data.Latitude;
        out[4] = data.Longitude;
        return true;
    };
    if (fmc)
        for (int i = 0; i < record.WaypointCount; ++i) sources.Waypoints.push_back(ReadPlanWaypoint(fmc, i));
    return sources;
}
