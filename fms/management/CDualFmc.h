#pragma once
// The flight-management computer of the aircraft model: both flight plans
// (active and secondary, each with its flight-management record, its
// route-performance record, its route manager and its performance manager),
// the MCDU software of both sides and the FMS outputs. The scheduler calls
// Update on even steps with twice the step time. Each call decides whether
// the FMC is powered, runs one powered step (a six-slot rotation of route
// updates, performance iterations and output tasks) or the unpowered model,
// and resets the FMS when the FMGS phase reaches DONE.
//
// Sources: CDualFmc.cpp (construction, the update cycle, the resets, the
// situation-file sections), CDualFmcOut.cpp (the FMS inputs and the FMC data
// outputs, navigation accuracy), CDualFmcSteering.cpp (lateral steering, the
// IRS alignment output), CDualFmcAfcs.cpp (altitude and vertical-speed
// targets, flight-mode messages), CDualFmcAts.cpp (speed targets),
// CDualFmcNd.cpp (the navigation-display area), CDualFmcRepos.cpp
// (repositions, the file name, the shell's getters), CDualFmcDebug.cpp (the
// FMGS debug pages).
#include <cstdint>
#include <memory>

#include "CAtmosphere.h"
#include "CMcduManagement.h"
#include "CMessages.h"
#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "KT_ErrorReport.h"
#include "KT_Remember.h"
#include "LogFileClass.h"
#include "WayPointManager.h"

class InitMessage;
struct LonLat;
class KTP0001_02_ArincBus;
class SettingsFileClass;
struct FmsNdBlock;
struct FmsTargetBlock;
struct McduScreenArea;

class CDualFmc : public KT_ErrorReport {
public:
    struct Plan {
        FmcSharedData data;
        RoutePerfData perf;
        CRouteManager route;
        CPerformanceManager performance;
    };

    static constexpr const char* kActiveSection = "FMGS_ACT";
    static constexpr const char* kSecondarySection = "FMGS_SEC";
    static constexpr int kTaskSlots = 6;
    static constexpr double kMcduPowerUpTime = 0.5;  // s
    static constexpr double kPowerHoldTime = 20.0;   // s after both MCDUs lose supply
    static constexpr int kBurnInterval = 20;         // calls between fuel-burn updates

    // Without a block: the plans, their route frames and their sections only
    // (no outputs, no navigation database); Update does nothing.
    CDualFmc();
    // Builds and initialises everything over the generic block; the aircraft
    // model passes 0 as the screen side.
    CDualFmc(void* block, int screenSide);
    ~CDualFmc();
    CDualFmc(const CDualFmc&) = delete;
    CDualFmc& operator=(const CDualFmc&) = delete;

    // Fits 7 to 9 wide-body, 10 to 13 narrow-body; other values change only
    // what the fit table says (nothing for a fit outside 5 to 13).
    void SetAircraftFit(int fit);
    bool GetInitialisedOk() const { return initialisedOk_ != 0; }
    bool IsNarrowBody() const { return narrowBody_ != 0; }

    // One FMC step; dt of a bad value (not finite, not positive) counts as 0.
    void Update(double dt);
    void ReInitialiseFmc();
    void ResetFms();
    void CheckDataBaseSwap();

    // The generic block the flight management reads its inputs from (null without one).
    void* GetBlock() const { return block_; }
    Plan& Active() { return *active_; }
    Plan& Secondary() { return *secondary_; }
    CMcduManagement& Mcdu(int side) { return mcdu_[side == 1 ? 1 : 0]; }
    CMessages& Messages(int side) { return messages_[side == 1 ? 1 : 0]; }

    int GetNumberOfWaypoints();
    // A copy of the active plan's waypoint of the slot; null for an empty slot.
    CWayPoint* GetWayPointCopy(int slot);
    double GetFromWaypointLatitude();
    double GetFromWaypointLongitude();
    double GetFromWaypointCourse();
    double GetTotalRouteDistance() const { return active_->data.TotalRouteDistance; }

    // State of the cycle, for the shell's pages and the tests.
    bool IsPowered() const { return powered_; }
    int GetTaskSlot() const { return taskSlot_; }
    std::uint32_t GetFrameCounter() const { return frameCounter_; }
    int GetResetCount() const { return resetCount_; }
    bool IsAboveSelectedAltitude() const { return aboveSelectedAltitude_ != 0; }

    // One route frame of the active and then the secondary plan.
    void RouteFrame();
    // " ", "[FMGS_ACT]", the active plan, " ", "[FMGS_SEC]", the secondary plan.
    bool StoreFlightPlans(SettingsFileClass* file);
    // Each plan whose section the file holds read back from it, starting from
    // what a reset leaves: a key the section lacks keeps the reset's value.
    void RestoreFlightPlans(const char* fileName);

    // The managed-speed valid bytes of the target block (both).
    void SetManagedValid(bool valid);
    // "<ORIG>_<DEST>_<phase>_<TO>_<frame>.ktf", cut to the capacity.
    void MakeRouteFileName(char* out, int capacity);

    // ---- Repositioning along the route (CDualFmcRepos.cpp) ----------------------------
    struct RepositionData {
        double Altitude;   // m
        double Speed;      // the waypoint's target speed (CAS m/s, or a Mach number)
        double Course;     // degrees
        double Latitude;   // degrees
        double Longitude;  // degrees
    };
    // A T/C (T/D) ahead in the plan: in any slot after the FROM waypoint,
    // the TO waypoint's too, which the leg being flown ends at.
    bool HasToc();
    bool HasTod();
    // Sequences the plan until the waypoint before the named cruise waypoint is FROM.
    bool JumpTo(const char* name);
    bool JumpToTod();
    bool JumpToToc();
    bool GetTodRepositionData(RepositionData* out);
    bool GetTocRepositionData(RepositionData* out);
    void SetRepositionFlag(bool on) { active_->perf.RepositionFlag = on ? 1 : 0; }
    void SetFmgsPhase(std::uint32_t phase) { active_->data.FmsInput.fmgsPhase = phase; }
    double GetZeroFuelWeight();
    double GetBlockFuel() { return active_->performance.GetBlockFuel(); }
    const char* GetTakeOffDataText();
    double GetTakeOffDataValue() const;
    // The take-off runway length (m) of the same take-off data; 0 when not set.
    double GetTakeOffRunwayLength() const { return GetTakeOffDataValue(); }
    const char* GetAirportText();
    bool GetDestinationPosition(LonLat* out);
    double GetDestinationElevation() const { return active_->data.DestinationElevation; }
    // The departure runway of the active plan, as its take-off data name it
    // ("EGLL27R"): chosen on the DEPARTURE page or read back by a LOAD, and
    // kept apart from the slots, so that it stays when the plan sequences the
    // runway (slot 0 is then the FROM waypoint of the SID or the route).
    // kNoPlan: the plan has no origin airport; kNoRunway: no runway of the
    // origin airport is chosen (none, one of an origin before, or one of a
    // plan before: the plan starts at the origin airport, or at another
    // runway). The ident is written with kChosen only.
    enum class DepartureRunway { kChosen, kNoPlan, kNoRunway };
    DepartureRunway GetDepartureRunway(char* ident, int size);

    // ---- Guidance state, for the shell's pages and the tests ----------------------------
    int GetAtsSpeedCode() const { return atsSpeedCode_; }
    int GetTurnState() const { return turnState_; }
    double GetCommandCourse() const { return commandCourse_; }
    double GetSteeringDeviation() const { return steeringDeviation_; }
    int GetDebugPage() const { return debugPage_; }
    void SetDebugPage(int page) { debugPage_ = page; }
    // The ND formats: altitude with its sign marker, speed (Mach up to 1.0, else knots).
    void FormatNdAltitude(char* out, int size, char sign, double altitude) const;
    void FormatNdSpeed(char* out, int size, double speed) const;

private:
    static void Bind(Plan& plan);
    // A value of the active plan's FROM waypoint; 0 without one.
    double FromWaypointValue(double (CWayPoint::*value)() const);
    void Construct(void* block);
    void InitialiseSecondaryPlan();
    void ResetRecords();
    void ResetRecords(Plan& plan);
    // What a reset leaves of one plan: its records, waypoints, fuel plan,
    // performance and MCDU pages; the other plan stays as it is.
    void ResetPlan(Plan& plan);
    void ClearPerStepState();
    void ClearFmcDataAndFlightPlan();
    void ClearScreenBlock();

    // The update cycle.
    void DoPoweredModel(double dt);
    void DoUnPoweredModel();
    void RunTaskSlot(const CPerformanceManager::IterateRecord& record);
    void SetClearFlag(int side);
    void UpdateMcduPower();
    void LampTest();
    void DoneReset();
    void ShowCrewMessage();
    void SecondaryCheck();
    void DeleteTopOfClimbInCruise();
    void DeleteAltitudeConstraintWaypoint();
    std::uint32_t FmgsPhase() const;

    // FMS inputs and FMC data outputs.
    void FmsInputs();
    void OutputRadios();
    void OutputPulses();
    void OutputDestinationAltitude();
    void OutputDescentMonitor();
    void PromotePendingIls();
    void OutputArrival();
    void OutputWeights();
    void OutputMinimums();
    void OutputApproachDeviation();
    void OutputTransitionAltitude();
    void OutputShortFlight();
    void OutputVSpeeds();
    void OutputTakeOffFlaps();
    void UpdateNavigationAccuracy();

    // Lateral steering and the IRS outputs (CDualFmcSteering.cpp).
    void LateralSteering();
    void ComputeHoldNavValues();
    void DirectToFixSteering();
    void DirectToBegin(const CWayPoint& to);
    void DirectToTurning(const CWayPoint& to);
    void DirectToDirect();
    double DirectToFlyByDistance();
    bool DirectToFixPassed() const;
    void StartFlyByArc(const CWayPoint& fix, const CWayPoint& to, double inbound, double distance);
    bool FlyByArcCourse(double* course);
    bool DirectToFixReached() const;
    void ResetDirectTo();
    void ResetDirectToSteering() { ResetDirectTo(); }
    void FmsToIrs();

    // The navigation-display data (CDualFmcNd.cpp).
    void FmsToHsi(int slot);
    void SendToSummary();
    void SendWaypointRecord(int index, int activeCount);
    void SendLateralOffset();
    void SendFromToIds();
    void SendDirToUpdate();
    void SendHoldState();
    void SendLevelOffMarker();
    void SendDisplayRecord();
    void SendPredictedPoint();
    void SendDescentIntercept();
    void SendPageFlag(int side);
    void SendFigureOfMerit();

    // Speed and thrust targets (CDualFmcAts.cpp).
    void AtsCommands();
    void DescentSpeed();
    void FlexTemperature();
    void ClimbDerate();
    void ResetAts();
    double MachToCasAbove(double mach, double h) const;
    void ConfigurationSpeeds();
    bool PreselectedSpeeds();
    void PhaseTarget(double h, double* display);
    void ClimbCruiseTarget(double h, bool climb);
    void PhaseSpeedRule(double h);
    double SelectedDescentSpeed(double h);
    double DescentTargetSpeed(double h);
    double SpeedLimitAhead();
    void UpdateDescentPathOffset();
    void FinalSpeedLimits(double h);
    void SpeedWords(double v);

    // Autoflight commands (CDualFmcAfcs.cpp).
    void AltitudeTarget();
    void FlightModeMessages();
    void AccelerationData();
    void CruiseVerticalSpeed();
    void SelectDescentVerticalSpeed();
    void DescentVerticalSpeed();
    void HoldFlag();
    void GreenDotOutputs();
    void ApproachFlags();

    // Repositions and the FMGS debug pages (CDualFmcRepos.cpp, CDualFmcDebug.cpp).
    bool SequenceTo(int uniqueId, const char* caller, bool logConsume);
    // To the waypoint before the chosen one; with the weights, its fuel and gross weight.
    bool SequenceToBefore(const CWayPoint& before, const char* caller, const char* what, bool weights);
    void RunOutputPass();
    void RestoreTakeOffData(Plan& plan);
    double RefreshedFuelOnBoard(int uniqueId);
    void ShowDebugPage();
    void DebugLines(int page, char lines[][25], int* count);

    FmsTargetBlock* Target() const;
    FmsNdBlock* NdBlock() const;
    McduScreenArea* Screens() const;

    std::unique_ptr<Plan> active_;
    std::unique_ptr<Plan> secondary_;
    CWayPoint wayPointCopy_;
    double dt_ = 0.0;
    KT_Remember powerOff_;
    // Both MCDU sides, built together on the heap: every page object of both
    // sides is a member.
    struct McduSides {
        CMcduManagement side[2];
    };
    std::unique_ptr<McduSides> mcduSides_;
    CMcduManagement (&mcdu_)[2];
    CMessages messages_[2];
    KT_Remember clrKey_[2];
    double mcduPowerTimer_[2] = {0.0, 0.0};
    double powerHoldTimer_ = 0.0;
    bool powered_ = false;
    std::uint8_t narrowBody_ = 0;
    double vmoKts_ = 0.0;
    double vmoMs_ = 0.0;
    double mmo_ = 0.0;
    double speedGains_[3] = {0.0, 0.0, 0.0};
    std::uint32_t lastFmgsPhase_ = 0;
    int taskSlot_ = 0;
    std::uint8_t aboveSelectedAltitude_ = 0;
    int screenSide_ = 0;
    std::uint8_t initialisedOk_ = 0;
    void* block_ = nullptr;
    std::unique_ptr<KTP0001_02_ArincBus> bus_;
    std::unique_ptr<InitMessage> init_;
    WayPointManager wayPoints_;
    std::uint8_t resetAtDone_ = 0;
    std::uint8_t printPagesReset_ = 0;
    std::uint8_t lampTestBefore_ = 0;
    double displayTimers_[7] = {};
    std::uint32_t frameCounter_ = 0;
    std::uint8_t tocDeleted_ = 0;
    char* helpTextSaved_ = nullptr;
    int resetCount_ = 0;
    LogFileClass log_;

    // Pulse timers of the FMS outputs (s of run time).
    double cruiseLevelTimer_ = 0.0;
    double cruiseLevelDwell_ = 0.0;
    double todTimer_ = 0.0;
    double newDestinationTimer_ = 0.0;
    double cruiseAltitudeTimer_ = 0.0;
    double initPageTimer_ = 0.0;
    double predictionTimer_ = 0.0;
    double lastCruiseAltitude_ = 0.0;

    // Lateral steering.
    double steeringDeviation_ = 0.0;
    double deviationRamp_ = 0.0;
    // The fly-by turn at the FROM fix, flown along its arc from where the fix
    // was sequenced: tangent to the leg into the fix and the leg out of it
    // at the distance to go at the sequencing.
    struct FlyByArc {
        bool active = false;
        double fixLongitude = 0.0, fixLatitude = 0.0;
        double inbound = 0.0;                  // degrees, the course into the fix
        double distance = 0.0, radius = 0.0;   // m
        double turn = 0.0;                     // degrees, right positive
    } flyBy_;
    int lastToId_ = -1;
    double lastLegCourse_ = 0.0;    // degrees: the leg into the TO fix, as last steered
    double lastDistanceToGo_ = 0.0; // m
    KT_Remember atWaypointEdge_;
    KT_Remember holdCircuitWatch_;
    std::uint8_t inTurnControl_ = 0;
    std::uint8_t turnLatched_ = 0;
    int turnState_ = 0;  // 0 BEGIN, 1 TURNING, 2 DIRECT
    double initialHeading_ = 0.0;
    double rangeToFix_ = 0.0;
    double bearingToFix_ = 0.0;  // radians
    double bearingToFixDeg_ = 0.0;
    double relativeBearing_ = 0.0;
    double currentTrack_ = 0.0;
    double commandCourse_ = 0.0;
    double flyByDistance_ = 0.0;  // m before the fix the turn onto the next leg starts
    std::uint8_t fixWasAhead_ = 0;  // the fix lay ahead of the aircraft once on this leg
    int directToFixId_ = -1;      // unique id of the fix the direct-to-fix state belongs to
    KT_Remember irsAlignEdge_;
    int irsAlignCounter_ = 0;

    // Navigation-display feed.
    int ndIndex_ = 0;
    int ndHalf_ = 0;
    int ndRouteUpdateCount_ = -1;
    std::uint32_t dirToDeadline_ = 0;
    int displayRecordCounter_ = 0;

    // Speed targets.
    CAtmosphere atmosphere_;
    int atsSpeedCode_ = 16;
    double configTargetSpeed_ = 0.0;
    int configKind_ = 0;
    int narrowFlapCode_ = 0;
    double speedPlus15_ = -1.0;
    double slatRetractionSpeed_ = -1.0;
    double selectedConfigSpeed_ = -1.0;
    double greenDotSpeed_ = 0.0;
    double greenDotKnots_ = 0.0;
    double speedLimit_ = 1000.0;
    double appliedLimits_[4] = {0.0, 0.0, 0.0, 0.0};  // lowCas, CAS limit, lowMach, maximum Mach
    double descentTarget_ = 0.0;
    double descentMinSpeed_ = 0.0;  // kt
    double descentPathOffset_ = 0.0;
    std::uint8_t descentPathLatch_ = 0;
    std::uint8_t decelLatch_ = 0;
    double decelSpeed_ = 0.0;
    double decelCountdown_ = 0.0;
    double previousToSpeed_ = 0.0;
    std::uint8_t limitDecelLatch_ = 0;  // slowing down for the descent speed limit
    double gaReferenceCas_ = 0.0;
    double preselectedTimer_ = 0.0;
    KT_Remember speedManagedWatch_;
    std::uint16_t speedWords_[2] = {0, 0};  // Mach x 1000, CAS
    std::uint8_t speedValid_ = 0;
    std::uint8_t descentVerticalSpeedMode_ = 0;  // the descent path's vertical speed in place of the cruise one
    double descentRateIntegrator_ = 0.0;

    // Debug pages and the texts the getters hand out.
    int debugPage_ = 0;
    char takeOffText_[10] = {};
    char airportText_[10] = {};
};
