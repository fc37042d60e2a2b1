#pragma once
// The EQUI-TIME POINT page (59): two reference waypoints of the plan (1L and
// 3L) with bearing, distance and time from the aircraft and from the
// equi-time point, the ETP's location and the distance and time to it. The
// route manager computes the ETP once both references are set.
#include "CMcduBasePage.h"

class CEquiTimePointPage : public CMcduBasePage {
public:
    CEquiTimePointPage();
    int Process(int key, const char* scratchPad, int pageId);
    void ShowData() override;
    // Reference 0 or 1 of the ETP; refused (with a help text) for a waypoint
    // not in the plan and, for reference 1, one before reference 0.
    void UpdateRef(int index, const char* ident);

private:
    void ShowValues(int row, double bearing, double distance, int time, bool valid);
    std::uint8_t released_ = 1;
};
