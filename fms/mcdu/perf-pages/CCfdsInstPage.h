#pragma once
// The CFDS system page INST (1013): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Prompt kInstPrompts[] = {
    {1, "<DMC1", 1004, 20, "DMC"},
    {2, "<DMC1", 1004, 20, "DMC"},
    {3, "<DMC1", 1004, 20, "DMC"},
    {4, "<CLOCK", 1004, 25, "CLOCK"},
    {5, "<ECAM", 1004, 22, "ECAM"}};
inline constexpr CCfdsSystemPage::Layout kInst = {"INST", 9, kInstPrompts, 5, 0, 0, nullptr, 1, 1002, 0, -1, false};
}  // namespace cfdslayout

class CCfdsInstPage : public CCfdsSystemPage {
public:
    CCfdsInstPage()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsInstPage $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsInstPage.h $Revision: 1.1 $ ", cfdslayout::kInst) {}
};
