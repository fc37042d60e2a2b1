#pragma once
// One flight plan: an ordered table of 250 waypoint slots (at most 249
// usable), FROM always slot 0 and TO slot 1, with origin and destination
// records, the links to the navigation database and the machinery that edits
// the plan, computes its legs, offsets it, inserts crossings and holds, and
// runs the FIX INFO searches. Waypoints are found by slot or by their 16-bit
// unique id, which stays with a waypoint while slots shift.
//
// Ownership: every waypoint object the plan makes is held in its pool
// (`wayPoints_`) and freed when the waypoint is deleted, the plan is cleared
// or the manager is destroyed; the slots only point into the pool, and no slot
// pointer is ever left to a freed object.
//
// Sources: CRouteManager.cpp (frame, slot table), CRouteManagerLookups.cpp,
// CRouteManagerEditing.cpp, CRouteManagerLegs.cpp, RouteManagerFunctions.cpp
// (geometry and offsets), CRouteManagerHolds.cpp, CRouteManagerWayPoints.cpp
// (creation and background tasks), CRouteManagerPlan.cpp (plan summary and
// the services the sequencing, the holds and the equi-time point share).
#include <cstdint>
#include <memory>
#include <vector>

#include "AirportManager.h"
#include "BkgRadial.h"
#include "CAtmosphere.h"
#include "CBkgAbeam.h"
#include "CWayPoint.h"
#include "FmcSharedData.h"
#include "KT_ErrorReport.h"
#include "KT_Remember.h"
#include "LogFileClass.h"
#include "StoredApp.h"
#include "Terrain.h"
#include "WayPointManager.h"

class CPerformanceManager;
class Ini_File_Reader;
class SettingsFileClass;

// The two records InitialiseRouteManagement binds.
struct RouteManagementInterface {
    FmcSharedData* fmcData;
    RoutePerfData* routePerf;
};

// A procedure leg as the editing operations take it (built by the procedure
// reader and by the origin and destination operations).
struct ProcedureLegRecord {
    std::int32_t slot;
    char ident[10];
    std::int32_t dataBaseIndex;
    double latitude;
    double longitude;
    double altitude;  // m; used when above 0
    double legValue;
    double speed;     // CAS m/s; used when above 10
    std::int32_t constraintKind;
};

// A pilot's latitude/longitude waypoint.
struct UserWayPointEntry {
    char airway[10];
    char ident[10];
    double latitude;
    double longitude;
};

class CRouteManager : public KT_ErrorReport {
public:
    static constexpr int kSlots = 250;
    static constexpr int kMaxWayPoints = 249;
    static constexpr int kFirstActiveId = 1;
    static constexpr int kFirstSecondaryId = 257;
    static constexpr double kHoldSpeed = 120.894723845584;  // 235 kt

    CRouteManager();
    ~CRouteManager();
    CRouteManager(const CRouteManager&) = delete;
    CRouteManager& operator=(const CRouteManager&) = delete;

    // ---- Construction and set-up --------------------------------------------------
    void InitialiseRoute();
    void MakeSecondaryPlan();
    bool IsSecondaryPlan() const { return secondary_ != 0; }
    void SetKeepSequencedSteps() { keepSequencedSteps_ = 1; }
    bool InitialiseRouteManagement(const RouteManagementInterface& bind);
    bool SetPerformanceManagerPtr(CPerformanceManager* manager);
    CPerformanceManager* GetPerformanceManager() const { return performance_; }
    FmcSharedData* GetFmcData() const { return fmc_; }
    bool ReadFixDataBase(const char* path);
    bool ReadNavDataBase(const char* folder);
    // The airport and runway tables are loaded once per process by the program.
    bool ReadAirportDataBase(const char* path);
    const char* GetAiracCycle() const { return airac_; }
    static void RegisterIdents();
    WayPointManager& GetWayPointManager() { return waypoints_; }
    AirportManager& GetAirportManager() { return airports_; }

    // ---- Slot table -----------------------------------------------------------------
    void EmptySlots();
    int GetNumberOfWayPoints() const;
    int GetWayPointCount() const { return GetNumberOfWayPoints(); }
    int GetRawCount() const { return count_; }
    void IncrementWayPointCount();
    void DecrementWayPointCount();
    void ClearSlotsFromCount();
    void SetSlotPointer(int slot, CWayPoint* waypoint);
    void ReplaceSlot(int slot, CWayPoint* waypoint);
    void DeleteSlotWayPoint(int slot);
    void OpenSlotGap(int slot);
    void CloseSlotGap(int slot, int n);
    void CheckWaypointIndex();
    bool IsFlightPlanEmpty() const;
    bool IsPlanFull() const { return GetNumberOfWayPoints() >= kMaxWayPoints; }

    // ---- Lookups ----------------------------------------------------------------------
    CWayPoint* GetWayPoint(int slot);
    bool GetWayPointInfo(int slot, waypoint* out);
    CWayPoint* AcquireWayPoint(int uniqueId);
    bool AcquireWayPointCopy(CWayPoint* out, int uniqueId);
    bool AcquireWayPointInfo(waypoint* out, int uniqueId);
    int GetSlotOfUniqueId(int uniqueId) const;  // -1 when no waypoint has the id
    int GetUniqueIdOfSlot(int slot) const;
    int GetUniqueIdByDataBaseIndex(int index) const;
    int GetUniqueIdByType(int type);
    int GetUniqueIdByName(const char* name);
    int GetSlotByName(const char* name);
    bool IsCruiseWayPointName(const char* name);
    bool IsFirstWayPoint(int uniqueId) const;
    CWayPoint* FindWayPointByType(int type);
    CWayPoint* GetDestinationWayPoint();
    CWayPoint* GetIlsInterceptWayPoint();
    int GetDestinationWaypointPlace();
    bool HasDiscontinuity();
    double GetPredictedAltOfUniqueId(int uniqueId);
    int GetWindSpeedOfUniqueId(int uniqueId);
    int GetWindDirectionOfUniqueId(int uniqueId);
    bool GetTodInfo(waypoint* out);
    int GetTodSlot();
    int GetTocSlot();
    int GetLastEndSlot();
    int GetEndSlot();
    int GetRouteEndSlot();
    int GetFirstStarSlot();
    int CountStandardWayPoints();
    int GetFirstStandardSlot() const { return firstStandardSlot_; }
    const char* GetFirstCmsWayPointName();
    const char* GetLastCmsWayPointName();
    void ClearCms();
    static bool IsVerticalPseudoWayPoint(const CWayPoint* waypoint);
    bool GetDataBaseWayPointInfo(int index, NavAid* out);
    CWayPoint* GetWorkWayPoint() { return &work_; }
    double GetAuxDistance(const CWayPoint* w1, const CWayPoint* w2) const;
    int GetTypeOfSlot(int slot) const;

    // ---- FROM, TO and the active leg ------------------------------------------------
    CWayPoint* GetFromWayPoint() const { return from_; }
    CWayPoint* GetToWayPoint() const { return to_; }
    bool GetFromWayPointInfo(waypoint* out) const;
    bool GetToWayPointInfo(waypoint* out) const;
    void ClearFromWayPoint() { from_ = nullptr; }
    void ClearToWayPoint() { to_ = nullptr; }
    void SetToFromWayPoints();
    void UpDateToFrom();
    bool IsToWayPointValid() const;
    bool IsToWayPointTod() const;
    bool GetToWayPointPosition(double* latitude, double* longitude) const;
    double GetActiveLegCourse();
    double GetCourseErrorToTo(double course);
    double DistanceFromPresentPosition(const LonLat& point) const;
    double BearingFromPresentPosition(const LonLat& point) const;
    // Where the first leg (to slot 1) is measured from: the present position,
    // but before the flight, on the ground, the FROM waypoint (the origin).
    LonLat FirstLegStart() const;
    double GetDistanceToToWayPoint() const { return distanceToTo_; }
    double GetTotalDistance();
    double GetDistanceToTod();
    void SetToFromSlot(std::uint16_t slot, int entry);
    int GetToFromUniqueId(int entry);

    // ---- Changes, flags and messages ------------------------------------------------
    void SetRouteChange(const char* caller, bool change);
    void SetRouteChangeIn(const char* caller, int frames);
    void CountDownRouteChange();
    bool TakeRouteChange();
    bool IsRouteChangePending() const { return routeChange_ != 0; }
    bool IsRouteUpdateDone() const { return updateDone_ != 0; }
    void SetRouteUpdateDone(bool done) { updateDone_ = done ? 1 : 0; }
    int GetRouteUpdateCount() const { return passCount_; }
    void SetDisplayChanged() { displayChanged_ = 1; }
    bool TakeDisplayChanged();
    void UpdateTemporaryFlag();
    bool HasTemporaryWayPoints() const { return temporaryFlag_ != 0; }
    void SetRouteMessage(const char* text);
    bool TakeMessage(char* out, int size);
    void PostStatusText(const char* text);
    void SelectInputSource();
    void LogText(const char* text);
    void LogWayPointCount();

    // ---- Constraint edits by slot ---------------------------------------------------
    void ClearConstraint(int slot);
    void ClearAltConstraint(int slot);
    void ClearSpdConstraint(int slot);
    void SetTgtAltConstraint(int slot, double altitude, bool above, bool below);
    void UpdateTgtSpd(int slot, double speed);

    // ---- Origin, destination and plan -------------------------------------------------
    void AddOriginWayPoint(const char* ident);
    void AddDestinationWayPoint(const FmcSharedData* entry, int slot);
    void AddDestination(const FmcSharedData* entry) { AddDestinationWayPoint(entry, 1); }
    int SetStartWayPoint(waypoint* block);
    int SetEndWayPoint(waypoint* block);
    int UpdateStartWayPoint(waypoint* block);
    int UpdateEndWayPoint(waypoint* block);
    void SetOriginWayPointInfo(const waypoint* block) { origin_.SetWayPointInfo(block); }
    void SetDestinationWayPointInfo(const waypoint* block) { destination_.SetWayPointInfo(block); }
    bool GetOriginWayPointInfo(waypoint* out) const { return origin_.GetWayPointInfo(out); }
    bool GetDestinationWayPointInfo(waypoint* out) const { return destination_.GetWayPointInfo(out); }
    bool GetDestinationWayPointInfo2(waypoint* out) const { return destination_.GetWayPointInfo(out); }
    void SetDestinationEta(int seconds) { destination_.SetDestinationEta(seconds); }
    const char* GetOriginName();
    const char* GetDestinationName();
    bool IsOriginDestinationSet() const { return originDestinationSet_ != 0; }
    void SetOriginDestinationSet() { originDestinationSet_ = 1; }
    void ClearOriginDestinationSet() { originDestinationSet_ = 0; }
    void ClearFlightPlan();
    void SetCruiseAltitude(double metres);
    void SetFlyOverOfUniqueId(int uniqueId);
    void SetReferencePoint(int which, const char* name, double latitude, double longitude, double elevation);
    LonLat GetReferencePoint(int which) const;
    double GetDestinationElevation() const { return destinationElevation_; }

    // ---- Waypoints ----------------------------------------------------------------------
    int InsertWayPoint(int slot, int dataBaseIndex);
    int InsertWayPointWithType(int slot, int dataBaseIndex, int type);
    int InsertWayPointInfo(waypoint* block, int slot);
    int InsertThisWayPoint(waypoint* block, int slot);
    void MakeWayPointInfo(waypoint* block, const NavAid& record, int dataBaseIndex, int count);
    int InsertLatLongWayPoint(int slot, const UserWayPointEntry& entry);
    int CopyWayPoint(const CWayPoint* source, int slot);
    int InsertFromWayPoint();

    // ---- Procedures, discontinuities and route end ----------------------------------
    int InsertSidWayPoint(const ProcedureLegRecord* record);
    int InsertStarWayPoint(const ProcedureLegRecord* record);
    int InsertDiscontinuity(int slot) { return InsertDiscontinuityAt(slot, false); }
    int InsertDiscontinuityAt(int slot, bool returnId);
    int InsertRouteEnd(int slot);
    void UpdateRouteEndPosition();
    void InsertDiscontinuityAfterTemporarySid();
    // The waypoint at slot is the same fix as the one at end (a procedure
    // that ends where the plan goes on).
    bool JoinsAt(int end, int slot) const;
    // The slot of the last fix before slot, past the climb and descent points
    // and one discontinuity (its slot in discontinuity, else -1); -1 when none.
    int PreviousFixSlot(int slot, int* discontinuity) const;
    static bool IsProcedureType(int type);
    // SIDs and STARs that meet the plan at their end or start fix go on
    // through it (no repeated fix, no discontinuity between).
    void JoinProcedures();

    // ---- Deletion -------------------------------------------------------------------------
    void CutBetween(int end, int first);
    void DeleteWayPointAtSlot(int slot);
    void DeleteThisWayPoint(int uniqueId);
    void DeleteTypeRange(int type);
    void DeleteWayPointsOfType(int type) { DeleteTypeRange(type); }
    void DeleteAllOfType(int type);

    // ---- Temporary plan -----------------------------------------------------------------
    void InsertTemporaryWaypoints(int fromType, int toType);
    void MakeTemporaryPermanent();
    void MakeTemporarySidPermanent();
    void MakeTemporaryStarPermanent();
    void DeleteTemporaryWayPoints();
    void DeleteTemporarySid() { DeleteTypeRange(TEMP_SID_WAYPOINT); }
    void DeleteTemporaryStar() { DeleteTypeRange(TEMP_STAR_WAYPOINT); }

    // ---- Leg update ---------------------------------------------------------------------
    struct LegRecord {
        double runningDistance;
        const waypoint* to;
        const waypoint* start;
        double legDistance;  // out, m
        double course;       // out, radians
        std::uint8_t firstLeg;
    };
    void UpdateLeg(int slot);
    void UpdateAllLegs();
    int GetRouteStartTime();
    double ComputeLegDistanceAndCourse(LegRecord* record);
    // The fly-by turn at TO between the leg from FROM and the next leg.
    struct TurnPlan {
        const CWayPoint* next;
        double outbound;  // degrees
        double included;  // degrees
        double radius;    // m
        double distance;  // m before TO the turn starts
        bool right;
    };
    bool PlanTurn(CWayPoint* to, CWayPoint* from, bool turnAllowed, TurnPlan* plan);
    void ComputeTurn(CWayPoint* to, CWayPoint* from, bool turnAllowed);
    void SetStraightLeg(CWayPoint* to, CWayPoint* from);
    static bool ComputeTurnAngle(bool* rightTurn, double* includedAngle, double outbound, double inbound);
    static double ComputeTurnRadius(double includedAngle, double speed);
    double GetCurrentTurnSpeed(double plannedSpeed) const;
    void UpdateDistanceFromStart(CWayPoint* to, CWayPoint* from, double legDistance);
    void FillMissingConstraints(int slot, CWayPoint* to);
    double GetDistanceFromSlot(int slot);
    double GetLastPassTotal() const { return lastPassTotal_; }

    // ---- Geometry and offsets -------------------------------------------------------------
    int FindWaypoint(double distanceFromEnd);
    int FindWaypointFromStart(double distanceFromStart);
    bool ComputeGeogPosition(int slot, double distance);
    bool ComputeGeogPositionFwd(int slot, double distance);
    bool ComputeGeogPositionOld(int slot, double distance);
    bool ComputeGeogPositionFrom(int slot, double distance, double course);
    void GetComputedPosition(LonLat* out) const;
    int InsertCrossingPoints(double first, double increment, int count, bool latitude, bool deleteOld);
    int ComputeXingPoint(double value, bool latitude);
    bool IsValueWithinLeg(int slot, double value, bool latitude);
    void ApplyOffsets(double offset);
    bool ComputeOffset(int slot, double offset);
    bool ComputeOffset(CWayPoint* waypoint, double offset);
    void AdjustForOffset(int unused, CWayPoint* waypoint);
    void AdjustForOffset(CWayPoint* waypoint);
    void ClearOffsetsFromFirstHold();
    void DeleteDiscontinuitiesFrom(int slot);
    void DeleteDoubleDiscontinuities();
    void SetProcedureAirway(bool sid, const char* text);
    void LabelCourseWayPoints(bool v2, int course);
    void SetToWayPointAltFromFmcData();
    bool IsDesDecelSlot(int slot);
    char* GetFmcDataText();
    void SetTypeOfUniqueId(int uniqueId, int type);
    void ClearAuxPositionsOfUniqueId(int uniqueId);
    int GetFirstSlotOfType(int type) const;
    int GetLastSlotOfType(int type) const;
    bool HasTimeConstraintAt(int slot);
    struct TemporaryStarEntry {
        std::int32_t uniqueId;
        char ident[10];
    };
    int GetLastTemporaryStar(TemporaryStarEntry* list, int capacity);
    int FindLegCrossingLatitude(double value);
    int FindLegCrossingLongitude(double value);
    // The initial course (degrees) of the leg leaving the waypoint of the slot,
    // toward the next waypoint; -1 when there is no such leg. With base set,
    // between the positions before any offset.
    double GetLegStartCourse(int slot, bool base = false);

    // ---- Holds ------------------------------------------------------------------------------
    void InsertHoldWayPointAt(int uniqueId);
    void InsertHoldWayPointFromPage(int uniqueId, bool turnLeft, const char* ident);
    int InsertProcedureHoldWayPoint(int uniqueId, bool turnLeft, double course, const char* ident);
    int InsertHoldWayPoint(int slot, int uniqueId, const waypoint* block);
    bool FindDeccelPoint(double speed, double holdSpeed, int uniqueId);
    static double GetHoldSpeed() { return kHoldSpeed; }
    void MakeTemporaryHoldPermanent();
    void DeleteTemporaryHold();
    void ResetHoldFlags();

    // ---- Waypoint objects and background tasks ---------------------------------------------
    CWayPoint* CreateNewWayPoint(waypoint* block);
    CWayPoint* CreateWayPointForSlot(waypoint* block, int slot);
    void SetBuildingModes(int slot);
    bool IsMissedApproachMode() const { return missedApproachMode_ != 0; }
    bool IsAlternateMode() const { return alternateMode_ != 0; }
    bool IsNormalMode() const { return normalMode_ != 0; }
    void DeleteWayPoint(CWayPoint* waypoint);
    void ClearAllSlots();
    void DeleteLastWayPoint();
    bool InheritPreviousSlot(int slot);
    bool ComputeDirectToFixTurn(bool direction, CWayPoint* w, CWayPoint* p);
    void ResetTurnGeometry(CWayPoint* w);
    void UpdateSmallTurnFlag(CWayPoint* a, CWayPoint* b);
    void InitialiseBackgroundTasks();
    void RunBackgroundTasks();
    void SetNextUniqueId(std::uint16_t id) { nextUniqueId_ = id; }
    std::uint16_t GetNextUniqueId() const { return nextUniqueId_; }

    // ---- Shared with the sequencing, holds and equi-time point -------------------------------
    void UpdatePlanIndexes();
    const PlanSummary& GetPlanSummary() const { return summary_; }
    void SetSequenceInhibit(int frames) { sequenceInhibit_ = frames; }
    int GetSequenceInhibit() const { return sequenceInhibit_; }
    int GetSequencingPause() const { return sequencingPause_; }
    void ResetWorkWayPoint();
    void RefreshReferenceSlot(int n);
    void RefreshReferenceId(int n);

    // ---- Per-frame update and sequencing (CRouteManagerSequencing.cpp) ------------------------
    bool Update();
    bool AtNextWaypoint();
    void ConsumeWaypoint();
    void DeleteAltCtlWaypoint();
    void DeleteTurnCtlWaypoint();
    void CheckSequencePerfUpdate(double distanceToTo);
    void StartSequencePerfUpdate();
    void ClearSequencePerfUpdate();
    bool IsSequencePerfUpdateRequested() const;
    void SetRouteUpdated();
    void ClearRouteUpdated();
    void UpdateAirportWatch();
    bool IsEndRunwaySequenced() const;
    bool IsLocSequenced() const;
    void ActivateMissedApproach();
    void UpdateStoredApproach();
    void UpdateWorkWayPoint();
    double GetClosureRate(bool reset, double distance, double dt);
    int GetLegCursor() const { return cursor_; }
    bool IsExitingHold() const { return exitingHold_ != 0; }

    // ---- Save and restore (CRouteManagerStore.cpp) ---------------------------------------------
    void StoreFlightPlan(SettingsFileClass* file);
    void StoreWindGroup(SettingsFileClass* file, const char* group, int phase, int entry);
    void RestoreFlightPlan(const char* fileName, const char* section);
    void ReadWindGroup(Ini_File_Reader* reader, const char* group, int phase, int entry, const char* section);
    void RestoreWayPoints(int slot, Ini_File_Reader* reader, const char* section);
    // The saved waypoint put back at the slot (at the end of the plan when the
    // plan is shorter); -1, and nothing added, when its text does not read.
    int InsertRestoredWayPoint(int slot, const char* text);
    static constexpr int kMaxRestoredWayPoints = kMaxWayPoints;
    // Each restored hold's fix (the waypoint after it of the hold's fix name,
    // else the first of that name) takes the hold's id as its associated hold.
    void AssociateRestoredHolds();

    // ---- Hold state machine (CRouteManagerHoldState.cpp) ----------------------------------------
    struct HoldEntryPath {
        float a[2];  // longitude, latitude
        float b[2];
        float c[2];
        float d[2];
        float radius;
    };
    bool InitialiseHoldPatern(CWayPoint* hold);
    bool StartHold(CWayPoint* hold);
    bool UpdateHoldPatern(CWayPoint* waypoint);
    void UpdateHoldPatern();
    void UpdateHoldWind();
    double GetHoldCourse(double dt);
    double GetHoldTurnSpeed() const;
    int GetHoldEntryState() const;
    bool MakeTearDropPoints(CWayPoint* hold);
    bool MakeParallelPoints(CWayPoint* hold);
    double TurnHoldCourse(double course, double step = 0.25);
    static bool IsCourseWithin(double a, double b, double tolerance);
    bool CheckHoldLeg(const LonLat& point, double dt);
    bool IsInHold() const;
    bool IsHoldExitRequested() const;
    void SetHoldExit(bool flag);
    void ImmediateHoldExit();
    void LeaveHold();
    int GetHoldState() const;
    const char* GetHoldStateText(char* out, int size) const;
    int GetHoldCircuit() const;
    void GetHoldSteeringData(void* out) const;
    void GetHoldEntryPath(void* out) const;
    void GetHoldLegPoint(double* latitude, double* longitude) const;
    bool IsFlyingToHoldFix() const { return flyingToFix_ != 0; }
    double GetToHoldLegTime() const;
    int GetSafetyHoldState(int state) const { return state == 2 ? 3 : state; }

    // ---- Steps and debug texts (CRouteManagerSteps.cpp) -----------------------------------------
    bool InsertGeograqphicStep(int line, bool climb, int slot, double distance, double altitude);
    void CheckSequencedStep(CWayPoint* step);
    bool HasStepDescent() const;
    void StoreStepIds();
    void DumpWayPoints();
    void SetWayPointDumping(bool on) { dumpWayPoints_ = on ? 1 : 0; }
    const char* GetFromWayPointName();
    const char* GetToWayPointName();
    const char* GetFromWayPointTypeText();
    const char* GetToWayPointTypeText();
    const char* GetWayPointNameOfSlot(int slot);
    const char* GetWayPointTypeTextOfSlot(int slot);

    // ---- Pseudo and computed waypoints (CRouteManagerPseudo.cpp) ---------------------------------
    struct PseudoWayPointEntry {
        std::int32_t slot;
        double latitude;
        double longitude;
        double altitude;  // m; used when above 0
        double course;    // degrees
        double trueAirspeed;
    };
    struct UserPointEntry {
        char airway[10];
        char ident[10];
        double latitude;
        double longitude;
        double speed;     // m/s
        double altitude;  // m
    };
    struct PlaceBearingDistanceEntry {
        std::int32_t slot;
        char ident[27];
        double bearing;   // magnetic degrees
        double distance;  // m
        double latitude;
        double longitude;
        std::uint8_t temporary;
    };
    struct PlaceDistanceEntry {
        double distance;  // m
        char place[10];
    };
    struct V2Record {
        std::int32_t slot;
        char ident[10];
        std::int32_t dataBaseIndex;
        double altitude;  // m
        double course;    // degrees
        double speed;     // CAS m/s
    };
    int InsertPesudoWaypint(const char* name, int type, const PseudoWayPointEntry* entry);
    // The points the system places on a leg without changing the path (T/C,
    // T/D, steps, speed-limit points, the ETP). The leg fuel the planning
    // gave the leg stays the leg's while such a point comes or goes: shared
    // with the point placed at slot by time, given back to the point before
    // the one that goes, so that the plan's leg fuel sums to the same trip
    // between two planning passes.
    static bool IsPointOnLeg(int type);
    void ShareLegFuel(int slot);
    void GiveBackLegFuel(int slot);
    void InsertTopOfClimb(const PseudoWayPointEntry* entry);
    void DeleteTopOfClimb();
    void InsertTopOfDescent(const PseudoWayPointEntry* entry);
    void DeleteTopOfDescent();
    bool InsertPdWaypint(NavAid record, int slot, const char* ident, double bearing, double distance, bool temporary);
    bool InsertPdWaypintFromRecord(const PlaceBearingDistanceEntry* entry);
    bool InsertPdWaypintByIndex(int slot, const char* ident, int index, double bearing, double distance, bool temporary);
    bool InsertPdWaypintAtPlace(int slot, const char* ident, const PlaceDistanceEntry* entry, bool temporary);
    void InsertIlsWayPoint(const UserPointEntry* entry, bool shortFinal);
    int InsertILSDecelWaypint(const UserPointEntry* entry, int slot);
    void InsertV2Waypoint(const V2Record* record, double distance);
    int InsertComputedWayPoint(int slot, const UserPointEntry* entry);
    bool ComputeAbeamPoints(const LonLat* start, const LonLat* end, int slot);

    // ---- Alternate, new destination and speed limits (CRouteManagerAlternate.cpp) ----------------
    struct AltRouteUserPoint {
        char airway[10];
        char name[14];
        double latitude;
        double longitude;
    };
    void DeleteAlternateRoute();
    void InsertAlternateOrigin();
    int AddAlnernateWayPoint();
    int AddAltnEndOf(int slot);
    int GetAlternateSlot();
    int InsertAltRouteWayPoint(int slot, const AltRouteUserPoint* record);
    int InsertAltRouteWayPointByIndex(int slot, int index);
    int InsertAltRouteWayPointInfo(int slot, waypoint* block);
    void UpdateAlternateLeg(int slot);
    double GetAlternateDistance() const { return alternateDistance_; }
    double GetAlternateDistanceKm() const { return alternateDistanceKm_; }
    double GetAlternateDistanceNm() const { return alternateDistanceNm_; }
    void SetNewDestination(int slot);
    int InsertTemporaryAlternateCopy(bool destination, int uniqueId, int slot);
    void RemoveOldDestination();
    void InsertNewDestination();
    void ClearRouteRevision();
    void ApplyRouteRevision(int unused);
    void InsertAlternateRouteAsStandard(int slot);
    void ConvertAlternateRouteToStandard(int slot);
    int InsertStandardCopy(int slot, const CWayPoint* waypoint);
    void SetInitDestination(const char* ident, int airportIndex, double value);
    void RestoreInitDestination();
    void SetDestinationFromRevision(int slot);
    void ResetSpeedLimitIds();
    void InsertClbSpdLim();
    void InsertDescentSpdLim();
    static double ComputeSpeedLimitDistance(double above, double below, double legLength, double limit);
    void UpdateSpeedLimitWayPoints();
    void DeleteClbAccel();
    void DeleteDesDecel();
    void UpdateIlsDecel();
    void PlaceIlsDecel(int from, int to);
    void PlaceDecelPoint(int slot);
    void DeleteIlsDecel();
    int GetClimbSpeedLimitId() const { return climbSpeedLimitId_; }
    int GetDescentSpeedLimitId() const { return descentSpeedLimitId_; }
    int GetTemporaryDestinationId() const { return temporaryDestinationId_; }

    // ---- Equi-time point (CRouteManagerEtp.cpp) ----------------------------------------------------
    void SetReferenceWaypoint(const char* ident, int n);
    void ClearEtpReferences();
    void RemoveEtp();
    void UpdateEtp();
    bool ComputeEpt();
    int GetReferenceEta(int n);
    void ComputeEtpBearing(int n, bool fromEtp);
    void ComputeEtpDistance(int n, bool fromEtp);
    void ComputeEtpTime(int n, bool fromEtp);
    void UpdateEtpBearing();
    void UpdateEtpDistance();
    void UpdateEtpTime();
    void EstimateEtpDistance();
    void SetReferenceSlot(int n, int slot);
    void SetReferenceSlotAndId(int n, int slot);
    void MarkReferencePassed(int uniqueId);

private:
    struct ReferencePoint {
        double longitude;
        double latitude;
        double elevation;
        char name[5];
    };

    // The creation, opening and counting of a slot: -1 (and nothing changed)
    // when the plan is full or the waypoint cannot be created.
    int PlaceNewWayPoint(waypoint* block, int slot, bool forSlot, CWayPoint** placed);
    int SlotOf(const CWayPoint* waypoint) const;
    bool IsIdInUse(std::uint16_t id) const;
    std::uint16_t FirstUniqueId() const;
    int FmgsPhase() const;
    bool LegIsMarkerLeg(int slot);
    int InsertHoldBlock(const CWayPoint* fix, int slot, const char* ident, int type, int phase, double speed,
                        const char* label, const LonLat& position, CWayPoint** placed);
    void SetHoldPattern(CWayPoint* hold, const CWayPoint* fix, double course, double speed);
    static void ClearBlock(waypoint* block);
    // A pseudo waypoint (crossing, hold, deceleration point) at a position.
    static void PseudoBlock(waypoint* block, const char* ident, const char* label, int type, int phase,
                            const LonLat& position, double speed, double altitude);
    // A marker (discontinuity, route end) of "---" for the slot.
    static void MarkerBlock(waypoint* block, int type, int slot, double latitude, double longitude);
    // Frees the waypoint of a slot, and every other slot pointing to it.
    void FreeSlot(int slot);
    // The waypoint of a slot for the position operations, which log a bad
    // slot; the computed position is cleared.
    CWayPoint* CheckedSlot(int slot);
    // The computed position at a course and distance from the waypoint.
    bool Project(const CWayPoint* from, double course, double distance, double logged);
    int FindLegCrossing(double value, bool latitude);
    // The steps of the hold states 0, 9, 1, 2 and 3: true when the state is done.
    bool DownFltPlanLeg(bool first, double dt);
    bool TurningOntoUpLeg1(bool first, double dt);
    bool TurningOntoUpLeg(bool first, double dt);
    bool UpFltPlanLeg(bool first, double dt);
    bool TurningOntoDnLeg(bool first, double dt);
    // atFix: the inbound leg has just ended at the fix in this step.
    void CheckHoldExit(double dt, bool atFix);
    int TearDropEntry(double dt);
    int ParallelEntry(double dt);
    bool HoldPoint(const LonLat& from, double course, double distance, LonLat* out, const char* failure);
    // The origin (0) or destination (1) of the INIT data followed into the plan's records.
    void WatchAirport(KT_Remember& watch, int index, int which);
    // A place point at the position: created for the slot, legs updated.
    bool PlacePlacePoint(waypoint* block, int slot);

    char airac_[50];
    char lastCmsName_[10];
    CWayPoint work_;
    CPerformanceManager* performance_;
    std::uint8_t keepSequencedSteps_;
    std::uint8_t secondary_;
    LonLat toPosition_;
    FmcSharedData* fmc_;
    RoutePerfData* routePerf_;
    double runningDistance_;
    CAtmosphere atmosphere_;
    std::uint8_t routeChange_;
    std::int32_t passCount_;
    std::uint16_t nextUniqueId_;
    std::int32_t routeChangeCountdown_;
    KT_Remember originWatch_;
    KT_Remember destinationWatch_;
    StoredApp storedApp_;
    AirportManager airports_;
    WayPointManager waypoints_;
    Terrain terrain_;
    std::int32_t count_;
    CWayPoint origin_;
    CWayPoint destination_;
    CWayPoint* to_;
    std::int32_t toSlot_;
    CWayPoint* from_;
    std::int32_t fromSlot_;
    CWayPoint* slots_[kSlots];
    std::vector<std::unique_ptr<CWayPoint>> wayPoints_;  // owns what the slots point to
    std::int32_t cursor_;
    double distanceToTo_;
    std::int16_t toFromSlots_[2];
    std::int32_t firstStandardSlot_;
    std::uint8_t updateDone_;
    double keptTotal_;
    std::int32_t lastMissingId_;
    LogFileClass routeLog_;
    std::uint8_t temporaryFlag_;
    CBkgAbeam abeamTasks_[2];
    BkgRadial radialTasks_[6];
    double bearingToTo_;
    char routeMessage_[23];
    std::uint8_t messagePending_;
    std::uint8_t displayChanged_;

    // Editing.
    ReferencePoint references_[2];
    double destinationElevation_;
    std::uint8_t originDestinationSet_;
    char nameBuffer_[10];

    // Leg update.
    waypoint fromInfo_;
    waypoint toInfo_;
    waypoint lastValidInfo_;
    double lastPassTotal_;
    double lastPassTotalKm_;
    double lastPassTotalNm_;
    std::uint8_t clkMessage_;

    // Sequencing counters.
    std::int32_t sequencingPause_;
    std::int32_t sequenceInhibit_;

    // Geometry.
    LonLat computed_;

    // Creation and background tasks.
    std::uint8_t missedApproachMode_;
    std::uint8_t alternateMode_;
    std::uint8_t normalMode_;
    std::int32_t buildingSlot_;
    std::int32_t taskCycle_;
    KT_Remember slotWatch_[kSlots];
    PlanSummary summary_;

    // Sequencing.
    double closureReference_;
    double wrongWayTimer_;
    std::uint8_t exitingHold_;
    double workCourse_;

    // Hold state machine.
    double holdCourse_;
    std::int32_t previousHoldState_;
    double stateTimer_;
    double stateTimerLimit_;
    double entryTimer_;
    double turnTimer_;
    double upLegTimer_;
    double upLegLimit_;
    double turnPointDistance_;
    double previousTurnPointDistance_;
    double flyingAwayTimer_;
    double fixDistance_;
    double previousFixDistance_;
    double holdAlongWind_[2];
    double holdCrossWind_[2];
    LonLat holdFixPosition_;
    double tearDropCourse_;
    double tearDropDistance_;
    double holdLegTime_;
    double lastStateTime_;
    std::uint8_t flyingToFix_;
    std::uint8_t entryInProgress_;
    std::uint8_t tearDropFlown_;
    HoldEntryPath entryPath_;

    // Steps and debug texts.
    char textBuffer_[25];
    std::uint8_t dumpWayPoints_;

    // Alternate, diversion and speed limits.
    std::int32_t descentSpeedLimitId_;
    std::int32_t climbSpeedLimitId_;
    double alternateDistance_;
    double alternateDistanceKm_;
    double alternateDistanceNm_;
    double alternateAccumulator_;
    std::int32_t diversionSlot_;
    std::int32_t temporaryDestinationSlot_;
    std::int32_t temporaryDestinationId_;
};
