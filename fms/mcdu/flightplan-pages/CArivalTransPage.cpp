// The TRANS page of the arrival: the transition choice and the temporary STAR.
#include <cstring>

#include "CArivalTransPage.h"
#include "FmcSharedData.h"
#include "PageKeys.h"
#include "TextFunctions.h"

using namespace mcducolour;

namespace {
// Takes the transition of the chosen STAR from keys 9 to 11, or makes the choice itself when the
// STAR has none. Both ways go through SelectTransition, after which the transition is drawn again
// so the same cycle shows the result.
constexpr std::int32_t kTransTypes[12] = {19, 19, 19, 19, 7, 19, 7, 19, 7, 7, 7, 7};
}  // namespace

CArivalTransPage::CArivalTransPage()
    : CArrivalTopPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 ArivalTransPage $Revision: 1.0 $ ",
                      "%Z% KT-P-0001-02 KT-P-0001-02-7150 ArivalTransPage.h $Revision: 1.0 $ ") {
    std::memcpy(entryTypes_, kTransTypes, sizeof entryTypes_);
}

void CArivalTransPage::SetUpKeys() {
    for (std::int32_t& n : nextPages_) n = 0;
    nextPages_[6] = 36;
    nextPages_[12] = 26;
    isSetUp_ = 1;
}

int CArivalTransPage::Process(int key, const char* scratch, int pageId) {
    if (!GetFmcData() || !Route()) return pageId;
    if (!isSetUp_) SetUpKeys();
    if (GetLastPageId() != pageId) {
        SetListFirstLine(0);
        autoChoice_ = 1;
        DisableAllLsks();
    }
    CheckEntryLskPress(*this, scratch, key, entryTypes_);
    ShowArrivalTitle();
    ShowArrivalLabels();
    ShowArrivalSelection();
    ShowArrivalTransition();
    ArrivalFamily& f = Family();
    SetListScroll(key, 0, f.StarCount, 3);
    ShowStarList(TopOfList(), f.StarFoundCount);
    // The STAR rows are for reading only here. Doing this after ShowStarList leaves keys 3 to 5
    // disabled whatever that call set.
    for (int k = 3; k <= 5; ++k) lskEnabled_[k] = 0;
    const SelectionEntry& transition = Selection()[3];
    // autoChoice_ is set on entry and cleared by the first automatic choice, so there is at most
    // one per visit. A transition already temporary or selected is left alone.
    if (!ShowStarTransitions() && !transition.Temporary && !transition.Selected && autoChoice_) {
        SelectTransition(0);
        autoChoice_ = 0;
        ShowArrivalSelection();
        ShowArrivalTransition();
    }
    ArrivalShowEraseOrReturn();
    if (Released() && key >= 9 && key <= 11) {
        // Keys 9, 10 and 11 stand for transitions 0, 1 and 2.
        SelectTransition(key - 9);
        ShowArrivalTransition();
        ArrivalShowEraseOrReturn();
    }
    const int next = ArrivalHandleEraseInsert(key, pageId);
    SetScratchPad(scratch);
    released_ = key == 0 ? 1 : 0;
    return next;
}

void CArivalTransPage::SelectTransition(int t) { ChooseTransition(t); }
