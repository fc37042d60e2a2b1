// The GO AROUND page.
#include "CPerfGaPage.h"

#include "FmcSharedData.h"
#include "PageKeys.h"

using namespace mcducolour;

namespace {
// Draws the go-around speeds and altitudes and leads to the other performance pages by flight
// phase. The speed columns and phase keys come from the base class, while accelAlts_ handles the
// altitudes and has to be given its data by Bind before use. Process takes the key, lets
// accelAlts_ act on it, draws, and then works out the next page.
constexpr char kLines[12][25] = {
    "       FLP RETR         ", "       F                ", "       SLT RETR         ", "       S                ",
    "       CLEAN            ", "       O                ", "",                         "",
    "THR RED/ACC  ENG OUT ACC", "",                         "",                         "",
};
constexpr std::int32_t kEntryTypes[12] = {19, 19, 19, 19, 19, 19, 19, 19, 20, 20, 20, 20};
}  // namespace

CPerfGaPage::CPerfGaPage()
    : CClbDesPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 PerfGaPage $Revision: 1.0 $ ",
                  "%Z% KT-P-0001-02 KT-P-0001-02-7240 PerfGaPage.h $Revision: 1.0 $ ") {}

void CPerfGaPage::Bind() {
    accelAlts_.Initialise({GetFmcData(), static_cast<std::uint8_t>(IsSecondary() ? 1 : 0), Block(), GetSide()});
}

void CPerfGaPage::ResetPage() {
    CMcduBasePage::ResetPage();
    Bind();
    accelAlts_.ResetPage();
}

void CPerfGaPage::SetUpKeys() {
    SetKeyTables(kEntryTypes);
}

int CPerfGaPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData()) return pageId;
    if (!isSetUp_) {
        Bind();
        SetUpKeys();
    }
    if (key < 0 || key > 16) key = 0;
    const char* text = ScratchEntryText(scratch);
    // Coming onto the page drops a pending confirmation, so an activation begun earlier has to be
    // asked for again.
    if (Entered(perfpage::kGoAround)) ClearConfirm();
    CheckEmptyLskPress(text, key, entryTypes_);
    const bool edge = TakeKey(key, text, pageId);
    // Runs before ShowData, so an altitude entered with key 5 or 11 is drawn in the same frame.
    accelAlts_.Update(edge && key == 5, edge && key == 11, text);
    perfpage::ShowTitle(*this, perfpage::kGoAround);
    ShowPageLines(*this, kLines, kWhite);
    ShowData();
    int next = HandlePhaseKey(edge ? key : 0, text, pageId, 7);
    // Replaces the answer of HandlePhaseKey in phase 7 with the approach page of the same plan; in
    // other phases the page stays as answered and a filled scratch pad is kept.
    if (edge && key == 12) {
        if (Phase() == 7) next = perfpage::Id(perfpage::kApproach, IsSecondary());
        else if (text[0]) SetScratchPadStateKeep();
    }
    return next;
}

void CPerfGaPage::ShowData() {
    ShowSpeedColumn1(2);
    ShowSpeedColumn2(2);
    ShowSpeedColumn3(2);
    accelAlts_.ShowThrRedAcc();
    accelAlts_.ShowEngOutAcc();
    if (Phase() == 7) {
        if (IsConfirmPending()) ShowConfirmAppr();
        else ShowActivateAppr();
        ShowNextPhase();
    } else {
        ShowPrevPhase();
    }
}
