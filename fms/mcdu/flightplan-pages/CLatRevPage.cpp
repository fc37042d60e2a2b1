// The LAT REV pages at the origin, at a waypoint and at the destination.
#include "CDestinationLatRevPage.h"
#include "CLatRevPage.h"
#include "CStandardLatRevPage.h"

#include <cstring>

#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "PageKeys.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// Runs three lateral revision pages, for the origin, a waypoint and the destination. Each Process
// reads the revised waypoint, redraws its page, then handles the entries for next waypoint and
// alternate; the origin and waypoint pages also take a new destination and crossing waypoints. An
// open waypoint choice takes the cycle over through ChoiceTakesKey and returns early. The
// keyReleased_ latch, renewed at every exit after the choice check, makes a held key act once.
constexpr std::int32_t kOriginTypes[12] = {7, 7, 19, 20, 19, 20, 20, 20, 19, 19, 7, 19};
constexpr std::int32_t kWaypointTypes[12] = {19, 19, 19, 20, 7, 20, 19, 17, 19, 7, 8, 19};
constexpr std::int32_t kDestinationTypes[12] = {0, 7, 0, 0, 0, 0, 0, 0, 7, 0, 8, 0};

const char kOriginLines[12][25] = {
    "", "<DEPARTURE", "         LL XING/INCR/NO", "         [     ] /[]/[] ", "               NEXT WPT ", "",
    "               NEW DEST ", "", "", "", "", "<RETURN"};
const char kWaypointLines[12][25] = {
    "", "", "         LL XING/INCR/NO", "", "               NEXT WPT ", "<HOLD              [  ] ",
    "               NEW DEST ", "", "", "                AIRWAYS>", "", "<RETURN"};
const char kDestinationLines[12][25] = {
    "", "                ARRIVAL>", "", "", "               NEXT WPT ", "", "", "", "", "<ALT", "", "<RETURN"};

// A null ident sends the fixed title alone, which is how the pages show a waypoint that wasn't
// found.
void SendLatRevTitle(CMcduBasePage& page, const char* ident, int colour) {
    McduTextRecord t{};
    CopyText(t.Text, "   LAT REV FROM      ", sizeof t.Text);
    t.Colour = kWhite;
    page.SendTitle(t);
    if (!ident) return;
    McduTextRecord i{};
    CopyText(i.Text, ident, 6);
    i.Colour = static_cast<std::uint8_t>(colour);
    i.LargeFont = 1;
    i.Column = 18;
    page.SendTitlePart(i);
}
}  // namespace

// ---- At the origin --------------------------------------------------------------------------------

CLatRevPage::CLatRevPage()
    : CLatRevBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7150 LatRev $Revision: 1.0 $ ",
                      "%Z% KT-P-0001-02 KT-P-0001-02-7150 LatRevPage $Revision: 1.0 $ ", kOriginTypes) {}

// Process calls this once, on its first cycle with data and a route, and isSetUp_ prevents a
// repeat. The targets differ between the active and the secondary plan.
void CLatRevPage::SetUpKeys() {
    for (std::int32_t& n : nextPages_) n = 0;
    const bool sec = IsSecondary();
    nextPages_[1] = sec ? 80 : 28;
    nextPages_[6] = sec ? 78 : 26;
    nextPages_[7] = sec ? 81 : 45;
    nextPages_[15] = sec ? 78 : 26;
    for (int k = 0; k < kKeys; ++k) keyEnabled_[k] = 1;
    isSetUp_ = 1;
}

// The reference position is drawn only during an IRS alignment request. It is wrapped in an empty
// waypoint because ShowPosition takes its latitude and longitude from one.
void CLatRevPage::ShowData() {
    const FmcSharedData* d = GetFmcData();
    if (!d || !d->AlignIrsRequest) return;
    waypoint ref{};
    ref.latitude = d->RefLatitude.Value;
    ref.longitude = d->RefLongitude.Value;
    ShowPosition(ref);
}

int CLatRevPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d || !Route()) return pageId;
    int next = pageId;
    if (!isSetUp_) {
        SetUpKeys();
        InitialiseWayPointEntry();
    }
    CheckEntryLskPress(*this, scratch, key, entryTypes_);
    const bool found = Route()->GetWayPointInfo(d->ListSelection, &info_);
    SendLatRevTitle(*this, found ? info_.ident : nullptr, IsSecondary() ? kWhite : kGreen);
    // The calls below use uniqueId even when the lookup failed, so it is zeroed and the id of an
    // earlier waypoint can't be reused.
    if (!found) info_.uniqueId = 0;
    ShowPageLines(*this, kOriginLines, kWhite);
    ShowData();
    ShowAltnEnable();
    ShowNewDestBoxes(info_.uniqueId, d->Revision.Ident);
    ShowLatLongEntry(2 - 1);
    ShowFixInfoPrompt();
    SetScratchPad(scratch);
    if (keyReleased_ && key != 0) HandleLsk(0, FmcEntryRecord());  // a page left on a press kept its latch
    if (keyReleased_) next = DispatchKey(key, nullptr, nextPages_, pageId);
    if (ChoiceTakesKey(key, pageId, &next)) {
        // The early return must renew the latch too; otherwise the key that closed the choice
        // could act again on the next cycle.
        keyReleased_ = key == 0 ? 1 : 0;
        return next;
    }
    if (keyReleased_) {
        // The slot after the revised one, so the new waypoint follows it: revising slot 4 inserts
        // at 5.
        if (key == 9) next = NextWaypointEntry(d->RevisionSlot + 1, pageId);
        if (key == 10) {
            if (NewDestinationEntry(GetScratchPadEntry().ScratchPad)) {
                if (IsSecondary()) ApplyRouteRevision(info_.uniqueId);
                next = FlightPlanId();
            } else if (!IsScratchPadEmpty()) {
                // A refused destination stays in the pad for correction; a press with an empty pad
                // changes nothing.
                SetScratchPadStateKeep();
            }
        }
        if (key == 4) {
            if (EnableAlternate(d->ListSelection)) next = FlightPlanId();
            else if (!IsScratchPadEmpty()) NotAllowed();
        }
    }
    // Not tied to keyReleased_: crossingDone_ alone limits this to once per press, until a cycle
    // with key 0 clears it.
    if (key == 8 && !crossingDone_) {
        CreateCrossingWaypoints(GetScratchPadEntry().ScratchPad);
        crossingDone_ = 1;
    }
    keyReleased_ = key == 0 ? 1 : 0;
    if (keyReleased_) crossingDone_ = 0;
    return next;
}

// ---- At a waypoint --------------------------------------------------------------------------------

CStandardLatRevPage::CStandardLatRevPage()
    : CLatRevBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7150 StandardLatRevPage $Revision: 1.0 $ ",
                      "%Z% KT-P-0001-02 KT-P-0001-02-7150 StandardLatRevPage.h $Revision: 1.0 $ ", kWaypointTypes) {}

// Checks for an open choice before drawing, so a cycle the choice takes leaves the page's own
// lines unsent. Links are only noted during key handling and followed at the very end.
int CStandardLatRevPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d || !Route()) return pageId;
    if (!entryInitialised_) InitialiseWayPointEntry();
    int next = pageId;
    int link = pageId;
    CheckEntryLskPress(*this, scratch, key, entryTypes_);
    if (ChoiceTakesKey(key, pageId, &next)) {
        keyReleased_ = key == 0 ? 1 : 0;
        return next;
    }
    const bool found = Route()->GetWayPointInfo(d->RevisionSlot, &info_);
    if (!found) info_.uniqueId = 0;
    SendLatRevTitle(*this, found ? info_.ident : nullptr, kWhite);
    ShowPageLines(*this, kWaypointLines, kWhite);
    if (info_.uniqueId != 0) ShowPosition(info_);
    ShowNewDestBoxes(info_.uniqueId, d->Revision.Ident);
    ShowAltnEnable();
    ShowLatLongEntry(1);
    SetScratchPad(scratch);
    const bool sec = IsSecondary();
    // Reset on each cycle, so the link result of an earlier press isn't followed a second time.
    lastResult_ = 0;
    if (key == 0) HandleLsk(0, FmcEntryRecord());
    if (keyReleased_ && key >= 1 && key <= 12) {
        HandleLsk(0, FmcEntryRecord());
        lastResult_ = HandleLsk(key, FmcEntryRecord());
        // These are only candidates: link becomes the next page if HandleLsk answered 7 or 8, and
        // otherwise it has no effect.
        if (key == 3) link = sec ? 89 : 67;
        else if (key == 11) link = sec ? 104 : 43;
        else if (key == 6) link = FlightPlanId();
    }
    if (keyReleased_ && key == 9) next = NextWaypointEntry(d->RevisionSlot + 1, pageId);
    if (key == 8 && !crossingDone_) {
        CreateCrossingWaypoints(GetScratchPadEntry().ScratchPad);
        crossingDone_ = 1;
    }
    if (keyReleased_ && key == 10) {
        if (NewDestinationEntry(GetScratchPadEntry().ScratchPad)) {
            if (sec) ApplyRouteRevision(info_.uniqueId);
            next = FlightPlanId();
        } else if (!IsScratchPadEmpty()) {
            SetScratchPadStateKeep();
        }
    }
    if (keyReleased_ && key == 4 && EnableAlternate(d->RevisionSlot)) next = FlightPlanId();
    keyReleased_ = key == 0 ? 1 : 0;
    if (keyReleased_) crossingDone_ = 0;
    // Placed last so that a followed link overrides what the entries above put in next.
    if (lastResult_ == 7 || lastResult_ == 8) next = link;
    return next;
}

// ---- At the destination ---------------------------------------------------------------------------

CDestinationLatRevPage::CDestinationLatRevPage()
    : CLatRevBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7150 DestinationLatRevPage $Revision: 1.0 $ ",
                      "%Z% KT-P-0001-02 KT-P-0001-02-7150 DestinationLatRevPage.h $Revision: 1.0 $ ",
                      kDestinationTypes) {
    // Holds a set id until the first destination lookup fills the record.
    destination_.uniqueId = 0xFFFF;
}

// Slot 0 serves key 5, slot 1 key 6 and the flight plan return, and slot 2 the remaining link
// keys.
void CDestinationLatRevPage::SetUpLinks() {
    const bool sec = IsSecondary();
    links_[0] = sec ? 99 : 69;
    links_[1] = sec ? 78 : 26;
    links_[2] = sec ? 98 : 34;
}

int CDestinationLatRevPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d || !Route()) return pageId;
    if (!setUp_) {
        SetUpLinks();
        InitialiseWayPointEntry();
        setUp_ = 1;
    }
    int next = pageId;
    if (ChoiceTakesKey(key, pageId, &next)) {
        // A next page other than the current one means the finished choice inserted a waypoint, so
        // the page returns to the flight plan.
        if (entry_.IsChoiceIdle() && next != pageId) next = links_[1];
        keyReleased_ = key == 0 ? 1 : 0;
        return next;
    }
    // The destination is asked from the route directly and not through RevisionSlot, so the title
    // follows the route's current destination.
    const bool found = Route()->GetDestinationWayPointInfo2(&destination_);
    SendLatRevTitle(*this, found ? destination_.ident : nullptr, IsSecondary() ? kWhite : kGreen);
    ShowPageLines(*this, kDestinationLines, kWhite);
    if (found) ShowPosition(destination_);
    ShowAltnEnable();
    ShowIdentOrBoxes(2, "");
    SetScratchPad(scratch);
    if (key == 0) HandleLsk(0, FmcEntryRecord());
    if (keyReleased_ && key >= 1 && key <= 12) {
        HandleLsk(0, FmcEntryRecord());
        const int result = HandleLsk(key, FmcEntryRecord());
        // Only a result of 7 or 8 leaves the page; any other result keeps next as it was.
        if (result == 7 || result == 8) next = key == 5 ? links_[0] : (key == 6 ? links_[1] : links_[2]);
    }
    if (keyReleased_ && key == 9) next = NextWaypointEntry(d->RevisionSlot + 1, pageId);
    if (keyReleased_ && key == 4) {
        // The destination's own slot: the alternate follows the destination.
        int slot = Route()->GetSlotOfUniqueId(destination_.uniqueId);
        // Without a destination, or with a slot below 1, the revised slot is used instead.
        if (!found || slot < 1) slot = d->RevisionSlot;
        if (EnableAlternate(slot)) next = links_[1];
    }
    keyReleased_ = key == 0 ? 1 : 0;
    return next;
}
