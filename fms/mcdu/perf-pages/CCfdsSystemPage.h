#pragma once
// A page of the CFDS SYSTEM REPORT/TEST set: the system's name line and its
// LRU prompts from a fixed layout. An LRU key (or the DEBUG prompt) files the
// test request of its LRU and opens the DEBUG page; 6L returns to the index
// page; the arrows turn to the companion page where there is one.
#include <cstdint>

#include "CMcduBasePage.h"

class CCfdsSystemPage : public CMcduBasePage {
public:
    static constexpr int kDebugPage = 1004;

    // One prompt: its key (1-6 left, 7-12 right), its text, the page it
    // opens (0 none) and the request it files (code below 0: none).
    struct Prompt {
        int Key;
        const char* Text;
        int Next;
        int Code;
        const char* Name;
    };

    struct Layout {
        const char* NameLine;  // null: none
        int NameColumn;
        const Prompt* Prompts;
        int PromptCount;
        int DebugKey;  // 0 none, 1 at 1L, 7 at 1R
        int DebugCode;
        const char* DebugName;
        int RequestWord;
        int ReturnId;     // 6L
        int ArrowTarget;  // 0: the arrows do nothing
        int ScrollArrow;  // -1 none, 0 left, 1 right
        bool IndexPage;   // the index pages draw "<RETURN" themselves
    };

    CCfdsSystemPage(const char* sourceIdent, const char* headerIdent, const Layout& layout);

    int Process(int key, const char* scratchPad, int pageId);

protected:
    // Whether a prompt is shown and takes its key (the index page's fit-bound prompt).
    virtual bool IsPromptShown(const Prompt&) const { return true; }

private:
    void FileRequest(int code, const char* name);

    const Layout& layout_;
    std::uint8_t released_ = 1;
};
