#pragma once
// The ROUTE INFO page (CFDS id 49): the slots of the active plan, five at a
// time, each coloured by the section of the plan it lies in.
#include <cstdint>

#include "CMcduBasePage.h"

class CCmsFmgsPage : public CMcduBasePage {
public:
    CCmsFmgsPage();

    int Process(int key, const char* scratchPad, int pageId);
    int GetTopSlot() const { return top_; }

private:
    int SlotColour(int slot) const;

    std::uint8_t released_ = 1;
    std::int32_t top_ = 0;
};
