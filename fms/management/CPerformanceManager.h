#pragma once
// The performance object of one flight plan. So far the operations that the
// flight-plan engine and the hold pages call: step removal, the hold exit
// time and the alternate fuel estimate.
#include "KT_ErrorReport.h"
#include "LogFileClass.h"

struct FmcSharedData;
struct RoutePerfData;
class CRouteManager;

class CPerformanceManager : public KT_ErrorReport {
public:
    // One fuel-flow query: waypoint phase, weight (kg), true airspeed (m/s),
    // altitude (m), Mach.
    struct FuelFlowRecord {
        int phase;
        double weight;
        double trueAirspeed;
        double altitude;
        double mach;
    };

    CPerformanceManager();

    void Initialise(FmcSharedData* fmc, RoutePerfData* routePerf, CRouteManager* route);

    // Removes the step of line 0..3 from every waypoint that carries it.
    void ClearStep(int line, double altitude, bool failed);
    // Fuel at the hold exit and the exit time from the extra fuel.
    void ComputeHoldExitTime();
    // Alternate fuel and time for a distance (m), unless the crew entered one.
    void EstimateAlternateFuel(double distance);

    // Both engines, kg/s.
    static double FuelFlowModel(const FuelFlowRecord& record);
    // HHMM.
    static int FuelToTime(double fuel, bool reserve);

private:
    FmcSharedData* fmc_;
    RoutePerfData* routePerf_;
    CRouteManager* route_;
    LogFileClass log_;
};
