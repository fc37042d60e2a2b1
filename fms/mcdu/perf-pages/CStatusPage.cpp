// The P/N XLOAD pages: fixed part numbers and the data base's cycle.
#include "CStatusPage.h"

#include "CRouteManager.h"
#include "DataPageText.h"
#include "PageKeys.h"

using namespace mcducolour;

// Shows seven sub-pages of part numbers, drawn from fixed tables by the index subPage_. Process
// draws the current sub-page before it looks at the key, so a step with 6L or 6R shows in the next
// frame. The index stays between 0 and 6, because each step is tested against the end it moves
// towards.
CStatusPage::CStatusPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 StatusPage $Revision: 1.1 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 StatusPage.h $Revision: 1.1 $ ") {}

int CStatusPage::Process(int key, const char* scratch, int pageId) {
    datapages::ShowTitle(*this, "P/N XLOAD", kWhite, 7);
    char number[6] = "---";
    // The index counts from 0 and the title from 1: sub-page 2 reads "3/7".
    if (subPage_ >= 0 && subPage_ < kSubPages) FormatText(number, sizeof number, "%d/%d", subPage_ + 1, kSubPages);
    datapages::ShowTitlePart(*this, 19, number, kWhite, true);
    static const char kLines[12][25] = {"", "", "", "", "", "", "", "", "", "<A/C STATUS", "", ""};
    ShowPageLines(*this, kLines, kWhite);
    // The cycle is copied once, in the first frame that has a route manager, and kept from then
    // on; airac_ is empty until that frame.
    if (!airacRead_ && Route()) {
        FormatText(airac_, sizeof airac_, "%s", Route()->GetAiracCycle());
        airacRead_ = 1;
    }
    if (subPage_ < kSubPages - 1) Write(5, 14, "NEXT PAGE>", kWhite, true);
    if (subPage_ > 0) Write(5, 0, "<PREV PAGE", kWhite, true);
    static const char* const kElements[kSubPages] = {"",           "FMS SOFTWARE",   "NAV DATA BASE", "FM AIRLINE CONFIG",
                                                     "FM OPTIONS CONFIG", "PERF DATA BASE", "FLT TEST DB"};
    static const char* const kNumbers[kSubPages] = {"", "KT_005_01", "", "KT_005_03", "KT_005_04", "KT_005_05",
                                                    "KT_005_06"};
    if (subPage_ == 0) {
        Write(0, 0, "FMS 1 UPDATE", kWhite, false, true);
    } else if (subPage_ > 0 && subPage_ < kSubPages) {
        Write(0, 0, " ELEMENT", kWhite, false, true);
        Write(1, 0, " FMS 1 P/N", kWhite, false, true);
        Write(2, 0, " FMS 2 P/N", kWhite, false, true);
        Write(0, 0, kElements[subPage_], kWhite, true);
        // Sub-page 2, the navigation data base, shows the AIRAC cycle in place of a table number;
        // both computers get the same text.
        const char* part = subPage_ == 2 ? airac_ : kNumbers[subPage_];
        Write(1, 0, part, kGreen, true);
        Write(2, 0, part, kGreen, true);
    }
    SetScratchPad(scratch);
    int next = pageId;
    if (released_) {
        if (key == 5) next = 10000;
        else if (key == 6 && subPage_ > 0) --subPage_;
        else if (key == 12 && subPage_ < kSubPages - 1) ++subPage_;
    }
    // A held key turns one page only, since a frame without a key must come first.
    released_ = key == 0 ? 1 : 0;
    return next;
}
