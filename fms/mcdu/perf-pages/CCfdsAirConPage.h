#pragma once
// The CFDS system page AIRCOND (1005): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Prompt kAirConPrompts[] = {
    {1, "<CPC1", 1004, 38, "AIR COND"},
    {2, "<CPC2", 1004, 38, "AIR COND"},
    {3, "<TEMP CTL", 1004, 38, "AIR COND"},
    {4, "<AEVC", 1004, 38, "AIR COND"},
    {5, "<AFT CMD", 1004, 38, "AIR COND"}};
inline constexpr CCfdsSystemPage::Layout kAirCon = {"AIRCOND", 8, kAirConPrompts, 5, 0, 0, nullptr, 1, 1002, 0, -1, false};
}  // namespace cfdslayout

class CCfdsAirConPage : public CCfdsSystemPage {
public:
    CCfdsAirConPage()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsAirConPage $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsAirConPage.h $Revision: 1.1 $ ", cfdslayout::kAirCon) {}
};
