// IRS MONITOR: the three IRS prompts.
#include "CIrsMonPage.h"

#include "DataPageText.h"
#include "FmcSharedData.h"
#include "PageKeys.h"

using namespace mcducolour;

namespace {
// Draws three IRS prompts and turns key 1, 2 or 3 into a selected IRS and a change to page 31.
// SetUpKeys fills the key tables on the first pass, and Process then hands a fresh press to
// DispatchKey.
constexpr std::int32_t kTypes[12] = {7, 19, 7, 19, 7, 19, 19, 19, 19, 19, 19, 19};
}  // namespace

CIrsMonPage::CIrsMonPage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 IrsMonPage $Revision: 1.1 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 IrsMonPage.h $Revision: 1.1 $ ") {}

void CIrsMonPage::SetUpKeys() {
    for (int i = 0; i < kLsks; ++i) entryTypes_[i] = kTypes[i];
    for (int k = 0; k < kKeys; ++k) nextPages_[k] = k >= 1 && k <= 3 ? 31 : 0;
    isSetUp_ = 1;
}

int CIrsMonPage::Process(int key, const char* scratch, int pageId) {
    if (!isSetUp_) SetUpKeys();
    CheckEmptyLskPress(scratch, key, entryTypes_);
    datapages::ShowTitle(*this, "IRS MONITOR", kWhite);
    static const char kLines[12][25] = {"", "< IRS 1", "", "< IRS 2", "", "< IRS 3", "", "", "", "", "", ""};
    ShowPageLines(*this, kLines, kWhite);
    SetScratchPad(scratch);
    int next = pageId;
    if (released_) {
        next = DispatchKey(key, entryRecords_, nextPages_, pageId);
        // Keys 1 to 3 become indices 0 to 2: key 2 stores 1, which CIrsPage reads as its IRS.
        if (next == 31 && GetFmcData()) GetFmcData()->SelectedIrs = key - 1;
    }
    // Rearmed by a frame with key 0, so a held key acts once.
    released_ = key == 0 ? 1 : 0;
    return next;
}
