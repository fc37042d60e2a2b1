#pragma once
// The IRS page (id 31) of the selected IRS (IRS L, R or C): position, track,
// ground speed, headings, GPIRS accuracy and position. 6R steps to the next
// IRS; 6L freezes the page until it is left.
#include <cstdint>

#include "CMcduBasePage.h"
#include "FmsInputBlock.h"

class CIrsPage : public CMcduBasePage {
public:
    CIrsPage();

    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;
    void ResetPage() override;

private:
    void ShowValues(int irs);

    std::uint8_t released_ = 1;
    std::uint8_t frozen_ = 0;
    FmsIrsRecord irs_[3] = {};
    double latitude_ = 0.0;
    double longitude_ = 0.0;
    std::uint32_t utc_ = 0;
};
