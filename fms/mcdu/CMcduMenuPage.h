#pragma once
// The MCDU MENU page: the systems an MCDU side can show (FMC, ATSU, AIDS and,
// on side 0, the CFDS) and RETURN to the system shown before. Selecting the
// CFDS takes ten runs, during which "CFDS (SEL)" stands in cyan.
#include "CMcduBasePage.h"

class CMcduMenuPage : public CMcduBasePage {
public:
    static constexpr int kCfdsDelay = 10;

    CMcduMenuPage();
    int Process(int key, const char* scratchPad, int pageId);
    int GetCfdsCountdown() const { return cfdsCountdown_; }

    static const char kLayout[12][25];

private:
    int cfdsCountdown_ = -1;
    std::int32_t savedSubsystem_ = 0;
};
