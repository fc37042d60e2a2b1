/*
 * Defines the first index page purely as constant data: a table ties each key to a text and a
 * target page, and the base class draws it and handles its keys.
 */
#pragma once
// The first SYSTEM REPORT/TEST index page of the CFDS (1002): the systems' prompts, the arrows turn the index.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Prompt kSys1Prompts[] = {
    {1, "<AIRCOND", 1005, -1, nullptr},
    {2, "<AFS", 1006, -1, nullptr},
    {3, "<COM", 1007, -1, nullptr},
    {4, "<ELEC", 1008, -1, nullptr},
    {5, "<FIRE PROT", 1009, -1, nullptr},
    {6, "<RETURN", 0, -1, nullptr},
    {7, "F/CTL>", 1010, -1, nullptr},
    {8, "FUEL>", 1011, -1, nullptr},
    {9, "ICE RAIN>", 1012, -1, nullptr},
    {10, "INST>", 1013, -1, nullptr},
    {11, "L/G>", 1014, -1, nullptr},
    {12, "NAV>", 1015, -1, nullptr}};
// The count of 12 must match the table, as the base class loops by it. Key 6 has no target there
// because the base class answers it first with the return page, 1000.
inline constexpr CCfdsSystemPage::Layout kSys1 = {nullptr, 0, kSys1Prompts, 12, 0, 0, nullptr, 0, 1000, 1003, 1, true};
}  // namespace cfdslayout

class CCfdsSys1Page : public CCfdsSystemPage {
public:
    CCfdsSys1Page()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsSys1Page $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsSys1Page.h $Revision: 1.1 $ ", cfdslayout::kSys1) {}
};
