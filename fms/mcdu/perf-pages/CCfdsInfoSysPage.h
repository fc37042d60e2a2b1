#pragma once
// The CFDS system page INFO SYS (1018): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Layout kInfoSys = {"INFO SYS", 7, nullptr, 0, 1, 5, "APU", 1, 1003, 0, -1, false};
}  // namespace cfdslayout

class CCfdsInfoSysPage : public CCfdsSystemPage {
public:
    CCfdsInfoSysPage()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsInfoSysPage $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsInfoSysPage.h $Revision: 1.1 $ ", cfdslayout::kInfoSys) {}
};
