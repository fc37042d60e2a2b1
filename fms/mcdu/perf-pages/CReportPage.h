#pragma once
// The REPORT page (47, from 2L of PROG): the last waypoint overflown with its
// time, altitude, static air temperature, wind and fuel on board, the TO and
// NEXT waypoints with their predictions, the T/D in cruise and the
// destination line. It takes no entries.
#include "CMcduBasePage.h"

class CReportPage : public CMcduBasePage {
public:
    CReportPage();
    int Process(int key, const char* scratchPad, int pageId);
    void ShowData() override;

private:
    void ShowPlanWayPoint(int row, int slot);
};
