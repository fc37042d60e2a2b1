// The DEPARTURE page: the page cycle, the runway, SID and transition lists,
// the temporary SID and its insertion with the V2 waypoint and the ILS.
#include "CDeparturePage.h"

#include <cmath>
#include <cstring>

#include "CRouteManager.h"
#include "CWayPoint.h"
#include "FiniteField.h"
#include "FmcSharedData.h"
#include "NavGeogFcns.h"
#include "PageKeys.h"
#include "RunwayManager.h"
#include "TextFunctions.h"
#include "WayPointRecord.h"

using namespace mcducolour;

namespace {
// Runs the departure choice as a small state machine: runway list, SID list, transition list,
// chosen, inserted. Process handles one cycle, in which UpdatePage draws the current state and
// lets a key move it on. Choices go to selection list 1 and the SID legs enter the route as
// temporary ones until InsertSelection makes them permanent. SID data are read once per runway and
// then served from members. After an insertion the next cycle sets return_, and Process turns that
// into the page to show next.
constexpr std::int32_t kEntryTypes[12] = {19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19};
constexpr double kV2Distance = 4300.0;  // m beyond the runway end
constexpr double kV2Height = 131.0;     // m above the threshold
constexpr double kV2Speed = 65.0;       // m/s calibrated
}  // namespace

CDeparturePage::CDeparturePage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7150 DeparturePage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 DeparturePage.h $Revision: 1.0 $ ") {
    // The entry types are copied into the member because Process hands that array to the key
    // check.
    std::memcpy(entryTypes_, kEntryTypes, sizeof entryTypes_);
    // GetSidList receives its name buffers through these pointers. They point into the object
    // itself and stay valid for its lifetime.
    for (int i = 0; i < kSidSlots; ++i) namePointers_[i] = nameBuffers_[i];
    ResetSelections();
}

// Forgets the runway, SID and transition choices but leaves the loaded SID list, its count and the
// prompt flags alone. ResetPage goes further.
void CDeparturePage::ResetSelections() {
    // With -1 as the acknowledged value, the next runway chosen shows up as a change in LoadSids
    // and its SIDs are read.
    runwayWatch_.SetInt(-1).Acknowledge();
    return_ = 0;
    // SelectRunway refuses keys while this is set; GetRunways clears it once a runway is found.
    noRunways_ = 1;
    for (RunwayListEntry& e : runways_) e = RunwayListEntry{};
    chosenRunway_ = chosenSid_ = chosenTransition_ = -1;
    sidRunway_ = transitionSid_ = transitionChoice_ = -1;
    state_ = kIdle;
}

void CDeparturePage::ClearSelections() {
    ResetSelections();
    runwaySet_ = 0;
    // Withdraws the take-off data that SetDepartureRunway published, since the runway behind them
    // no longer counts. Missing shared data is tolerated here.
    if (FmcSharedData* d = GetFmcData()) d->TakeOffDataValid = 0;
}

// Empties the lists as well as the choices, and clears selection list 1. The route is not touched,
// so legs already in it stay.
void CDeparturePage::ResetPage() {
    runwayCount_ = 0;
    runwayWatch_.SetInt(-1).Acknowledge();
    sidsLoaded_ = 0;
    return_ = noRunways_ = noSids_ = 0;
    for (RunwayListEntry& e : runways_) e = RunwayListEntry{};
    // A row of -1 fails the range test in SelectRunway, so no key can pick an entry before the
    // list has been drawn.
    for (std::int32_t& r : rowEntry_) r = -1;
    std::memset(nameBuffers_, 0, sizeof nameBuffers_);
    request_ = ProcedureRequest{};
    chosenRunway_ = chosenSid_ = chosenTransition_ = -1;
    sidRunway_ = transitionSid_ = transitionChoice_ = -1;
    ClearProcedureSelection(1);
    state_ = kIdle;
}

void CDeparturePage::SetUpKeys() {
    for (FmcEntryRecord& r : entryRecords_) r = FmcEntryRecord{};
    std::memset(nextPages_, 0, sizeof nextPages_);
    isSetUp_ = 1;
}

// Without shared data or a route the page keeps its id and does nothing, so the methods called
// from here can use both without testing them again.
int CDeparturePage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d || !Route()) return pageId;
    CheckEntryLskPress(*this, scratch, key, entryTypes_);
    if (!isSetUp_) SetUpKeys();
    CheckPageEntry();
    // A held key acts once.
    const int pressed = keyReleased_ ? key : 0;
    keyReleased_ = key == 0 ? 1 : 0;
    McduTextRecord title{};
    CopyText(title.Text, "DEPARTURES FROM      ", sizeof title.Text);
    title.Colour = kWhite;
    title.LargeFont = 1;
    SendTitleAt(2, title);
    static const char kBlank[12][25] = {};
    // Blank lines go out before the state draws, so rows that the current state does not use show
    // nothing from the one before.
    ShowPageLines(*this, kBlank, kWhite);
    Write(0, 0, "RNY       SID      TRANS", kWhite, false, true);
    UpdatePage(pressed);
    UpdateData();
    SetScratchPad(scratch);
    // The request is cleared as it is used; otherwise the page would leave again as soon as it was
    // reopened.
    if (return_) {
        return_ = 0;
        return IsSecondary() ? 78 : 26;
    }
    return pageId;
}

// Compares the last page with this one, so the block below runs on arrival and not on every cycle.
// Going back to idle makes UpdatePage fetch the runways again.
void CDeparturePage::CheckPageEntry() {
    if (GetLastPageId() == OwnId()) return;
    SetState(kIdle);
    SetListFirstLine(0);
    LoadStoredProcedureNames(1);
    // With the three flags cleared, the page opens with RETURN; ERASE and INSERT appear only after
    // a choice that differs from the inserted departure.
    runwayChanged_ = sidChanged_ = transitionChanged_ = 0;
    runwayKind_ = 0;
}

void CDeparturePage::UpdatePage(int key) {
    FmcSharedData& d = *GetFmcData();
    if (d.FromTo.Valid) {
        char origin[5];
        CopyText(origin, d.Origin, sizeof origin);
        McduTextRecord part{};
        CopyText(part.Text, origin, sizeof part.Text);
        part.Colour = kGreen;
        part.LargeFont = 1;
        part.Column = 18;
        SendTitlePart(part);
        // Idle lasts only until an origin is valid. The runway list is then built and drawn in the
        // same cycle, because the switch below already sees the new state.
        if (state_ == kIdle) {
            GetRunways();
            SetState(kRunwayList);
        }
    }
    ShowSelectionLine();
    switch (state_) {
        case kRunwayList: DoRunwayState(key); break;
        case kSidList: DoSidState(key); break;
        case kTransitionList: DoTransitionState(key); break;
        case kChosen: DoChosenState(key); break;
        case kInserted:
            // This state is reached one cycle after the insertion, so the page leaves then and not
            // in the cycle of the key press.
            return_ = 1;
            if (!IsSecondary() && runwayKind_ == 1) TuneDepartureIls();
            break;
        default: break;
    }
}

void CDeparturePage::ShowSelectionLine() {
    if (!SelectProcedureList(1)) return;
    SelectionEntry* e = GetSelectionRecord()->Entries;
    ShowProcedureLine(100, e[0]);
    ShowProcedureLine(103, e[2]);
    ShowProcedureLine(102, e[3]);
}

void CDeparturePage::GetRunways() {
    char origin[5];
    CopyText(origin, GetFmcData()->Origin, sizeof origin);
    int found = 0;
    runwayCount_ = BuildRunwayList(Runways(), origin, runways_, *this, &found);
    // Judged by the number found, not by the number stored in the list.
    noRunways_ = found < 1 ? 1 : 0;
}

void CDeparturePage::DoRunwayState(int key) {
    // Comes first because it sets key 6, which is tested next. ShowRunwayList resets only keys 1
    // to 5 and so leaves it alone.
    ShowEraseOrReturn();
    if (key == 6 && Enabled(6)) {
        return_ = 1;
        return;
    }
    ShowRunwayList(key);
    Write(1, 4, "AVAILABLE RUNWAYS", kWhite, false, true);
    if (Enabled(key) && SelectRunway(key)) SetState(kSidList);
}

// Shows four runways from the scroll position and records in rowEntry_ which entry each row stands
// for. SelectRunway reads that record, so a key always refers to what was drawn.
void CDeparturePage::ShowRunwayList(int key) {
    for (int k = 1; k <= 5; ++k) lskEnabled_[k] = 0;
    SetListScroll(key, 0, runwayCount_, 4);
    const int top = GetListWindow(GetSide()).FirstLine;
    char selected[8];
    CopyText(selected, GetFmcData()->DepartureTexts[0], sizeof selected);
    const int shown = runwayCount_ < 4 ? runwayCount_ : 4;
    for (int r = 0; r < 4; ++r) {
        const int entry = top + r;
        rowEntry_[r] = entry;
        if (r >= shown || entry < 0 || entry >= runwayCount_) continue;
        ShowNavaidLine(runways_[entry].Runway, selected, r + 1);
        // Row r belongs to key r + 2; keys beside empty rows stay disabled.
        lskEnabled_[r + 2] = 1;
    }
    // With three runways the end mark goes to row 4; with four or more there is no free row for
    // it.
    if (shown < 4) ShowListEnd(shown + 1);
}

bool CDeparturePage::SelectRunway(int key) {
    if (noRunways_ || key < 2 || key > 5) return false;
    // With the list scrolled to entry 2, key 4 reads rowEntry_[2] and gives entry 4.
    const int entry = rowEntry_[key - 2];
    if (entry < 0 || entry >= runwayCount_) return false;
    chosenRunway_ = entry;
    lskEnabled_[key] = 0;
    SetDepartureRunway(entry);
    // Another runway drops the SID and transition choice. Pressing the same runway again keeps
    // them.
    if (chosenRunway_ != sidRunway_) chosenSid_ = chosenTransition_ = -1;
    sidRunway_ = chosenRunway_;
    // Has to precede the selection change, because it fills runwayText_.
    SetRunwayName();
    if (SelectProcedureList(1)) ChangeProcedureSelection(1, GetSelectionRecord()->Entries[0], runwayText_);
    return true;
}

// Changes the start waypoint of the route as soon as the runway is chosen, not at INSERT. Also
// publishes the runway ident and length as take-off data.
void CDeparturePage::SetDepartureRunway(int index) {
    if (index < 0 || index >= runwayCount_) return;
    FmcSharedData& d = *GetFmcData();
    const RunwayRecord& r = runways_[index].Runway;
    // Room for three characters and the terminator, enough for a name such as 25L.
    char name[4];
    CopyText(name, r.runway, sizeof name);
    char origin[5];
    CopyText(origin, d.Origin, sizeof origin);
    char ident[12];
    FormatText(ident, sizeof ident, "%s%s", origin, name);
    waypoint w{};
    FillRunwayWaypoint(w, ident, r, d.OriginIndex);
    Route()->UpdateStartWayPoint(&w);
    CopyText(runwayIdent_, w.ident, sizeof runwayIdent_);
    runwayLength_ = r.length;
    runwaySet_ = 1;
    // The take-off data of the plan: the data screen's take-off card reads them.
    CopyText(d.TakeOffDataText, w.ident, sizeof d.TakeOffDataText);
    d.TakeOffDataValue = FiniteOr(r.length);
    d.TakeOffDataValid = 1;
}

void CDeparturePage::SetRunwayName() {
    if (chosenRunway_ < 0 || chosenRunway_ >= kRunwaySlots) return;
    // The kind returned here is kept until the insertion, where the value 1 lets UpdatePage tune
    // the ILS.
    runwayKind_ = RunwayListText(runways_[chosenRunway_].Runway, runwayText_, sizeof runwayText_, true);
    FmcSharedData& d = *GetFmcData();
    CopyText(d.ProcedureSelection.Lists[1].Names[0], runwayText_, sizeof d.ProcedureSelection.Lists[1].Names[0]);
    char inserted[8];
    CopyText(inserted, d.DepartureTexts[0], sizeof inserted);
    // Compared with the inserted runway, so choosing that one again raises no ERASE and INSERT
    // prompts.
    runwayChanged_ = EqualIgnoringBlanks(runwayText_, inserted) ? 0 : 1;
}

// Reads the SIDs only when the runway has changed or nothing is loaded, then draws the list on
// every call. Callers use it for drawing too, so the read must not repeat each cycle.
void CDeparturePage::LoadSids(int key) {
    runwayWatch_.SetInt(chosenRunway_);
    if (runwayWatch_.Changed()) sidsLoaded_ = 0;
    if (!sidsLoaded_ && chosenRunway_ >= 0 && chosenRunway_ < kRunwaySlots) {
        CopyText(requestAirport_, GetFmcData()->Origin, sizeof requestAirport_);
        CopyText(requestRunway_, runways_[chosenRunway_].Runway.runway, sizeof requestRunway_);
    RemoveBlanks(requestRunway_);
        request_ = ProcedureRequest{};
        PathSlotText(Block(), offsetof(PathSlotArea, sidData), request_.path, sizeof request_.path);
        request_.airport = requestAirport_;
        request_.runway = requestRunway_;
        request_.nameSlots = kSidSlots;
        request_.names = namePointers_;
        // Starting at -1 means that a read which leaves the count alone ends up as no SIDs.
        request_.procedureCount = -1;
        SetFilePageFlag(GetSide(), 1);
        if (!access_.GetSidList(&request_)) {
            Write(2, 4, "  NO SID AVAILABLE", kCyan, false, true);
            LogText(access_.GetErrorText());
        }
        sidFound_ = request_.procedureCount;
        // Set even after a failed read, so that a missing file is not tried again in every cycle.
        sidsLoaded_ = 1;
        SetFilePageFlag(GetSide(), 0);
        const int n = access_.GetSidStarList(sids_, kSidSlots);
        sidCount_ = n < 0 ? 0 : (n > kSidSlots ? kSidSlots : n);
        // The list is taken as empty when the read found nothing, whatever the access object
        // returned.
        if (sidFound_ < 1) sidCount_ = 0;
    }
    if (sidFound_ >= 1) {
        SetListScroll(key, 0, sidCount_, 4);
        const int top = GetListWindow(GetSide()).FirstLine;
        const SelectionEntry& sid = GetFmcData()->ProcedureSelection.Selection[1].Entries[2];
        for (int i = top, row = 1; i < top + 4 && i < sidCount_; ++i, ++row) {
            char text[25];
            FormatText(text, sizeof text, "%c%s", i == chosenSid_ ? ' ' : '{', sids_[i].name);
            char own[sizeof sid.Name + 1];
            CopyText(own, sid.Name, sizeof own);
            const bool held = (sid.Temporary || sid.Selected) && EqualIgnoringBlanks(own, sids_[i].name);
            // Green needs an inserted SID; one that is only temporary stays cyan.
            Write(row, 0, text, held && sid.Selected ? kGreen : kCyan, true);
        }
    } else {
        Write(1, 4, "  NO SIDS AVAILABLE", kCyan, false, true);
    }
    noSids_ = sidFound_ < 1 ? 1 : 0;
}

void CDeparturePage::ShowSidHeader() {
    Write(1, 0, noSids_ ? "NO SIDS" : "SIDS   AVAILABLE   TRANS", kWhite, false, true);
}

void CDeparturePage::DoSidState(int key) {
    DisableAllLsks();
    // Follows DisableAllLsks, which would otherwise undo it. Keys 6 and 12 are set later by
    // ShowEraseOrReturn for the same reason.
    for (int k = 2; k <= 5; ++k) lskEnabled_[k] = 1;
    // Sets noSids_, which the heading and the message below depend on.
    LoadSids(key);
    ShowSidHeader();
    if (noSids_) Write(1, 4, "  NO SIDS AVAILABLE", kCyan, false, true);
    ShowEraseOrReturn();
    ShowEosid();
    if (key >= 2 && key <= 5 && Enabled(key) && SelectSid(key)) SetState(kTransitionList);
    else if (key == 6 && Enabled(6)) SetState(kRunwayList);
    else if (key == 12 && Enabled(12)) {
        InsertSelection();
        SetState(kInserted);
    }
}

bool CDeparturePage::SelectSid(int key) {
    if (noSids_) return false;
    // Cleared before the checks, so a key beside an empty row also drops the earlier SID choice.
    chosenSid_ = -1;
    if (key < 2 || key > 5) return false;
    // Key 2 is the first row: with the list scrolled to 4, key 3 gives index 5.
    const int index = GetListWindow(GetSide()).FirstLine + key - 2;
    if (index < 0 || index >= sidCount_) return false;
    chosenSid_ = index;
    FmcSharedData& d = *GetFmcData();
    ProcedureListRecord& names = d.ProcedureSelection.Lists[1];
    SelectionEntry* e = d.ProcedureSelection.Selection[1].Entries;
    // Has to be worked out before transitionSid_ is overwritten; it decides below whether the
    // transition choice still applies.
    const bool newSid = transitionSid_ != index;
    transitionSid_ = index;
    CopyText(names.Names[2], sids_[index].name, sizeof names.Names[2]);
    ChangeProcedureSelection(1, e[2], names.Names[2]);
    // With nothing to choose, the transition is recorded as NONE and the legs of transition 0 are
    // inserted straight away. DoTransitionState then moves on without a key.
    if (!sids_[index].severalTransitions) {
        CopyText(names.Names[3], "NONE", sizeof names.Names[3]);
        ChangeProcedureSelection(1, e[3], names.Names[3]);
        GetSidTransition(index, 0);
    }
    char inserted[8];
    CopyText(inserted, d.DepartureTexts[1], sizeof inserted);
    sidChanged_ = EqualIgnoringBlanks(sids_[index].name, inserted) ? 0 : 1;
    if (newSid) chosenTransition_ = -1;
    return true;
}

void CDeparturePage::DoTransitionState(int key) {
    if (transitionSid_ >= 0 && transitionSid_ < sidCount_ && !sids_[transitionSid_].severalTransitions)
        SetState(kChosen);
    DisableAllLsks();
    for (int k = 8; k <= 11; ++k) lskEnabled_[k] = 1;
    ShowSidHeader();
    LoadSids(key);
    ShowTransitions();
    ShowEraseOrReturn();
    ShowEosid();
    if (key >= 8 && key <= 11 && Enabled(key)) {
        if (SelectTransition(key)) SetState(kChosen);
    } else if (key == 6 && Enabled(6)) {
        SetState(kRunwayList);
    } else if (key == 12 && Enabled(12)) {
        InsertSelection();
        SetState(kInserted);
    }
}

void CDeparturePage::ShowTransitions() {
    if (transitionSid_ < 0 || transitionSid_ >= sidCount_) return;
    const ProcedureName& sid = sids_[transitionSid_];
    if (!sid.severalTransitions) return;
    const SelectionEntry& held = GetFmcData()->ProcedureSelection.Selection[1].Entries[3];
    // Limited to the four rows that keys 8 to 11 can reach. A negative count shows nothing.
    const int count = sid.transitionCount < 0 ? 0 : (sid.transitionCount > 4 ? 4 : sid.transitionCount);
    for (int t = 0; t < count; ++t) {
        char name[12];
        CopyText(name, sid.transitions[t].name, 11);
        const int length = static_cast<int>(std::strlen(name));
        char text[25];
        FormatText(text, sizeof text, t == chosenTransition_ ? "%s" : "%s}", name);
        char own[sizeof held.Name + 1];
        CopyText(own, held.Name, sizeof own);
        const bool selected = held.Selected && EqualIgnoringBlanks(own, name);
        const int column = 22 - length < 0 ? 0 : 22 - length;
        Write(t + 1, column, text, selected ? kGreen : kCyan, true);
    }
}

// Protects the index into the transitions array, which holds kMaxTransitions entries even if the
// count claims more. A zero or negative count makes every transition invalid.
bool CDeparturePage::IsValidTransition(int sid, int transition) const {
    return sid >= 0 && sid < sidCount_ && transition >= 0 &&
           transition < (sids_[sid].transitionCount > ProcedureName::kMaxTransitions ? ProcedureName::kMaxTransitions
                                                                                     : sids_[sid].transitionCount);
}

bool CDeparturePage::SelectTransition(int key) {
    if (noSids_ || key < 8 || key > 11) return false;
    // Key 8 is transition 0 and key 11 transition 3. Transitions do not scroll, so no list offset
    // is added.
    const int t = key - 8;
    chosenTransition_ = t;
    FmcSharedData& d = *GetFmcData();
    ProcedureListRecord& names = d.ProcedureSelection.Lists[1];
    if (IsValidTransition(transitionSid_, t)) {
        const ProcedureName& sid = sids_[transitionSid_];
        CopyText(names.Names[3], sid.severalTransitions ? sid.transitions[t].name : "NONE", sizeof names.Names[3]);
    }
    ChangeProcedureSelection(1, d.ProcedureSelection.Selection[1].Entries[3], names.Names[3]);
    GetSidTransition(transitionSid_, t);
    char inserted[8];
    CopyText(inserted, d.DepartureTexts[3], sizeof inserted);
    transitionChanged_ = EqualIgnoringBlanks(names.Names[3], inserted) ? 0 : 1;
    // False for a row without a transition, which keeps the caller in the transition list.
    return IsValidTransition(transitionSid_, t);
}

// Replaces the temporary SID in the route with the given transition. All range checks come before
// the deletion, so a bad index leaves the existing temporary legs in place.
void CDeparturePage::GetSidTransition(int sid, int transition) {
    if (sid < 0) {
        LogText("CDeparturePage::GetSid -> Selection negative");
        return;
    }
    if (sid >= sidCount_) {
        LogText("CDeparturePage::GetSid -> Selection over limits");
        return;
    }
    if (!IsValidTransition(sid, transition)) {
        LogText("CDeparturePage::GetSid -> Trans selection over limits");
        return;
    }
    Route()->DeleteTemporarySid();
    SetFilePageFlag(GetSide(), 1);
    const int procedure = sids_[sid].transitions[transition].procedureIndex;
    if (!access_.InsertSid(procedure, Route())) Write(1, 2, "  NO SID FILE AVAILABLE", kRed, false, true);
    SetFilePageFlag(GetSide(), 0);
    // The procedure index also selects its name among those GetSidList stored; outside the buffers
    // the SID's own name is used. InsertSelection later passes this label on as the airway.
    if (procedure >= 0 && procedure < kSidSlots) CopyText(sidLabel_, nameBuffers_[procedure], sizeof sidLabel_);
    else CopyText(sidLabel_, sids_[sid].name, sizeof sidLabel_);
    Route()->InsertDiscontinuityAfterTemporarySid();
}

void CDeparturePage::DoChosenState(int key) {
    // Key 0 is passed on purpose: the list is drawn but cannot scroll in this state.
    LoadSids(0);
    ShowTransitions();
    // The secondary plan offers no INSERT prompt, so the choice is inserted as soon as it is
    // complete.
    if (IsSecondary()) {
        InsertSelection();
        SetState(kInserted);
        return;
    }
    ShowEraseOrReturn();
    ShowEosid();
    if (key == 6 && Enabled(6)) {
        // The temporary legs must go before the runway list returns, or they would remain in the
        // route without a choice behind them.
        Route()->DeleteTemporarySid();
        SetState(kRunwayList);
    } else if (key == 12 && Enabled(12)) {
        InsertSelection();
        SetState(kInserted);
    }
}

// Sets the state of keys 6 and 12 afresh each cycle. Key 6 serves both ERASE and RETURN, while key
// 12 works only when a change is pending in the active plan.
void CDeparturePage::ShowEraseOrReturn() {
    lskEnabled_[6] = lskEnabled_[12] = 0;
    if (!IsSecondary() && (runwayChanged_ || sidChanged_ || transitionChanged_)) {
        ShowErasePrompt();
        ShowInsertPrompt();
        lskEnabled_[6] = lskEnabled_[12] = 1;
    } else {
        Write(5, 0, "<RETURN", kWhite, true);
        lskEnabled_[6] = 1;
    }
}

void CDeparturePage::ShowEosid() {
    Write(5, 9, "EOSID", kWhite, false, true);
    Write(5, 10, "NONE", kYellow, true);
}

// Makes the temporary departure permanent, records it as the inserted one and then tries to add
// the V2 waypoint. The V2 step is last because it looks at the first waypoint of the finished
// route.
void CDeparturePage::InsertSelection() {
    CRouteManager& route = *Route();
    route.UpdateAllLegs();
    route.DeleteWayPointsOfType(V2_WAYPOINT);
    // The old SID goes before the temporary one becomes permanent; in the other order the new legs
    // would be deleted as well.
    route.DeleteWayPointsOfType(SID_WAYPOINT);
    route.MakeTemporarySidPermanent();
    route.DeleteDoubleDiscontinuities();
    route.JoinProcedures();
    route.SetProcedureAirway(true, sidLabel_);
    FmcSharedData& d = *GetFmcData();
    SelectionEntry* e = d.ProcedureSelection.Selection[1].Entries;
    char (*names)[27] = d.ProcedureSelection.Lists[1].Names;
    SetProcedureSelection(true, e[0], names[0]);
    SetProcedureSelection(true, e[1], names[1]);
    SetProcedureSelection(true, e[2], names[2]);
    SetProcedureSelection(true, e[3], names[3]);
    d.DepartureExist = 1;
    // DepartureTexts has its own order, so SID and via change places against the entries.
    // SelectSid and SelectTransition compare with indices 1 and 3 of it.
    const int order[4] = {0, 2, 1, 3};  // runway, SID, via, transition
    for (int i = 0; i < 4; ++i) {
        char name[sizeof e[0].Name + 1];
        CopyText(name, e[order[i]].Name, sizeof name);
        CopyText(d.DepartureTexts[i], name, sizeof d.DepartureTexts[i]);
    }
    // The choice now equals the inserted departure, so the ERASE and INSERT prompts disappear.
    runwayChanged_ = sidChanged_ = transitionChanged_ = 0;
    InsertTheSelection();
}

// Adds a V2 waypoint between the runway and the first waypoint after it. It gives up quietly when
// that leg climbs to an altitude, lies too close, or lacks a usable bearing or elevation.
void CDeparturePage::InsertTheSelection() {
    if (chosenRunway_ < 0 || chosenRunway_ >= runwayCount_) return;
    CRouteManager& route = *Route();
    waypoint info{};
    if (!route.GetWayPointInfo(1, &info)) return;
    const CWayPoint* next = route.AcquireWayPoint(info.uniqueId);
    if (!next || next->IsClimbToAltitudeLeg()) return;
    const RunwayRecord& r = runways_[chosenRunway_].Runway;
    const LonLat threshold{r.longitude, r.latitude};
    const LonLat to{info.longitude, info.latitude};
    const double distance = GetGreatCircleDistance(&threshold, &to);
    // Measured from the threshold: a runway of 4000 m gives 8300 m.
    const double reach = r.length + kV2Distance;
    // Written as a negation so that a distance that is not a number is rejected too. With a reach
    // of 8300 m, a first waypoint at 8000 m gets no V2 waypoint.
    if (!(distance >= reach)) return;
    char origin[5];
    CopyText(origin, GetFmcData()->Origin, sizeof origin);
    char name[4];
    CopyText(name, r.runway, sizeof name);
    char key[12];
    FormatText(key, sizeof key, "%s%s", origin, name);
    double bearing = r.heading;
    RunwayEnds ends{};
    // The bearing between the runway ends is preferred. If it can't be had, the heading from the
    // runway record stays in use and the event is logged.
    if (Runways() && Runways()->GetRunwayEnds(key, &ends) && std::isfinite(ends.bearing)) bearing = ends.bearing;
    else LogFormat("CDeparturePage::InsertTheSelection->Unable to get Rnw details for %s", key);
    if (!std::isfinite(bearing) || !std::isfinite(r.elevation)) return;
    const double altitude = r.elevation + kV2Height;
    const double feet = altitude * kFeetPerMetre;
    // Cuts down to full tens of feet: an elevation of 100 m gives 231 m, about 757.9 ft, and the
    // ident 750. The limits keep the conversion to int in range; anything outside them gives 0.
    const int whole = feet > 0.0 && feet < 1.0e6 ? static_cast<int>(feet) / 10 * 10 : 0;
    CRouteManager::V2Record v2{};
    v2.slot = 1;
    FormatText(v2.ident, sizeof v2.ident, "%d", whole);
    v2.dataBaseIndex = -1;
    v2.altitude = altitude;
    v2.course = bearing;
    v2.speed = kV2Speed;
    route.InsertV2Waypoint(&v2, reach);
    route.LabelCourseWayPoints(true, static_cast<int>(bearing));
}

void CDeparturePage::TuneDepartureIls() {
    FmcSharedData& d = *GetFmcData();
    // An inserted approach keeps its own ILS; the departure must not overwrite that tuning.
    if (d.ProcedureSelection.Selection[0].Entries[0].Selected) return;
    if (chosenRunway_ < 0 || chosenRunway_ >= runwayCount_) return;
    const RunwayListEntry& e = runways_[chosenRunway_];
    IlsTuning& ils = d.Ils;
    ils.IlsSet = 1;
    ils.IlsManual = 0;
    ils.IlsPageWord = chosenRunway_;
    ils.IlsFrequency = e.Runway.ilsFrequency;
    const double magnetic = ToMagneticBearing(d.Origin, e.Runway.heading, e.Runway.latitude, e.Runway.longitude);
    // Adding 0.5 before the cut to an integer rounds to the nearest degree: 249.6 becomes 250, and
    // 359.7 becomes 360 rather than 0. A bearing that is not finite gives course 0.
    const double course = std::isfinite(magnetic) ? magnetic + 0.5 : 0.0;
    ils.IlsCourse = static_cast<std::uint16_t>(course > 0.0 && course < 361.0 ? static_cast<int>(course) : 0);
    ils.IlsMInd = e.Index;
    ils.IlsTInd = e.Index;
    ils.IlsLInd = -1;
    CopyText(ils.IlsIdent, e.Runway.ilsIdent, sizeof ils.IlsIdent);
}
