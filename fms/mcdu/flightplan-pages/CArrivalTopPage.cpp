// The ARRIVAL family: the entry page, the shared lines and lists, the page
// routing and the ERASE and INSERT of the temporary arrival.
#include "CArrivalTopPage.h"

#include <cmath>
#include <cstring>

#include "CFltPlanAccess.h"
#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "MainIniFields.h"
#include "NavGeogFcns.h"
#include "PageKeys.h"
#include "TextFunctions.h"
#include "WayPointRecord.h"

using namespace mcducolour;

namespace {
// Keeps the choices of the arrival pages, draws their common lines and applies the chosen arrival
// to the route. The state sits in one static table that Family() indexes by side and plan, so
// separate page objects see the same lists. Choosing a transition changes the selection list and
// puts temporary STAR legs into the route. EraseTemporary takes them out again, while
// InsertTemporary makes them permanent and adds runway, approach fix and missed approach.
// ArrivalShowEraseOrReturn has to run before ArrivalHandleEraseInsert, which interprets keys by
// the mode it set.
constexpr double kApproachFixDistance = 14000.0;  // m before the threshold

// First index is the side, second the plan (0 active, 1 secondary). File scope makes the table
// common to all page objects.
CArrivalTopPage::ArrivalFamily families[2][2];

// Resets the choices, the STAR count and the STAR names. The approach list, SubPage and
// StarFoundCount are left as they are.
void ResetFamily(CArrivalTopPage::ArrivalFamily& f) {
    f.ChosenStar = f.ChosenTransition = -1;
    f.StarCount = 0;
    for (ProcedureName& n : f.Stars) n = ProcedureName{};
    // The pointers lead into this family's own Names, so they have to be set separately for each
    // of the four families.
    for (int i = 0; i < CArrivalTopPage::kStarSlots; ++i) f.NamePointers[i] = f.Names[i];
}

// True for a choice that is pending as well as for one already inserted; callers that need to tell
// them apart test the flags themselves.
bool Held(const ProcedureSelectionEntry& e) { return e.Temporary || e.Selected; }
}  // namespace

CArrivalTopPage::CArrivalTopPage()
    : CArrivalTopPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 ArrivalTopPage $Revision: 1.0 $ ",
                      "%Z% KT-P-0001-02 KT-P-0001-02-7150 ArrivalTopPage.h $Revision: 1.0 $ ") {}

CArrivalTopPage::CArrivalTopPage(const char* sourceIdent, const char* headerIdent)
    : CMcduBasePage(sourceIdent, headerIdent) {
    // Runs for every page built on this base, so constructing a further page resets the choices in
    // all four families.
    for (auto& side : families)
        for (ArrivalFamily& f : side) ResetFamily(f);
}

// Side 1 maps to index 1 and any other side value to index 0, so the index stays in range.
CArrivalTopPage::ArrivalFamily& CArrivalTopPage::Family() const {
    return families[GetSide() == 1 ? 1 : 0][IsSecondary() ? 1 : 0];
}

// One access object, created at the first call, serves all arrival pages. GetErrorText must
// therefore be read before another page uses the object again.
CFltPlanAccess& CArrivalTopPage::Access() {
    static CFltPlanAccess access;
    return access;
}

int CArrivalTopPage::Process(int, const char*, int) {
    static const int kActive[4] = {54, 55, 56, 57};
    static const int kSecondary[4] = {83, 84, 85, 97};
    // A SubPage outside 0 to 3 counts as 0, which keeps both table lookups in range and falls back
    // to the ARRIVAL page.
    const int sub = Family().SubPage < 0 || Family().SubPage > 3 ? 0 : Family().SubPage;
    return IsSecondary() ? kSecondary[sub] : kActive[sub];
}

void CArrivalTopPage::ClearSelection() {
    ClearProcedureSelection(0);
    if (FmcSharedData* d = GetFmcData()) d->ApproachTypeS = d->ApproachTypeU = 0;
    Family().ChosenStar = Family().ChosenTransition = -1;
}

// Entry order used throughout: 0 approach runway, 1 via, 2 STAR, 3 transition. List 0 belongs to
// the arrival and list 1 to the departure. The shared data must exist before this is called.
CArrivalTopPage::SelectionEntry* CArrivalTopPage::Selection() const {
    return GetFmcData()->ProcedureSelection.Selection[0].Entries;
}

char (*CArrivalTopPage::NameTexts() const)[27] { return GetFmcData()->ProcedureSelection.Lists[0].Names; }

int CArrivalTopPage::TopOfList() const { return GetListWindow(GetSide()).FirstLine; }

void CArrivalTopPage::ShowArrivalTitle() {
    char destination[5];
    CopyText(destination, GetFmcData()->Destination, sizeof destination);
    McduTextRecord t{};
    CopyText(t.Text, IsSecondary() ? "SEC ARRIVAL TO " : "ARRIVAL TO ", sizeof t.Text);
    t.Colour = kWhite;
    t.LargeFont = 1;
    SendTitleAt(IsSecondary() ? 3 : 7, t);
    // The destination goes out as a separate title part because it has its own colour.
    McduTextRecord part{};
    CopyText(part.Text, destination, sizeof part.Text);
    part.Colour = kGreen;
    part.LargeFont = 1;
    part.Column = IsSecondary() ? 19 : 18;
    SendTitlePart(part);
    SendScrollArrow(1, kWhite);
}

void CArrivalTopPage::ShowArrivalLabels() {
    // The text fills the 24 columns exactly, the 25th byte being the terminator. The other eleven
    // lines are empty.
    static const char kLines[12][25] = {"APPR       VIA     STAR "};
    ShowPageLines(*this, kLines, kWhite);
}

void CArrivalTopPage::ShowArrivalSelection() {
    SelectionEntry* e = Selection();
    ShowProcedureLine(100, e[0]);
    ShowProcedureLine(101, e[1]);
    ShowProcedureLine(102, e[2]);
}

void CArrivalTopPage::ShowArrivalTransition() {
    Write(1, 19, "TRANS", kWhite, false, true);
    const SelectionEntry& t = Selection()[3];
    // One byte longer than the field, so a name that fills it completely still has room for a
    // terminator.
    char name[sizeof t.Name + 1];
    CopyText(name, t.Name, sizeof name);
    if (Held(t) && name[0]) {
        const int length = static_cast<int>(std::strlen(name));
        // Right-aligned: a five-letter name starts at column 19 and ends at column 23, the last
        // one.
        Write(1, 24 - length, name, ProcedureColour(t), true);
    } else {
        Write(1, 20, "----", kCyan, true);
    }
}

// Draws up to three STARs from list position top on rows 2 to 4. A missing arrow marks the line
// chosen on this page, while green marks the STAR held in the selection; the two can differ.
void CArrivalTopPage::ShowStarList(int top, int found) {
    ArrivalFamily& f = Family();
    if (found < 1) {
        Write(3, 4, "  NO STARS AVAILABLE", kCyan, false, true);
        return;
    }
    Write(2, 0, "STARS  AVAILBLE    TRANS", kWhite, false, true);
    // Key k belongs to row k - 1. With two STARs listed, keys 3 and 4 are enabled and key 5 is
    // not.
    for (int k = 3; k <= 5; ++k) lskEnabled_[k] = f.StarCount > k - 3 ? 1 : 0;
    if (top > found) return;
    const SelectionEntry& star = Selection()[2];
    char held[sizeof star.Name + 1];
    CopyText(held, star.Name, sizeof held);
    for (int i = top, row = 2; i < top + 3 && i < f.StarCount; ++i, ++row) {
        if (i < 0) continue;
        char text[25];
        FormatText(text, sizeof text, "%c%s", i == f.ChosenStar ? ' ' : '{', f.Stars[i].name);
        const bool green = Held(star) && EqualIgnoringBlanks(held, f.Stars[i].name);
        Write(row, 0, text, green ? kGreen : kCyan, true);
    }
}

// Returns false, with only the heading drawn, when no valid STAR is chosen or the chosen one does
// not have several transitions. True means that transition lines were drawn.
bool CArrivalTopPage::ShowStarTransitions() {
    ArrivalFamily& f = Family();
    Write(2, 0, "STARS  AVAILBLE    TRANS", kWhite, false, true);
    if (f.ChosenStar < 0 || f.ChosenStar >= f.StarCount || !f.Stars[f.ChosenStar].severalTransitions) return false;
    const ProcedureName& star = f.Stars[f.ChosenStar];
    const int count = star.transitionCount < 0 ? 0 : star.transitionCount;
    const SelectionEntry& held = Selection()[3];
    char heldName[sizeof held.Name + 1];
    CopyText(heldName, held.Name, sizeof heldName);
    const int shown = count > 3 ? 3 : count;
    for (int t = 0; t < shown; ++t) {
        char name[12];
        CopyText(name, star.transitions[t].name, 11);
        char text[25];
        FormatText(text, sizeof text, t == f.ChosenTransition ? "%s" : "%s}", name);
        const int length = static_cast<int>(std::strlen(name));
        const bool green = Held(held) && EqualIgnoringBlanks(heldName, name);
        // The name ends at column 21 with the arrow at 22. A four-letter name starts at 18; the
        // test keeps a long one from getting a negative column.
        Write(2 + t, 22 - length < 0 ? 0 : 22 - length, text, green ? kGreen : kCyan, true);
    }
    // Takes the first free row: with one transition on row 2 it stands on row 3, and with three or
    // more it is left out.
    if (count < 3) Write(2 + count, 15, "NO TRANS}", kCyan, true);
    return true;
}

// One pending entry out of the four is enough for ERASE and INSERT. The secondary plan stays in
// return mode whatever is pending, and ArrivalHandleEraseInsert relies on that.
void CArrivalTopPage::ArrivalShowEraseOrReturn() {
    const SelectionEntry* e = Selection();
    const bool temporary = e[0].Temporary || e[1].Temporary || e[2].Temporary || e[3].Temporary;
    if (!IsSecondary() && temporary) {
        ShowEraseInsert();
        mode_ = kEraseInsertMode;
    } else {
        ShowReturnPrompt();
        mode_ = kReturnMode;
    }
}

// A valid line key moves one page along the chain 54, 55, 56, 57, or 83, 84, 85, 97 for the
// secondary plan. The last page of each chain returns its own id.
int CArrivalTopPage::ArrivalRoute(int key, int id) {
    if (!released_ || key < 3 || key > 5 || !lskEnabled_[key]) return id;
    switch (id) {
        case 54: return 55;
        case 55: return 56;
        case 56: return 57;
        case 83: return 84;
        case 84: return 85;
        case 85: return 97;
        default: return id;
    }
}

int CArrivalTopPage::ArrivalHandleEraseInsert(int key, int id) {
    if (!released_) return id;
    if (mode_ == kReturnMode) {
        if (key != 6) return id;
        // The secondary plan has no INSERT prompt, so leaving with key 6 is what inserts its
        // arrival.
        if (IsSecondary()) {
            InsertTemporary();
            return 78;
        }
        return 36;
    }
    if (key == 6) {
        EraseTemporary();
        return 36;
    }
    if (key == 12) {
        InsertTemporary();
        return 26;
    }
    return id;
}

void CArrivalTopPage::ChangeArrivalSelection(SelectionEntry& entry, const char* text) {
    ChangeProcedureSelection(0, entry, text);
}

void CArrivalTopPage::MarkInsertedArrival() { LoadStoredProcedureNames(0); }

void CArrivalTopPage::InsertStarProcedure(int index) {
    // Removing the previous temporary STAR first makes a second choice replace the first instead
    // of adding to it. If the insertion then fails, the error is logged and the old temporary legs
    // are already gone.
    Route()->DeleteTemporaryStar();
    SetFilePageFlag(GetSide(), 1);
    if (!Access().InsertStar(index, Route())) LogText(Access().GetErrorText());
    SetFilePageFlag(GetSide(), 0);
}

void CArrivalTopPage::SetArrivalRunway(int index) {
    ArrivalFamily& f = Family();
    if (index < 0 || index >= f.ApproachCount || index >= kRunwayListSlots) return;
    const RunwayRecord r = f.Approaches[index].Runway;
    // The frequency decides between the two kinds of approach fix; 1.0 or less counts as a runway
    // without ILS.
    const bool ils = r.ilsFrequency > 1.0;
    FmcSharedData& d = *GetFmcData();
    char destination[5];
    CopyText(destination, d.Destination, sizeof destination);
    char name[8];
    CopyText(name, r.runway, sizeof name);
    RemoveBlanks(name);
    char ident[12];
    FormatText(ident, sizeof ident, "%s%s", destination, name);
    waypoint w{};
    FillRunwayWaypoint(w, ident, r, d.DestinationIndex);
    // The end waypoint now carries airport and runway in its ident, which
    // ArrivalLoadMissedApproach later splits again.
    Route()->UpdateEndWayPoint(&w);
    InsertApproachFix(r, ils);
}

void CArrivalTopPage::InsertApproachFix(const RunwayRecord& r, bool ils) {
    const LonLat threshold{r.longitude, r.latitude};
    // Against the heading: the course turned round, the distance as given.
    const double back = std::isfinite(r.heading) ? std::fmod(r.heading + 180.0, 360.0) : -1.0;
    LonLat fix{};
    if (!(back >= 0.0) || !ComputeDestination(&threshold, back, kApproachFixDistance, &fix)) return;
    CRouteManager::UserPointEntry e{};
    CopyText(e.airway, " ", sizeof e.airway);
    char name[8];
    CopyText(name, r.runway, sizeof name);
    RemoveBlanks(name);
    // Runway 25L becomes CF25L with an ILS and FAF25L without.
    FormatText(e.ident, sizeof e.ident, ils ? "CF%s" : "FAF%s", name);
    e.latitude = fix.latitude;
    e.longitude = fix.longitude;
    Route()->InsertIlsWayPoint(&e, ils);
}

void CArrivalTopPage::ArrivalLoadMissedApproach() {
    char ident[9];
    CopyText(ident, Route()->GetDestinationName(), sizeof ident);
    char airport[5] = {};
    char runway[4] = {};
    // The first four characters are the airport and the rest the runway: EDDF25L gives EDDF and
    // 25L. An ident of four characters or fewer leaves the runway empty.
    std::memcpy(airport, ident, 4);
    if (std::strlen(ident) > 4) CopyText(runway, ident + 4, sizeof runway);
    ProcedureRequest request{};
    PathSlotText(Block(), offsetof(PathSlotArea, mapp), request.path, sizeof request.path);
    char names[2][44] = {};
    char* pointers[2] = {names[0], names[1]};
    request.airport = airport;
    request.runway = runway;
    request.nameSlots = 1;
    request.names = pointers;
    if (!Access().FindMapp(&request)) return;
    SetFilePageFlag(GetSide(), 1);
    // The missed approach goes into the slot after the end waypoint, so the arrival runway has to
    // be in place first.
    if (!Access().InsertMapp(Route()->GetEndSlot() + 1, Route())) LogText(Access().GetErrorText());
    SetFilePageFlag(GetSide(), 0);
}

void CArrivalTopPage::EraseTemporary() {
    ArrivalFamily& f = Family();
    FmcSharedData& d = *GetFmcData();
    f.SubPage = 0;
    d.ApproachTexts[1].Set = d.ApproachTexts[2].Set = 0;
    f.SelectedStarIndex = -1;
    Route()->DeleteTemporaryStar();
    for (int i = 0; i < 4; ++i)
        if (!Selection()[i].Selected) SetProcedureSelection(false, Selection()[i], "");
    Route()->DeleteDoubleDiscontinuities();
    d.ApproachTypeS = d.ApproachTypeU = 0;
    f.ChosenStar = f.ChosenTransition = -1;
}

void CArrivalTopPage::ChooseTransition(int t) {
    ArrivalFamily& f = Family();
    if (f.ChosenStar < 0 || f.ChosenStar >= f.StarCount) return;
    const ProcedureName& star = f.Stars[f.ChosenStar];
    const int count = star.transitionCount > ProcedureName::kMaxTransitions ? ProcedureName::kMaxTransitions
                                                                            : star.transitionCount;
    if (t < 0 || t >= count) return;
    // A STAR without several transitions records NONE, yet the legs of transition t are still
    // inserted below.
    CopyText(NameTexts()[3], star.severalTransitions ? star.transitions[t].name : "NONE", 11);
    ChangeArrivalSelection(Selection()[3], NameTexts()[3]);
    f.ChosenTransition = t;
    InsertStarProcedure(star.transitions[t].procedureIndex);
}

void CArrivalTopPage::ChooseMissingTransition() {
    ArrivalFamily& f = Family();
    CRouteManager& route = *Route();
    if (f.ChosenStar < 0 || f.ChosenStar >= f.StarCount || !Selection()[2].Temporary) return;
    // Temporary STAR legs in the route mean that a transition was already chosen, and that choice
    // must stand.
    if (route.GetFirstSlotOfType(TEMP_STAR_WAYPOINT) >= 0) return;
    const ProcedureName& star = f.Stars[f.ChosenStar];
    const int count = star.transitionCount > ProcedureName::kMaxTransitions ? ProcedureName::kMaxTransitions
                                                                            : star.transitionCount;
    int chosen = 0;
    for (int t = 0; t < count; ++t)
        if (route.GetSlotByName(star.transitions[t].name) > 0) {
            chosen = t;
            break;
        }
    ChooseTransition(chosen);
}

void CArrivalTopPage::InsertTemporary() {
    ArrivalFamily& f = Family();
    FmcSharedData& d = *GetFmcData();
    CRouteManager& route = *Route();
    f.SubPage = 0;
    // Without the STAR's legs the INSERT would leave the plan without any.
    ChooseMissingTransition();
    route.UpdateAllLegs();
    // The arrival replaces the one before it, with its procedure holds.
    for (int type : {ILS_INCPT_WAYPOINT, ILS_DECEL_WAYPOINT, STAR_WAYPOINT, DATABASE_HOLD_WYPT, MAPP_WAYPOINT,
                     MAPP_HOLD_WAYPOINT, MAPP_FIX_WAYPOINT})
        route.DeleteWayPointsOfType(type);
    if (Performance()) Performance()->SetDescentSpeedLimitDeleted(false);
    SelectionEntry* e = Selection();
    char (*names)[27] = NameTexts();
    for (int i = 0; i < 4; ++i) SetProcedureSelection(true, e[i], names[i]);
    // Reads the flag after the loop above has updated the entries, so the end waypoint changes
    // only when an approach is really held.
    if (e[0].Selected) SetArrivalRunway(f.ApproachIndex);
    route.MakeTemporaryStarPermanent();
    route.DeleteDoubleDiscontinuities();
    route.JoinProcedures();
    char star[8];
    CopyText(star, e[2].Name, sizeof star);
    route.SetProcedureAirway(false, star);
    route.LabelCourseWayPoints(false, f.ApproachCourse);
    d.ApproachTypeU = d.ApproachTypeS;
    ArrivalLoadMissedApproach();
    d.ArrivalExist = 1;
    // runway, STAR, SID (kept), transition, via
    const int from[5] = {0, 2, -1, 3, 1};
    // The -1 skips index 2, so the SID text stored there survives the insertion of an arrival.
    for (int i = 0; i < 5; ++i) {
        if (from[i] < 0) continue;
        char name[sizeof e[0].Name + 1];
        CopyText(name, e[from[i]].Name, sizeof name);
        CopyText(d.ArrivalTexts[i], name, sizeof d.ArrivalTexts[i]);
    }
    for (int i = 0; i < 3; ++i) {
        char name[sizeof e[0].Name + 1];
        CopyText(name, e[i].Name, sizeof name);
        CopyText(d.ApproachTexts[i].Text, name, sizeof d.ApproachTexts[i].Text);
    }
}
