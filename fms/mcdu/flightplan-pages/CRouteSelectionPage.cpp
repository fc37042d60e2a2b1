// The CO RTE page: the route list of the airport pair, its summary and INSERT.
#include "CRouteSelectionPage.h"

#include <cstring>

#include "FmcSharedData.h"
#include "PageKeys.h"
#include "TextFunctions.h"

using namespace mcducolour;


// Lists the company routes between the FROM and TO airports and lets the crew pick one by name. On
// the first pass after another page, Process calls InitialisePageDisplay, which splits the pair,
// resets the choice and fills routes_ through lister_. Later passes redraw from routes_ and
// shown_; the summary is read again only after a page entry, a step or a change of pair. INSERT
// copies the chosen name into the shared record's CoRoute and leaves for the return page. Process
// draws before it steps, so a step through the list shows on the next pass.
CRouteSelectionPage::CRouteSelectionPage()
    : CRouteSelectionPage("%Z% KT-P-0001-02 KT-P-0001-02-7036 RouteSelection $Revision: 1.3 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7036 RouteSelectionPage $Revision: 1.1 $ ") {}

CRouteSelectionPage::CRouteSelectionPage(const char* sourceIdent, const char* headerIdent)
    : CMcduBasePage(sourceIdent, headerIdent) {
    // 6L is the link (its entry stays), 6R left to the page, the rest refuse an entry.
    const std::int32_t types[12] = {19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 7, 20};
    std::memcpy(entryTypes_, types, sizeof entryTypes_);
}

void CRouteSelectionPage::ListRoutes() {
    char folder[1024];
    PathSlotText(Block(), offsetof(PathSlotArea, companyRoutes), folder, sizeof folder);
    lister_.SetRoutesFolder(folder);
    LogFormat("Looking for Company Route in : %.900s", folder);
    CompanyRouteListItem items[kListed] = {};
    count_ = lister_.ListRoutesBetween({from_, to_, kListed, items});
    // All five slots are copied whatever the count: items starts zeroed, so slots the lister
    // leaves alone become empty text and no name of an earlier pair stays behind.
    for (int i = 0; i < kListed; ++i) {
        CopyText(routes_[i].Title, items[i].title, sizeof routes_[i].Title);
        CopyText(routes_[i].Name, items[i].routeName, sizeof routes_[i].Name);
    }
    LogFormat("CRouteSelectionPage::InitialisePageDisplay for -> %s and %s ", from_, to_);
    // A negative count means the listing failed; GetListedCount then gives 0, so the page shows
    // NONE and INSERT hands over nothing.
    if (count_ < 0) {
        LogText(lister_.GetErrorText());
        SetHelpText(lister_.GetErrorText());
    }
}

void CRouteSelectionPage::InitialisePageDisplay() {
    shown_ = 0;
    reloadSummary_ = 1;
    const char* pair = GetFmcData()->FromTo.Text;
    char text[sizeof GetFmcData()->FromTo.Text + 1];
    CopyText(text, pair, sizeof text);
    // from_ has room for four characters, so EDDF/LEPA gives EDDF here and LEPA from behind the
    // slash.
    CopyText(from_, text, sizeof from_);
    if (const char* slash = std::strchr(text, '/')) CopyText(to_, slash + 1, sizeof to_);
    ListRoutes();
}

void CRouteSelectionPage::StepRoute(int key) {
    const int listed = GetListedCount();
    // The index stops at both ends instead of wrapping: with 3 routes it stays within 0 to 2, and
    // with none neither branch is taken.
    if (key == 15 && shown_ > 0) {
        --shown_;
        reloadSummary_ = 1;
    } else if (key == 16 && shown_ < listed - 1) {
        ++shown_;
        reloadSummary_ = 1;
    }
}

int CRouteSelectionPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d) return pageId;
    if (GetLastPageId() != pageId) InitialisePageDisplay();
    CheckEntryLskPress(*this, scratch, key, entryTypes_);
    ShowTitle();
    ShowFixedLines();
    UpdateData();
    ShowData();
    SetScratchPad(scratch);
    if (key == 6) return kReturnPage;
    if (key == 12) {
        if (GetListedCount() > 0) {
            CopyText(d->CoRoute.Text, routes_[shown_].Name, 12);
            d->CoRoute.Valid = d->CoRoute.Changed = 1;
            return kReturnPage;
        }
        if (!IsScratchPadEmpty()) NotAllowed();
        return pageId;
    }
    StepRoute(key);
    return pageId;
}

void CRouteSelectionPage::ShowTitle() {
    const FmcSharedData& d = *GetFmcData();
    if (!d.FromTo.Valid) return;
    char pair[10];
    CopyText(pair, d.FromTo.Text, sizeof pair);
    char text[40];
    const int listed = GetListedCount();
    if (listed > 0) FormatText(text, sizeof text, "      %s    %d/%d", pair, shown_ + 1, listed);
    else FormatText(text, sizeof text, "      %s", pair);
    // Six blanks, a nine-character pair, four blanks and 1/3 make exactly 22 characters; anything
    // longer is cut here.
    text[22] = '\0';
    McduTextRecord t{};
    CopyText(t.Text, text, sizeof t.Text);
    t.Colour = kWhite;
    t.LargeFont = 1;
    SendTitleAt(0, t);
}

void CRouteSelectionPage::ShowFixedLines() {
    static const char kLines[12][25] = {"", "", "", "", "", "", "", "", "", "", "", "<RETURN"};
    ShowPageLines(*this, kLines, kWhite);
}

void CRouteSelectionPage::ShowData() {
    if (GetListedCount() > 0) {
        ShowReturnInsert();
        ShowRouteName();
        ShowRouteSummary();
    } else {
        ShowNoRoute();
    }
}

void CRouteSelectionPage::ShowNoRoute() { Write(0, 0, "NONE", kWhite, true); }

void CRouteSelectionPage::ShowRouteName() {
    if (shown_ < 0 || shown_ >= GetListedCount()) return;
    Write(0, 0, routes_[shown_].Name, kGreen, true);
}

bool CRouteSelectionPage::HasAirportPairChanged() {
    const bool changed = !EqualIgnoringBlanks(from_, previousFrom_) || !EqualIgnoringBlanks(to_, previousTo_);
    CopyText(previousFrom_, from_, sizeof previousFrom_);
    CopyText(previousTo_, to_, sizeof previousTo_);
    return changed;
}

void CRouteSelectionPage::ShowRouteSummary() {
    // HasAirportPairChanged stands first because it also stores the pair as the previous one;
    // behind a set reloadSummary_ it would be skipped, and the same summary would be read again on
    // the next pass.
    if (HasAirportPairChanged() || reloadSummary_) {
        reloadSummary_ = 0;
        const char* summary = lister_.ReadSummary(shown_);
        BuildRouteLines(summary ? summary : "");
    }
    ShowRouteLines(1, 5, 0);
}
