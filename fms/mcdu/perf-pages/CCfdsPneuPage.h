#pragma once
// The CFDS system page PNEU (1023): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Prompt kPneuPrompts[] = {
    {1, "<BLEED", 1004, 36, "BLEED"},
    {2, "<PACKS", 1004, 37, "PACKS"},
    {3, "<PNEU DUCTS", 1004, 23, "DUCTS"}};
inline constexpr CCfdsSystemPage::Layout kPneu = {"PNEU", 9, kPneuPrompts, 3, 0, 0, nullptr, 1, 1003, 0, -1, false};
}  // namespace cfdslayout

class CCfdsPneuPage : public CCfdsSystemPage {
public:
    CCfdsPneuPage()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsPneuPage $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsPneuPage.h $Revision: 1.1 $ ", cfdslayout::kPneu) {}
};
