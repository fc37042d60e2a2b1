#pragma once
// POSITION MONITOR (id 32): the FMS position of both computers and GPIRS,
// the mixed IRS position and each IRS's distance from the FMS position. 6L
// freezes the copy shown and unfreezes it; leaving the page unfreezes it.
#include <cstdint>

#include "CMcduBasePage.h"
#include "FmsInputBlock.h"

class CPositionMonPage : public CMcduBasePage {
public:
    CPositionMonPage();

    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;
    void ResetPage() override;

private:
    void ShowPositions();

    std::uint8_t released_ = 1;
    std::uint8_t frozen_ = 0;
    FmsIrsRecord irs_[3] = {};
    double latitude_ = 0.0;
    double longitude_ = 0.0;
    std::uint32_t utc_ = 0;  // seconds of the day at the last copy
};
