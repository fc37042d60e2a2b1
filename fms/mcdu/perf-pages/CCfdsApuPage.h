#pragma once
// The CFDS system page APU (1017): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Layout kApu = {"APU", 9, nullptr, 0, 1, 5, "APU", 1, 1003, 0, -1, false};
}  // namespace cfdslayout

class CCfdsApuPage : public CCfdsSystemPage {
public:
    CCfdsApuPage()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsApuPage $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsApuPage.h $Revision: 1.1 $ ", cfdslayout::kApu) {}
};
