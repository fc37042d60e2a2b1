#pragma once
// The CFDS system page U/C (1014): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Prompt kUcPrompts[] = {
    {1, "<LDGC 1", 1004, 18, "LDG CMPTR"},
    {2, "<LDGC 2", 1004, 18, "LDG CMPTR"},
    {3, "<A/B SYS", 1004, 19, "AUTO BRAKE"},
    {4, "<U/C SYS", 1004, 17, "U/C SYS"}};
inline constexpr CCfdsSystemPage::Layout kUc = {"U/C", 9, kUcPrompts, 4, 0, 0, nullptr, 1, 1002, 0, -1, false};
}  // namespace cfdslayout

class CCfdsUcPage : public CCfdsSystemPage {
public:
    CCfdsUcPage()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsUcPage $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsUcPage.h $Revision: 1.1 $ ", cfdslayout::kUc) {}
};
