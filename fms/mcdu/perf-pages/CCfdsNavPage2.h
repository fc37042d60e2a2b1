#pragma once
// The CFDS system page NAV, second page (1016): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Prompt kNav2Prompts[] = {
    {1, "<TCAS", 1004, 39, "TCAS"},
    {2, "<GPWS", 1004, 35, "GPWS"}};
inline constexpr CCfdsSystemPage::Layout kNav2 = {"NAV", 11, kNav2Prompts, 2, 0, 0, nullptr, 4, 1002, 1015, -1, false};
}  // namespace cfdslayout

class CCfdsNavPage2 : public CCfdsSystemPage {
public:
    CCfdsNavPage2()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsNavPage2 $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsNavPage2.h $Revision: 1.1 $ ", cfdslayout::kNav2) {}
};
