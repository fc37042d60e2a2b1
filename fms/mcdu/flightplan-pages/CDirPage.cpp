// The DIR TO page: the states, the list, the ident entry and the four
// kinds of direct-to.
#include "CDirPage.h"

#include <cmath>
#include <cstring>

#include "CRouteManager.h"
#include "LimitFunctions.h"
#include "CWayPoint.h"
#include "FmcSharedData.h"
#include "FmsNdBlock.h"
#include "BlockField.h"
#include "NavAid.h"
#include "NavGeogFcns.h"
#include "PageKeys.h"
#include "TextFunctions.h"
#include "WayPointManager.h"

using namespace mcducolour;

namespace {
constexpr std::int32_t kEntryTypes[12] = {20, 20, 19, 20, 19, 19, 19, 19, 19, 19, 19, 19};
const char kFixedLines[12][25] = {"DIR TO"};
constexpr double kInterceptGap = 10000.0;  // m between the two crossings before a discontinuity
// Byte offset of the direct-to flag in the shared block, through which Process raises it without a
// typed pointer.
constexpr std::size_t kDirectToUpdate = fms_nd_layout::At(offsetof(FmsNdBlock, directToUpdate));

// The FMC record keeps the radials in its direct-to work words, the shown
// flag in its state byte.
std::int32_t& RadialIn(FmcSharedData& d) { return d.DirToWork[0]; }
std::int32_t& RadialOut(FmcSharedData& d) { return d.DirToWork[1]; }
}  // namespace

CDirPage::CDirPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7036 DirPage $Revision: 1.9 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7036 DirPage.h $Revision: 1.1 $ ") {
    std::memcpy(entryTypes_, kEntryTypes, sizeof entryTypes_);
    // The member initialiser leaves zeros here, and LookUpIdent would read a zero as a found
    // record; -1 marks an unused place.
    for (std::int32_t& c : candidates_) c = -1;
}

void CDirPage::SetUpKeys() {
    for (std::int32_t& n : nextPages_) n = 0;
    list_.Initialise({GetSide(), GetFmcData(), Route(), Block(), GetBindRecord()});
    list_.SetHeaderShown(false);
    listInitialised_ = 1;
}

// Starts a new visit: Process runs it in a cycle whose last page id is not 3. scroll_ goes to 0
// here and the limits in Process raise it to 1. DirToState 0 makes ShowData draw empty brackets
// instead of the previous ident.
void CDirPage::ResetDirectTo() {
    FmcSharedData& d = *GetFmcData();
    state_ = ChooseWaypoint;
    scroll_ = 0;
    chosenIndex_ = -1;
    choicePending_ = 0;
    chosenSlot_ = -1;
    planChosen_ = 0;
    databaseMode_ = 0;
    CopyText(d.DirToText, " ", sizeof d.DirToText);
    d.DirToState = 0;
    chooser_.SetReference(d.FmsInput.latitude, d.FmsInput.longitude);
    list_.SetHeaderShown(false);
    const int side = GetSide() == 1 ? 1 : 0;
    // While this flag is set, CheckIdentEntry looks up no ident. It is dropped only with an empty
    // scratch pad, so Process must have called SetScratchPad before the reset.
    if (d.ClearSet[side] && IsScratchPadEmpty()) {
        d.ClearSet[side] = 0;
        ClearPendingEntry();
    }
}

// Process calls this only with text in the scratch pad and a key pressed. The state decides what
// is refused: the radial keys 7 and 8 need a chosen plan waypoint, and once there is one, key 1
// confirms it and takes no ident.
void CDirPage::CheckKeyAllowed(int key) {
    bool refused = false;
    switch (state_) {
        case ChooseWaypoint:
        case DatabaseWaypointChosen: refused = key == 7 || key == 8; break;
        case PlanWaypointChosen: refused = key == 1; break;
        case DirectToComplete: refused = key == 1 || key == 7 || key == 8; break;
        default: break;
    }
    if (refused) NotAllowed();
}

// Runs one cycle: draws the current state, acts on the key and returns the id of the page to show
// next, pageId to stay. A key that changes state_ is seen on the display in the next cycle,
// because the switch has already picked its case.
int CDirPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* dp = GetFmcData();
    if (!dp || !Route()) return pageId;
    FmcSharedData& d = *dp;
    fromCreated_ = 0;
    if (!listInitialised_) {
        SetUpKeys();
        chooser_.Initialise(Block(), GetSide(), GetFmcData(), NavAids());
    }
    SetScratchPad(scratch);
    if (GetLastPageId() != 3) ResetDirectTo();
    CheckEntryLskPress(*this, scratch, key, entryTypes_);
    if (!IsScratchPadEmpty() && key != 0) CheckKeyAllowed(key);
    const FmsInputBlock& in = d.FmsInput;
    if (!in.irs[0].powered && !in.irs[1].powered && !in.irs[2].powered) {
        SetHelpText("Position is currently not valid");
        ShowMessage("A/C POSITION INVALID", 1);
        return 26;
    }
    referenceTrack_ = in.heading;
    // The first IRS with a valid track wins and the heading above is only the fallback.
    // DoInterceptWaypoint uses the value as the aircraft's course, so a non-finite one is replaced
    // by 0 below.
    for (const FmsIrsRecord& irs : in.irs)
        if (irs.trackValid) {
            referenceTrack_ = irs.track;
            break;
        }
    if (!std::isfinite(referenceTrack_)) referenceTrack_ = 0.0;

    if (key == 13) --scroll_;
    if (key == 14) ++scroll_;
    count_ = Route()->GetWayPointCount();
    // The lower limit comes last so that it wins for a short plan: with 2 waypoints this line
    // gives 0 and the next one raises it to 1. With 10 waypoints the list can start at slot 8 at
    // the latest.
    if (scroll_ > count_ - 2) scroll_ = count_ - 2;
    if (scroll_ < 1) scroll_ = 1;
    // Row 0 holds the DIR TO field, so the list begins in row 1: scroll_ 3 puts slots 3 to 7 in
    // rows 1 to 5. Slot 0 never appears, as scroll_ is at least 1 here.
    rowSlots_[0] = -1;
    for (int i = 1; i < 6; ++i) rowSlots_[i] = scroll_ + i - 1;

    // An ident with several matches gives the whole cycle to the chooser until it returns a record
    // or is cancelled; the page draws nothing of its own meanwhile.
    if (choicePending_ && chosenIndex_ < 0) {
        const int result = chooser_.Process(key, NavAids(), candidates_);
        // Tested before the sign of the result, so that a cancel is taken neither for a choice
        // still open nor for a record index.
        if (result == CChooseNavAidPage::kCancelled) {
            // RETURN closes the list and chooses nothing.
            choicePending_ = 0;
            return pageId;
        }
        if (result < 0) return pageId;
        choicePending_ = 0;
        ChooseDatabaseRecord(result);
        return pageId;
    }

    const bool empty = IsScratchPadEmpty();
    switch (state_) {
        case ChooseWaypoint:
            ShowFixedLines();
            list_.ShowListRows(rowSlots_, false, 1, 5);
            Write(0, 0, "DIR TO", kWhite, false, true);
            ShowData();
            // Keys 2 to 6 stand beside rows 1 to 5, hence the key less one. Picking from the list
            // needs an empty scratch pad, while key 1 needs an ident in it.
            if (key >= 2 && key <= 6 && empty) SelectListWaypoint(key - 1);
            else if (key == 1 && !empty) CheckIdentEntry();
            break;
        case PlanWaypointChosen:
            ShowFixedLines();
            list_.ShowListRows(rowSlots_, false, 2, 5);
            // Must follow ShowListRows: called with first row 2, that method blanks rows 0 and 1,
            // where these options are written.
            ShowDirectOptions();
            CheckForConfirm(key);
            break;
        case DatabaseWaypointChosen:
            databaseMode_ = 1;
            ShowFixedLines();
            list_.ShowListRows(rowSlots_, false, 1, 5);
            Write(0, 0, "DIR TO", kWhite, false, true);
            ShowDatabaseIdent();
            if (key == 1 && DoDirectToWaypoint()) state_ = DirectToComplete;
            break;
        // Entered in the cycle after the confirming key, when the plan has already been changed.
        // state_ stays here until ResetDirectTo runs on a new visit.
        case DirectToComplete: {
            d.DirToActive = 1;
            if (void* block = Block()) SetField<std::uint8_t>(block, kDirectToUpdate, 1);
            LogText("DirPage::Update=================  DIR To  Complete ==========================");
            return 26;
        }
        default: break;
    }
    SetScratchPad(scratch);
    return pageId;
}

void CDirPage::ShowFixedLines() {
    McduTextRecord t{};
    CopyText(t.Text, "DIRECT TO", sizeof t.Text);
    t.Colour = kWhite;
    SendTitle(t);
    ShowPageLines(*this, kFixedLines, kWhite);
}

void CDirPage::ShowData() {
    const FmcSharedData& d = *GetFmcData();
    char text[9];
    if (d.DirToState) {
        CopyText(text, d.DirToText, sizeof text);
        Write(0, 0, text, kCyan, true);
    } else {
        Write(0, 0, "[  ]", kCyan, true);
    }
}

void CDirPage::SelectListWaypoint(int row) { SelectPlanWaypoint(row >= 0 && row < 6 ? rowSlots_[row] : -1); }

bool CDirPage::SelectPlanWaypoint(int slot) {
    FmcSharedData& d = *GetFmcData();
    // Cleared before the checks, so a failed choice leaves no earlier waypoint marked as chosen
    // for DoDirectToWaypoint or DoInterceptWaypoint.
    planChosen_ = 0;
    if (slot < 0 || !Route()->GetWayPointInfo(slot, &chosen_)) return false;
    planChosen_ = 1;
    char ident[6];
    CopyText(ident, chosen_.ident, sizeof ident);
    CopyText(d.DirToText, ident, sizeof d.DirToText);
    d.DirToState = 1;
    chosenSlot_ = chosen_.slot;
    RadialIn(d) = 0;
    // The proposed inbound radial is the course held by the waypoint before the chosen one; for
    // slot 1 it stays 0. The bound on the course keeps the cast to int in range, and the fraction
    // is cut off: 87.9 becomes 87 and is shown as 087*.
    if (slot - 1 != 0)
        if (CWayPoint* before = Route()->GetWayPoint(slot - 1)) {
            const double c = before->GetCourse();
            RadialIn(d) = std::isfinite(c) && std::fabs(c) < 1.0e6 ? static_cast<int>(c) : 0;
        }
    state_ = PlanWaypointChosen;
    return true;
}

void CDirPage::CheckIdentEntry() {
    const FmcSharedData& d = *GetFmcData();
    const int side = GetSide() == 1 ? 1 : 0;
    if (d.ClearSet[side] || d.ClrEntry[side] || IsClrEntry()) return;
    LookUpIdent();
}

// No match reports the ident as unknown, one match is taken at once, and two or more open the
// chooser in the next cycle. For that, chosenIndex_ must be -1, since Process runs the chooser
// only while it is negative.
void CDirPage::LookUpIdent() {
    char ident[10];
    CopyText(ident, GetScratchPadEntry().ScratchPad, sizeof ident);
    for (std::int32_t& c : candidates_) c = -1;
    if (NavAids()) NavAids()->FindWayPoints(ident, candidates_, CChooseNavAidPage::kCandidates);
    if (candidates_[0] < 0) {
        NotInDataBase(ident);
        return;
    }
    if (candidates_[1] >= 0) {
        choicePending_ = 1;
        chosenIndex_ = -1;
        return;
    }
    ChooseDatabaseRecord(candidates_[0]);
}

void CDirPage::ChooseDatabaseRecord(int index) {
    FmcSharedData& d = *GetFmcData();
    NavAid record{};
    // If the record cannot be read, state and shown text stay as they were.
    if (!NavAids() || !NavAids()->GetWayPointInfo(index, &record)) return;
    chosenIndex_ = index;
    state_ = DatabaseWaypointChosen;
    char ident[10];
    CopyText(ident, record.ident[0] ? record.ident : record.name, sizeof ident);
    CopyText(d.DirToText, ident, sizeof d.DirToText);
    d.DirToState = 1;
    ClearPendingEntry();
}

void CDirPage::ShowDirectOptions() {
    FmcSharedData& d = *GetFmcData();
    char text[25];
    Write(0, 0, " DIR TO", kWhite, false, true);
    FormatText(text, 10, "*%s", d.DirToText);
    Write(0, 0, text, kCyan, true);
    Write(1, 0, " WITH", kWhite, false, true);
    Write(1, 0, "*ABEAM PTS", kCyan, true);
    Write(0, 10, "RADIAL IN", kWhite, false, true);
    FormatText(text, sizeof text, "%03d*", LimitInt(0, RadialIn(d), 359));
    Write(0, 18, text, kCyan, true);
    Write(1, 10, "RADIAL OUT", kWhite, false, true);
    Write(1, 18, "[  ]*", kCyan, true);
}

void CDirPage::ShowDatabaseIdent() {
    char text[25];
    FormatText(text, 10, "*%s", GetFmcData()->DirToText);
    Write(0, 0, text, kCyan, true);
}

// Maps the key to one of the four direct-to methods and runs it. Only a true result leaves a hold
// and completes the page; after a false one the state is kept and another option can be tried.
bool CDirPage::CheckForConfirm(int key) {
    bool (CDirPage::*kind)() = nullptr;
    switch (key) {
        case 1: kind = &CDirPage::DoDirectToWaypoint; break;
        case 2: kind = &CDirPage::DoAbeamWaypoint; break;
        case 7: kind = &CDirPage::DoInboundWaypoint; break;
        case 8: kind = &CDirPage::DoOutboundWaypoint; break;
        default: return false;
    }
    LogText("DirPage::CheckForConfirm================= Start DIR To ==========================");
    if (!(this->*kind)()) return false;
    if (Route()->IsInHold()) Route()->LeaveHold();
    state_ = DirectToComplete;
    return true;
}

// Turns the waypoint in slot 0 into the start of the direct leg by moving it to the present
// position. Without a waypoint there, only the sequence inhibit is set.
void CDirPage::MakeTurnPoint() {
    const FmcSharedData& d = *GetFmcData();
    Route()->SetSequenceInhibit(10);
    CWayPoint* from = Route()->GetWayPoint(0);
    const LonLat here{d.FmsInput.longitude, d.FmsInput.latitude};
    if (!from) return;
    from->SetAuxPosition1(here);
    // A FROM waypoint that DoDirectToWaypoint has just created for an empty plan keeps the name it
    // was given.
    if (!fromCreated_) from->SetName("T.P");
    from->SetLatitude(here.latitude);
    from->SetLongitude(here.longitude);
    from->SetAirway("DIRECT");
}

void CDirPage::InsertDirectWaypoint() {
    Route()->InsertWayPoint(1, chosenIndex_);
    MakeTurnPoint();
}

bool CDirPage::DoDirectToWaypoint() {
    LogText("CDirPage::DoDirectToWaypoint->Beging Direct To entry");
    fromCreated_ = 0;
    if (planChosen_ && chosenSlot_ >= 1) {
        Route()->CutBetween(chosenSlot_, 1);
    } else if (databaseMode_) {
        // The new waypoint goes into slot 1, so an empty plan first needs a FROM waypoint in slot
        // 0 for MakeTurnPoint to move.
        if (Route()->IsFlightPlanEmpty()) {
            Route()->InsertFromWayPoint();
            fromCreated_ = 1;
        }
        InsertDirectWaypoint();
    }
    MakeTurnPoint();
    Route()->UpdateAllLegs();
    return true;
}

// Tries each waypoint between slot 0 and the target: with the target in slot 5, slots 1 to 4.
// Those for which no abeam point can be computed are removed afterwards.
bool CDirPage::DoAbeamWaypoint() {
    LogText("CDirPage::DoAbeamWaypoint->Begining Direct To entry");
    const FmcSharedData& d = *GetFmcData();
    CWayPoint* target = Route()->GetWayPoint(chosenSlot_);
    if (!target) return false;
    const LonLat here{d.FmsInput.longitude, d.FmsInput.latitude};
    const LonLat there = target->GetPosition();
    int deletions = 0;
    for (int i = 1; i < chosenSlot_ && i < kSlots; ++i) {
        if (Route()->ComputeAbeamPoints(&here, &there, i)) continue;
        // Waypoints are noted by unique id and deleted after the loop, so a deletion cannot shift
        // the slots still being visited, nor make a noted entry point to another waypoint.
        const int id = Route()->GetUniqueIdOfSlot(i);
        // Every slot of the plan has room in the list: no id is lost.
        if (id > 0 && deletions < kSlots) abeamDeletions_[deletions++] = static_cast<std::uint16_t>(id);
    }
    MakeTurnPoint();
    for (int i = 0; i < deletions; ++i) Route()->DeleteThisWayPoint(abeamDeletions_[i]);
    if (deletions > 0) SetHelpText("Deleted some waypoints that cant be made Abeam");
    return true;
}

bool CDirPage::DoInboundWaypoint() { return DoInterceptWaypoint(true); }
bool CDirPage::DoOutboundWaypoint() { return DoInterceptWaypoint(false); }

bool CDirPage::DoInterceptWaypoint(bool inbound) {
    LogText(inbound ? "CDirPage::DoInboundWaypoint->Beging Direct To entry"
                    : "CDirPage::DoOutboundWaypoint->Beging Direct To entry");
    FmcSharedData& d = *GetFmcData();
    const int radial = GetRadialOut();
    if (radial < 0) return false;
    (inbound ? RadialIn(d) : RadialOut(d)) = radial;
    if (!planChosen_) return false;
    CrossingRecord x{};
    x.p1 = {chosen_.longitude, chosen_.latitude, 0.0};
    x.p2 = {d.FmsInput.longitude, d.FmsInput.latitude, 0.0};
    x.course2 = referenceTrack_;
    // The crossing is sought from the waypoint outwards. An inbound course is flown towards it, so
    // the search runs the opposite way: inbound 090 looks along 270, and 300 gives 480, brought
    // back to 120.
    x.course1 = inbound ? Normalise360(radial + 180.0) : radial;
    // Everything up to here only computes, so a failed crossing leaves the plan untouched. The cut
    // and the insertions must stay behind this test.
    if (!IntersectCourses(&x) || !std::isfinite(x.result.latitude) || !std::isfinite(x.result.longitude)) {
        ShowTypeIMessage("NOT ON INTERCEPT HDG");
        SetHelpText("Could not create an intercept point along aircraft flight path");
        return false;
    }
    Route()->CutBetween(chosenSlot_, 1);
    MakeTurnPoint();
    CRouteManager::UserPointEntry e{};
    FormatText(e.airway, sizeof e.airway, "c%03d", radial);
    CopyText(e.ident, inbound ? "IN-BND" : "OUT-BND", sizeof e.ident);
    e.latitude = x.result.latitude;
    e.longitude = x.result.longitude;
    if (CWayPoint* from = Route()->GetWayPoint(0)) {
        e.speed = from->GetTgtSpeed();
        e.altitude = from->GetTgtAlt();
    } else {
        e.speed = d.FmsInput.groundSpeed;
        e.altitude = d.FmsInput.standardAltitude;
    }
    Route()->InsertComputedWayPoint(1, &e);
    // The crossing point is in slot 1, so the break comes directly after it. An outbound radial
    // always gets one; an inbound one only when the residual is not below the gap. The negated
    // comparison also makes a NaN residual count as a gap.
    if (!inbound || !(x.residual < kInterceptGap)) Route()->InsertDiscontinuity(2);
    ClearPendingEntry();
    return true;
}
