// The RTA page.
#include "CRtaPage.h"

#include <cmath>
#include <cstdlib>

#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "PageKeys.h"
#include "PageTitle.h"

using namespace mcducolour;

namespace {
// Sets a required time at one waypoint of the plan, and an ETT before departure, in the shared Rta
// record. The waypoint must be entered first; EnterRtaTime then turns the time of day into full
// seconds near the predicted arrival, puts it on the waypoint as a constraint and hands it to the
// performance manager. Reset takes back both the constraint and the record, while CheckRtaWaypoint
// drops a record whose waypoint has lost its constraint. The waypoint is kept by unique id and
// looked up on each use, so callers must expect null once it has left the plan.
const char kLines[12][25] = {"", "", " MANAGED", "", " ACTUAL MODE", "", "", "", "", "", "", "<RETURN"};
constexpr int kDay = 86400;
// The waypoint types an RTA may be set on.
bool IsRtaType(int type) {
    return type == 0 || type == 2 || type == 6 || type == 22 || type == 23 || type == 34 ||
           (type >= 35 && type <= 44) || type == 46 || type == 47;
}

// The RTA waypoint while it is in the plan.
CWayPoint* RtaWayPointOf(CRouteManager* route, const RtaData& rta) {
    if (!route || !rta.RtaSet || route->GetSlotOfUniqueId(rta.WaypointId) < 0) return nullptr;
    return route->AcquireWayPoint(rta.WaypointId);
}

void FormatClock(char* out, int size, long long seconds) {
    // The second remainder brings negative times into the day: -1 becomes 86399, shown as
    // 23:59:59.
    const long long day = ((seconds % kDay) + kDay) % kDay;
    FormatText(out, size, "%02d:%02d:%02d", static_cast<int>(day / 3600), static_cast<int>(day / 60 % 60),
               static_cast<int>(day % 60));
}
}  // namespace

CRtaPage::CRtaPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 RtaPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 RtaPage.h $Revision: 1.0 $ ") {}

// Picks the day on which the time of day falls closest to the reference. With reference 86100
// (23:55) and 300 (00:05), the same day is 85800 s away and the next day only 600 s, so the result
// is 86700. On a tie the reference's own day stays.
long long CRtaPage::NearestTimeOfDay(long long reference, int secondsOfDay) {
    const long long midnight = reference - ((reference % kDay) + kDay) % kDay;
    long long best = midnight + secondsOfDay;
    for (long long candidate : {best - kDay, best + kDay})
        if (std::llabs(candidate - reference) < std::llabs(best - reference)) best = candidate;
    return best;
}

CWayPoint* CRtaPage::RtaWayPoint() { return GetFmcData() ? RtaWayPointOf(Route(), GetFmcData()->Rta) : nullptr; }

// Clears the record and the performance manager's copy, but not the constraint on the waypoint;
// Reset does that. The ETT fields are left alone.
void CRtaPage::ClearRecord() {
    RtaData& r = GetFmcData()->Rta;
    r.RtaSet = r.RtaTimeSet = 0;
    r.RtaTime = r.WaypointEta = 0;
    r.WaypointId = -1;
    r.Kind = 2;
    r.RtaText[0] = '\0';
    if (Performance()) {
        Performance()->ClearRta();
        Performance()->RequestRecompute();
    }
}

void CRtaPage::Reset() {
    if (!GetFmcData() || !GetFmcData()->Rta.RtaSet) return;
    // Must come before ClearRecord, which wipes the id that the waypoint is found by.
    if (CWayPoint* w = RtaWayPoint()) w->ClearTimeConstraint();
    ClearRecord();
}

void CRtaPage::HandToPerformance(bool recompute) {
    const RtaData& r = GetFmcData()->Rta;
    if (!Performance()) return;
    CPerformanceManager::RtaRecord record{r.RtaSet, r.RtaTimeSet, r.RtaTime, r.WaypointId};
    Performance()->SetRta(record);
    if (recompute) Performance()->RequestRecompute();
}

// Hands over only a complete RTA, with both waypoint and time, and asks for a recompute on each
// call.
void CRtaPage::Update() {
    if (GetFmcData() && GetFmcData()->Rta.RtaSet && GetFmcData()->Rta.RtaTimeSet) HandToPerformance(true);
}

void CRtaPage::CheckRtaWaypoint() {
    // Until a time is entered the waypoint has no constraint, and without this test a record with
    // only a waypoint would be wiped. A waypoint no longer in the plan does not clear the record
    // either.
    if (!GetFmcData() || !GetFmcData()->Rta.RtaTimeSet) return;
    CWayPoint* w = RtaWayPoint();
    if (w && !w->HasTimeConstraint()) ClearRecord();
}

int CRtaPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData()) return pageId;
    // Only the first call with a key down counts, so a held key does not repeat its entry.
    const bool edge = released_ && key != 0;
    released_ = key == 0 ? 1 : 0;
    ShowPageTitle(*this, "RTA", kWhite);
    ShowPageLines(*this, kLines, kWhite);
    SetScratchPad(scratch);
    // The handlers get a copy, because they still use the text after ClearPendingEntry.
    char text[sizeof entry_.ScratchPad];
    CopyText(text, GetScratchPadEntry().ScratchPad, sizeof text);
    if (edge && text[0]) {
        if (key == 1) EnterWaypoint(text);
        else if (key == 7) EnterRtaTime(text);
        else if (key == 12) EnterEtt(text);
    }
    // Drawn after the entry is handled, so its result shows in the same call.
    ShowData();
    return edge && key == 6 ? 26 : pageId;
}

// Both checks come before any change, so a refused ident leaves the existing RTA as it was.
void CRtaPage::EnterWaypoint(const char* ident) {
    if (!Route()) return;
    const int slot = Route()->GetSlotByName(ident);
    CWayPoint* w = slot >= 0 ? Route()->GetWayPoint(slot) : nullptr;
    if (!w) {
        SetHelpTextF("Waypoint >%s< not in the flight plan ", ident);
        NotAllowed();
        return;
    }
    if (!IsRtaType(w->GetType())) {
        const char* type = w->GetTypeText();
        SetHelpTextF("Waypoint >%s< of type %s not allowed for RTA", ident, type ? type : "");
        NotAllowed();
        return;
    }
    const int id = Route()->GetUniqueIdOfSlot(slot);
    RtaData& r = GetFmcData()->Rta;
    if (r.RtaSet) {
        // Has to run before the new fields are stored, since it needs the old id and resets the
        // record. The new waypoint starts without a time.
        Reset();
        ShowMessage("RTA DELETED", 0);
    } else {
        ClearPendingEntry();
    }
    FormatText(r.WaypointIdent, sizeof r.WaypointIdent, "%s", ident);
    r.RtaSet = 1;
    r.WaypointId = id;
}

void CRtaPage::EnterRtaTime(const char* text) {
    RtaData& r = GetFmcData()->Rta;
    if (!r.RtaSet) return;
    SignedTime t{};
    if (!GetSignedTime(text, &t)) return;
    // The sign of the entry selects the kind of constraint: 4 for plus, 3 for minus, 2 for none.
    r.Kind = t.Sign > 0 ? 4 : (t.Sign < 0 ? 3 : 2);
    FormatText(r.RtaText, sizeof r.RtaText, "%c%02d:%02d:%02d", t.Sign > 0 ? '+' : (t.Sign < 0 ? '-' : ' '), t.Hours,
               t.Minutes, t.Seconds);
    r.RtaTimeSet = 1;
    ClearPendingEntry();
    CWayPoint* w = RtaWayPoint();
    if (!w) return;
    // The day is taken from the waypoint's ETA and not from the clock, so a time just after
    // midnight suits an arrival predicted just before it.
    const long long time = NearestTimeOfDay(w->GetEta(), static_cast<int>(t.TotalSeconds));
    // Limited to what the 32-bit field can hold.
    r.RtaTime = static_cast<std::int32_t>(time < 0 ? 0 : (time > 2147483647LL ? 2147483647LL : time));
    w->SetTimeConstraint(r.RtaTime, r.Kind);
    HandToPerformance(true);
}

void CRtaPage::EnterEtt(const char* text) {
    FmcSharedData& d = *GetFmcData();
    // The ETT is accepted in phase 1 only, the same phase in which ShowData offers the field.
    if (d.FmsInput.fmgsPhase != 1) return;
    SignedTime t{};
    if (!GetSignedTime(text, &t)) return;
    RtaData& r = d.Rta;
    const long long now = d.FmsInput.clockTime;
    // At 23:00 (82800) an entry of 01:00 first gives 3600, which is earlier than now, so a day is
    // added and 90000 results. A time equal to now stays today.
    long long ett = now - now % kDay + t.TotalSeconds;
    // A time of day already passed is tomorrow's.
    if (ett < now) ett += kDay;
    r.EttTime = static_cast<std::int32_t>(ett > 2147483647LL ? 2147483647LL : ett);
    FormatText(r.EttText, sizeof r.EttText, "%c%02d:%02d:%02d", t.Sign > 0 ? '+' : (t.Sign < 0 ? '-' : ' '), t.Hours,
               t.Minutes, t.Seconds);
    r.EttSet = 1;
    ClearPendingEntry();
}

// Besides drawing, this stores the waypoint's current ETA in the shared record. The fields that
// need the waypoint stay blank while it is out of the plan.
void CRtaPage::ShowData() {
    FmcSharedData& d = *GetFmcData();
    RtaData& r = d.Rta;
    const std::uint32_t phase = d.FmsInput.fmgsPhase;
    CWayPoint* w = RtaWayPoint();
    char text[25];
    Write(0, 1, r.RtaSet ? "AT       DIST     RTA" : "AT", kWhite, false, true);
    if (r.RtaSet) {
        CopyText(text, r.WaypointIdent, 10);
        Write(0, 1, text, kCyan, true);
    } else {
        Write(0, 1, "[     ]", kCyan, true);
    }
    if (w) {
        const double nm = w->GetDistanceFromAircraft() * kNmPerMetre;
        // A negative distance leaves the field blank.
        if (nm >= 0.0) {
            FormatText(text, sizeof text, "% 5d", WholeInt(Limit(0.0, nm, 99999.0)));
            Write(0, 9, text, kCyan, true);
        }
    }
    if (r.RtaTimeSet) Write(0, 15, r.RtaText, kGreen, true);
    else if (r.RtaSet) Write(0, 16, "[     ]*", kCyan, true);

    // The managed speed of the phase: CAS (kt) and Mach.
    const double* targets = nullptr;
    // Element 1 of each target set is used as Mach and element 2 as CAS in metres per second. In
    // other phases both count as zero.
    if (phase == 1 || phase == 2 || phase == 3 || phase == 7) targets = d.ClimbSpeedTargets;
    else if (phase == 4) targets = d.CruiseSpeedTargets;
    else if (phase == 5 || phase == 6) targets = d.DescentSpeedTargets;
    const double cas = targets ? targets[2] : 0.0, mach = targets ? targets[1] : 0.0;
    if (cas > 1.0) {
        // 128.7 m/s is about 250.2 kt, shown as "250/". At 1 m/s or less the CAS is left out.
        FormatText(text, sizeof text, "%3d/", WholeInt(Limit(0.0, cas * kKnotsPerMetrePerSecond, 999.0)));
        Write(1, 1, text, kCyan, false);
    }
    FormatText(text, sizeof text, ".%2d", WholeInt(Limit(0.0, mach * 100.0, 99.0)));
    Write(1, 5, text, kCyan, false);
    if (r.RtaSet && w) {
        Write(1, 19, "ETA", kWhite, false, true);
        r.WaypointEta = w->GetEta();
        // An ETA of zero counts as no prediction and shows dashes.
        if (r.WaypointEta != 0) FormatClock(text, sizeof text, r.WaypointEta);
        else CopyText(text, "-----", sizeof text);
        Write(1, 16, text, kGreen, false);
    }
    Write(2, 0, d.FmsInput.fcuSpeedManaged ? "MANAGED" : "SELECTED", kCyan, true);
    if (w && w->HasTimeConstraint() && !w->IsTimeConstraintMet()) {
        Write(2, 15, "RTA ERROR", kWhite, false, true);
        const int error = w->GetTimeConstraintError();
        // INT32_MIN has no positive counterpart, so it takes the maximum directly instead of being
        // negated.
        const int magnitude = error < 0 ? (error == INT32_MIN ? kMaxErrorSeconds : -error) : error;
        FormatText(text, sizeof text, "%c%s", error < 0 ? '-' : '+',
                   FormatUtcMmss(magnitude > kMaxErrorSeconds ? kMaxErrorSeconds : magnitude));
        Write(2, 17, text, kAmber, false);
    }
    // Phase 1 uses this corner for the ETT, the other phases for the running clock.
    const bool preflight = phase == 1;
    Write(5, 19, preflight ? "ETT" : "UTC", kWhite, false, true);
    if (!preflight) {
        FormatClock(text, sizeof text, d.FmsInput.clockTime);
        Write(5, 16, text, kGreen, true);
    } else if (r.EttSet) {
        Write(5, 15, r.EttText, kMagenta, true);
    } else {
        Write(5, 16, "[     ]*", kCyan, true);
    }
}
