#pragma once
// The CFDS system page FIRE PROTECTION (1009): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Layout kFireProt = {"FIRE PROTECTION", 4, nullptr, 0, 1, 33, "FIRE PROT", 3, 1002, 0, -1, false};
}  // namespace cfdslayout

class CCfdsFireProtPage : public CCfdsSystemPage {
public:
    CCfdsFireProtPage()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsFireProtPage $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsFireProtPage.h $Revision: 1.1 $ ", cfdslayout::kFireProt) {}
};
