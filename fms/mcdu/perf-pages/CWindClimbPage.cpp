// The CLIMB WIND page.
#include "CWindClimbPage.h"

#include "FmcSharedData.h"

using namespace mcducolour;

// Draws the climb winds and routes the keys, leaving the wind lines and their entries to
// CWindPage. The flight phase decides whether the winds can be changed, and the same flag picks
// their colour. Keys act only in the first frame of a press, tracked by previousNoKey_.
CWindClimbPage::CWindClimbPage()
    : CWindPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 WindClimbPage $Revision: 1.0 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-02-7240 WindClimbPage.h $Revision: 1.0 $ ") {}

int CWindClimbPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d) return pageId;
    const bool secondary = IsSecondary();
    if (!isSetUp_) {
        isSetUp_ = 1;
        entryTypes_[1] = entryTypes_[9] = 7;                     // 1R, 5R links
        entryTypes_[5] = entryTypes_[7] = entryTypes_[11] = 19;  // 3R, 4R, 6R
    }
    const bool edge = previousNoKey_ && key != 0;
    if (edge) CheckEmptyLskPress(scratch, key, entryTypes_);
    ShowTitleText(secondary ? "SEC CLIMB WIND" : "CLIMB WIND");
    ShowWindLabels(" TRU  WIND/ALT");
    Write(4, 20, "NEXT", kWhite, false, true);
    Write(4, 18, "PHASE>", kWhite, true);
    const std::uint32_t phase = d->FmsInput.fmgsPhase;
    if (!secondary && phase == 1) {
        Write(0, 17, "HSITORY", kWhite, false, true);
        Write(0, 19, "WIND", kGreen, true);
        Write(0, 23, ">", kWhite, true);
    }
    // Phases 0 to 2 and 8 allow entries and show the winds in cyan; in the others they are green
    // and WindKey is not called.
    const bool editable = phase <= 2 || phase == 8;
    for (int row = 0; row < kWinds; ++row) ShowWindLine(row, kClimb, editable ? kCyan : kGreen);
    SetScratchPad(scratch);
    int next = pageId;
    if (edge) {
        if (key == 8) NotAllowed();
        else if (key == 7 && IsScratchPadEmpty()) next = secondary ? 86 : 64;
        else if (key == 11 && IsScratchPadEmpty()) next = secondary ? 88 : 63;
        else if (editable) WindKey(kClimb, key, 4);
    }
    previousNoKey_ = key == 0 ? 1 : 0;
    return next;
}
