#pragma once
// The CFDS system page hydraulics (1024): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Layout kHyd = {nullptr, 0, nullptr, 0, 1, 14, "HYD", 1, 1003, 0, -1, false};
}  // namespace cfdslayout

class CCfdsHydPage : public CCfdsSystemPage {
public:
    CCfdsHydPage()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsHydPage $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsHydPage.h $Revision: 1.1 $ ", cfdslayout::kHyd) {}
};
