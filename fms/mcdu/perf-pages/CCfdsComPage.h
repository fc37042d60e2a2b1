#pragma once
// The CFDS system page COM (1007): its LRU prompts file the test request for the DEBUG page.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Prompt kComPrompts[] = {
    {1, "<AMU", 0, -1, nullptr},
    {2, "<RMP1", 0, -1, nullptr},
    {3, "<RMP2", 0, -1, nullptr},
    {4, "<RMP3", 0, -1, nullptr},
    {5, "<CIDS1", 0, -1, nullptr},
    {7, "HF1>", 0, -1, nullptr},
    {8, "HF2>", 0, -1, nullptr},
    {9, "VHF1>", 0, -1, nullptr},
    {10, "VHF2>", 0, -1, nullptr},
    {11, "VHF3>", 0, -1, nullptr}};
inline constexpr CCfdsSystemPage::Layout kCom = {"COM", 10, kComPrompts, 10, 7, 40, "COMMS", 3, 1002, 0, -1, false};
}  // namespace cfdslayout

class CCfdsComPage : public CCfdsSystemPage {
public:
    CCfdsComPage()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsComPage $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsComPage.h $Revision: 1.1 $ ", cfdslayout::kCom) {}
};
