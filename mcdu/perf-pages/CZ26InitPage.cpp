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
    // Worked out afresh on each call: a valid FROM/TO pair while the CoRoute entry is not valid.
    routePending_ = !d->CoRoute.Valid && d->FromTo.Valid;
    if (!isSetUp_) {
        isSetUp_ = 1;
        alignPrompt_ = 0;
    }
    if (InFlight()) return 42;
    ShowPage(true);
    Refresh();
    if (!IsSecondary()) Write(2, 15, "INIT IRS>", kWhite, true);
    SetScratchPad(scratch);
    int next = pageId;
    // A key acts only when the call before it had none, so a held key acts once: calls with keys
    // 0, 7, 7 run case 7 on the second call alone. The early returns above leave the flag as it
    // was.
    if (previousNoKey_ && key != 0) {
        switch (key) {
            case 1: EnterText(d->CoRoute, 12); break;
            case 2: EnterText(d->AltnCoRoute, 6); break;
            case 3: EnterText(d->FlightNumber, 8); break;
            case 4:
            case 10:
                if (!IsScratchPadEmpty()) NotAllowed();
                break;
            case 5: EnterCostIndex(); break;
            case 6: EnterCrzFlTemp(GetScratchPadEntry().ScratchPad); break;
            case 7:
                // Only an accepted pair sets the new origin, leaves for the route choice (77 on
                // the secondary plan, 46 otherwise) and drops a pending alignment request; a
                // refused one stays on this page.
                if (EnterFromTo()) {
                    NewOrigin();
                    next = IsSecondary() ? 77 : 46;
                    d->AlignIrsRequest = 0;
                }
                break;
            case 8: next = EnterAlternate(pageId); break;
            case 9:
                if (!IsSecondary()) next = 105;
                break;
            case 12: EnterTropo(); break;
            case 16: next = IsSecondary() ? 79 : 17; break;
            default: break;
        }
    }
    previousNoKey_ = key == 0 ? 1 : 0;
    return next;
}
