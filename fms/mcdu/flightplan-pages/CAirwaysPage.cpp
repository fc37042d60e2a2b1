// The AIRWAYS page: the page cycle, the VIA and TO entries, the crossings.
#include "CAirwaysPage.h"

#include <cstring>

#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "MainIniFields.h"
#include "PageKeys.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// 5R takes its TO as 1R-4R do (no refusal of its own).
constexpr std::int32_t kEntryTypes[12] = {1, 20, 1, 20, 1, 20, 1, 20, 1, 20, 8, 20};
const char kLines[12][25] = {"VIA", "", "", "", "", "", "", "", "", "", "", "<RETURN"};
// Byte offsets of the two path slots from the start of the shared block, for AirwayFile.
constexpr std::size_t kAirwayFileSlot = PathSlotArea::kOffset + offsetof(PathSlotArea, airways);
constexpr std::size_t kInterceptFileSlot = PathSlotArea::kOffset + offsetof(PathSlotArea, airwaysIntercept);
constexpr std::size_t kFileSlotSize = PathSlotArea::kSlot;
}  // namespace

CAirwaysPage::CAirwaysPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7150 NoFunction $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 AirwaysPage $Revision: 1.0 $ ") {
    std::memcpy(entryTypes_, kEntryTypes, sizeof entryTypes_);
}

// Must run before Process compares the last page with ownId_, since the ids differ between the
// secondary plan and the other one.
void CAirwaysPage::SetUpLinks() {
    ownId_ = IsSecondary() ? 104 : 43;
    exitId_ = IsSecondary() ? 78 : 26;
}

void CAirwaysPage::AirwayFile(char* out, int size, bool intercept) const {
    out[0] = '\0';
    const char* block = static_cast<const char*>(Block());
    if (!block || size < 1) return;
    // Copies at most one byte less than the smaller of buffer and slot, then terminates, so a slot
    // filled to its end still yields a proper string. Without a block the path stays empty.
    const std::size_t n = static_cast<std::size_t>(size) - 1 < kFileSlotSize ? static_cast<std::size_t>(size) - 1
                                                                              : kFileSlotSize - 1;
    std::memcpy(out, block + (intercept ? kInterceptFileSlot : kAirwayFileSlot), n);
    out[n] = '\0';
}

// Runs once per cycle, with key 0 when nothing is pressed. Keys 1 to 5 are VIA entries, 7 to 11 TO
// entries, 6 erases or returns and 12 inserts.
int CAirwaysPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d || !Route()) return pageId;
    SetUpLinks();
    Route()->UpdateTemporaryFlag();
    CheckEntryLskPress(*this, scratch, key, entryTypes_);
    // Arriving from another page drops the old rows and gives the intercept search the destination
    // as its reference position.
    if (GetLastPageId() != ownId_) {
        ClearRows();
        if (CWayPoint* destination = Route()->GetDestinationWayPoint())
            intercepts_.SetReferencePositions(destination->GetLatitude(), destination->GetPosition().longitude);
    }
    if (!rowsInitialised_) {
        ClearRows();
        rowsInitialised_ = 1;
    }
    SetScratchPad(scratch);
    const char* text = GetScratchPadEntry().ScratchPad;
    int next = pageId;
    if (keyReleased_ && key >= 1 && key <= 12) {
        if (key <= 5) {
            EnterVia(key - 1, text);
        } else if (key >= 7 && key <= 11) {
            EnterTo(key - 7, text);
        } else if (key == 6) {
            // Read before ClearRows, which resets pending_; the choice of the next page below
            // depends on the earlier value.
            const bool wasPending = pending_ != 0;
            if (wasPending) {
                RemoveInsertedLegs();
                ClearRows();
            } else {
                // Leaving without pending legs only marks the rows; they are cleared on the next
                // call of this page.
                rowsInitialised_ = 0;
            }
            // Erasing pending legs stays on this page, except on the secondary plan, where the key
            // leaves in both cases.
            if (IsSecondary() || !wasPending) next = exitId_;
            SetScratchPadStateKeep();
        } else if (key == 12) {
            if (pending_) {
                InsertAirways();
                next = exitId_;
            } else if (!IsScratchPadEmpty()) {
                NotAllowed();
            }
        }
    }
    // On the secondary plan a TO entry becomes permanent in the same call, with no insert step.
    // pending_ stays set, so more VIA or TO entries are refused until the rows are cleared.
    if (IsSecondary() && pending_ && d->TemporaryPlan) InsertAirways();
    // Drawn after the keys, so the screen shows what they did.
    ShowTitle();
    ShowPageLines(*this, kLines, kWhite);
    ShowData();
    // A held key acts once: another key is accepted only after a call with key 0.
    keyReleased_ = key == 0 ? 1 : 0;
    return next;
}

// Removes the temporary legs and both shared flags but leaves pending_ and the rows; the caller
// follows it with ClearRows.
void CAirwaysPage::RemoveInsertedLegs() {
    FmcSharedData& d = *GetFmcData();
    Route()->UpdateTemporaryFlag();
    if (Route()->HasTemporaryWayPoints()) Route()->DeleteTemporaryWayPoints();
    d.TemporaryPlan = 0;
    d.AirwaysPending = 0;
}

void CAirwaysPage::EnterVia(int row, const char* text) {
    if (!text || !*text) {
        SetScratchPadStateClear();
        return;
    }
    // Rows fill from the top: row 2 is refused until row 1 has a valid VIA. Once a TO has been
    // accepted, no VIA can change.
    if (pending_ || (row > 0 && !GetFmcData()->AirwayRows[row - 1][0].Valid)) {
        NotAllowed();
        return;
    }
    ViaEntry(text, row);
}

void CAirwaysPage::EnterTo(int row, const char* text) {
    if (!text || !*text) {
        SetScratchPadStateClear();
        return;
    }
    if (pending_ || !GetFmcData()->AirwayRows[row][0].Valid) {
        NotAllowed();
        return;
    }
    ToEntry(text, row);
}

// The name must be in the row first, because LoadAirwayAtFix builds its request from rows_. If the
// load fails it stays there, while the shared field is marked invalid by the caller.
bool CAirwaysPage::LoadFirstAirway(const char* text, int row) {
    CopyText(rows_[row].Via, text, sizeof rows_[row].Via);
    return LoadAirwayAtFix(row);
}

// Row 0 starts at the revised waypoint, which must lie on the airway. Later rows must meet the
// airway above: first a shared fix is looked for in the intercept file, then a geometric crossing,
// and only if both fail is the entry refused.
bool CAirwaysPage::ViaEntry(const char* text, int row) {
    FmcSharedData& d = *GetFmcData();
    TextEntry& via = d.AirwayRows[row][0];
    if (row == 0) {
        if (!Route()->GetWayPointInfo(d.RevisionSlot, &revised_)) {
            ShowTypeIMessage("AWY/WPT MISMATCH");
            SetScratchPadStateClear();
            return false;
        }
        CopyText(rows_[0].From, revised_.ident, sizeof rows_[0].From);
        if (!LoadFirstAirway(text, 0)) {
            via.Valid = 0;
            ShowTypeIMessage("AWY/WPT MISMATCH");
            SetScratchPadStateClear();
            return false;
        }
        CopyText(via.Text, text, sizeof via.Text);
        via.Valid = via.Changed = 1;
        ClearPendingEntry();
        return true;
    }
    char path[sizeof fileName_];
    AirwayFile(path, sizeof path, true);
    InterceptRequest request{};
    request.path = path;
    CopyText(request.airway, text, sizeof request.airway);
    CopyText(request.airway2, rows_[row - 1].Via, sizeof request.airway2);
    // The region was remembered from the last successful LoadAirwayAtFix, normally the one for a
    // row above.
    request.region = region_;
    FixRecord fix{};
    request.result = &fix;
    if (intercepts_.FindIntercept(&request)) {
        // The search filled the name through the result pointer, so it is terminated here before
        // being used as a string.
        fix.name[sizeof fix.name - 1] = '\0';
        CopyText(rows_[row].From, fix.name, sizeof rows_[row].From);
        // The shared fix ends the row above and begins this one, so both ends must be set together
        // for the segments to join.
        CopyText(rows_[row - 1].To, fix.name, sizeof rows_[row - 1].To);
        TextEntry& previousTo = d.AirwayRows[row - 1][1];
        CopyText(previousTo.Text, fix.name, sizeof previousTo.Text);
        previousTo.Valid = 1;
        CopyText(rows_[row].Via, text, sizeof rows_[row].Via);
        CopyText(via.Text, text, sizeof via.Text);
        via.Valid = via.Changed = 1;
        // Fills airwayLists_[row], which the next row needs for a crossing, and makes this the
        // airway that ToEntry checks against.
        LoadAirwayAtFix(row);
        rows_[row].ComputedCrossing = 0;
        ClearPendingEntry();
        return true;
    }
    if (!FindAirwayCrossing(text, row)) {
        via.Valid = 0;
        ShowTypeIMessage("NO INTERCEPT FOUND");
        SetScratchPadStateClear();
        LogText(intercepts_.GetErrorText());
        return false;
    }
    ComputeCrossing(text, row);
    ClearPendingEntry();
    return true;
}

// Needs row to be at least 1, as it compares with the list of the row above. It leaves the
// crossing inside intercepts_, where ComputeCrossing collects it, so the two must run in this
// order.
bool CAirwaysPage::FindAirwayCrossing(const char* text, int row) {
    char path[sizeof fileName_];
    AirwayFile(path, sizeof path, false);
    AirwayRequest request{};
    request.path = path;
    CopyText(request.airway, text, sizeof request.airway);
    request.region = 11;
    if (!airways_.FindAirwayInRegion(&request)) return false;
    airways_.GetAirwayData(&airwayLists_[row]);
    return intercepts_.FindCrossing(airwayLists_[row - 1], airwayLists_[row]);
}

int CAirwaysPage::FindListIndex(const char* name, int row) const {
    const AirwayBlock& b = airwayLists_[row];
    // lastIndex is inclusive, so it is capped at one less than the array size.
    const int last = b.lastIndex < AirwayBlock::kMaxWaypoints ? b.lastIndex : AirwayBlock::kMaxWaypoints - 1;
    for (int i = 0; i <= last; ++i)
        if (std::strncmp(b.waypoints[i].name, name, 9) == 0) return i;
    return -1;
}

// Joins two airways that cross without a common fix. Points 0 and 1 belong to the row above and 2
// and 3 to the new airway; one of each pair becomes the fix next to the crossing.
void CAirwaysPage::ComputeCrossing(const char* text, int row) {
    FmcSharedData& d = *GetFmcData();
    AirwayCrossing x{};
    intercepts_.GetResult(&x);
    AirwayRow& r = rows_[row];
    r.ComputedCrossing = 1;
    r.CrossingLatitude = x.latitude;
    r.CrossingLongitude = x.longitude;
    CopyText(r.Via, text, sizeof r.Via);
    FormatText(r.CrossingName, sizeof r.CrossingName, "PDX%d", NextWaypointNumber(5));
    for (AirwayCrossingPoint& p : x.points) p.name[sizeof p.name - 1] = '\0';
    const int from = FindListIndex(rows_[row - 1].From, row - 1);
    const int d0 = x.points[0].position - from, d1 = x.points[1].position - from;
    const int a0 = d0 < 0 ? -d0 : d0, a1 = d1 < 0 ? -d1 : d1;
    // Takes the point fewer steps from where the row above begins, so its segment stops short of
    // the crossing. With the start at index 4 and points at 7 and 8, the distances are 3 and 4 and
    // point 0 wins; a tie takes point 1.
    CopyText(rows_[row - 1].To, a0 < a1 ? x.points[0].name : x.points[1].name, sizeof rows_[row - 1].To);
    const AirwayCrossingPoint& p = x.points[2];
    const AirwayCrossingPoint& q = x.points[3];
    bool second = false;
    // Picks the new airway's point lying further along the route direction: the northern one for
    // 0, 1 and 7, eastern for 2, southern for 3 to 5 and western for 6.
    switch (d.RouteOctant) {
        case 0: case 1: case 7: second = q.latitude > p.latitude || q.latitude == p.latitude; break;
        case 2: second = q.longitude >= p.longitude; break;
        case 3: case 4: case 5: second = q.latitude < p.latitude; break;
        case 6: second = q.longitude < p.longitude; break;
        default: second = q.latitude >= p.latitude; break;
    }
    CopyText(r.From, second ? q.name : p.name, sizeof r.From);
    TextEntry& previousTo = d.AirwayRows[row - 1][1];
    // The screen shows the computed name as the TO of the row above, while rows_ keeps the real
    // airway fix, which the segment lookup needs.
    CopyText(previousTo.Text, r.CrossingName, sizeof previousTo.Text);
    previousTo.Valid = 1;
    TextEntry& via = d.AirwayRows[row][0];
    CopyText(via.Text, text, sizeof via.Text);
    via.Valid = via.Changed = 1;
}

bool CAirwaysPage::ToEntry(const char* text, int row) {
    FmcSharedData& d = *GetFmcData();
    if (pending_) {
        NotAllowed();
        return false;
    }
    // Tests against the airway that airways_ holds from its latest load, not against one looked up
    // again for this row.
    if (!airways_.ContainsWayPoint(text)) {
        ShowTypeIMessage("AWY/WPT MISMATCH");
        SetScratchPadStateClear();
        return false;
    }
    // Must be set before the loop, because InsertAirwaySegment does nothing without it.
    pending_ = 1;
    TextEntry& to = d.AirwayRows[row][1];
    CopyText(to.Text, text, sizeof to.Text);
    to.Valid = to.Changed = 1;
    CopyText(rows_[row].To, text, sizeof rows_[row].To);
    refused_ = 0;
    // Every insertion goes right behind the revised waypoint, so the rows go in backwards: 2, 1, 0
    // leaves them in the plan as 0, 1, 2. Within a row the computed fix goes in after the segment
    // and so ends up ahead of it, between the two airways.
    for (int i = row; i >= 0; --i) {
        InsertAirwaySegment(i);
        InsertComputedFix(i);
    }
    lastToRow_ = row;
    rows_[row].ToEntered = 1;
    ClearPendingEntry();
    return true;
}

void CAirwaysPage::InsertAirways() {
    Route()->UpdateTemporaryFlag();
    if (Route()->HasTemporaryWayPoints()) {
        Route()->MakeTemporaryPermanent();
        GetFmcData()->TemporaryPlan = 0;
    }
    // pending_ and the rows are left alone here; they are cleared when the page is next entered
    // from another one.
    GetFmcData()->AirwaysPending = 0;
}

// The names in rows_ remain, but the cleared Valid bytes keep them from being shown or built upon.
void CAirwaysPage::ClearRows() {
    FmcSharedData& d = *GetFmcData();
    for (int r = 0; r < kRows; ++r) {
        d.AirwayRows[r][0] = TextEntry{};
        d.AirwayRows[r][1] = TextEntry{};
        rows_[r].ComputedCrossing = 0;
        rows_[r].ToEntered = 0;
    }
    lastToRow_ = 0;
    pending_ = 0;
}

void CAirwaysPage::ShowTitle() {
    McduTextRecord t{};
    CopyText(t.Text, "AIRWAYS FROM", sizeof t.Text);
    t.Colour = kWhite;
    SendTitleAt(4, t);
    // Also refreshes revised_; if the slot holds no waypoint, the title is shown without a name.
    if (!Route()->GetWayPointInfo(GetFmcData()->RevisionSlot, &revised_)) return;
    McduTextRecord i{};
    CopyText(i.Text, revised_.ident, 6);
    i.Colour = kGreen;
    i.LargeFont = 1;
    i.Column = 18;
    SendTitlePart(i);
}

void CAirwaysPage::ShowVia(int row) {
    char text[10];
    CopyText(text, GetFmcData()->AirwayRows[row][0].Text, sizeof text);
    Write(row, 0, text, kGreen, true);
}

void CAirwaysPage::ShowBoxes(int row, int column) { Write(row, column, "[   ]", kCyan, true); }

void CAirwaysPage::ShowData() {
    const FmcSharedData& d = *GetFmcData();
    int n = 0;
    while (n < kRows && d.AirwayRows[n][0].Valid) ++n;
    if (n == 0) {
        ShowBoxes(0, 0);
    } else {
        for (int r = 0; r < n; ++r) {
            ShowVia(r);
            ShowToField(r);
        }
        // Offers the next free row only while entries are still accepted: with two VIAs set, the
        // boxes appear on the third row, and with all rows used there are none.
        if (!pending_ && n < kRows) ShowBoxes(n, 0);
    }
    if (pending_) ShowBottomPrompt();
}

// ---- The airway operations of the rows -----------------------------------------------------------

AirwayRequest CAirwaysPage::RowRequest(int row) {
    AirwayRow& r = rows_[row];
    // Blanks are stripped in rows_ itself, so later uses of these names see the stripped form too.
    RemoveBlanks(r.Via);
    RemoveBlanks(r.From);
    RemoveBlanks(r.To);
    // The request keeps a pointer to the path, so it is built in the member fileName_; a local
    // buffer would be gone when the request is returned.
    AirwayFile(fileName_, sizeof fileName_, false);
    AirwayRequest request{};
    request.path = fileName_;
    CopyText(request.airway, r.Via, sizeof request.airway);
    CopyText(request.waypoint, r.From, sizeof request.waypoint);
    CopyText(request.waypoint2, r.To, sizeof request.waypoint2);
    return request;
}

bool CAirwaysPage::LoadAirwayAtFix(int row) {
    AirwayRequest request = RowRequest(row);
    if (!airways_.FindAirwayWith(&request)) {
        LogText(airways_.GetErrorText());
        return false;
    }
    region_ = airways_.GetRegion();
    airways_.GetAirwayData(&airwayLists_[row]);
    return true;
}

bool CAirwaysPage::LoadAirwaySegment(int row) {
    // Zeroed first so that a failed lookup cannot leave the count of the previous row behind.
    segmentCount_ = 0;
    AirwayRow& r = rows_[row];
    AirwayRequest request = RowRequest(row);
    if (!airways_.FindAirwayBetween(&request)) {
        LogText(airways_.GetErrorText());
        return false;
    }
    segmentCount_ = airways_.GetAirwaySegment(&segmentLists_[row], r.ComputedCrossing != 0);
    if (segmentCount_ < 0) segmentCount_ = 0;
    // The count bounds the loop in InsertAirwaySegment, so it must not exceed the waypoint array.
    if (segmentCount_ > AirwayBlock::kMaxWaypoints) segmentCount_ = AirwayBlock::kMaxWaypoints;
    CopyText(segmentLists_[row].name, airways_.GetAirwayName(), 10);
    return true;
}

void CAirwaysPage::InsertAirwaySegment(int row) {
    if (!pending_ || refused_ || !LoadAirwaySegment(row)) return;
    waypoint info{};
    if (!Route()->GetWayPointInfo(GetFmcData()->RevisionSlot, &info)) return;
    // Looked up afresh for each row. With the revised waypoint in slot 4, three fixes go into 5, 6
    // and 7, and the next row processed starts at 5 again.
    int slot = info.slot + 1;
    if (slot < 1) {
        LogText("Insertion Slot for airways < 1");
        return;
    }
    const AirwayBlock& s = segmentLists_[row];
    for (int i = 0; i < segmentCount_; ++i) {
        UserWayPointEntry e{};
        CopyText(e.airway, s.name, sizeof e.airway);
        CopyText(e.ident, s.waypoints[i].name, sizeof e.ident);
        e.latitude = s.waypoints[i].latitude;
        e.longitude = s.waypoints[i].longitude;
        LogFormat("Inserting %s into slot %d", e.ident, slot);
        if (Route()->InsertLatLongWayPoint(slot, e) < 0) {
            // The plan is full: what is in stays, nothing more goes in.
            LogFormat("Could not insert %s into slot %d: insertion stopped", e.ident, slot);
            // Also stops the remaining rows and computed fixes of this TO entry, until ToEntry
            // resets the flag.
            refused_ = 1;
            break;
        }
        ++slot;
    }
    Route()->UpdateAllLegs();
    // Set even if insertion stopped part way, so the legs that did go in can still be erased or
    // inserted.
    GetFmcData()->TemporaryPlan = 1;
    GetFmcData()->AirwaysPending = 1;
}

// Does nothing for rows joined by a shared fix, as that fix already belongs to the airway
// segments.
void CAirwaysPage::InsertComputedFix(int row) {
    const AirwayRow& r = rows_[row];
    if (!r.ComputedCrossing || refused_) return;
    waypoint info{};
    if (!Route()->GetWayPointInfo(GetFmcData()->RevisionSlot, &info)) return;
    const int slot = info.slot + 1;
    if (slot < 1) {
        LogText("Insertion Slot for FMC calculated Fix < 1");
        return;
    }
    UserWayPointEntry e{};
    CopyText(e.airway, " ", sizeof e.airway);
    CopyText(e.ident, r.CrossingName, sizeof e.ident);
    e.latitude = r.CrossingLatitude;
    e.longitude = r.CrossingLongitude;
    LogFormat("Inserting %s into slot %d", e.ident, slot);
    if (Route()->InsertLatLongWayPoint(slot, e) < 0) {
        LogFormat("Could not insert %s into slot %d: insertion stopped", e.ident, slot);
        refused_ = 1;
    }
    Route()->UpdateAllLegs();
}

void CAirwaysPage::ShowToField(int row) {
    const FmcSharedData& d = *GetFmcData();
    if (!d.AirwayRows[row][0].Valid) return;
    Write(row, 18, "TO", kWhite, false, true);
    const TextEntry& to = d.AirwayRows[row][1];
    if (!to.Valid) {
        ShowBoxes(row, 17);
        return;
    }
    char text[10];
    CopyText(text, to.Text, sizeof text);
    // A name of eight or nine characters ends at the last column.
    const int length = static_cast<int>(std::strlen(text));
    // Seven characters from column 17 end at 23; eight start at 16 and nine at 15. The last
    // argument is true only for the TO typed by the crew, not for one filled in by a later VIA.
    Write(row, length > 7 ? 24 - length : 17, text, kCyan, rows_[row].ToEntered != 0);
}

void CAirwaysPage::ShowBottomPrompt() {
    // Process has already made the secondary plan's legs permanent, so there is nothing left to
    // erase or insert.
    if (IsSecondary()) ShowReturnPrompt();
    else ShowEraseInsert();
}
