// DATA INDEX 1/2: fixed prompts, page changes through the key tables.
#include "CDataPage.h"

#include "DataPageText.h"
#include "PageKeys.h"

using namespace mcducolour;

namespace {
// 1L-6L and 6R lead on; every other key refuses an entry.
constexpr std::int32_t kTypes[12] = {7, 19, 7, 19, 7, 19, 7, 19, 7, 19, 7, 7};
}  // namespace

CDataPage::CDataPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 DataPage $Revision: 1.1 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 DataPage.h $Revision: 1.1 $ ") {}

void CDataPage::SetUpKeys() {
    for (int i = 0; i < kLsks; ++i) entryTypes_[i] = kTypes[i];
    static const std::int32_t kNext[kKeys] = {0, 32, 30, 65, 10000, 16, 59, 0, 0, 0, 0, 0, 60, 0, 0, 0, 29};
    for (int k = 0; k < kKeys; ++k) nextPages_[k] = kNext[k];
    isSetUp_ = 1;
}

int CDataPage::Process(int key, const char* scratch, int pageId) {
    if (!isSetUp_) SetUpKeys();
    CheckEmptyLskPress(scratch, key, entryTypes_);
    datapages::ShowTitle(*this, "DATA INDEX   1/2", kWhite);
    SendScrollArrow(1, kWhite);
    static const char kLines[12][25] = {"POSITION", "<",        "IRS",     "<", "GPS", "<", "", "<", "CLOSEST", "<",
                                        "EQUITIME           PRINT", "<                      >"};
    ShowPageLines(*this, kLines, kWhite);
    static const char* const kPrompts[6] = {"MONITOR", "IRS", "GPS", "A/C STATUS", "AIRPORTS", "POINT"};
    for (int r = 0; r < 6; ++r) Write(r, 1, kPrompts[r], kGreen, true);
    Write(5, 15, "FUNCTION", kGreen, true);
    SetScratchPad(scratch);
    int next = pageId;
    if (released_) next = DispatchKey(key, entryRecords_, nextPages_, pageId);
    released_ = key == 0 ? 1 : 0;
    return next;
}
