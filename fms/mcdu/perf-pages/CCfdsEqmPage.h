#pragma once
// The CFDS system page EQM (1021): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Layout kEqm = {"EQM", 10, nullptr, 0, 7, 4, "EQM", 1, 1003, 0, -1, false};
}  // namespace cfdslayout

class CCfdsEqmPage : public CCfdsSystemPage {
public:
    CCfdsEqmPage()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsEqmPage $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsEqmPage.h $Revision: 1.1 $ ", cfdslayout::kEqm) {}
};
