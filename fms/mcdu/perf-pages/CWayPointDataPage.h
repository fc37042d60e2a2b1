#pragma once
// The WAYPOINT look-up page (id 15): the position of every navaid and fix of
// an ident, at most four.
#include <cstdint>

#include "CMcduBasePage.h"

class CWayPointDataPage : public CMcduBasePage {
public:
    CWayPointDataPage();

    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;
    void ShowData() override;

private:
    std::uint8_t released_ = 1;
};
