#pragma once
// The CLIMB WIND page (ids 61 and 86): five climb winds, editable on the
// ground and in take-off; the HISTORY WIND prompt in preflight; NEXT PHASE
// to the cruise winds.
#include "CWindPage.h"

class CWindClimbPage : public CWindPage {
public:
    CWindClimbPage();

    int Process(int key, const char* scratchPad, int pageId);
};
