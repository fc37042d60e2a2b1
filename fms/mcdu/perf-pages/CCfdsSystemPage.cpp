// The CFDS system and index pages, drawn and run from their layouts.
#include "CCfdsSystemPage.h"

#include <cstring>

#include "DataPageText.h"
#include "FmcSharedData.h"
#include "PageKeys.h"

using namespace mcducolour;

// Only a reference to the layout is kept, so the layout must outlive the page; the constants in
// cfdslayout do.
CCfdsSystemPage::CCfdsSystemPage(const char* sourceIdent, const char* headerIdent, const Layout& layout)
    : CMcduBasePage(sourceIdent, headerIdent), layout_(layout) {}

// The name is cut to its field and a null name is stored as empty. The DEBUG page reads the code
// on entry, so the request has to be filed before that page opens.
void CCfdsSystemPage::FileRequest(int code, const char* name) {
    FmcSharedData* d = GetFmcData();
    if (!d) return;
    FormatText(d->TestRequest.SystemName, sizeof d->TestRequest.SystemName, "%s", name ? name : "");
    d->TestRequest.SystemCode = code;
    d->TestRequest.RequestWord = layout_.RequestWord;
}

int CCfdsSystemPage::Process(int key, const char* scratch, int pageId) {
    const Layout& l = layout_;
    datapages::ShowTitle(*this, "SYSTEM REPORT/TEST", kWhite);
    if (l.ScrollArrow >= 0) SendScrollArrow(l.ScrollArrow, kWhite);
    static const char kBlank[12][25] = {};
    ShowPageLines(*this, kBlank, kWhite);
    if (l.NameLine) Write(0, l.NameColumn, l.NameLine, kWhite, false, true);
    for (int i = 0; i < l.PromptCount; ++i) {
        const Prompt& p = l.Prompts[i];
        if (!IsPromptShown(p)) continue;
        const int row = LskRow(p.Key);
        const int length = static_cast<int>(strnlen(p.Text, 24));
        // Right-hand prompts are aligned to end in column 23: "FUEL>" has 5 characters and starts
        // at column 19.
        Write(row, p.Key <= 6 ? 0 : 24 - length, p.Text, kWhite, true);
    }
    if (l.DebugKey) ShowDebugPrompt(0, l.DebugKey == 7);
    ShowCfdsReturn(5, false);
    SetScratchPad(scratch);
    int next = pageId;
    if (released_ && key != 0) {
        // Key 6 is tested ahead of the prompt table, so a "<RETURN" entry there only supplies
        // text.
        if (key == 6) {
            next = l.ReturnId;
        } else if (key == l.DebugKey) {
            FileRequest(l.DebugCode, l.DebugName);
            next = kDebugPage;
        } else if ((key == 15 || key == 16) && l.ArrowTarget) {
            next = l.ArrowTarget;
        } else {
            for (int i = 0; i < l.PromptCount; ++i) {
                const Prompt& p = l.Prompts[i];
                // A prompt whose target is 0 is drawn but ignores its key, and a hidden prompt
                // ignores it too.
                if (p.Key != key || p.Next == 0 || !IsPromptShown(p)) continue;
                if (p.Code >= 0) FileRequest(p.Code, p.Name);
                next = p.Next;
                break;
            }
        }
    }
    if (GetFmcData()) GetFmcData()->ListScroll[GetSide()] = 0;
    // The next key is accepted only after a call with key 0, which stops a held key from acting
    // again on this page.
    released_ = key == 0 ? 1 : 0;
    return next;
}
