#pragma once
// The CFDS system page ENGINES (1019): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Layout kEng = {"ENGINES", 7, nullptr, 0, 1, 12, "ENGINES", 1, 1003, 0, -1, false};
}  // namespace cfdslayout

class CCfdsEngPage : public CCfdsSystemPage {
public:
    CCfdsEngPage()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsEngPage $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsEngPage.h $Revision: 1.1 $ ", cfdslayout::kEng) {}
};
