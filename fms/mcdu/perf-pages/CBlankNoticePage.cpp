// The notice pages: a title, blank lines and the return key.
#include "CBlankNoticePage.h"

#include "DataPageText.h"
#include "PageKeys.h"

// Draws a title over blank lines in one colour and lets key 12 lead back. The title pointer is
// stored, not copied, so the text must outlive the page.
CBlankNoticePage::CBlankNoticePage(const char* sourceIdent, const char* headerIdent, const char* title, int colour)
    : CMcduBasePage(sourceIdent, headerIdent), title_(title), colour_(colour) {}

void CBlankNoticePage::SetUpKeys() {
    for (int i = 0; i < kLsks; ++i) entryTypes_[i] = i == 11 ? 8 : 0;
    for (int k = 0; k < kKeys; ++k) nextPages_[k] = k == 12 ? kReturnPage : 0;
    isSetUp_ = 1;
}

int CBlankNoticePage::Process(int key, const char* scratch, int pageId) {
    if (!isSetUp_) SetUpKeys();
    datapages::ShowTitle(*this, title_, colour_);
    static const char kBlank[12][25] = {};
    ShowPageLines(*this, kBlank, colour_);
    SetScratchPad(scratch);
    int next = pageId;
    // Keys above 12 are not dispatched, and a held key acts once, since the frame before must have
    // had no key.
    if (released_ && (key <= 12)) next = DispatchKey(key, entryRecords_, nextPages_, pageId);
    released_ = key == 0 ? 1 : 0;
    return next;
}
