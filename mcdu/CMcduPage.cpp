/*
 * Draws the same fixed screen on each pass, whatever the key, and hands the page id back unchanged
 * so that the caller stays on the page.
 */
#include "CMcduPage.h"

// Each row is 24 characters plus the terminating null, hence 25; shorter text must be padded with
// spaces.
const char CMcduPage::kPlaceholderLines[12][25] = {
    "                        ", "                        ", "                        ", "                        ",
    "                        ", "    PAGE NOT AVAILABLE  ", "                        ", "                        ",
    "                        ", "                        ", "                        ", "                        ",
};

CMcduPage::CMcduPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7141 McduPage $Revision: 1.3 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7141 McduPage.h $Revision: 1.1 $ ") {}

CMcduPage::CMcduPage(const char* sourceIdent, const char* headerIdent) : CMcduBasePage(sourceIdent, headerIdent) {}

int CMcduPage::Process(int key, const char* scratchPad, int pageId) {
    McduTextRecord title{};
    title.Colour = mcducolour::kWhite;
    SendTitle(title);
    ShowLines(kPlaceholderLines, mcducolour::kWhite);
    SetScratchPad(scratchPad);
    // 1 on a pass without a key, 0 on a pass with one.
    keyEdge_ = key == 0 ? 1 : 0;
    return pageId;
}
