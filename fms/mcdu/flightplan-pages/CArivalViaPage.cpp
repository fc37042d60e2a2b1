// The VIAS page of the arrival.
#include <cstring>

#include "CArivalViaPage.h"
#include "FmcSharedData.h"
#include "PageKeys.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// Passes through the VIAS step without waiting for a key: one call of Process draws the page,
// records the via "NONE" and returns the TRANS page of the plan in use. Without shared data or a
// route it does nothing and stays on its own page.
constexpr std::int32_t kViaTypes[12] = {19, 19, 19, 19, 7, 19, 7, 19, 7, 19, 7, 7};
}  // namespace

CArivalViaPage::CArivalViaPage()
    : CArrivalTopPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 ArivalViaPage $Revision: 1.0 $ ",
                      "%Z% KT-P-0001-02 KT-P-0001-02-7150 ArivalViaPage.h $Revision: 1.0 $ ") {
    std::memcpy(entryTypes_, kViaTypes, sizeof entryTypes_);
}

void CArivalViaPage::SetUpKeys() {
    for (std::int32_t& n : nextPages_) n = 0;
    nextPages_[3] = nextPages_[4] = nextPages_[5] = IsSecondary() ? 97 : 57;
    isSetUp_ = 1;
}

int CArivalViaPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData() || !Route()) return pageId;
    if (!isSetUp_) SetUpKeys();
    if (GetLastPageId() != pageId) SetListFirstLine(0);
    CheckEntryLskPress(*this, scratch, key, entryTypes_);
    McduTextRecord t{};
    CopyText(t.Text, IsSecondary() ? "SEC APPROACH VIAS" : "APPROACH VIAS", sizeof t.Text);
    t.Colour = kWhite;
    t.LargeFont = 1;
    SendTitle(t);
    SendScrollArrow(1, kWhite);
    ShowArrivalLabels();
    Write(1, 0, "APPR   AVAILABLE", kWhite, false);
    Write(2, 0, "VIAS", kWhite, false, true);
    SelectVia(0);
    SetScratchPad(scratch);
    released_ = key == 0 ? 1 : 0;
    // As a via choice on 3L: on to the TRANS page.
    return IsSecondary() ? 97 : 57;
}

// The argument has no effect, since "NONE" is the only via recorded. It goes into entry 1, between
// the approach in entry 0 and the STAR in entry 2; the transition uses entry 3.
void CArivalViaPage::SelectVia(int) {
    CopyText(NameTexts()[1], "NONE", sizeof NameTexts()[1]);
    ChangeArrivalSelection(Selection()[1], NameTexts()[1]);
}

