#include "CMcduPage.h"

const char CMcduPage::kPlaceholderLines[12][25] = {
    "0---  above line 1 ----3", "<12345678 LSK 1 6789012>", "----  abo9012345e 2 ----", "<XXXXXXXX LSK 2 XXXXXXX>",
    "----  above line 3 -----", "<XXXXXXXX LSK 3 XXXXXXX>", "----  above line 4 -----", "<XXXXXXXX LSK 4 XXXXXXX>",
    "----  above line 5 -----", "<XXXXXXXX LSK 5 XXXXXXX>", "----  above line 6 -----", "<XXXXXXXX LSK 6 XXXXXXX>",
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
    keyEdge_ = key == 0 ? 1 : 0;
    return pageId;
}
