// Waypoint entry: the database search, the permanent and temporary
// insertions and the duplicate-ident choice.
#include "WayPointEntry.h"

#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "ConfigControl.h"
#include "TextFunctions.h"
#include "WayPointManager.h"

namespace {
// Places a typed ident or a parsed place/bearing/distance in the route at a given slot. EnterIdent
// and EnterPbd set the mode and share Enter, which saves slot, kind and plan, searches, and either
// inserts a single match at once or opens a choice. While the choice is open, the owner has to
// pass its keys to ProcessChoice, which inserts the picked candidate with the values Enter saved.
constexpr const char* kSourceIdent = "%Z% KT-P-0001-02 KT-P-0001-02-7150 WayPointEntry $Revision: 1.0 $ ";
constexpr const char* kHeaderIdent = "%Z% KT-P-0001-02 KT-P-0001-02-7150 WayPointEntry.h $Revision: 1.0 $ ";
constexpr int kTemporaryType = 9;
}  // namespace

WayPointEntry::WayPointEntry() {
    for (std::int32_t& c : candidates_) c = -1;
}

void WayPointEntry::ReportVersion() {
    ::RegisterRevision(kSourceIdent);
    ::RegisterRevision(kHeaderIdent);
}

bool WayPointEntry::EnterIdent(int slot, const WayPointEntryRequest& request) {
    pbdMode_ = 0;
    return Enter(slot, request);
}

bool WayPointEntry::EnterPbd(int slot, const WayPointEntryRequest& request, const PlaceBearingDistance& record) {
    record_ = record;
    pbdMode_ = 1;
    return Enter(slot, request);
}

bool WayPointEntry::Enter(int slot, const WayPointEntryRequest& request) {
    kind_ = request.Kind;
    if (!chooserInitialised_) {
        chooserInitialised_ = chooser_.Initialise(Block(), GetSide(), GetFmcData(), NavAids()) ? 1 : 0;
    }
    slot_ = slot;
    temporary_ = request.Temporary;
    // The last result is dropped before the text is checked, so even an empty entry or CLR closes
    // a choice left open and makes WasInserted false.
    inserted_ = failed_ = choiceMode_ = 0;
    choice_ = -1;
    const bool hasText = request.Entry && request.Entry[0] != '\0';
    if (!hasText || request.Clr || slot < 1 || !Route()) return false;
    CopyText(entryText_, request.Entry, sizeof entryText_);
    if (pbdMode_) {
        CopyText(searchIdent_, record_.Place, sizeof searchIdent_);
        if (temporary_) kind_ = 1;
    } else {
        CopyIdent(searchIdent_, entryText_);
        if (temporary_) kind_ = 2;
    }
    Search();
    // Search presets the list to -1 and matches are expected from the front, so two entries
    // decide: {-1, -1} is no match, {812, -1} a unique one, {812, 904} a duplicate. Without a
    // database the list stays at -1 and counts as no match.
    if (candidates_[0] < 0) {
        if (temporary_ && kind_ == 1) {
            recordTemporary_ = 1;
            if (!InsertPbdFromPlace(kind_, slot_, searchIdent_, record_)) {
                NotInDataBase(searchIdent_);
                failed_ = 1;
            } else {
                inserted_ = 1;
            }
        } else if (waypoint place{}; !(temporary_ && FindPlace(searchIdent_, &place))) {
            NotInDataBase(searchIdent_);
            failed_ = 1;
        }
        return inserted_ != 0;
    }
    if (candidates_[1] < 0) {
        inserted_ = InsertIndex(candidates_[0]) ? 1 : 0;
        return inserted_ != 0;
    }
    // The false returned here means not inserted yet, not refused; IsChoiceIdle tells the two
    // apart.
    choiceMode_ = 1;
    return false;
}

void WayPointEntry::Search() {
    for (std::int32_t& c : candidates_) c = -1;
    if (NavAids()) NavAids()->FindWayPoints(searchIdent_, candidates_, CChooseNavAidPage::kCandidates);
}

bool WayPointEntry::InsertIndex(int index) {
    if (!Route()) return false;
    if (kind_ == 1) return InsertPbdWaypoint(slot_, index, record_, temporary_ != 0);
    if (temporary_) return Route()->InsertWayPointWithType(slot_, index, kTemporaryType) >= 0;
    return Route()->InsertWayPoint(slot_, index) >= 0;
}

// While no choice is open, this only refreshes the chooser's reference position and leaves the key
// to the caller. Once the list is open the reference stays fixed, and the key counts as used
// whatever it was.
bool WayPointEntry::ProcessChoice(int key, int) {
    if (!choiceMode_) {
        if (const FmcSharedData* d = GetFmcData()) chooser_.SetReference(d->FmsInput.latitude, d->FmsInput.longitude);
        return false;
    }
    choice_ = chooser_.Process(key, NavAids(), candidates_);
    if (choice_ >= 0) {
        inserted_ = InsertIndex(choice_) ? 1 : 0;
        choiceMode_ = 0;
    } else if (choice_ == CChooseNavAidPage::kCancelled) {
        // RETURN closes the list and inserts nothing.
        choiceMode_ = 0;
    }
    choice_ = -1;
    return true;
}
