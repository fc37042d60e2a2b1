#pragma once
// The CFDS system page EXECUTIVE (1022): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Layout kExec = {"EXECUTIVE", 6, nullptr, 0, 7, 11, "EXEC", 1, 1003, 0, -1, false};
}  // namespace cfdslayout

class CCfdsExecPage : public CCfdsSystemPage {
public:
    CCfdsExecPage()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsExecPage $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsExecPage.h $Revision: 1.1 $ ", cfdslayout::kExec) {}
};
