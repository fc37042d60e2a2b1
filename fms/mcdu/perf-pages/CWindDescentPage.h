#pragma once
// The DESCENT WIND page (ids 62 and 87): five descent winds, editable until
// the descent starts; PREV PHASE to the cruise winds while the descent has
// not started.
#include "CWindPage.h"

class CWindDescentPage : public CWindPage {
public:
    CWindDescentPage();

    int Process(int key, const char* scratchPad, int pageId);
};
