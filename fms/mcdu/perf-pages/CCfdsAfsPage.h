#pragma once
// The CFDS system page AFS (1006): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Prompt kAfsPrompts[] = {
    {1, "<FMGS A/P ONE", 1004, 42, "A/P 1"},
    {2, "<FMGS A/P TWO", 1004, 43, "A/P 2"},
    {3, "<FMGS A/THR", 1004, 28, "A/THR"},
    {4, "<FMGS FM", 1004, 27, "FMS"},
    {5, "<THR LVR", 1004, 16, "THR LRU"},
    {7, "", 1004, -1, nullptr}};
inline constexpr CCfdsSystemPage::Layout kAfs = {"AFS", 10, kAfsPrompts, 6, 0, 0, nullptr, 1, 1002, 0, -1, false};
}  // namespace cfdslayout

class CCfdsAfsPage : public CCfdsSystemPage {
public:
    CCfdsAfsPage()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsAfsPage $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsAfsPage.h $Revision: 1.1 $ ", cfdslayout::kAfs) {}
};
