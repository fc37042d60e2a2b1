#pragma once
// The CMS FLIGHT DATA page (CFDS id 48): live aircraft values, scrolled with
// the up and down arrows; 6L returns to the CFDS menu.
#include <cstdint>

#include "CMcduBasePage.h"

class CCmsFltPage : public CMcduBasePage {
public:
    static constexpr int kFields = 10;
    static constexpr int kMaxTop = 4;

    CCmsFltPage();

    int Process(int key, const char* scratchPad, int pageId);

private:
    std::uint8_t released_ = 1;
    std::int32_t top_ = 0;
};
