#pragma once
// One waypoint of the active flight plan as the instructor dialogs use it:
// a plain copy of what they read of the plan's waypoint, so that their logic
// runs without a flight-management object.
class CDualFmc;

struct PlanWaypoint {
    bool Exists = false;  // the plan's slot held a waypoint
    char Name[20] = {};
    double Latitude = 0.0;
    double Longitude = 0.0;
    double Course = 0.0;
    double TgtAlt = 0.0;        // m
    double TgtVtas = 0.0;       // m/s
    double TgtCas = 0.0;        // m/s
    double PredictedAlt = 0.0;  // m
    double ConstraintAlt = 0.0; // m
    double FuelOnBoard = 0.0;   // kg
    double DistanceToNext = 0.0;  // m
    double VerticalSpeed = 0.0;   // m/s
    int Phase = 0;
    int Type = 0;
    int ConstraintKind = 0;
    bool HasAltConstraint = false;
    bool MachTarget = false;
};

// Waypoint `index` of the active plan of `fmc`; Exists false for an empty slot.
PlanWaypoint ReadPlanWaypoint(CDualFmc* fmc, int index);
