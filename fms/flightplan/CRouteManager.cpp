// CRouteManager: construction, binding, the slot table, FROM and TO, route
// changes and messages, constraint edits by slot.
#include "CRouteManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "CPhaseOfFlight.h"
#include "ConfigControl.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "TextFunctions.h"

namespace {
bool registered = false;
}

CRouteManager::CRouteManager()
    : performance_(nullptr),
      keepSequencedSteps_(0),
      secondary_(0),
      toPosition_{0.0, 99.0},
      fmc_(nullptr),
      routePerf_(nullptr),
      runningDistance_(0.0),
      routeChange_(0),
      passCount_(0),
      nextUniqueId_(kFirstActiveId),
      routeChangeCountdown_(0),
      count_(0),
      to_(nullptr),
      toSlot_(0),
      from_(nullptr),
      fromSlot_(0),
      cursor_(0),
      distanceToTo_(0.0),
      toFromSlots_{0, 0},
      firstStandardSlot_(0),
      updateDone_(0),
      keptTotal_(0.0),
      lastMissingId_(-1),
      temporaryFlag_(0),
      bearingToTo_(0.0),
      messagePending_(0),
      displayChanged_(0),
      destinationElevation_(0.0),
      originDestinationSet_(0),
      lastPassTotal_(0.0),
      lastPassTotalKm_(0.0),
      lastPassTotalNm_(0.0),
      clkMessage_(0),
      sequencingPause_(0),
      sequenceInhibit_(-10),
      computed_{0.0, 0.0},
      missedApproachMode_(0),
      alternateMode_(0),
      normalMode_(1),
      buildingSlot_(-1),
      taskCycle_(0) {
    RegisterIdents();
    std::memset(airac_, 0, sizeof(airac_));
    std::memset(lastCmsName_, 0, sizeof(lastCmsName_));
    std::memset(routeMessage_, 0, sizeof(routeMessage_));
    std::memset(references_, 0, sizeof(references_));
    std::memset(nameBuffer_, 0, sizeof(nameBuffer_));
    ClearBlock(&fromInfo_);
    ClearBlock(&toInfo_);
    ClearBlock(&lastValidInfo_);
    // The slots must be null before InitialiseRoute runs, because its EmptySlots frees whatever
    // they point to.
    for (CWayPoint*& s : slots_) s = nullptr;
    closureReference_ = wrongWayTimer_ = workCourse_ = 0.0;
    exitingHold_ = 0;
    holdCourse_ = stateTimer_ = stateTimerLimit_ = entryTimer_ = turnTimer_ = upLegTimer_ = upLegLimit_ = 0.0;
    previousHoldState_ = 0;
    turnPointDistance_ = previousTurnPointDistance_ = flyingAwayTimer_ = fixDistance_ = previousFixDistance_ = 0.0;
    holdAlongWind_[0] = holdAlongWind_[1] = holdCrossWind_[0] = holdCrossWind_[1] = 0.0;
    holdFixPosition_ = {0.0, 0.0};
    tearDropCourse_ = tearDropDistance_ = holdLegTime_ = lastStateTime_ = 0.0;
    flyingToFix_ = entryInProgress_ = tearDropFlown_ = 0;
    entryPath_ = {{-190.0f, -99.0f}, {-190.0f, -99.0f}, {-190.0f, -99.0f}, {-190.0f, -99.0f}, -1.0f};
    std::memset(textBuffer_, 0, sizeof(textBuffer_));
    dumpWayPoints_ = 1;
    descentSpeedLimitId_ = climbSpeedLimitId_ = -1;
    alternateDistance_ = alternateDistanceKm_ = alternateDistanceNm_ = alternateAccumulator_ = 0.0;
    diversionSlot_ = temporaryDestinationSlot_ = temporaryDestinationId_ = -1;
    wayPoints_.reserve(kSlots);
    InitialiseRoute();
}

CRouteManager::~CRouteManager() {
    // The flight-management records may be gone already; nothing is reported to them.
    fmc_ = nullptr;
    routePerf_ = nullptr;
    for (int i = 0; i < kSlots; ++i) FreeSlot(i);
}

// Takes the waypoint out of the table before deleting it. The scan can begin at i for callers that
// free slots in rising order, since the lower ones are null by then. from_ and to_ are not touched
// here; EmptySlots clears them itself.
void CRouteManager::FreeSlot(int i) {
    CWayPoint* w = slots_[i];
    if (!w) return;
    // A pointer left twice in the table is freed once.
    for (int j = i; j < kSlots; ++j)
        if (slots_[j] == w) slots_[j] = nullptr;
    DeleteWayPoint(w);
}

void CRouteManager::RegisterIdents() {
    // The flag is shared by all route managers, so a second plan registers nothing again.
    if (registered) return;
    RegisterClassIdents(registered, "CRouteManager",
                        {"%Z% KT-P-0001 KT-P-0001-02-7038 RouteManager $Revision: 2.3 $",
                         "%Z% KT-P-0001 KT-P-0001-02-7038 RouteManagerFunctions $Revision: 1.5 $",
                         "%Z% KT-P-0001 KT-P-0001-02-7038 RouteManagerLegs $Revision: 1.4 $",
                         "%Z% KT-P-0001 KT-P-0001-02-7038 HoldingPaterns $Revision: 1.13 $"});
    CWayPoint::RegisterRevisions();
    RegisterNavGeogFcnsRevision();
}

// Zeroes the block, then sets the fields whose empty value is not zero; an entrySlot of 0 would
// name the first slot.
void CRouteManager::ClearBlock(waypoint* block) {
    std::memset(block, 0, sizeof(*block));
    block->entrySlot = -1;
    block->dataBaseIndex = wptindex::kNone;
    block->constraintKind = CSTR_NONE;
}

// Returns the object to an unbound, empty, active plan. Since fmc_, routePerf_, performance_ and
// secondary_ are all reset, InitialiseRouteManagement, SetPerformanceManagerPtr and
// MakeSecondaryPlan must be called after this, not before.
void CRouteManager::InitialiseRoute() {
    EmptySlots();
    originWatch_.SetInt(-1).Acknowledge();
    destinationWatch_.SetInt(-1).Acknowledge();
    cursor_ = 0;
    keptTotal_ = 0.0;
    distanceToTo_ = 0.0;
    passCount_ = 0;
    routeChangeCountdown_ = 0;
    sequenceInhibit_ = -10;
    messagePending_ = 0;
    temporaryFlag_ = 0;
    fmc_ = nullptr;
    routePerf_ = nullptr;
    performance_ = nullptr;
    keepSequencedSteps_ = 0;
    secondary_ = 0;
    nextUniqueId_ = kFirstActiveId;
    displayChanged_ = 0;
    ResetWorkWayPoint();
}

// Call it before any waypoint is made: it restarts the id counter at the secondary plan's first
// id, and ids already given out are not changed.
void CRouteManager::MakeSecondaryPlan() {
    secondary_ = 1;
    nextUniqueId_ = kFirstSecondaryId;
}

std::uint16_t CRouteManager::FirstUniqueId() const { return secondary_ ? kFirstSecondaryId : kFirstActiveId; }

// Both pointers are tested before either is stored, so a refused call leaves the earlier binding
// and plan as they were.
bool CRouteManager::InitialiseRouteManagement(const RouteManagementInterface& bind) {
    if (!bind.fmcData) {
        SetError("CRouteManager::InitialiseRouteManagement", "NULL Ptr for RoutePage Interface");
        return false;
    }
    if (!bind.routePerf) {
        SetError("CRouteManager::InitialiseRouteManagement", "NULL Ptr for RoutePerf Interface");
        return false;
    }
    fmc_ = bind.fmcData;
    routePerf_ = bind.routePerf;
    // Every entry of the shared slot table starts at -1, so none of them names slot 0 by accident.
    for (SlotTableEntry& e : fmc_->SlotTable) e.Word = -1;
    // The plan starts empty: waypoints already held are freed, not dropped.
    ClearAllSlots();
    count_ = 0;
    fmc_->SequenceCount = 0;
    // The waypoints were freed just above, so these pointers must not outlive them.
    from_ = to_ = nullptr;
    InitialiseBackgroundTasks();
    return true;
}

// A null pointer is refused with an error, and the manager set earlier stays in use.
bool CRouteManager::SetPerformanceManagerPtr(CPerformanceManager* manager) {
    if (!manager) {
        SetError("CRouteManager::SetPerformanceManagerPtr", "NULL Ptr given for Performanace Manager Object");
        return false;
    }
    performance_ = manager;
    return true;
}

bool CRouteManager::ReadFixDataBase(const char* path) {
    if (waypoints_.ReadFixDataBase(path)) return true;
    SetError("CRouteManager::ReadFixDataBase", waypoints_.GetErrorText());
    return false;
}

bool CRouteManager::ReadNavDataBase(const char* folder) {
    if (!waypoints_.ReadNavDataBase(folder)) {
        SetError("CRouteManager::ReadNavDataBase", waypoints_.GetErrorText());
        return false;
    }
    // Reached only after a successful read, so a failed one keeps the former cycle text.
    CopyText(airac_, waypoints_.GetAiracCycle(), sizeof(airac_));
    return true;
}

bool CRouteManager::ReadAirportDataBase(const char* path) {
    if (airports_.ReadDataBase(path)) return true;
    SetError("CRouteManager::ReadAirportDataBase", airports_.GetErrorText());
    return false;
}

// ---- Slot table -------------------------------------------------------------------

void CRouteManager::EmptySlots() {
    // Cleared first, because both point at waypoints that the loop frees.
    from_ = to_ = nullptr;
    count_ = 0;
    // The objects are freed here: a slot is never emptied over a live waypoint.
    for (int i = 0; i < kSlots; ++i) {
        // Slot 0 goes first, so SetToFromWayPoints finds no first waypoint and leaves from_ and
        // to_ null. Freeing from the top would let it pick up waypoints about to be deleted.
        FreeSlot(i);
        SetToFromWayPoints();
    }
}

// count_ itself can grow to kSlots, while callers get at most kMaxWayPoints. Loops over the plan
// should use this value.
int CRouteManager::GetNumberOfWayPoints() const { return LimitInt(0, count_, kMaxWayPoints); }

void CRouteManager::IncrementWayPointCount() {
    if (count_ < kSlots) ++count_;
}

void CRouteManager::DecrementWayPointCount() {
    if (count_ > 0) --count_;
}

// Drops the pointers beyond the plan without freeing them, so the caller must have another hold on
// those waypoints or have deleted them already.
void CRouteManager::ClearSlotsFromCount() {
    for (int i = GetNumberOfWayPoints(); i < kSlots; ++i) slots_[i] = nullptr;
}

// Overwrites the slot without freeing what it held. ReplaceSlot is the variant that deletes the
// old waypoint.
void CRouteManager::SetSlotPointer(int slot, CWayPoint* w) {
    if (slot < 0 || slot >= kSlots) return;
    slots_[slot] = w;
    SetToFromWayPoints();
}

void CRouteManager::ReplaceSlot(int slot, CWayPoint* w) {
    if (slot < 0 || slot >= kSlots) return;
    CWayPoint* old = slots_[slot];
    slots_[slot] = w;
    // The test for w keeps a waypoint alive when it is put back into its own slot.
    if (old && old != w) DeleteWayPoint(old);
    SetToFromWayPoints();
}

void CRouteManager::DeleteSlotWayPoint(int slot) {
    if (slot >= 0 && slot < kSlots) FreeSlot(slot);  // no slot keeps a freed waypoint
}

// Moves the entries from slot upwards by one and leaves count_ alone. Opening slot 2 of A B C D
// gives A B C C D: the slot still holds its old pointer. Fill it with SetSlotPointer, since
// ReplaceSlot would delete C, which now also lives in slot 3.
void CRouteManager::OpenSlotGap(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    // Insertions refuse a full plan, so slot 248 is empty here.
    for (int k = kSlots - 2; k > slot; --k) slots_[k] = slots_[k - 1];
    SetToFromWayPoints();
}

// Moves everything from slot down by n, over the n entries before it. With slot 5 and n 2, slot 5
// goes to 3 and slot 6 to 4. The overwritten waypoints are not freed, so the caller must deal with
// them first.
void CRouteManager::CloseSlotGap(int slot, int n) {
    if (slot < 0 || slot >= kSlots || n < 0) return;
    // Starting no lower than n keeps k - n from going negative. The rising order reads each entry
    // before it is overwritten.
    for (int k = std::max(slot, n); k < kSlots; ++k) slots_[k - n] = slots_[k];
    // The top n slots would keep copies of pointers that now live lower down.
    for (int k = kSlots - n; k < kSlots; ++k)
        if (k >= 0) slots_[k] = nullptr;
    count_ = std::max(0, count_ - n);
    SetToFromWayPoints();
}

// Pulls count_ back when it reaches past the last filled slot: with slot 6 the last one filled, a
// count of 9 becomes 7. Gaps below that slot are not looked at, and a negative count is only
// logged.
void CRouteManager::CheckWaypointIndex() {
    int last = 0;
    for (int i = 0; i < kSlots; ++i)
        if (slots_[i]) last = i;
    if (count_ < 0) routeLog_.Log("CRouteManager::CheckWaypointIndex Index < 0");
    if (count_ > last + 1) {
        routeLog_.Log("CRouteManager::CheckWaypointIndex Index > NULL entries");
        count_ = last + 1;
    }
}

// Looks through the whole table instead of trusting count_, so a waypoint beyond the count still
// makes the plan non-empty.
bool CRouteManager::IsFlightPlanEmpty() const {
    for (const CWayPoint* w : slots_)
        if (w) return false;
    return true;
}

// ---- FROM and TO ------------------------------------------------------------------

void CRouteManager::SetToFromWayPoints() {
    CWayPoint* first = GetWayPoint(0);
    CWayPoint* second = GetWayPoint(1);
    if (!first || !second || first->IsTemporary() || second->IsTemporary()) return;
    from_ = first;
    to_ = second;
    UpDateToFrom();
    fromSlot_ = 0;
    if (count_ > 0) toSlot_ = 1;
}

// Changes nothing; it only logs. It reads the idents through the pointers, so both must point at
// live waypoints or be null. The address is cut to an unsigned int for the log.
void CRouteManager::UpDateToFrom() {
    if (from_)
        routeLog_.Log("CRouteManager::UpDateToFrom->FROM waypoint is %s %d %x", from_->GetIdent(), from_->GetUniqueId(),
                      static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(from_)));
    if (to_)
        routeLog_.Log("CRouteManager::UpDateToFrom->TO waypoint is %s %d %x", to_->GetIdent(), to_->GetUniqueId(),
                      static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(to_)));
}

bool CRouteManager::GetFromWayPointInfo(waypoint* out) const { return from_ && from_->GetWayPointInfo(out); }

bool CRouteManager::GetToWayPointInfo(waypoint* out) const { return to_ && to_->GetWayPointInfo(out); }

// A valid TO needs at least two waypoints in the plan, and a discontinuity or end marker does not
// count as one.
bool CRouteManager::IsToWayPointValid() const {
    return to_ && GetNumberOfWayPoints() > 1 && to_->GetType() != DISC_WAYPOINT && to_->GetType() != END_WAYPOINT;
}

bool CRouteManager::IsToWayPointTod() const { return to_ && to_->GetType() == TOD_WAYPOINT; }

bool CRouteManager::GetToWayPointPosition(double* latitude, double* longitude) const {
    // On false the two outputs are left untouched, so callers must test the result.
    if (GetNumberOfWayPoints() < 1 || !to_ || to_->IsNonFlyable() || !latitude || !longitude) return false;
    *latitude = to_->GetLatitude();
    *longitude = to_->GetLongitude();
    return true;
}

double CRouteManager::GetActiveLegCourse() {
    if (!from_) {
        // Latitude 99 is outside the possible range, so this position cannot be taken for a real
        // one; the returned 9999 is likewise no course.
        toPosition_ = {0.0, 99.0};
        return 9999.0;
    }
    double course = GetNumberOfWayPoints() == 0 ? 0.0 : from_->GetCourse();
    // When only one end of the leg is offset, the stored course no longer joins the two points, so
    // the bearing last stored by GetCourseErrorToTo is used. It is only as fresh as that call.
    if (to_ && (from_->IsOffsetApplied() != to_->IsOffsetApplied())) course = bearingToTo_;
    if (to_) toPosition_ = to_->GetPosition();
    return course;
}

double CRouteManager::GetCourseErrorToTo(double course) {
    if (!to_ || GetNumberOfWayPoints() == 0) return 0.0;
    // The bearing comes in radians and is kept in degrees, for GetActiveLegCourse as well as for
    // the difference returned here. The early return above leaves the former value standing.
    bearingToTo_ = BearingFromPresentPosition(to_->GetPosition()) * navgeog::kRadToDeg;
    return GetAxisAngleDifference(course, bearingToTo_);
}

// Without a binding the answer is 0, which cannot be told from being at the point.
double CRouteManager::DistanceFromPresentPosition(const LonLat& point) const {
    if (!fmc_) return 0.0;
    const LonLat here{fmc_->FmsInput.longitude, fmc_->FmsInput.latitude};
    return GetGreatCircleDistance(&here, &point);
}

double CRouteManager::BearingFromPresentPosition(const LonLat& point) const {
    if (!fmc_) return 0.0;
    // LonLat takes longitude first; swapping the two would still compile.
    const LonLat here{fmc_->FmsInput.longitude, fmc_->FmsInput.latitude};
    return GetCourseRad(&here, &point, 1);
}

LonLat CRouteManager::FirstLegStart() const {
    const LonLat here = fmc_ ? LonLat{fmc_->FmsInput.longitude, fmc_->FmsInput.latitude} : LonLat{};
    // A plan made before the flight is predicted as it will be flown, from
    // its origin, wherever the aircraft stands meanwhile. Measured from an
    // aircraft parked at another airport, the first leg ran from there, the
    // climb ended before the departure's first point and the DEST distance,
    // the times and the trip fuel told another flight.
    const CWayPoint* from = GetNumberOfWayPoints() > 0 ? slots_[0] : nullptr;
    // As soon as the phase is no longer preflight, the first leg is measured from the present
    // position again.
    if (fmc_ && from && fmc_->FmsInput.airGround && FmgsPhase() == CPhaseOfFlight::FMS_POF_PREFLIGHT)
        return from->GetPosition();
    return here;
}

double CRouteManager::GetTotalDistance() {
    // The total of the last completed pass: during a pass the running total
    // holds only the legs updated so far, and the DEST line would show any
    // part of the route. Before the first pass ends there is nothing better.
    if (!updateDone_ && passCount_ == 0) keptTotal_ = runningDistance_;
    return keptTotal_;
}

double CRouteManager::GetDistanceToTod() { return GetDistanceFromSlot(GetTodSlot()); }

void CRouteManager::SetToFromSlot(std::uint16_t slot, int entry) {
    if (entry < 0 || entry > 1) return;
    // A slot above 32767 turns negative in the signed field: 65535 becomes -1, which
    // GetToFromUniqueId treats as no slot.
    toFromSlots_[entry] = static_cast<std::int16_t>(slot);
}

// Answers the unique id of the stored FROM or TO slot. 0 means that there is no such entry or
// waypoint; -1 means a discontinuity with no waypoint found after it.
int CRouteManager::GetToFromUniqueId(int entry) {
    if (entry < 0 || entry > 1) return 0;
    const int s = toFromSlots_[entry];
    if (s < 0 || s >= GetNumberOfWayPoints() || !slots_[s]) return 0;
    if (slots_[s]->IsDiscontinuity()) {
        // The stored entry itself moves on, so later calls start from the new slot: an entry of 4
        // on a discontinuity becomes 5 for good. The lookup index is limited to the last waypoint,
        // the stored entry is not.
        ++toFromSlots_[entry];
        const int next = LimitInt(0, toFromSlots_[entry], count_ - 1);
        return next >= 0 && next < kSlots && slots_[next] ? slots_[next]->GetUniqueId() : -1;
    }
    return slots_[s]->GetUniqueId();
}

// ---- Changes, flags and messages ----------------------------------------------------

void CRouteManager::SetRouteChange(const char* caller, bool change) {
    routeLog_.WriteLine("  ");
    routeLog_.Log("  >>>>>>>>> %s set RouteChange %c <<<<< ", caller ? caller : "", change ? 'T' : 'F');
    routeLog_.WriteLine("  ");
    routeChange_ = change ? 1 : 0;
}

void CRouteManager::SetRouteChangeIn(const char* caller, int frames) {
    routeLog_.WriteLine("  ");
    routeLog_.Log("  >>>>>>>>> %s set RouteChange in %d Frames<<<<< ", caller ? caller : "", frames);
    routeLog_.WriteLine("  ");
    // Replaces a countdown already running. Zero or a negative number cancels it without raising a
    // route change.
    routeChangeCountdown_ = frames;
}

// To be called once per frame. After SetRouteChangeIn with 3, the counter goes 2, 1, 0 and the
// third call raises the change; further calls do nothing.
void CRouteManager::CountDownRouteChange() {
    if (routeChangeCountdown_ <= 0) return;
    --routeChangeCountdown_;
    if (routeChangeCountdown_ == 0) SetRouteChange("RouteChangeCntr TimeOut", true);
}

bool CRouteManager::TakeRouteChange() {
    // While updateDone_ is 0 the flag stays set, so a change raised during a route update is held
    // back and not lost.
    if (!routeChange_ || !updateDone_) return false;
    routeChange_ = 0;
    return true;
}

bool CRouteManager::TakeDisplayChanged() {
    const bool changed = displayChanged_ != 0;
    // Reading clears the flag, so one change is reported to one caller only.
    displayChanged_ = 0;
    return changed;
}

// Works the flag out afresh from the plan: it is cleared first, and the first waypoint of a listed
// type sets it and ends the scan. Empty slots are skipped.
void CRouteManager::UpdateTemporaryFlag() {
    temporaryFlag_ = 0;
    for (int i = 0; i < GetNumberOfWayPoints(); ++i) {
        const CWayPoint* w = slots_[i];
        if (!w) continue;
        switch (w->GetType()) {
            case 9: case 11: case 12: case 18: case 20: case 41: case 46: case 47: temporaryFlag_ = 1; return;
            default: break;
        }
    }
}

// Holds one message: a new text replaces one that has not been taken yet. A null text is stored as
// an empty message and still counts as pending.
void CRouteManager::SetRouteMessage(const char* text) {
    CopyText(routeMessage_, text ? text : "", sizeof(routeMessage_));
    messagePending_ = 1;
}

bool CRouteManager::TakeMessage(char* out, int size) {
    // An unusable buffer is refused before the flag is cleared, so the message remains for the
    // next call.
    if (!out || size < 1 || !messagePending_) return false;
    CopyText(out, routeMessage_, size);
    messagePending_ = 0;
    return true;
}

void CRouteManager::PostStatusText(const char* text) {
    if (!fmc_ || !fmc_->StatusText || !text) return;
    CopyText(fmc_->StatusText, text, 500);
    // The byte after the 500-character text area is the flag for new text, set after the copy. The
    // buffer must therefore hold at least 501 bytes.
    fmc_->StatusText[500] = 1;
}

// The first inertial record with a valid track supplies track and heading, and the rest are
// ignored. If none is valid, the last received values stay in use.
void CRouteManager::SelectInputSource() {
    if (!fmc_) return;
    for (const FmsIrsRecord& irs : fmc_->FmsInput.irs) {
        if (!irs.trackValid) continue;
        fmc_->Hold.TrackReceived = irs.track;
        fmc_->Hold.Heading = Convert180To360(irs.heading);
        break;
    }
    // TrackReceived keeps the value as received, and Track is the same angle on a 0 to 360 scale:
    // -90 becomes 270.
    fmc_->Hold.Track = Convert180To360(fmc_->Hold.TrackReceived);
}

void CRouteManager::LogText(const char* text) {
    // This text is written only while RouteLogging is on, unlike the direct routeLog_ calls
    // elsewhere in this class.
    if (!text || !fmc_ || !fmc_->RouteLogging) return;
    routeLog_.WriteLine(text);
}

void CRouteManager::LogWayPointCount() { routeLog_.Log("WaypointIndex now at %d", count_); }

// ---- Constraint edits by slot -------------------------------------------------------

void CRouteManager::ClearConstraint(int slot) {
    if (slot < 0 || slot >= GetNumberOfWayPoints()) return;
    if (slots_[slot]) slots_[slot]->ClearConstraints();
    SetRouteChange("ClearConstraint", true);
}

void CRouteManager::ClearAltConstraint(int slot) {
    if (slot < 0 || slot >= GetNumberOfWayPoints()) return;
    if (CWayPoint* w = slots_[slot]) {
        w->ClearConstraints();
        // A hold tied to this waypoint is a waypoint of its own with its own constraints, so it is
        // cleared too and the pair does not disagree. An id of 0 or less means no hold.
        if (w->GetAssociatedHoldId() > 0)
            if (CWayPoint* hold = AcquireWayPoint(w->GetAssociatedHoldId())) hold->ClearConstraints();
    }
    SetRouteChange("ClearAltConstraint", true);
}

void CRouteManager::ClearSpdConstraint(int slot) {
    if (slot < 0 || slot >= GetNumberOfWayPoints()) return;
    if (slots_[slot]) slots_[slot]->ClearSpeedConstraint();
    SetRouteChange("ClearSpdConstraint", true);
}

void CRouteManager::SetTgtAltConstraint(int slot, double altitude, bool above, bool below) {
    if (slot < 0 || slot >= GetNumberOfWayPoints()) return;
    // above wins if both flags are set, and with neither the constraint is an exact altitude.
    const wpt_alt_constraint kind = above ? CSTR_ABOVE : (below ? CSTR_BELOW : CSTR_AT);
    if (CWayPoint* w = slots_[slot]) {
        w->SetTgtAlt(altitude, kind);
        // The prediction is set to the target at once, so it does not show the old altitude until
        // it is next computed.
        w->SetPredictedAlt(altitude);
        // The hold tied to the waypoint gets the same target, kind and prediction.
        if (w->GetAssociatedHoldId() > 0)
            if (CWayPoint* hold = AcquireWayPoint(w->GetAssociatedHoldId())) {
                hold->SetTgtAlt(altitude, kind);
                hold->SetPredictedAlt(altitude);
            }
    }
    SetRouteChange("SetTgtAltConstraint", true);
}

// Sets the speed on this waypoint alone; unlike the altitude edits, it does not pass the value on
// to an associated hold.
void CRouteManager::UpdateTgtSpd(int slot, double speed) {
    if (slot < 0 || slot >= GetNumberOfWayPoints()) return;
    if (slots_[slot]) slots_[slot]->SetSpeedConstraint(speed);
    SetRouteChange("UpdateTgtSpd", true);
}
