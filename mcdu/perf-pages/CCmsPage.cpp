// The CFDS menu: a static list of the report functions.
#include "CCmsPage.h"

#include "FmcSharedData.h"
#include "TextFunctions.h"

using namespace mcducolour;

// Redraws a fixed menu on each call and returns the id of the page to open next, using released_
// so that a held key acts once.
CCmsPage::CCmsPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsPage.h $Revision: 1.0 $ ") {}

int CCmsPage::Process(int key, const char* scratch, int pageId) {
    if (GetLastPageId() != 1000 && GetFmcData()) ClearMessage();
    McduTextRecord t{};
    CopyText(t.Text, "CFDS", sizeof t.Text);
    t.Colour = kWhite;
    t.LargeFont = 1;
    SendTitle(t);
    static const char kData[6][25] = {"<LAST LEG REPORT", "<LAST LEG ECAM REPORT", "<PREVIOUS LEGS REPORT",
                                      "<AVIONICS STATUS", "<SYSTEM REPORT / TEST", ""};
    char lines[12][25];
    for (int i = 0; i < 12; ++i) {
        // Entries go on the odd rows, so entry 4 lands on row 9 and the even rows stay blank.
        const char* src = i % 2 ? kData[i / 2] : "";
        int n = 0;
        for (; n < 24 && src[n]; ++n) lines[i][n] = src[n];
        for (; n < 24; ++n) lines[i][n] = ' ';
        lines[i][24] = '\0';
    }
    ShowLines(lines, kWhite);
    SetScratchPad(scratch);
    int next = pageId;
    // Key 5 opens 1002 and keys 1 to 4 open 1001, but only after a call with key 0.
    if (released_ && key >= 1 && key <= 5) next = key == 5 ? 1002 : 1001;
    released_ = key == 0 ? 1 : 0;
    return next;
}
