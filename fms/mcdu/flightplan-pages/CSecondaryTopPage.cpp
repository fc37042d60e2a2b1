// The SEC INDEX page: the copy, delete and activation of the secondary plan.
#include "CSecondaryTopPage.h"

#include <cstring>

#include "CRouteManager.h"
#include "CWayPoint.h"
#include "FmcSharedData.h"
#include "PageKeys.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// Shows the index page of the secondary plan and moves whole plans between it and the active one.
// Process redraws the title and prompts, asks IsComplete which prompts apply, and passes a fresh
// key press to HandleKey with that same answer. A copy in either direction clears the receiving
// record and route, copies the waypoints slot by slot, then the record, and ends by updating the
// receiving route's legs and airport watch. plan_ points at the active plan and must be set
// through SetPlanLinks first; Route() and GetFmcData() are the secondary plan's.
constexpr std::int32_t kEntryTypes[12] = {0, 7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int kSecondaryFlightPlan = 78;
constexpr int kSecondaryInit = 76;
constexpr int kSecondaryPerf = 100;
}  // namespace

CSecondaryTopPage::CSecondaryTopPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7150 SecondaryTopPage $Revision: 1.2 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 SecondaryTopPage.h $Revision: 1.1 $ ") {
    std::memcpy(entryTypes_, kEntryTypes, sizeof entryTypes_);
}

void CSecondaryTopPage::ClearPlanRecord(FmcSharedData& data) {
    LogFileClass* const log = data.LogFile;
    char* const help = data.HelpText;
    void* const owner = data.Owner;
    char* const status = data.StatusText;
    // memset wipes the pointers too, so the four were saved above and are put back below; a
    // pointer added to the record that must outlive a clearing needs the same treatment.
    std::memset(static_cast<void*>(&data), 0, sizeof data);
    data.LogFile = log;
    data.HelpText = help;
    data.Owner = owner;
    data.StatusText = status;
}

bool CSecondaryTopPage::IsComplete() const {
    const FmcSharedData* d = GetFmcData();
    return d && Route() && Route()->GetNumberOfWayPoints() >= 1 && d->FromTo.Valid && d->CostIndex.Valid &&
           d->CruiseFlightLevelText.Valid && d->Zfw.Valid;
}

void CSecondaryTopPage::CopySlots(CRouteManager& from, CRouteManager& to) {
    const int count = from.GetNumberOfWayPoints();
    // Slot numbers are kept: an empty slot 3 in the source is skipped and slot 4 still lands in
    // slot 4. The target has to be cleared beforehand, since a skipped slot is not overwritten.
    for (int i = 0; i < count; ++i)
        if (const CWayPoint* w = from.GetWayPoint(i)) to.CopyWayPoint(w, i);
}

void CSecondaryTopPage::CopyAirports(CRouteManager& from, CRouteManager& to) {
    waypoint w{};
    if (from.GetOriginWayPointInfo(&w)) to.SetOriginWayPointInfo(&w);
    if (from.GetDestinationWayPointInfo(&w)) to.SetDestinationWayPointInfo(&w);
}

void CSecondaryTopPage::CopyActive() {
    if (!plan_.route || !plan_.data || !Route() || !GetFmcData()) return;
    CRouteManager& sec = *Route();
    // The record first: the plan's clearing empties its slot table.
    ClearPlanRecord(*GetFmcData());
    sec.ClearFlightPlan();
    CopySlots(*plan_.route, sec);
    CopyAirports(*plan_.route, sec);
    *GetFmcData() = *plan_.data;
    sec.SetOriginDestinationSet();
    sec.UpdateAllLegs();
    sec.UpdateAirportWatch();
    LogFormat("CSecondaryTopPage::CopyActive->%d waypoints copied", sec.GetNumberOfWayPoints());
}

void CSecondaryTopPage::DeleteSecondary() {
    if (!Route() || !GetFmcData()) return;
    // This also clears FromTo.Valid, so the next pass finds the plan incomplete and shows INIT>
    // instead of the delete and activate prompts.
    ClearPlanRecord(*GetFmcData());
    Route()->ClearFlightPlan();
}

void CSecondaryTopPage::ActivateSecondary() {
    if (!plan_.route || !plan_.data || !Route() || !GetFmcData()) return;
    CRouteManager& active = *plan_.route;
    ClearPlanRecord(*plan_.data);
    active.ClearFlightPlan();
    CopySlots(*Route(), active);
    *plan_.data = *GetFmcData();
    active.SetOriginDestinationSet();
    active.StoreStepIds();
    active.UpdateAllLegs();
    CopyAirports(*Route(), active);
    active.UpdateAirportWatch();
    LogFormat("CSecondaryTopPage::ActivateSecondary->%d waypoints active", active.GetNumberOfWayPoints());
}

int CSecondaryTopPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData() || !Route()) return pageId;
    McduTextRecord title{};
    CopyText(title.Text, "SEC INDEX", sizeof title.Text);
    title.Colour = kWhite;
    title.LargeFont = 1;
    SendTitle(title);
    static const char kBlank[12][25] = {};
    ShowPageLines(*this, kBlank, kWhite);
    const bool complete = IsComplete();
    complete_ = complete ? 1 : 0;
    ShowLines(complete);
    SetScratchPad(scratch);
    int next = pageId;
    // A key acts only when keyEdge_ was set by a pass without a key. Without this a held 1L would
    // copy the plan again on each pass.
    if (keyEdge_ && key != 0) next = HandleKey(key, complete, pageId);
    keyEdge_ = key == 0 ? 1 : 0;
    return next;
}

void CSecondaryTopPage::ShowLines(bool complete) {
    Write(0, 0, "<-COPY ACTIVE", kCyan, true);
    Write(1, 0, "<SEC F-PLN", kWhite, true);
    if (!complete) {
        Write(0, 19, "INIT>", kWhite, true);
        return;
    }
    Write(1, 19, "PERF>", kWhite, true);
    Write(2, 0, "<-DELETE SEC", kCyan, true);
    if (GetFmcData()->SecondaryCopyValid) Write(3, 0, "*ACTIVATE SEC", kAmber, true);
}

int CSecondaryTopPage::HandleKey(int key, bool complete, int pageId) {
    if (key == 1) {
        CopyActive();
        return pageId;
    }
    if (!complete) {
        if (key == 2) return kSecondaryFlightPlan;
        if (key == 7) return kSecondaryInit;
        return pageId;
    }
    if (key >= 13 && key <= 16) return pageId;
    CheckEntryLskPress(*this, GetScratchPadEntry().ScratchPad, key, entryTypes_);
    switch (key) {
        case 2: return kSecondaryFlightPlan;
        case 3: DeleteSecondary(); return pageId;
        case 4:
            // The prompt's condition is tested again because 4L arrives here whether or not
            // *ACTIVATE SEC is shown.
            if (GetFmcData()->SecondaryCopyValid) ActivateSecondary();
            return pageId;
        case 7: return kSecondaryInit;
        case 8: return kSecondaryPerf;
        default: return pageId;
    }
}
