#pragma once
// The second SYSTEM REPORT/TEST index page of the CFDS (1003): the systems' prompts, the arrows turn the index.
#include "CCfdsSystemPage.h"

namespace cfdslayout {
inline constexpr CCfdsSystemPage::Prompt kSys2Prompts[] = {
    {1, "<PNEU", 1023, -1, nullptr},
    {2, "<APU", 1017, -1, nullptr},
    {3, "<INFO SYS", 1018, -1, nullptr},
    {4, "<AERO", 1020, -1, nullptr},
    {5, "<EQM", 1021, -1, nullptr},
    {6, "<RETURN", 0, -1, nullptr},
    {7, "ENG>", 1019, -1, nullptr},
    {8, "TOILET>", 1001, -1, nullptr},
    {9, "INERTING>", 1001, -1, nullptr},
    {10, "EXEC>", 1022, -1, nullptr},
    {11, "HYD>", 1024, -1, nullptr},
    {12, "", 1001, -1, nullptr}};
inline constexpr CCfdsSystemPage::Layout kSys2 = {nullptr, 0, kSys2Prompts, 12, 0, 0, nullptr, 0, 1000, 1002, 0, true};
}  // namespace cfdslayout

class CCfdsSys2Page : public CCfdsSystemPage {
public:
    CCfdsSys2Page()
        : CCfdsSystemPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsSys2Page $Revision: 1.1 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsSys2Page.h $Revision: 1.1 $ ", cfdslayout::kSys2) {}

protected:
    // INERTING is fitted to the Z26-200 (aircraft fit 8) only.
    bool IsPromptShown(const Prompt& p) const override { return p.Key != 9 || AircraftFit() == 8; }

private:
    int AircraftFit() const;
};
