// The ALTN CO RTE page: the routes from the destination to the other alternate.
#include "CAltnRteSelPage.h"

#include "FmcSharedData.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// Offers the company routes from the destination to the alternate in record 6 and hands the chosen
// name over through AltnCoRoute. InitialisePageDisplay sets the airport pair and lists the routes
// on entry; each later cycle redraws the page, then either leaves it or steps to another route.
constexpr int kAlternatePage = 69;
constexpr int kOtherRecord = 6;
}  // namespace

CAltnRteSelPage::CAltnRteSelPage()
    : CRouteSelectionPage("%Z% KT-P-0001-02 KT-P-0001-02-7038 AltnRtSel $Revision: 1.2 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7036 RouteSelectionPage $Revision: 1.1 $ ") {}

void CAltnRteSelPage::InitialisePageDisplay() {
    shown_ = 0;
    reloadSummary_ = 1;
    const AlternateData& a = GetFmcData()->Alternate;
    CopyText(from_, a.DestinationIdent, sizeof from_);
    CopyText(to_, a.List[kOtherRecord].Ident, sizeof to_);
    ListRoutes();
}

int CAltnRteSelPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d) return pageId;
    if (GetLastPageId() != pageId) InitialisePageDisplay();
    ShowTitle();
    ShowFixedLines();
    UpdateData();
    ShowData();
    SetScratchPad(scratch);
    // Cleared on every cycle, so Valid is set on leaving only when INSERT took a listed route;
    // leaving with 6L hands nothing over.
    d->AltnCoRoute.Valid = 0;
    if (key == 6) return kAlternatePage;
    if (key == 12) {
        // With an empty list shown_ has no route to index, so INSERT keeps the page up.
        if (GetListedCount() <= 0) return pageId;
        CopyText(d->AltnCoRoute.Text, routes_[shown_].Name, sizeof d->AltnCoRoute.Text);
        d->AltnCoRoute.Valid = d->AltnCoRoute.Changed = 1;
        return kAlternatePage;
    }
    StepRoute(key);
    return pageId;
}

void CAltnRteSelPage::ShowTitle() {
    if (!GetFmcData()->FromTo.Valid) return;
    char text[25];
    FormatText(text, sizeof text, "   %s / %s ", from_, to_);
    McduTextRecord t{};
    CopyText(t.Text, text, sizeof t.Text);
    t.Colour = kWhite;
    t.LargeFont = 1;
    SendTitleAt(0, t);
}
