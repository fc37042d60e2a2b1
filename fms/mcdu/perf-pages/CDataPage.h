#pragma once
// DATA INDEX 1/2 (id 14): the prompts of the monitor pages, A/C STATUS, the
// nearest airports, the equi-time point and PRINT; the right arrow opens
// DATA INDEX 2/2.
#include <cstdint>

#include "CMcduBasePage.h"

class CDataPage : public CMcduBasePage {
public:
    CDataPage();

    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;

private:
    std::uint8_t released_ = 1;
};
