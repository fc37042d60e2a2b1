#pragma once
// The CFDS system page ELEC (1008): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Prompt kElecPrompts[] = {
    {1, "<AC GEN", 1004, 13, "ELEC"},
    {2, "<GCV EMER", 1004, 13, "ELEC"},
    {3, "<BCL 1", 1004, 13, "ELEC"},
    {4, "<BCL 2", 1004, 13, "ELEC"},
    {7, "TR1>", 1004, 13, "ELEC"},
    {8, "TR2>", 1004, 13, "ELEC"},
    {9, "TR3>", 1004, 13, "ELEC"}};
inline constexpr CCfdsSystemPage::Layout kElec = {"ELEC", 10, kElecPrompts, 7, 0, 0, nullptr, 1, 1002, 0, -1, false};
}  // namespace cfdslayout

class CCfdsElecPage : public CCfdsSystemPage {
public:
    CCfdsElecPage()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsElecPage $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsElecPage.h $Revision: 1.1 $ ", cfdslayout::kElec) {}
};
