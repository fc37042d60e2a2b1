#pragma once
// The CFDS system page flight controls (1010): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Prompt kFltCtlsPrompts[] = {
    {1, "<FLT CTLS", 1004, 2, "FLT CTLS"},
    {2, "<FLAP/SLAT", 1004, 8, "FLAP/SLAT"},
    {3, "<STAB", 1004, 15, "STAB"}};
inline constexpr CCfdsSystemPage::Layout kFltCtls = {nullptr, 0, kFltCtlsPrompts, 3, 0, 0, nullptr, 1, 1002, 0, -1, false};
}  // namespace cfdslayout

class CCfdsFltCtlsPage : public CCfdsSystemPage {
public:
    CCfdsFltCtlsPage()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsFltCtlsPage $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsFltCtlsPage.h $Revision: 1.1 $ ", cfdslayout::kFltCtls) {}
};
