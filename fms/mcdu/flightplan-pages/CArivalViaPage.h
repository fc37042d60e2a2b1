#pragma once
// The VIAS page of the arrival (56, and 85 for the secondary plan). No via
// list is kept for the approaches, so the page records the via "NONE" and
// hands over to the TRANS page in the cycle it is shown.
#include "CArrivalTopPage.h"

class CArivalViaPage : public CArrivalTopPage {
public:
    CArivalViaPage();

    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;
    void SelectVia(int row);
};
