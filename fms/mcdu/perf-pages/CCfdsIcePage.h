#pragma once
// The CFDS system page ICE PROT (1012): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Layout kIce = {"ICE PROT", 6, nullptr, 0, 1, 10, "ICE PROT", 4, 1002, 0, -1, false};
}  // namespace cfdslayout

class CCfdsIcePage : public CCfdsSystemPage {
public:
    CCfdsIcePage()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsIcePage $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsIcePage.h $Revision: 1.1 $ ", cfdslayout::kIce) {}
};
