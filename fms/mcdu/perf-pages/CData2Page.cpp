// DATA INDEX 2/2: fixed prompts, page changes through the key tables.
#include "CData2Page.h"

#include "DataPageText.h"
#include "PageKeys.h"

using namespace mcducolour;

namespace {
constexpr std::int32_t kTypes[12] = {7, 7, 7, 7, 7, 7, 7, 7, 19, 19, 19, 19};
}  // namespace

CData2Page::CData2Page()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 Data2Page $Revision: 1.1 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 Data2Page.h $Revision: 1.1 $ ") {}

void CData2Page::SetUpKeys() {
    for (int i = 0; i < kLsks; ++i) entryTypes_[i] = kTypes[i];
    static const std::int32_t kNext[kKeys] = {0, 15, 38, 39, 40, 0, 0, 41, 41, 41, 41, 0, 0, 0, 0, 14, 0};
    for (int k = 0; k < kKeys; ++k) nextPages_[k] = kNext[k];
    isSetUp_ = 1;
}

int CData2Page::Process(int key, const char* scratch, int pageId) {
    if (!isSetUp_) SetUpKeys();
    CheckEmptyLskPress(scratch, key, entryTypes_);
    datapages::ShowTitle(*this, "DATA INDEX 2/2", kWhite);
    SendScrollArrow(0, kWhite);
    static const char kLines[12][25] = {"                  STORED", "", "                  STORED", "",
                                        "                  STORED", "", "                  STORED", "",
                                        "", "", "", ""};
    ShowPageLines(*this, kLines, kWhite);
    static const char* const kPrompts[4] = {"<WAYPOINTS    WAYPOINTS>", "<NAVAIDS        NAVAIDS>",
                                            "<RUNWAYS        RUNWAYS>", "<ROUTES          ROUTES>"};
    for (int r = 0; r < 4; ++r) {
        Write(r, 0, kPrompts[r], kGreen, true);
        Write(r, 0, "<", kWhite, true);
        Write(r, 23, ">", kWhite, true);
    }
    SetScratchPad(scratch);
    int next = pageId;
    if (released_) next = DispatchKey(key, entryRecords_, nextPages_, pageId);
    released_ = key == 0 ? 1 : 0;
    return next;
}
