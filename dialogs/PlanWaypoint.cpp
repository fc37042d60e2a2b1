/*
 * Copies one plan waypoint, field by field, into a plain record that callers can read without the
 * flight-management object. A null object or an empty slot returns the defaults, with Exists
 * false.
 */
#include "PlanWaypoint.h"

#include <cstring>

#include "CDualFmc.h"
#include "CWayPoint.h"

PlanWaypoint ReadPlanWaypoint(CDualFmc* fmc, int index) {
    PlanWaypoint out;
    CWayPoint* w = fmc ? fmc->GetWayPointCopy(index) : nullptr;
    if (!w) return out;
    out.Exists = true;
    // At most 19 characters are copied, so the zeroed last byte still ends a longer name.
    if (const char* name = w->GetName()) std::strncpy(out.Name, name, sizeof out.Name - 1);
    out.Latitude = w->GetLatitude();
    out.Longitude = w->GetLongitude();
    out.Course = w->GetCourse();
    out.TgtAlt = w->GetTgtAlt();
    out.TgtVtas = w->GetTgtVtas();
    out.TgtCas = w->GetTgtCas();
    out.PredictedAlt = w->GetPredictedAlt();
    out.ConstraintAlt = w->GetConstraintAlt();
    out.FuelOnBoard = w->GetFuelOnBoard();
    out.DistanceToNext = w->GetDistanceToNext();
    out.VerticalSpeed = w->GetVerticalSpeed();
    out.Phase = w->GetPhase();
    out.Type = w->GetType();
    out.ConstraintKind = w->GetAltConstraintKind();
    out.HasAltConstraint = w->HasAltConstraint();
    out.MachTarget = w->IsMachTarget();
    return out;
}
