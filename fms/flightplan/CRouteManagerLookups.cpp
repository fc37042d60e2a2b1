// CRouteManager: waypoints by slot, unique id, type and name.
#include <cmath>
#include <cstring>

#include "CPhaseOfFlight.h"
#include "CRouteManager.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

// Answers questions about the flight plan by walking slots_ from slot 0 up to
// GetNumberOfWayPoints(), or downward where the far end matters. Lookups that go through
// GetWayPoint find nothing once the phase is FMS_POF_DONE, while those that read slots_ directly
// or through GetWayPointInfo still work in that phase. Failure values differ between methods:
// null, false, -1 or 0, and 0 can also be a real slot. Several slot searches also reset
// firstStandardSlot_, which CountStandardWayPoints fills in, so call order matters to anyone
// reading that member.
CWayPoint* CRouteManager::GetWayPoint(int i) {
    const int n = GetNumberOfWayPoints();
    if (n < 1) return nullptr;
    if (fmc_ && fmc_->FmsInput.fmgsPhase == CPhaseOfFlight::FMS_POF_DONE) return nullptr;
    if (i < 0) {
        routeLog_.LogOnce("CRouteManager::GetWayPoint-> NULL waypoint for %d", i);
        return nullptr;
    }
    if (i >= kSlots) {
        routeLog_.LogOnce("CRouteManager::GetWayPoint-> NULL waypoint for %d where max waypoints is %d", i, kSlots);
        return nullptr;
    }
    if (i < n) return slots_[i];
    routeLog_.LogOnce("CRouteManager::GetWayPoint-> NULL waypoint for %d where WayPointIndex is %d", i, count_);
    return nullptr;
}

// Copies a slot's data without the phase test in GetWayPoint, so it keeps working after the flight
// is done. A bad or empty slot gives false without a log entry.
bool CRouteManager::GetWayPointInfo(int slot, waypoint* out) {
    if (slot < 0 || slot >= kSlots || slot >= count_ || !slots_[slot]) return false;
    return slots_[slot]->GetWayPointInfo(out);
}

CWayPoint* CRouteManager::AcquireWayPoint(int id) {
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (slots_[i] && slots_[i]->GetUniqueId() == id) return slots_[i];
    // Callers may ask for the same missing id again and again, so a repeat is not logged. Just one
    // id is remembered: misses on 7, 7, 8, 7 log three times. A successful lookup does not reset
    // it.
    if (id != lastMissingId_) {
        lastMissingId_ = id;
        routeLog_.Log("CRouteManager::AcquireWayPoint->No such waypoint with Unique Id %d", id);
    }
    return nullptr;
}

// Assigns the whole waypoint to the caller's object, so the slot keeps its own. A negative id or
// null target fails silently, while an unknown id is logged on every call, unlike in
// AcquireWayPoint.
bool CRouteManager::AcquireWayPointCopy(CWayPoint* out, int id) {
    if (id < 0 || !out) return false;
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (slots_[i] && slots_[i]->GetUniqueId() == id) {
            *out = *slots_[i];
            return true;
        }
    routeLog_.Log("CRouteManager::AcquireWayPoint()->No such waypoint with Unique Id %d", id);
    return false;
}

bool CRouteManager::AcquireWayPointInfo(waypoint* out, int id) {
    if (id < 0) return false;
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (slots_[i] && slots_[i]->GetUniqueId() == id) return GetWayPointInfo(i, out);
    routeLog_.Log("CRouteManager::AcquireWayPoint(struct waypoint)->No such waypoint with Unique Id %d", id);
    return false;
}

// The silent counterpart of AcquireWayPoint, for callers that expect misses. The result holds only
// until the next insertion or deletion moves the slots, whereas the unique id stays with the
// waypoint.
int CRouteManager::GetSlotOfUniqueId(int id) const {
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (slots_[i] && slots_[i]->GetUniqueId() == id) return i;
    return -1;
}

int CRouteManager::GetUniqueIdOfSlot(int slot) const {
    if (slot < 0 || slot >= GetNumberOfWayPoints() || !slots_[slot]) return -1;
    return slots_[slot]->GetUniqueId();
}

// Several points can carry the same index, for example those stored with wptindex::kLatLong, and
// then the lowest slot wins.
int CRouteManager::GetUniqueIdByDataBaseIndex(int index) const {
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (slots_[i] && slots_[i]->GetDataBaseIndex() == index) return slots_[i]->GetUniqueId();
    return -1;
}

int CRouteManager::GetUniqueIdByType(int type) {
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (CWayPoint* w = GetWayPoint(i); w && w->GetType() == type) return w->GetUniqueId();
    return -1;
}

int CRouteManager::GetUniqueIdByName(const char* name) {
    if (!name) return -1;
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (CWayPoint* w = GetWayPoint(i); w && EqualIgnoringBlanks(w->GetIdent(), name)) return w->GetUniqueId();
    return -1;
}

// Goes from name to id and then from id to slot, so with duplicate names the lowest matching slot
// is returned. The -1 check keeps a failed name search from being used as an id.
int CRouteManager::GetSlotByName(const char* name) {
    const int id = GetUniqueIdByName(name);
    return id < 0 ? -1 : GetSlotOfUniqueId(id);
}

bool CRouteManager::IsCruiseWayPointName(const char* name) {
    if (!name) return false;
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (CWayPoint* w = GetWayPoint(i); w && w->GetPhase() == POF_CRUISE && EqualIgnoringBlanks(w->GetIdent(), name))
            return true;
    return false;
}

bool CRouteManager::IsFirstWayPoint(int id) const { return count_ > 0 && slots_[0] && slots_[0]->GetUniqueId() == id; }

CWayPoint* CRouteManager::FindWayPointByType(int type) {
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (CWayPoint* w = GetWayPoint(i); w && w->GetType() == type) return w;
    return nullptr;
}

// Either kind of end point counts, and the lowest slot wins. GetEndSlot searches from the other
// end, so the two can differ when the plan holds more than one end point.
CWayPoint* CRouteManager::GetDestinationWayPoint() {
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (CWayPoint* w = GetWayPoint(i); w && (w->GetType() == END_RWY_WAYPOINT || w->GetType() == END_WAYPOINT))
            return w;
    return nullptr;
}

CWayPoint* CRouteManager::GetIlsInterceptWayPoint() { return FindWayPointByType(ILS_INCPT_WAYPOINT); }

// Returns 0 when no end point exists, the same value as a match in slot 0. InsertIlsWayPoint uses
// the result directly as its insertion slot.
int CRouteManager::GetDestinationWaypointPlace() {
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (CWayPoint* w = GetWayPoint(i); w && (w->GetType() == END_WAYPOINT || w->GetType() == END_RWY_WAYPOINT)) {
            char text[120];
            FormatText(text, sizeof(text), ">>CRouteManager::GetDestinationWaypointPlace EndRunway is at slot %d of %d", i,
                       count_);
            LogText(text);
            return i;
        }
    LogText(">>CRouteManager::GetDestinationWaypointPlace Did not find End Runway");
    return 0;
}

bool CRouteManager::HasDiscontinuity() { return FindWayPointByType(DISC_WAYPOINT) != nullptr; }

// An unknown id gives 0.0, which a caller cannot tell from a predicted altitude of zero. The miss
// is logged by AcquireWayPoint.
double CRouteManager::GetPredictedAltOfUniqueId(int id) {
    const CWayPoint* w = AcquireWayPoint(id);
    return w ? w->GetPredictedAlt() : 0.0;
}

int CRouteManager::GetWindSpeedOfUniqueId(int id) {
    const CWayPoint* w = AcquireWayPoint(id);
    // Converting a double outside the int range is undefined in C++, so the value is held within
    // one million either way first. The cast then drops the fraction: 12.9 becomes 12.
    return w ? static_cast<int>(Limit(-1.0e6, w->GetWindSpeed(), 1.0e6)) : 0;
}

int CRouteManager::GetWindDirectionOfUniqueId(int id) {
    const CWayPoint* w = AcquireWayPoint(id);
    return w ? static_cast<int>(Limit(-1.0e6, w->GetWindDirection(), 1.0e6)) : 0;
}

// Takes the first top of descent from the front, while GetTodSlot reports the last one. A null out
// turns this into a plain existence test, and out is left untouched when nothing matches.
bool CRouteManager::GetTodInfo(waypoint* out) {
    firstStandardSlot_ = 0;
    waypoint info;
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (GetWayPointInfo(i, &info) && info.type == TOD_WAYPOINT) {
            if (out) *out = info;
            return true;
        }
    return false;
}

namespace {
// Highest (or lowest) slot in a range whose type is one of two.
template <typename Info>
int SearchSlots(int from, int to, int step, int typeA, int typeB, int none, Info info) {
    waypoint w;
    int found = none;
    // Each match overwrites the one before, so the last slot visited wins. With matches at 4 and
    // 9, stepping up returns 9 and stepping down returns 4. An empty plan gives the range 0 to -1,
    // the loop does not run, and none comes back. The step must not be zero, or the loop would not
    // advance.
    for (int i = from; step > 0 ? i <= to : i >= to; i += step)
        if (info(i, &w) && (w.type == typeA || w.type == typeB)) found = i;
    return found;
}
}  // namespace

int CRouteManager::GetTodSlot() {
    firstStandardSlot_ = 0;
    return SearchSlots(0, GetNumberOfWayPoints() - 1, 1, TOD_WAYPOINT, TOD_WAYPOINT, 0,
                       [this](int i, waypoint* w) { return GetWayPointInfo(i, w); });
}

int CRouteManager::GetTocSlot() {
    firstStandardSlot_ = 0;
    return SearchSlots(0, GetNumberOfWayPoints() - 1, 1, TOC_WAYPOINT, TOC_WAYPOINT, 0,
                       [this](int i, waypoint* w) { return GetWayPointInfo(i, w); });
}

// Finds the highest end point but gives 0 when there is none. GetEndSlot skips slot 0 and gives -1
// instead, so its result is unambiguous.
int CRouteManager::GetLastEndSlot() {
    firstStandardSlot_ = 0;
    return SearchSlots(0, GetNumberOfWayPoints() - 1, 1, END_WAYPOINT, END_RWY_WAYPOINT, 0,
                       [this](int i, waypoint* w) { return GetWayPointInfo(i, w); });
}

int CRouteManager::GetEndSlot() {
    firstStandardSlot_ = 0;
    waypoint w;
    for (int i = GetNumberOfWayPoints() - 1; i >= 1; --i)
        if (GetWayPointInfo(i, &w) && (w.type == END_RWY_WAYPOINT || w.type == END_WAYPOINT)) return i;
    return -1;
}

// Steps down to slot 1, so the lowest matching slot is returned and slot 0 is left out.
int CRouteManager::GetRouteEndSlot() {
    firstStandardSlot_ = 0;
    return SearchSlots(GetNumberOfWayPoints() - 1, 1, -1, END_OF_ROUTE_WAYPOINT, END_OF_ROUTE_WAYPOINT, -1,
                       [this](int i, waypoint* w) { return GetWayPointInfo(i, w); });
}

// Slot 0 is not searched, so a result of 0 can only mean that no STAR point was found.
int CRouteManager::GetFirstStarSlot() {
    firstStandardSlot_ = 0;
    return SearchSlots(GetNumberOfWayPoints() - 1, 1, -1, STAR_WAYPOINT, STAR_WAYPOINT, 0,
                       [this](int i, waypoint* w) { return GetWayPointInfo(i, w); });
}

// Besides the count, this leaves the slot of the first standard waypoint in firstStandardSlot_.
// Read that member before calling GetTodSlot, GetEndSlot or a similar search, because they set it
// back to 0. It is also 0 when the count is zero.
int CRouteManager::CountStandardWayPoints() {
    firstStandardSlot_ = 0;
    int n = 0;
    waypoint w;
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (GetWayPointInfo(i, &w) && w.type == STANDARD_WAYPOINT) {
            if (n == 0) firstStandardSlot_ = i;
            ++n;
        }
    return n;
}

const char* CRouteManager::GetFirstCmsWayPointName() {
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (CWayPoint* w = GetWayPoint(i); w && w->IsMachTarget()) return w->GetName();
    return nullptr;
}

// Clears the buffer first, so no match gives an empty string, where GetFirstCmsWayPointName gives
// null. The result points into this object and changes with the next call.
const char* CRouteManager::GetLastCmsWayPointName() {
    lastCmsName_[0] = '\0';
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (CWayPoint* w = GetWayPoint(i); w && w->IsMachTarget()) CopyText(lastCmsName_, w->GetIdent(), sizeof(lastCmsName_));
    return lastCmsName_;
}

void CRouteManager::ClearCms() {
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (CWayPoint* w = GetWayPoint(i)) w->ClearMachTarget();
    SetRouteChange("ClearCms", true);
}

bool CRouteManager::IsVerticalPseudoWayPoint(const CWayPoint* w) {
    if (!w) return false;
    const int t = w->GetType();
    return t == TOD_WAYPOINT || t == TOC_WAYPOINT || t == DES_DECCEL_WAYPOINT || t == CLB_ACCELL_WAYPOINT;
}

bool CRouteManager::GetDataBaseWayPointInfo(int index, NavAid* out) { return waypoints_.GetWayPointInfo(index, out); }

// The arguments are not interchangeable: the distance runs from position block 3 of w2 to position
// block 1 of w1. A missing waypoint gives -1.0, which no real distance can be.
double CRouteManager::GetAuxDistance(const CWayPoint* w1, const CWayPoint* w2) const {
    if (!w1 || !w2) return -1.0;
    LonLat a{}, b{};
    w2->GetPositionBlock3(&a);
    w1->GetPositionBlock1(&b);
    return GetGreatCircleDistance(&a, &b);
}

int CRouteManager::GetTypeOfSlot(int slot) const {
    if (slot < 0 || slot >= kSlots || slot >= count_ || !slots_[slot]) return -1;
    return slots_[slot]->GetType();
}

// Compares addresses, not ids, so a copy made by AcquireWayPointCopy is not found even though it
// describes the same point.
int CRouteManager::SlotOf(const CWayPoint* w) const {
    if (!w) return -1;
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (slots_[i] == w) return i;
    return -1;
}

// Scans the whole array instead of stopping at the waypoint count, so an id held by any pointer
// still in slots_ counts as taken.
bool CRouteManager::IsIdInUse(std::uint16_t id) const {
    for (const CWayPoint* w : slots_)
        if (w && w->GetUniqueId() == id) return true;
    return false;
}

int CRouteManager::FmgsPhase() const { return fmc_ ? static_cast<int>(fmc_->FmsInput.fmgsPhase) : 0; }
