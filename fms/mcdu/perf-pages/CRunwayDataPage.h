#pragma once
// The RUNWAY look-up page (id 39): an airport and runway ("EGLL27L") gives
// the threshold position, length, course and ILS ident.
#include <cstdint>

#include "CMcduBasePage.h"

class CRunwayDataPage : public CMcduBasePage {
public:
    CRunwayDataPage();

    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;
    void ShowData() override;

private:
    void LookUp();

    std::uint8_t released_ = 1;
};
