#pragma once
// DATA INDEX 2/2 (id 29): the data-base look-up pages on the left; the stored
// items on the right have no function. The left arrow returns to 1/2.
#include <cstdint>

#include "CMcduBasePage.h"

class CData2Page : public CMcduBasePage {
public:
    CData2Page();

    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;

private:
    std::uint8_t released_ = 1;
};
