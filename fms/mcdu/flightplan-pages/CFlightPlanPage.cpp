// The F-PLN page: list window, title, rows, key handling and the AIRPORT key.
#include "CFlightPlanPage.h"

#include <cstring>

#include "CAirportKeyPage.h"
#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "LimitFunctions.h"
#include "CWayPoint.h"
#include "FmcSharedData.h"
#include "PageKeys.h"
#include "TextFunctions.h"
#include "WayPointManager.h"

using namespace mcducolour;

namespace {
constexpr std::int32_t kEntryTypes[12] = {20, 0, 20, 20, 20, 20, 20, 20, 20, 20, 7, 20};
constexpr std::int32_t kActiveIds[7] = {27, 35, 36, 50, 26, 44, 67};
constexpr std::int32_t kSecondaryIds[7] = {81, 82, 96, 102, 78, 103, 89};

bool IsReturnPage(int id) {
    switch (id) {
        case 27: case 81: case 35: case 82: case 36: case 96: case 50: case 102: case 66: case 67: case 89:
            return true;
        default: return false;
    }
}

bool TakesOverfly(int type) {
    switch (type) {
        case 0: case 2: case 6: case 8: case 15: case 23: case 29: case 30: case 31: case 32: case 46: case 47:
            return true;
        default: return type >= 34 && type <= 44;
    }
}

bool TakesRightKey(int type) {
    switch (type) {
        case 0: case 1: case 2: case 6: case 15: case 19: case 33: case 34: case 42: case 43: case 44: return true;
        default: return false;
    }
}

const char kHeaderLines[12][25] = {"          UTC  SPD/ALT  "};
}  // namespace

CFlightPlanPage::CFlightPlanPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7150 FlightPlanPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 FlightPlanPage.h $Revision: 1.0 $ ") {
    std::memcpy(entryTypes_, kEntryTypes, sizeof entryTypes_);
    for (std::int32_t& c : candidates_) c = -1;
}

void CFlightPlanPage::ResetPage() {}

void CFlightPlanPage::SetUpKeys() {
    std::memcpy(pageIds_, IsSecondary() ? kSecondaryIds : kActiveIds, sizeof pageIds_);
    list_.Initialise({GetSide(), GetFmcData(), Route(), Block(), GetBindRecord()});
    if (IsSecondary()) list_.SetSecondary();
    chooser_.Initialise(Block(), GetSide(), GetFmcData(), NavAids());
    setUp_ = 1;
}

int CFlightPlanPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData() || !Route()) return pageId;
    if (!setUp_) SetUpKeys();
    // The plan's temporary flag as the plan stands now, not at the last leg pass.
    Route()->UpdateTemporaryFlag();
    CheckEntryLskPress(*this, scratch, key, entryTypes_);
    ListWindow(key);
    FmcSharedData& d = *GetFmcData();
    if (choiceMode_ && choice_ < 0) {
        ++choiceFrames_;
        const int result = chooser_.Process(key, NavAids(), candidates_);
        if (result >= 0) InsertCandidate(result);
        // RETURN (-2) ends the choice and inserts nothing.
        if (result != CChooseNavAidPage::kNone) choiceMode_ = 0;
        keyEdge_ = key == 0 ? 1 : 0;
        return pageId;
    }
    chooser_.SetReference(d.FmsInput.latitude, d.FmsInput.longitude);
    ShowTitleAndHeader();
    ShowData();
    UpdateData();
    CheckFromTo();
    SetScratchPad(scratch);
    int next = pageId;
    if (keyEdge_) next = HandleKey(key, pageId);
    keyEdge_ = key == 0 ? 1 : 0;
    return next;
}

void CFlightPlanPage::ListWindow(int key) {
    FmcSharedData& d = *GetFmcData();
    if (key == 15) pageB_ = 0;
    if (key == 16) pageB_ = 1;
    count_ = Route()->GetWayPointCount();
    int n = count_;
    if (d.Revision.Pending) n = d.Revision.Slot - 3;
    if (n > count_) n = count_;
    if (n < 1) n = 1;
    const int last = GetLastPageId();
    if (last != pageIds_[kFlightPlan] && IsReturnPage(last)) SetListFirstLine(scrollIndex_);
    const bool shortList = count_ <= 4;
    const int side = GetSide() == 1 ? 1 : 0;
    if (!choiceMode_) {
        int p = shortList ? ScrollList(key, 0, n - 1) : ScrollListWrap(key, 0, n);
        const int upper = shortList ? n - 1 : n;
        if (p > upper || p < 0) {
            p = p < 0 ? 0 : upper;
            SetListFirstLine(p);
        }
        scrollIndex_ = p;
    } else if (choiceFrames_ > 0) {
        SetListFirstLine(scrollIndex_);
    }
    for (int i = 0; i < 5; ++i) {
        int s = scrollIndex_ + i;
        if (!shortList && s >= n) s -= n;
        rowSlots_[i] = s;
    }
    rowSlots_[5] = -1;
    if (!shortList) d.ListScroll[side] = 1;
    if (IsSecondary()) SecondaryInsert();
}

void CFlightPlanPage::ShowTitleAndHeader() {
    FmcSharedData& d = *GetFmcData();
    McduTextRecord t{};
    if (Route()->HasTemporaryWayPoints() || d.Revision.Pending) {
        CopyText(t.Text, "TEMPY", sizeof t.Text);
        t.Colour = kAmber;
    } else if (d.OffsetActive) {
        CopyText(t.Text, "FROM   OFST", sizeof t.Text);
        t.Colour = kWhite;
    } else {
        CopyText(t.Text, "FROM                 ", sizeof t.Text);
        t.Colour = kWhite;
    }
    SendTitle(t);
    McduTextRecord arrow{};
    CopyText(arrow.Text, pageB_ ? "{" : "}", sizeof arrow.Text);
    arrow.Colour = kWhite;
    arrow.Column = 23;
    SendTitlePart(arrow);
    ShowPageLines(*this, kHeaderLines, kWhite);
}

void CFlightPlanPage::ShowData() {
    FmcSharedData& d = *GetFmcData();
    list_.ShowList(rowSlots_, pageB_ != 0);
    const bool prompt = !IsSecondary();
    if (d.Revision.Pending) {
        Write(3, 0, "                        ", kWhite, false, true);
        ShowDestHeader(4);
        char ident[6];
        CopyText(ident, d.Revision.Ident, sizeof ident);
        char text[32];
        FormatText(text, 25, " %s   ---   % 4d ---", ident, LimitInt(-999, d.Revision.DistanceNm, 9999));
        Write(4, 0, text, kGreen, true);
        if (prompt) ShowEraseInsert();
    } else if (!Route()->HasTemporaryWayPoints()) {
        ShowDestLine();
    } else if (prompt) {
        ShowEraseInsert();
    }
}

int CFlightPlanPage::HandleKey(int key, int pageId) {
    if (key < 1 || key > 12) return pageId;
    const int row = (key == 6 || key == 12) ? 0 : LskRow(key);
    const int slot = rowSlots_[row];
    waypoint w{};
    if (slot < 0 || !Route()->GetWayPointInfo(slot, &w)) return pageId;
    if (key == 6) {
        Erase();
        return GetFmcData()->DestinationIndex > 0 ? (IsSecondary() ? 96 : 36) : pageId;
    }
    if (key == 12) {
        Insert();
        return pageId;
    }
    return key <= 5 ? LeftKey(row, w, pageId) : RightKey(row, w, pageId);
}

int CFlightPlanPage::LeftKey(int row, const waypoint& w, int pageId) {
    FmcSharedData& d = *GetFmcData();
    if (d.Revision.Pending || w.type == 27) {
        NotAllowed();
        return pageId;
    }
    if (OverflyEntry(w)) return pageId;
    alternate_ = w.type == 26 || w.type == 30 ? 1 : 0;
    const int side = GetSide() == 1 ? 1 : 0;
    const bool clr = d.ClrEntry[side] || IsClrEntry();
    if (!IsScratchPadEmpty() && !clr) {
        if (row != 0) WaypointEntry(rowSlots_[row]);
        return pageId;
    }
    if (clr) {
        if (w.type != 7 && w.type != 45) {
            if (Route()->IsDesDecelSlot(w.slot) && Performance()) Performance()->SetDescentSpeedLimitDeleted(true);
            Route()->CutBetween(w.slot + 1, w.slot);
            ClearPendingEntry();
            return pageId;
        }
        ClearPendingEntry();
    }
    d.RevisionSlot = rowSlots_[row];
    return RevisionPage(w, pageId);
}

int CFlightPlanPage::RevisionPage(const waypoint& w, int pageId) {
    int next = pageId;
    switch (w.type) {
        case 0: case 2: case 6: case 30: case 34: case 42: next = pageIds_[kLatRevWaypoint]; break;
        case 1: case 19: case 43: next = pageIds_[kHold]; break;
        case 5: case 10: next = pageIds_[kLatRevDestination]; break;
        case 8: next = pageIds_[kLatRev]; break;
        case 9: case 11: case 12: ShowMessage("TEMPORARY F-PLN EXISTS", 0); break;
        default: break;
    }
    if (Route()->IsFirstWayPoint(w.uniqueId) && w.type != 1 && w.type != 19) next = pageIds_[kLatRevPpos];
    if (w.phase == 1 && w.type != 5 && w.type != 10) next = pageIds_[kLatRev];
    return next;
}

bool CFlightPlanPage::OverflyEntry(const waypoint& w) {
    if (GetScratchPadEntry().ScratchPad[0] != ';') return false;
    if (TakesOverfly(w.type)) Route()->SetFlyOverOfUniqueId(w.uniqueId);
    ClearPendingEntry();
    return true;
}

int CFlightPlanPage::RightKey(int row, const waypoint& w, int pageId) {
    FmcSharedData& d = *GetFmcData();
    if (d.Revision.Pending || !TakesRightKey(w.type)) return pageId;
    const int side = GetSide() == 1 ? 1 : 0;
    const bool clr = d.ClrEntry[side] || IsClrEntry();
    if (clr && row >= 1) {
        Route()->ClearConstraint(w.slot);
        ClearPendingEntry();
        return pageId;
    }
    if (!IsScratchPadEmpty()) {
        EnterSpeedAltConstraint(w.slot);
        return pageId;
    }
    if (w.type == 1 || w.type == 19) {
        CWayPoint* hold = Route()->AcquireWayPoint(w.uniqueId);
        if (!hold) return pageId;
        const int kind = hold->GetHoldEntryKind();
        if (kind == 1 || kind == 2) {
            Route()->SetHoldExit(true);
            hold->SetHoldEntryKind(3);
        } else if (kind == 3) {
            Route()->SetHoldExit(false);
            hold->SetHoldEntryKind(2);
        }
        return pageId;
    }
    if (w.type == 15 || w.type == 33) return pageId;
    d.VerticalRevisionSlot = w.slot;
    return pageIds_[kVertRev];
}

void CFlightPlanPage::WaypointEntry(int slot) {
    const char* text = GetScratchPadEntry().ScratchPad;
    revisionSlot_ = slot;
    entryKind_ = GetEntryType(text);
    choiceMode_ = 0;
    switch (entryKind_) {
        case 0: {
            CRouteManager::PseudoWayPointEntry e{};
            e.slot = slot;
            if (!GetLatLong(&e.latitude, &e.longitude, text)) return;
            char name[10];
            FormatText(name, sizeof name, "LL%02d", NextWaypointNumber(0));
            if (Route()->InsertPesudoWaypint(name, 6, &e) >= 0) ClearPendingEntry();
            return;
        }
        case 1:
            if (!GetPbd(&entryRecord_, text)) return;
            CopyText(searchIdent_, entryRecord_.Place, sizeof searchIdent_);
            CopyText(entryText_, text, sizeof entryText_);
            break;
        case 3:
            ShowMessage("FCN NOT AVAILABLE", 3);
            SetScratchPadStateKeep();
            return;
        case 4:
            if (!GetPd(&entryRecord_, text)) return;
            CopyText(searchIdent_, entryRecord_.Place, sizeof searchIdent_);
            CopyText(entryText_, text, sizeof entryText_);
            if (InsertPdWaypoint(slot, entryRecord_, false)) ClearPendingEntry();
            return;
        case 2: CopyIdent(searchIdent_, text); break;
        default: return;
    }
    for (std::int32_t& c : candidates_) c = -1;
    if (!NavAids()) return;
    NavAids()->FindWayPoints(searchIdent_, candidates_, CChooseNavAidPage::kCandidates);
    if (candidates_[0] < 0) {
        if (entryKind_ == 1) {
            if (!InsertPbdFromPlace(1, slot, searchIdent_, entryRecord_)) NotInDataBase(searchIdent_);
            else ClearPendingEntry();
        } else {
            waypoint place{};
            if (!FindPlace(searchIdent_, &place)) NotInDataBase(searchIdent_);
        }
        return;
    }
    if (candidates_[1] < 0) {
        InsertCandidate(candidates_[0]);
        return;
    }
    choiceMode_ = 1;
    choiceFrames_ = 0;
    choice_ = -1;
}

void CFlightPlanPage::InsertCandidate(int index) {
    const int slot = revisionSlot_;
    bool ok = false;
    if (entryKind_ == 1) ok = InsertPbdWaypoint(slot, index, entryRecord_, false);
    else ok = Route()->InsertWayPoint(slot, index) >= 0;
    if (!ok) return;
    ClearPendingEntry();
    if (alternate_) {
        waypoint w{};
        if (Route()->GetWayPointInfo(slot, &w)) {
            Route()->SetTypeOfUniqueId(w.uniqueId, 30);
            Route()->DeleteDiscontinuitiesFrom(slot);
        }
    }
}

void CFlightPlanPage::Erase() {
    FmcSharedData& d = *GetFmcData();
    if (Route()->HasTemporaryWayPoints()) {
        Route()->DeleteTemporaryWayPoints();
        d.TemporaryPlan = 0;
    }
    if (d.Revision.Pending) Route()->ClearRouteRevision();
}

void CFlightPlanPage::Insert() {
    FmcSharedData& d = *GetFmcData();
    if (Route()->HasTemporaryWayPoints()) {
        Route()->MakeTemporaryPermanent();
        d.TemporaryPlan = 0;
    }
    if (d.Revision.Pending) {
        waypoint w{};
        Route()->GetWayPointInfo(rowSlots_[0] >= 0 ? rowSlots_[0] : 0, &w);
        ApplyRouteRevision(w.uniqueId);
        d.ArrivalResetFlag[GetSide() == 1 ? 1 : 0] = 1;
    }
    if (d.Alternate.Enabled) ClearAlternate();
}

void CFlightPlanPage::SecondaryInsert() {
    if (++secInsertCounter_ < 20) return;
    secInsertCounter_ = 0;
    if (!Route()->HasTemporaryWayPoints()) return;
    Route()->MakeTemporaryPermanent();
    GetFmcData()->TemporaryPlan = 0;
}

// ---- The AIRPORT key ------------------------------------------------------------------------------

int CAirportKeyPage::Process(int, const char*, int) {
    state_ = (state_ + 1) % 3;
    CRouteManager* plan = Route();
    if (state_ == 1) scrollIndex_ = plan ? plan->GetAlternateSlot() : -1;
    else if (state_ == 2) scrollIndex_ = plan ? plan->GetLastEndSlot() : -1;
    else scrollIndex_ = 0;
    return 26;
}
