// The wide-body INIT page: the INIT A entries with "INIT IRS>" in place of
// LAT/LONG and the alignment prompt.
#include "CZ26InitPage.h"

#include <cstring>

#include "FmcSharedData.h"

using namespace mcducolour;

CZ26InitPage::CZ26InitPage()
    : CInitPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 Z26InitPage $Revision: 1.0 $ ",
                "%Z% KT-P-0001-02 KT-P-0001-02-7240 Z26InitPage.h $Revision: 1.0 $ ") {}

int CZ26InitPage::Process(int key, const char* scratch, int pageId) {
    FmcSharedData* d = GetFmcData();
    if (!d) return pageId;
    // Worked out afresh each cycle, ahead of ShowPage: true while a FROM/TO is valid without a
    // valid company route.
    routePending_ = !d->CoRoute.Valid && d->FromTo.Valid;
    if (!isSetUp_) {
        isSetUp_ = 1;
        alignPrompt_ = 0;
    }
    // Leaves for the FUEL PRED page before anything is written or the key state is updated.
    if (InFlight()) return 42;
    ShowPage(true);
    Refresh();
    if (!IsSecondary()) Write(2, 15, "INIT IRS>", kWhite, true);
    SetScratchPad(scratch);
    int next = pageId;
    // CommonKey has first call on the key, and only what it declines gets here. Key 7 changes page
    // only when EnterFromTo succeeds.
    if (previousNoKey_ && key != 0 && !CommonKey(key, &next)) {
        if (key == 7 && EnterFromTo()) {
            NewOrigin();
            next = IsSecondary() ? 77 : 46;
            d->AlignIrsRequest = 0;
        } else if (key == 9 && !IsSecondary()) {
            next = 105;
        }
    }
    previousNoKey_ = key == 0 ? 1 : 0;
    return next;
}
