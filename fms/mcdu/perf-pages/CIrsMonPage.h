#pragma once
// IRS MONITOR (id 30): one prompt per IRS; each selects its IRS for the IRS
// page and opens it.
#include <cstdint>

#include "CMcduBasePage.h"

class CIrsMonPage : public CMcduBasePage {
public:
    CIrsMonPage();

    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;

private:
    std::uint8_t released_ = 1;
};
