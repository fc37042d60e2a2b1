#pragma once
// The CFDS system page FUEL (1011): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Layout kFuel = {"FUEL", 9, nullptr, 0, 1, 10, "FUEL", 4, 1002, 0, -1, false};
}  // namespace cfdslayout

class CCfdsFuelPage : public CCfdsSystemPage {
public:
    CCfdsFuelPage()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsFuelPage $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsFuelPage.h $Revision: 1.1 $ ", cfdslayout::kFuel) {}
};
