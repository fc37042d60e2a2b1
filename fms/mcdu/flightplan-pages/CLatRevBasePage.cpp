// The lateral revision base: the waypoint entry's binding and NEXT WPT.
#include "CLatRevBasePage.h"

#include <cmath>
#include <cstring>

#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "TextFunctions.h"

using namespace mcducolour;

// Gives the lateral revision pages their shared waypoint entry. NextWaypointEntry classifies the
// scratchpad text, inserts a waypoint by the matching route, marks the temporary plan and answers
// the flight plan page. A derived page must call InitialiseWayPointEntry before its first entry.
// When an ident needs a choice, the page passes its keys through ChoiceTakesKey until the choice
// is idle.
CLatRevBasePage::CLatRevBasePage(const char* sourceIdent, const char* headerIdent,
                                 const std::int32_t (&entryTypes)[12])
    : CMcduBasePage(sourceIdent, headerIdent) {
    std::memcpy(entryTypes_, entryTypes, sizeof entryTypes_);
    for (int k = 0; k < kKeys; ++k) lskEnabled_[k] = 1;
}

void CLatRevBasePage::InitialiseWayPointEntry() {
    entry_.Initialise(Block(), GetBindRecord());
    entryInitialised_ = 1;
}

void CLatRevBasePage::MarkTemporaryPlan() {
    if (FmcSharedData* d = GetFmcData()) d->TemporaryPlan = IsSecondary() ? 0 : 1;
}

// Each failure returns pageId before the shared ending, so the temporary plan is marked and the
// pad cleared only after an insertion succeeded.
int CLatRevBasePage::NextWaypointEntry(int slot, int pageId) {
    const char* text = GetScratchPadEntry().ScratchPad;
    FmcSharedData* d = GetFmcData();
    if (!d || !Route()) return pageId;
    const int side = GetSide() == 1 ? 1 : 0;
    entryKind_ = GetEntryType(text);
    WayPointEntryRequest request{2, 1, static_cast<std::uint8_t>(d->ClrEntry[side] || IsClrEntry()), text};
    switch (entryKind_) {
        case 0: {
            CRouteManager::PseudoWayPointEntry e{};
            e.slot = slot;
            if (!GetLatLong(&e.latitude, &e.longitude, text)) return pageId;
            char name[10];
            // The number is padded to two digits, so 3 gives "LL03".
            FormatText(name, sizeof name, "LL%02d", NextWaypointNumber(0));
            if (Route()->InsertPesudoWaypint(name, IsSecondary() ? 6 : 9, &e) < 0) return pageId;
            MarkTemporaryPlan();
            ClearPendingEntry();
            return FlightPlanId();
        }
        case 1:
            if (!GetPbd(&place_, text)) return pageId;
            request.Kind = 1;
            if (!entry_.EnterPbd(slot, request, place_)) return pageId;
            break;
        case 3:
            ShowMessage("FCN NOT AVAILABLE", 3);
            SetScratchPadStateKeep();
            return pageId;
        case 4:
            if (!GetPd(&place_, text)) return pageId;
            CopyText(pdText_, text, sizeof pdText_);
            if (!InsertPdWaypoint(slot, place_, true)) return pageId;
            break;
        case 6: FormatError(); return pageId;
        default:
            if (!entry_.EnterIdent(slot, request)) return pageId;
            break;
    }
    MarkTemporaryPlan();
    ClearPendingEntry();
    return FlightPlanId();
}

// Writes *next only once the choice has gone idle, so the caller must set it beforehand. While the
// choice is still open, true comes back with *next unchanged.
bool CLatRevBasePage::ChoiceTakesKey(int key, int pageId, int* next) {
    if (!entry_.ProcessChoice(key, pageId)) return false;
    if (entry_.IsChoiceIdle()) {
        if (entry_.WasInserted()) {
            MarkTemporaryPlan();
            ClearPendingEntry();
            *next = FlightPlanId();
        } else {
            *next = pageId;
        }
    }
    return true;
}

void CLatRevBasePage::ShowPosition(const waypoint& w) {
    char lat[21], lon[21], text[48];
    FormatLatLonDegSymbol(lat, sizeof lat, w.latitude, false);
    FormatLatLonDegSymbol(lon, sizeof lon, w.longitude, true);
    FormatText(text, 25, "%s %s", lat, lon);
    // Cuts the line to 20 characters at most before it is drawn.
    text[20] = '\0';
    Write(0, 4, text, kGreen, false, true);
}
