// The ROUTE page: listing, summary and paging of the company routes.
#include "CRouteDataPage.h"

#include <cstring>

#include "DataPageText.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "PageKeys.h"

using namespace mcducolour;

// Looks up company routes by name or by city pair, with the entries held in the shared
// DataBasePages records. A name goes through SelectRoute, which finds the route and sets pending_;
// ShowData then reads the summary once and fills in the city pair. A pair goes through
// ListBetween, which fills routes_ and count_ for Process to page through. Process draws before it
// acts on a key, so the effect of a key appears on the next call.
CRouteDataPage::CRouteDataPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 RouteDataPage $Revision: 1.1 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 RouteDataPage.h $Revision: 1.1 $ ") {}

// Records are indexed by key number: 1 takes the CO RTE entry and 7 the FROM/TO entry. DispatchKey
// must have them before the first key is handled.
void CRouteDataPage::SetUpKeys() {
    for (int i = 0; i < kLsks; ++i) entryTypes_[i] = i <= 1 ? 1 : 0;
    entryRecords_[1] = FmcEntryRecord(&GetFmcData()->DataBasePages.RouteCoRte);
    entryRecords_[7] = FmcEntryRecord(&GetFmcData()->DataBasePages.RouteFromTo);
    isSetUp_ = 1;
}

// Runs on arrival from another page, so an earlier search does not reappear. The names in routes_
// may stay, because they are read only while count_ is above zero.
void CRouteDataPage::ClearState() {
    count_ = 0;
    listIndex_ = 0;
    pending_ = 0;
    listedByEntry_ = 0;
    DataBasePageData& p = GetFmcData()->DataBasePages;
    p.RouteCoRte.Valid = 0;
    p.RouteFromTo.Valid = 0;
}

// The folder INIT A loads company routes from.
void CRouteDataPage::SetRoutesFolder() {
    // The folder is read from the block again before each search, so a changed path takes effect
    // at the next entry.
    char folder[PathSlotArea::kSlot + 1];
    PathSlotText(Block(), offsetof(PathSlotArea, companyRoutes), folder, sizeof folder);
    lister_.SetRoutesFolder(folder);
}

int CRouteDataPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData()) return pageId;
    if (!isSetUp_) SetUpKeys();
    if (GetLastPageId() != pageId) ClearState();
    char title[25];
    if (count_ > 0) FormatText(title, sizeof title, "      ROUTE    %d/%d", listIndex_ + 1, count_);
    else FormatText(title, sizeof title, "%s", "      ROUTE         ");
    datapages::ShowTitle(*this, title, kWhite, 0);
    static const char kLines[12][25] = {" CO RTE        FROM/TO  ", "", "", "", "", "", "", "", "", "", "", ""};
    ShowPageLines(*this, kLines, kWhite);
    Write(0, 19, "/", kWhite, true);
    ShowData();
    SetScratchPad(scratch);
    // Taken before DispatchKey, so the tests below do not depend on what the dispatch leaves in
    // the scratchpad.
    const bool entry = !IsScratchPadEmpty();
    if (released_) DispatchKey(key, entryRecords_, nextPages_, pageId);
    if (released_ && key != 0) {
        if (key == 1 && (entry || count_ > 0)) SelectRoute();
        else if (key == 7 && entry) ListBetween();
        else if ((key == 15 || key == 16) && count_ > 0) {
            // Stepping back adds count_ - 1 instead of subtracting 1, which keeps the index from
            // going negative. With five routes, key 15 at index 0 gives (0 + 4) % 5 = 4, and key
            // 16 at index 4 gives 0.
            listIndex_ = (listIndex_ + (key == 16 ? 1 : count_ - 1)) % count_;
            // With a route already chosen, paging chooses the next one too, so that the summary
            // follows the name.
            if (GetFmcData()->DataBasePages.RouteCoRte.Valid) SelectRoute();
        }
    }
    // A held key acts once; the next action needs a call with key 0 in between.
    released_ = key == 0 ? 1 : 0;
    return pageId;
}

void CRouteDataPage::SelectRoute() {
    DataBasePageData& p = GetFmcData()->DataBasePages;
    if (count_ > 0) {
        FormatText(p.RouteCoRte.Text, sizeof p.RouteCoRte.Text, "%.11s", routes_[LimitInt(0, listIndex_, kListed - 1)].Name);
        p.RouteCoRte.Valid = 1;
    }
    // ShowData will mark the city pair valid for this route, and with no list that would otherwise
    // raise NOT IN DATA BASE.
    listedByEntry_ = 0;
    if (!p.RouteCoRte.Valid) return;
    SetRoutesFolder();
    const char* found = lister_.GetFirstRouteFrom(p.RouteCoRte.Text);
    if (!found || !found[0]) {
        SetFilePageFlag(GetSide(), 0);
        char text[40];
        FormatText(text, sizeof text, "%.12s NOT FOUND", p.RouteCoRte.Text);
        ShowTypeIMessage(text);
        p.RouteCoRte.Valid = 0;
        return;
    }
    // Leaves the reading to ShowData, which clears the flag, so the file is not read on every
    // redraw.
    pending_ = 1;
}

void CRouteDataPage::ListBetween() {
    DataBasePageData& p = GetFmcData()->DataBasePages;
    // The old list goes before the entry is checked, so a refused entry leaves an empty list.
    listIndex_ = 0;
    count_ = 0;
    listedByEntry_ = 0;
    if (!p.RouteFromTo.Valid) return;
    const char* slash = std::strchr(p.RouteFromTo.Text, '/');
    if (!slash) {
        p.RouteFromTo.Valid = 0;
        FormatError();
        return;
    }
    FormatText(origin_, sizeof origin_, "%.*s", static_cast<int>(slash - p.RouteFromTo.Text), p.RouteFromTo.Text);
    FormatText(destination_, sizeof destination_, "%.4s", slash + 1);
    SetRoutesFolder();
    // Zeroed so that places the lister does not fill copy as empty names over those of the
    // previous list.
    CompanyRouteListItem items[kListed] = {};
    // A folder that cannot be scanned lists no route.
    count_ = LimitInt(0, lister_.ListRoutesBetween({origin_, destination_, kListed, items}), kListed);
    for (int i = 0; i < kListed; ++i) {
        CopyText(routes_[i].Title, items[i].title, sizeof routes_[i].Title);
        CopyText(routes_[i].Name, items[i].routeName, sizeof routes_[i].Name);
    }
    // A new list has no chosen route until 1L is pressed.
    p.RouteCoRte.Valid = 0;
    listedByEntry_ = 1;
}

void CRouteDataPage::ShowData() {
    DataBasePageData& p = GetFmcData()->DataBasePages;
    if (!p.RouteFromTo.Valid && count_ <= 0) {
        if (p.RouteCoRte.Valid) {
            char text[12];
            FormatText(text, sizeof text, "%.11s", p.RouteCoRte.Text);
            Write(0, 0, text, kCyan, true);
        } else {
            Write(0, 0, "@@@@@@@@@@@", kAmber, true);
        }
    }
    if (p.RouteCoRte.Valid) {
        // Done before the FROM/TO field is drawn, so the pair taken from the file name shows in
        // the same pass.
        if (pending_) {
            const char* summary = lister_.ReadSummary(0);
            BuildRouteLines(summary ? summary : "");
            // The city pair of the route from its file name (ORIG_DEST_NAME.Flp).
            if (const CompanyRouteListItem* item = lister_.GetItem(0)) {
                const char* under = std::strchr(item->fileName, '_');
                if (under && under - item->fileName <= 4) {
                    FormatText(origin_, sizeof origin_, "%.*s", static_cast<int>(under - item->fileName), item->fileName);
                    const char* second = std::strchr(under + 1, '_');
                    // For EDDF_LIRF_A1.Flp the underscores are at 4 and 9, so the length is 9 - 4
                    // - 1 = 4 and the destination LIRF. Without a second underscore four
                    // characters are taken.
                    const int length = second ? static_cast<int>(second - under - 1) : 4;
                    FormatText(destination_, sizeof destination_, "%.*s", LimitInt(0, length, 4), under + 1);
                }
            }
            pending_ = 0;
            FormatText(p.RouteFromTo.Text, sizeof p.RouteFromTo.Text, "%s/%s", origin_, destination_);
            p.RouteFromTo.Valid = 1;
        }
        ShowRouteLines(1, 6, 0);
    }
    if (p.RouteFromTo.Valid) {
        char text[12];
        FormatText(text, sizeof text, "%.9s", p.RouteFromTo.Text);
        Write(0, 15, text, kCyan, true);
    } else {
        Write(0, 15, "@@@@/@@@@", kAmber, true);
    }
    if (!p.RouteFromTo.Valid) return;
    if (count_ > 0) {
        const ListedRoute& r = routes_[LimitInt(0, listIndex_, kListed - 1)];
        // A listed route is small cyan while only on offer and large green once chosen.
        const bool chosen = p.RouteCoRte.Valid != 0;
        Write(0, 0, r.Name, chosen ? kGreen : kCyan, chosen);
    } else if (listedByEntry_) {
        // Only a FROM/TO entry whose listing found nothing is reported.
        ShowTypeIMessage("NOT IN DATA BASE");
        // Cleared so that one entry gives the message once and not on each redraw.
        listedByEntry_ = 0;
    }
}
