// The ACARS FUNCTION pages: display only.
#include "CAcarsPage.h"

#include "DataPageText.h"
#include "PageKeys.h"

using namespace mcducolour;

// Draws one of two fixed ACARS pages per frame and passes the remaining keys to the shared
// dispatcher. The page shown is kept in firstPage_ between frames, and released_ carries the key
// state from one frame to the next.
CAcarsPage::CAcarsPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 AcarsPage $Revision: 1.1 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 AcarsPage.h $Revision: 1.1 $ ") {}

void CAcarsPage::SetUpKeys() {
    for (int i = 0; i < kLsks; ++i) entryTypes_[i] = i >= 10 ? 7 : 0;
    // Indexed by key number: key 6 leads to page 14 and key 12 to page 60.
    for (int k = 0; k < kKeys; ++k) nextPages_[k] = k == 6 ? 14 : k == 12 ? 60 : 0;
    isSetUp_ = 1;
}

int CAcarsPage::Process(int key, const char* scratch, int pageId) {
    if (!isSetUp_) SetUpKeys();
    // The page keys are read before anything is drawn, so the new page appears in the same frame.
    // Holding one is harmless, as it sets a fixed page instead of toggling.
    if (key == 16) firstPage_ = 0;
    if (key == 15) firstPage_ = 1;
    datapages::ShowTitle(*this, firstPage_ ? "ACARS FUNCTION 1/2" : "ACARS FUNCTION 2/2", kWhite, 4);
    SendScrollArrow(firstPage_ ? 1 : 0, kWhite);
    static const char kLines[12][25] = {"", "", "", "", "", "", "", "", "", "",
                                        "                  PRINT", "<RETURN        FUNCTION>"};
    ShowPageLines(*this, kLines, kWhite);
    if (firstPage_) {
        Write(0, 16, "UPLINK", kWhite, false, true);
        static const char* const kRequests[3] = {"F-PLN RPT", "TO DATA", "WIND DATA"};
        for (int r = 0; r < 3; ++r) {
            Write(r, 8, kRequests[r], kGreen, false);
            Write(r, 18, "REQ", kAmber, true);
        }
    } else {
        Write(0, 16, "REPORT", kWhite, false, true);
        Write(0, 8, "F-PLN RPT", kGreen, false);
        Write(1, 5, "POSITION RPT", kGreen, false);
        Write(0, 18, "SEND*", kAmber, true);
        Write(1, 18, "SEND*", kAmber, true);
    }
    SetScratchPad(scratch);
    int next = pageId;
    if (released_ && key != 15 && key != 16) next = DispatchKey(key, entryRecords_, nextPages_, pageId);
    // A key is dispatched only if the frame before had none, so a held key acts once.
    released_ = key == 0 ? 1 : 0;
    return next;
}
