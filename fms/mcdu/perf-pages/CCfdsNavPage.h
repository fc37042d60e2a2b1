#pragma once
// The CFDS system page NAV, first page (1015): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Prompt kNavPrompts[] = {
    {1, "<ADR1", 1004, 7, "ADIRU AD"},
    {3, "<ADR2", 1004, 7, "ADIRU AD"},
    {5, "<ADR3", 1004, 7, "ADIRU AD"},
    {2, "<IR1", 1004, 6, "ADIRU IR"},
    {4, "<IR2", 1004, 6, "ADIRU IR"},
    {7, "IR3>", 1004, 6, "ADIRU IR"},
    {8, "RA1>", 1004, 9, "RAD ALT"},
    {9, "RA2>", 1004, 9, "RAD ALT"},
    {10, "DME1>", 1004, 30, "NAV RADIOS"},
    {11, "DME2>", 1004, 30, "NAV RADIOS"}};
inline constexpr CCfdsSystemPage::Layout kNav = {"NAV", 11, kNavPrompts, 10, 0, 0, nullptr, 4, 1002, 1016, -1, false};
}  // namespace cfdslayout

class CCfdsNavPage : public CCfdsSystemPage {
public:
    CCfdsNavPage()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsNavPage $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsNavPage.h $Revision: 1.1 $ ", cfdslayout::kNav) {}
};
