#pragma once
// The P/N XLOAD status pages (id 75): seven sub-pages with the part numbers
// of the FMS software elements of both computers, the navigation data base
// by its AIRAC cycle. 6L and 6R page, 5L opens A/C STATUS.
#include <cstdint>

#include "CMcduBasePage.h"

class CStatusPage : public CMcduBasePage {
public:
    static constexpr int kSubPages = 7;

    CStatusPage();

    int Process(int key, const char* scratchPad, int pageId);
    int GetSubPage() const { return subPage_; }

private:
    std::uint8_t released_ = 1;
    std::int32_t subPage_ = 0;
    std::uint8_t airacRead_ = 0;
    char airac_[10] = {};
};
