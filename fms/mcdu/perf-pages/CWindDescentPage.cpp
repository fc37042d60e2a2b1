// The DESCENT WIND page.
#include "CWindDescentPage.h"

#include "FmcSharedData.h"

using namespace mcducolour;

CWindDescentPage::CWindDescentPage()
    : CWindPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 WindDescentPage $Revision: 1.0 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-02-7240 WindDescentPage.h $Revision: 1.0 $ ") {}

// The winds are drawn before the key is handled, so a wind entered or cleared here appears on the
// next cycle.
int CWindDescentPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d) return pageId;
    const bool secondary = IsSecondary();
    if (!isSetUp_) {
        isSetUp_ = 1;
        entryTypes_[1] = entryTypes_[7] = 7;   // 1R (no target), 4R links
        entryTypes_[5] = entryTypes_[9] = 19;  // 3R, 5R
    }
    const std::uint32_t phase = d->FmsInput.fmgsPhase;
    const bool previousPhase = phase <= 4;
    // A key acts only in the cycle where it follows one without a key, so a key held down acts
    // once.
    const bool edge = previousNoKey_ && key != 0;
    if (edge) CheckEmptyLskPress(scratch, key, entryTypes_);
    ShowTitleText(secondary ? "SEC DESCENT WIND" : "DESCENT WIND");
    ShowWindLabels(" TRU  WIND/ALT");
    if (previousPhase) {
        Write(3, 19, "PREV", kWhite, false, true);
        Write(3, 18, "PHASE>", kWhite, true);
    }
    // Phases 5 to 7 lock the table and turn it green. Phase 8 opens it again, but key 10 stays
    // refused there, since previousPhase needs phase 4 or below.
    const bool editable = phase <= 4 || phase == 8;
    for (int row = 0; row < kWinds; ++row) ShowWindLine(row, kDescent, editable ? kCyan : kGreen);
    SetScratchPad(scratch);
    int next = pageId;
    if (edge) {
        // With text in the scratch pad, key 10 falls through to WindKey, which ignores keys above
        // 5.
        if (key == 8) NotAllowed();
        else if (key == 10 && !previousPhase) NotAllowed();
        else if (key == 10 && IsScratchPadEmpty()) next = secondary ? 88 : 63;
        else if (editable) WindKey(kDescent, key, 4);
    }
    previousNoKey_ = key == 0 ? 1 : 0;
    return next;
}
