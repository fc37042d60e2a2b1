#pragma once
// The ACARS FUNCTION pages (id 72): uplink requests on page 1, reports on
// page 2, shown only; 6L returns to DATA INDEX, 6R opens PRINT FUNCTION.
#include <cstdint>

#include "CMcduBasePage.h"

class CAcarsPage : public CMcduBasePage {
public:
    CAcarsPage();

    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;

private:
    std::uint8_t released_ = 1;
    std::uint8_t firstPage_ = 1;
};
