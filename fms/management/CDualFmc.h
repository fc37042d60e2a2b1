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
// outputs, navigation accuracy).
#include <cstdint>
#include <memory>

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
    // Each plan emptied and read back from its section of the file.
    void RestoreFlightPlans(const char* fileName);

    // The managed-speed valid bytes of the target block (both).
    void SetManagedValid(bool valid);

private:
    static void Bind(Plan& plan);
    // A value of the active plan's FROM waypoint; 0 without one.
    double FromWaypointValue(double (CWayPoint::*value)() const);
    void Construct(void* block);
    void InitialiseSecondaryPlan();
    void ResetRecords();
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

    // The tasks of the lateral steering, the navigation-display data, the
    // speed and thrust targets and the autoflight commands run from their
    // places in the cycle; they are not part of this build yet.
    void LateralSteering() {}
    void FmsToIrs() {}
    void FmsToHsi(int) {}
    void DescentSpeed() {}
    void AtsCommands() {}
    void FlexTemperature() {}
    void ClimbDerate() {}
    void ResetAts() {}
    void AltitudeTarget() {}
    void CruiseVerticalSpeed() {}
    void GreenDotOutputs() {}
    void AccelerationData() {}
    void ApproachFlags() {}
    void HoldFlag() {}
    void ShowDebugPage() {}
    void ResetDirectToSteering() {}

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
    KTP0001_02_ArincBus* bus_ = nullptr;
    InitMessage* init_ = nullptr;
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
};
