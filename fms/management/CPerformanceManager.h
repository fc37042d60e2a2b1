#pragma once
// The performance object of one flight plan. So far the operations that the
// flight-plan engine and the hold pages call (step removal, the hold exit
// time, the alternate fuel estimate), the fuel and gross-weight burn, and the
// calls of the flight-management object's cycle; the predictions, fuel
// planning and speeds that those calls start are not part of this build yet.
#include <cstdint>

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

    // What the flight-management object hands to each Iterate.
    struct IterateRecord {
        std::uint32_t fmgsPhase;
        double groundSpeed;         // m/s
        double standardAltitude;    // m
        double baroAltitude;        // m
    };

    CPerformanceManager();

    void Initialise(FmcSharedData* fmc, RoutePerfData* routePerf, CRouteManager* route);
    void SetSecondaryPlan() { secondary_ = true; }
    bool IsSecondaryPlan() const { return secondary_; }
    void SetNarrowBodyModel() { narrowBody_ = true; }
    bool IsNarrowBodyModel() const { return narrowBody_; }

    // The flight-management object's calls.
    void Iterate(const IterateRecord& record) { lastPhase_ = record.fmgsPhase; }
    void DefaultFuelPlan() {}
    // The reset state of the plan's performance: 250 kt below 10,000 ft,
    // climbing and descending.
    void ResetPerformance();
    void UpdateFuelOnBoardPredictions() {}
    void SetMinimumSpeed(double) {}
    // The fuel on board burnt down by the sensed fuel flow over dt (s) of
    // simulated time, scaled by the speed factor; false for a dt below 0.0001 s.
    bool UpdateFuelBurn(double dt, double speedFactor);
    // The gross weight: on the ground before and after the flight ZFW plus
    // fuel, in flight burnt down like the fuel; false for a dt below 0.0001 s.
    bool UpdateGrossWeightBurn(double dt, double speedFactor);
    // The pending scratch-pad message and its colour, taken; false when none.
    bool TakeScratchPadMessage(char* out, int size, int* colour);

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
    std::uint32_t lastPhase_ = 0;
    bool secondary_ = false;
    bool narrowBody_ = false;
    char message_[25] = {};  // the pending scratch-pad message
    int messageColour_ = 0;
    RoutePerfData* routePerf_;
    CRouteManager* route_;
    LogFileClass log_;
};
