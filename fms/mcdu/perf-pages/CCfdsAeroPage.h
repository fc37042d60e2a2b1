#pragma once
// The CFDS system page AERO MODEL (1020): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Layout kAero = {"AERO MODEL", 7, nullptr, 0, 7, 3, "AERO MODEL", 3, 1003, 0, -1, false};
}  // namespace cfdslayout

class CCfdsAeroPage : public CCfdsSystemPage {
public:
    CCfdsAeroPage()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsAeroPage $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsAeroPage.h $Revision: 1.1 $ ", cfdslayout::kAero) {}
};
