#pragma once
// The performance side of one flight plan: weights and CG, the fuel plan,
// the characteristic speeds, the approach speed, the cruise levels, the winds
// along the route and the take-off altitudes, written into the waypoints of
// the plan's route manager and into the plan's flight-management record. The
// flight-management object holds one for the active and one for the
// secondary plan. Each Iterate runs one slot of a nine-slot rotation of
// periodic tasks, one waypoint of the continuous checks and, when a reason is
// found, one full calculation by flight phase.
//
// The same class serves the wide-body model (the default) and the
// narrow-body model that the flight-management object selects for the
// narrow-body fits.
//
// Sources: CPerformanceManager.cpp (set-up, Iterate, the rotation and the
// phase dispatch, messages), CPerformanceManagerWeights.cpp,
// CPerformanceManagerFuel.cpp (fuel plan, fuel flow, burn, hold exit),
// CPerformanceManagerSpeeds.cpp (green dot, characteristic speeds, VAPP,
// cruise levels), CPerformanceManagerRoute.cpp (winds, take-off altitudes,
// the plan helpers, step removal).
#include <cstdint>

#include "CAtmosphere.h"
#include "CharSpd.h"
#include "EngineeringFilter.h"
#include "KT_ErrorReport.h"
#include "KT_Remember.h"
#include "LogFileClass.h"
#include "PerfSpeedCalc.h"
#include "Z26_PerformanceTables.h"
#include "Z26_PerformanceTablesRev14.h"

struct FmcSharedData;
struct RoutePerfData;
struct WindEntry;
struct LonLat;
class CRouteManager;
class CWayPoint;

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
        double groundSpeed;       // m/s
        double standardAltitude;  // m
        double baroAltitude;      // m
    };

    // The records Initialise binds.
    struct Binding {
        CRouteManager* route;
        RoutePerfData* routePerf;
        FmcSharedData* fmc;
    };

    // The green-dot computation of the wide-body model.
    struct GreenDotRecord {
        double altitude;  // m
        double weight;    // kg
        double greenDot;  // out, CAS m/s
        double tas;       // out, m/s
        double mach;      // out
    };

    // A level-off marker of the navigation display.
    struct MarkerRecord {
        float latitude;
        float longitude;
        std::int32_t kind;
    };

    // The recompute reasons, one bit each.
    enum Reason : int {
        kRouteChange = 1,
        kNewCruiseAltitude = 2,
        kNewCostIndex = 4,
        kNewWeight = 8,
        kNewWind = 16,
        kSpeedLimitChange = 32,
        kStepChange = 64,
        kNewHoldCircuit = 128,
    };

    static constexpr int kRotationSlots = 9;
    // Steps between two in-flight refreshes of the climb predictions (about 20 s).
    static constexpr int kClimbRefreshSteps = 100;
    static constexpr int kFrameCounterWrap = 1000;
    static constexpr int kPlanningPasses = 6;
    static constexpr double kMaxFuel = 111000.0;  // kg

    CPerformanceManager();
    ~CPerformanceManager();
    CPerformanceManager(const CPerformanceManager&) = delete;
    CPerformanceManager& operator=(const CPerformanceManager&) = delete;

    static void RegisterRevisions();

    // ---- Set-up -------------------------------------------------------------------
    // False, with the error text, for a record without its three pointers.
    bool Initialise(const Binding& binding);
    bool Initialise(FmcSharedData* fmc, RoutePerfData* routePerf, CRouteManager* route) {
        return Initialise(Binding{route, routePerf, fmc});
    }
    void SetWideBodyModel();
    void SetNarrowBodyModel();
    bool IsNarrowBodyModel() const { return narrowBody_ != 0; }
    void SetSecondaryPlan() { secondary_ = 1; }
    bool IsSecondaryPlan() const { return secondary_ != 0; }
    // Back to the state of a new flight.
    void ResetPerformance();

    // ---- The step -----------------------------------------------------------------
    void Iterate(const IterateRecord& record);
    bool DoPerformanceCalculations(int slot);

    // ---- Messages and help text ---------------------------------------------------
    bool TakeScratchPadMessage(char* out, int size, int* colour);
    void PostScratchPadMessage(const char* text, int colour = 0);
    void SetHelpText(const char* text);

    // ---- Requests, flags and getters ------------------------------------------------
    void RequestRecompute() { recomputeRequested_ = 1; }
    void SetWeightChanged() { weightChanged_ = 1; }
    void SetDescentSpeedLimitDeleted(bool deleted) { descentSpeedLimitEnabled_ = deleted ? 0 : 1; }
    const char* GetPofName(int phase);
    bool GetClimbLevelOffMarker(MarkerRecord* out);
    bool GetDescentLevelOffMarker(MarkerRecord* out);
    bool ArePredictionsEnabled() const { return predictionsEnabled_ != 0; }
    bool IsRecomputePending() const { return recomputePending_ != 0; }
    int GetRotationSlot() const { return rotationSlot_; }
    int GetFrameCounter() const { return frameCounter_; }
    // The number of full calculations that completed, and the reason of the last one.
    int GetCalculationCount() const { return calculationCount_; }
    int GetLastReason() const { return lastReason_; }
    double GetRememberedCruiseAltitude() const { return cruiseAltitude_; }
    // The four point coordinates of the navigation display: no computation sets them.
    double GetPointLatitude(int) const { return 0.0; }
    double GetPointLongitude(int) const { return 0.0; }

    // ---- Weights and CG ---------------------------------------------------------------
    void SetZeroFuelWeight(double tonnes);
    void SetZeroFuelWeightCg(double percent);
    void SetGrossWeight(double tonnes);
    void SetGrossWeightCg(double percent);
    // The plan's CG: the sensed CG plus the offset of the CG entered; it
    // stands while the bus carries no CG.
    void UpdateGrossWeightCg();
    double GetZeroFuelWeight() const { return zfw_; }
    double GetTakeOffWeight() const;
    double GetLandingWeight() const;
    double GetGrossWeight() const;
    double GetGrossWeightCg() const;
    void UpdateWeights();
    void UpdateWeightsFromFuel();
    // The gross weight: on the ground before and after the flight ZFW plus
    // fuel, in flight burnt down by the sensed fuel flow; false for a dt below 0.0001 s.
    bool UpdateGrossWeightBurn(double dt, double speedFactor);
    // The phases of flight whose gross weight is burnt down and whose
    // present CG follows the weight-and-balance computer's (its offset kept).
    static bool BurnsGrossWeight(std::uint32_t fmgsPhase);
    void WeightsFromFuelPlan();
    void DefaultWeights();
    double SensedCg();
    double EstimateFuelFromDistance();
    // ZFW, fuel, gross weight, landing weight, entered block fuel, ZFW plus fuel.
    void CopyWeightRecord(double out[6]) const;

    // ---- Fuel -------------------------------------------------------------------------
    void SetBlockFuel(double tonnes);
    void SetBlockFuelUnlimited(double tonnes);
    double GetBlockFuel() const;
    void SetTaxiFuel(double tonnes);
    void SetRouteReserve(double value, bool percent);
    void ApplyRouteReserveEntry();
    // Refused (nothing changes) without an alternate airport.
    void SetAlternateFuel(double tonnes);
    void ClearAlternateFuel();
    // A time in hours or a fuel in tonnes.
    void SetFinalFuel(double value, bool time);
    // Alternate fuel and time for a distance (m), unless the crew entered one.
    void EstimateAlternateFuel(double distance);
    // Fuel at the hold exit and the exit time from the extra fuel.
    void ComputeHoldExitTime();
    void DefaultFuelPlan();
    void PlanFuel();
    bool PlanFuelStep();
    bool PlanWaypointFuel(int index, bool segmentOnly);
    void PlanAllWaypoints();
    void RecomputeFuelIfValid();
    void UpdateFuelOnBoardPredictions();
    void ComputeTripFuel();
    void UpdateTripAndReserve();
    void ComputeFuelSum();
    void ComputeExtraFuel();
    void ComputeMinimumDestinationFuel();
    // The fuel on board burnt down by the sensed fuel flow over dt (s) of
    // simulated time, scaled by the speed factor; false for a dt below 0.0001 s.
    bool UpdateFuelBurn(double dt, double speedFactor);
    // Both engines, kg/s.
    double FuelFlowModel(const FuelFlowRecord& record);
    // HHMM.
    int FuelToTime(double fuel, bool reserve) const;

    // ---- Speeds, approach speed, cruise levels ----------------------------------------
    void GreenDotSpeed(GreenDotRecord* record) const;
    void ComputeGreenDot();
    void UpdateCharacteristicSpeeds();
    double GetFirstCharacteristicSpeed(bool takeOff) const;
    double GetSecondCharacteristicSpeed(bool takeOff) const;
    void ComputeOptimumLevels();
    void UpdateApproachSpeeds();
    void SetArrivalTargetSpeeds();
    void SetApproachSpeed(double speed);
    void ClearApproachSpeed();
    void ComputeApproachSpeed();
    void DefaultSpeedLimits();
    void SetMinimumSpeed(double speed);
    double GetMinimumSpeed() const { return minimumSpeed_; }
    double GetSpeedPlus15(double weight, bool flag);
    double GetSlatRetractionSpeed(double weight);
    const double* GetTakeOffSpeedsKnots() const { return takeOffKnots_; }

    // ---- Winds ------------------------------------------------------------------------
    void CalculateWindValues(CWayPoint* waypoint);
    void UpdateWinds();
    void EnterWind(CWayPoint* waypoint);
    // The speed and direction at altitude h between levels a (lower) and b,
    // the direction the short way round.
    static void InterpolateWind(double h, const WindEntry& a, const WindEntry& b, double* speed, double* direction);

    // ---- Take-off altitudes and plan helpers ------------------------------------------
    void InitTakeOffAltitudes();
    void SetThrRedAltInUse();
    void SetAccAltInUse();
    bool IsThrRedAltReached(double altitude) const;
    bool IsAccAltReached(double altitude) const;
    void UpdateTakeOffAltitudeFlags(double altitude);
    bool TakeCruiseLevelMark();
    static bool IsAtConstraint(const CWayPoint* waypoint);
    static bool IsAboveConstraint(const CWayPoint* waypoint);
    static bool IsAtOrBelowConstraint(const CWayPoint* waypoint);
    static bool IsAltSpdShownForType(const CWayPoint* waypoint);
    int GetLastPredictionSlot();
    static void ApplyAltConstraint(CWayPoint* waypoint, double altitude);
    void SetHoldSpeeds();
    void SetRunwaySpeed(double speed);
    void SetRunwayAltitude();
    // Nothing of their own: the go-around phase predicts through the climb and
    // cruise passes its phase step runs after them.
    void PrepareGoAround() {}
    void DoGoAroundPredictions() {}

    // ---- Steps (CPerformanceManagerSteps.cpp) ------------------------------------------
    // The step of a line 0..3 of the STEP ALTS page: placed at its place
    // waypoint plus its distance (at least 2 NM either way), its label on the
    // waypoints up to the next step.
    bool EnterStep(int line);
    bool EnterGeographicStep(int line);
    void PropagateStep(int slot, int line);
    void UpdateStepAtWaypoint(int line);
    // The step placed anew; when it cannot be, the old one stays.
    void MoveStep(int line);
    void CancelStep(int line, CWayPoint* waypoint);
    void DeleteStep(int line);
    // Removes the step of line 0..3 from every waypoint that carries it.
    void ClearStep(int line, double altitude, bool failed);
    void ApplyStepToWaypoints(int target, int source);
    void OnStepAltsPageEntry() {}
    // The constant-Mach segment of the record laid on the cruise waypoints, then a recompute.
    void ApplyCruiseSegmentEntry();
    int GetStepSlot() const { return stepSlot_; }
    // The altitude the predictions cruise at: the last step line's, else the entered one.
    void UpdateDisplayedCruiseAltitude();
    double GetPredictionCruiseAltitude() const { return predictionCruiseAltitude_; }

    // ---- Climb and cruise predictions (CPerformanceManagerClimb.cpp) --------------------
    struct ClimbEntry {
        double predicted;  // m; -1.0 none
        double ceiling;    // m; -1.0 none
    };
    struct ClimbStart {
        double altitude;  // m
        double speed;     // TAS, m/s
        double weight;    // kg
    };
    void DoClimbPredictions();
    void DoCruisePredictions();
    void ComputeClimbSpeeds();
    void ComputeCruiseSpeeds();
    double GetClimbTas(double altitude) const;
    double GetClimbRate(double altitude, double weight, double speed);
    double EstimateClimbDistance();
    double GetClimbCeiling(int slot);
    double FirstLegDistance() const;
    double PredictClimbAltitude(int slot, const ClimbStart& start, double* unlimited);
    // One climb pass over the plan: the predicted altitudes and target speeds
    // up to the leg of the T/C; the last climb slot and the T/C's distance
    // after it come back.
    void RunClimbPass(int* lastClimb, double* tocDistance);
    void SetClimbTargetSpeed(CWayPoint* waypoint, double prediction);
    const ClimbEntry& GetClimbEntry(int slot) const { return climbTable_[slot < 0 || slot >= 250 ? 0 : slot]; }
    int GetTocSlot() const { return tocSlot_; }
    bool IsTocComputed() const { return tocComputed_ != 0; }
    void SetRememberedCruiseAltitude(double metres) { cruiseAltitude_ = metres; }
    // The time (whole seconds) and distance (m) to climb from here to an
    // altitude (m) at a climb speed (kt); false when there is nothing to climb
    // or no climb rate.
    bool GetTimeToClimb(double altitude, double knots, double* distance, int* seconds);
    // The per-waypoint checks: in CLIMB an altitude constraint out of reach
    // becomes CSTR UNABLE and one in reach gets its kind back; in CRUISE an
    // unable constraint gets its kind back.
    void CheckClimbConstraint(int slot);
    void CheckCruiseConstraint(int slot);
    // The cruise waypoints' target speeds: the cruise TAS, or the constant
    // Mach on the waypoints of the crew's segment.
    void SetCruiseTargetSpeeds();
    // The cruise slots [first, end): after the T/C (or slot 1, in CRUISE after
    // slot 1) and before the T/D.
    void GetCruiseSlots(int* first, int* end);
    double GetClimbCas() const { return climbCas_; }
    double GetCruiseMach() const { return cruiseMach_; }
    double GetCruiseTas() const { return cruiseTas_; }

    // ---- Descent profile (CPerformanceManagerDescent.cpp) -------------------------------
    // One entry of the descent altitude table per plan slot.
    struct DescentAltitudeEntry {
        char Name[16];
        double EstimatedAlt;   // m; -1.0 not estimated or at cruise altitude
        double ConstraintAlt;  // m; -1.0 outside the descent range
        std::int32_t Slot;
        std::uint8_t LevelFlag;
    };
    struct LookBackRecord {
        int slot;
        double estimate;
        double distanceFromStart;
        double result;
    };
    static constexpr int kDescentSlots = 250;
    void DoDescentPredictions2();
    void ComputeDescentSpeeds();
    bool PublishDescentSpeeds();
    double GetDescentTas(double altitude, const CWayPoint* upper);
    double GetDescentScheduleTas(double altitude);
    void SetDescentTargetSpeed(int slot, double altitude);
    void SetDescentSpeed(double mach);
    void ClearDescentSpeed() { manualDescentSpeed_ = 0; }
    void ResetDescentSpeed() { manualDescentSpeed_ = 0; }
    bool IsDescentSpeedSelected() const { return manualDescentSpeed_ != 0; }
    int GetDescentStartSlot() const;
    int GetDescentEndSlot() const;
    void SetConstraintAltitudes(double fallback);
    double GetNextConstraintAltitude(int slot);
    double EstimateWaypointAltitude(int slot, double next, double start, double cruise);
    double IntegrateDescentLeg(int lowerSlot, int upperSlot, double start, double cruise);
    double GetDescentFuelBurn(double altitude, double weight, double tas, double step);
    bool LimitByEarlierConstraints(LookBackRecord* record);
    double GetDescentTargetAltitude(int slot) const;
    bool CheckTopOfDescent(const LonLat& position, int todSlot, double tas);
    static void MarkDescentWaypoint(CWayPoint* waypoint, bool level);
    void ComputeDescentLevelOff(double fcuHundreds);
    // The climb level-off point where the climb path meets the FCU altitude
    // (hundreds of feet), for the navigation display.
    void ComputeClimbLevelOff(double fcuHundreds);
    void CheckDescentConstraint(int slot);
    bool IsConstraintMissed(int kind, double altitude) const;
    // One waypoint of the scan from the T/D for legs too steep to fly, which
    // posts "TOO STEEP PATH AHEAD"; the reset starts the next scan afresh.
    void CheckTooSteepPath();
    void ResetTooSteepScan();
    bool IsTooSteepScanning() const { return tooSteepScanning_ != 0; }
    int GetTooSteepCursor() const { return tooSteepCursor_; }
    const DescentAltitudeEntry& GetDescentEntry(int slot) const { return descentTable_[slot < 0 || slot >= kDescentSlots ? 0 : slot]; }
    double GetDescentMach() const { return descentMach_; }
    double GetTableDescentMach() const { return tableDescentMach_; }
    double GetTodDistanceBack() const { return todDistanceBack_; }
    bool IsDescentProfileDone() const { return descentProfileDone_ != 0; }
    void SetDescentContinues(bool on) { descentContinues_ = on ? 1 : 0; }
    void SetDescentRange(int start, int end) { descentStartSlot_ = start, descentEndSlot_ = end; }

    // ---- Descent monitor, RTA, speed-limit waypoints (CPerformanceManagerMonitor.cpp) ---
    // The RTA entry of the RTA page.
    struct RtaRecord {
        std::uint8_t waypointEntered;
        std::uint8_t timeEntered;
        std::int32_t requiredTime;  // s
        std::int32_t uniqueId;      // the RTA waypoint
    };
    void UpdateVerticalDeviation();
    void ResetVerticalDeviation();
    void MonitorDescent();
    void SetDescentMonitorValid(bool valid);
    void ComputeDescentIntercept();
    void DoDescentPerformance();
    void SetRta(const RtaRecord& record);
    void UpdateRta();
    void ClearRta();
    const RtaRecord& GetRta() const { return rta_; }
    bool IsSettingRta() const { return settingRta_.GetBool(); }
    // The speed adjusters the RTA acts through: true when the step is refused
    // at a limit; an error within 0.01 of 0 resets the adjustment.
    bool AdjustClimbSpeedForRta(double error, double gain);
    bool AdjustCruiseSpeedForRta(double error, double gain);
    bool AdjustDescentSpeedForRta(double error, double gain);
    double GetClimbSpeedAdjustment() const { return climbSpeedAdjustment_; }
    double GetCruiseSpeedAdjustment() const { return cruiseSpeedAdjustment_; }
    double GetRtaMachAdjustment() const { return rtaMachAdjustment_; }
    double GetRawVerticalDeviation() const { return rawDeviation_; }
    void UpdateClimbSpeedLimitWaypoint();
    void UpdateDescentSpeedLimitWaypoint();

    // ---- Debug values of the flight-management object ---------------------------------
    double DebugFuelFlow(double weight, double trueAirspeed, double altitude, double mach);
    double DebugClimbRate(double altitude, double speed, double weight);
    double DebugDescentRate(double altitude, double speed, double weight);

    Z26_PerformanceTablesRev14& WideTables() { return wideTables_; }
    Z26_PerformanceTables& NarrowTables() { return narrowTables_; }

private:
    // The point (1 - f) of the slot's leg before its waypoint into out
    // {latitude, longitude}; -99.9, -181.9 and false when it cannot be placed.
    bool PlaceLevelOff(int slot, double f, float out[2]);
    // The fuel-flow table, schedule defaults and stall tables of a model.
    void UseModel(bool narrow);
    // The phase steps of the full calculation.
    void PerformPreFlightPhase(int previous);
    void PerformTakeoffPhase(int previous);
    void PerformClimbPhase(int previous);
    void PerformCruisePhase(int previous);
    void PerformDescentPhase(int previous);
    void PerformApproachPhase(int previous);
    void PerformGoArroundPhase(int previous);
    void PerformDonePhase(int previous);
    void PreparePreflightPredictions();
    void UpdatePseudoWaypoints();
    void SetIlsInterceptSpeed();
    void UpdateAltitudeProfile();
    bool CheckSpdLimits();
    int RunSlotTask(int slot, bool inputsComplete, double fcuAltitude, bool* speedLimitChange);
    void LogRecomputeReason(int reason);
    int Phase() const;
    // The FMS input's air/ground byte is the copy of the autoflight's
    // on-ground flag: set on the ground.
    bool InFlight() const;
    bool InputsComplete() const;
    double LandingWindCorrection() const;
    static int WindGroup(int waypointPhase);
    void CharacteristicTriple(bool takeOff, double weight, double out[3]);
    // kg burnt over dt (s) at the sensed fuel flow, scaled by the speed factor.
    double SensedBurn(double dt, double speedFactor) const;
    // Hours of an HHMM time.
    static double HoursOf(int hhmm);

    // The set-up and tear-down of the climb predictions and the descent
    // monitor's filters, and the flags every full calculation clears.
    void InitialiseClimbPredictions() { climbDistance_ = 150000.0; }
    void CreateDeviationFilters() { ResetVerticalDeviation(); }
    void DeleteDeviationFilters() {}
    void ClearClimbPredictionFlags() { descentProfileDone_ = tocComputed_ = 0; }

    CRouteManager* route_ = nullptr;
    RoutePerfData* routePerf_ = nullptr;
    FmcSharedData* fmc_ = nullptr;
    std::uint8_t recomputeRequested_ = 0;
    std::uint8_t manualDescentSpeed_ = 0;
    std::uint8_t narrowBody_ = 0;
    std::uint8_t secondary_ = 0;
    // Speed-schedule defaults of the climb and cruise predictions.
    double scheduleDefaults_[6] = {};
    double rememberedV2_ = 0.0;
    CAtmosphere atmosphere_;
    KT_Remember windWatch_;
    Z26_PerformanceTablesRev14 wideTables_;
    Z26_PerformanceTables narrowTables_;
    PerfSpeedCalc speedCalc_;
    CharSpd charSpd_;
    int rotationSlot_ = 0;
    int rotationWaypoint_ = 0;
    double cruiseAltitude_ = 0.0;
    double descentAltitude_ = 0.0;
    std::uint8_t climbLevelOffValid_ = 0;
    float climbLevelOff_[2] = {0.0f, 0.0f};  // latitude, longitude
    std::uint8_t descentLevelOffValid_ = 0;
    float descentLevelOff_[2] = {0.0f, 0.0f};
    std::uint8_t predictionsEnabled_ = 0;
    IterateRecord input_{};
    std::uint8_t weightChanged_ = 0;
    std::uint8_t stepChanged_ = 0;
    std::uint8_t recomputePending_ = 0;
    int previousPhase_ = 8;
    int pseudoCounter_ = 0;
    std::uint8_t pseudoUpdateNeeded_ = 0;
    std::uint8_t calculationsDone_ = 0;
    int holdCircuits_ = 0;
    double manualDescentSpeedValue_ = 0.0;
    int frameCounter_ = 0;
    char pofName_[100] = {};
    std::uint8_t descentSpeedLimitEnabled_ = 1;
    int costIndex_ = 0;
    std::uint8_t vnavEngaged_ = 0;
    int waypointCursor_ = 0;
    int stepSlot_ = 0;
    // Descent monitor and RTA.
    double rawDeviation_ = 0.0;
    double lastFilterTime_ = 0.0;
    double lastFilteredDeviation_ = 0.0;
    EngineeringFilter deviationFilter_{1.0};
    EngineeringFilter rateFilter_{1.0};
    std::uint32_t monitorCalls_ = 0;
    int monitorToId_ = -1;  // the TO waypoint of the last descent monitor call
    // The fly-by turn at the FROM waypoint, from the sequencing to the
    // point on the new leg where the turn ends (see MonitorDescent).
    struct MonitorTurn {
        bool active = false;
        double startAlong = 0.0;    // m; below 0 until the new leg has been measured
        double startToGo = -1.0;    // m to the TO waypoint where the turn began; below 0 until measured
        double span = 0.0;          // m: how far before the waypoint it was sequenced
        double startProfile = 0.0;  // m: the profile where the old leg was left
        double startHeading = 0.0;  // degrees, at the first measure on the new leg
        double courseChange = 0.0;  // degrees from the old leg's course to the new one's
    };
    MonitorTurn monitorTurn_;
    static constexpr double kNoCourse = -999.0;
    double monitorLastToGo_ = -1.0, monitorLastProfile_ = 0.0;  // at the last measure on the old leg
    double monitorLastCourse_ = kNoCourse;                      // degrees, the old leg's course
    RtaRecord rta_{};
    KT_Remember settingRta_;
    KT_Remember timeError_;
    double climbSpeedAdjustment_ = 0.0;   // m/s
    double cruiseSpeedAdjustment_ = 0.0;  // Mach
    double rtaMachAdjustment_ = 0.0;      // Mach
    // Climb and cruise predictions.
    ClimbEntry climbTable_[250] = {};
    double climbDistance_ = 150000.0;
    double originAltitude_ = 0.0;
    std::uint8_t speedLimitPenalty_ = 0;
    std::uint8_t tocComputed_ = 0;
    int tocSlot_ = 0;
    double scheduledClimbCas_ = 0.0;
    double scheduledClimbTas_ = 0.0;
    double climbCas_ = 0.0;
    double climbTas_ = 0.0;
    double climbMach_ = 0.0;
    double cruiseMach_ = 0.0;
    double cruiseTas_ = 0.0;
    double cruiseCas_ = 0.0;
    double unadjustedCruiseTas_ = 0.0;
    // Descent profile.
    DescentAltitudeEntry descentTable_[kDescentSlots] = {};
    int descentStartSlot_ = 1;
    int descentEndSlot_ = -1;
    std::uint8_t descentContinues_ = 0;
    double todDistanceBack_ = 0.0;
    double cruiseLegDistance_ = 0.0;
    double todDistanceBackCopy_ = 0.0;
    double todDistanceForward_ = 0.0;
    double lastDescentRate_ = 0.0;
    std::uint8_t descentProfileDone_ = 0;
    double tableDescentMach_ = 0.0;
    double econDescentMach_ = 0.0;
    double cruiseSpeedTerm_ = 0.0;
    double descentMach_ = 0.0;
    double descentTasRef_ = 0.0;
    double descentCas_ = 0.0;
    double econDescentTasRef_ = 0.0;
    int tooSteepStartSlot_ = 0;
    int tooSteepEndSlot_ = 0;
    int tooSteepCursor_ = 0;
    std::uint8_t tooSteepScanning_ = 0;
    double predictionCruiseAltitude_ = 0.0;

    // Weights (kg) and the CG offset (% MAC).
    double zfw_ = 128950.0;
    double fuel_ = 0.0;
    double grossWeight_ = 0.0;
    double landingWeight_ = 0.0;
    double enteredBlock_ = 0.0;
    double zfwPlusFuel_ = 0.0;
    double previousGrossWeight_ = 0.0;
    double cgOffset_ = 0.0;
    bool cgOffsetPending_ = false;  // a CG entered before any was sensed
    double sensedCg_ = 0.0;         // the last CG the bus carried, 0 before any

    // Fuel flow by waypoint phase 0..8 and the any-other value, and the scale.
    double phaseFlow_[10] = {};
    double flowScale_ = 0.0;
    double narrowWeightFactor_ = 1.0;
    double runwayEndFuel_ = 0.0;
    double alternateLegFuel_ = 0.0;

    // Speeds.
    double minimumSpeed_ = 0.0;
    int characteristicCounter_ = 0;
    double takeOffKnots_[3] = {};
    double greenDotCas_ = 0.0;
    double greenDotTas_ = 0.0;
    double greenDotMach_ = 0.0;
    double lastRunwaySpeed_ = 0.0;

    int calculationCount_ = 0;
    int lastReason_ = 0;
    int climbRefreshSteps_ = 0;  // steps since the last in-flight climb refresh

    LogFileClass log_;
    int messageColour_ = 0;
    char message_[23] = {};
    std::uint8_t messagePending_ = 0;
};
