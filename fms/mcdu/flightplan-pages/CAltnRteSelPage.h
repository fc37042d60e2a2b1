#pragma once
// The ALTN CO RTE page (id 70): the company routes from the destination to
// the ALTERNATE page's other alternate; INSERT hands the route's name to the
// alternate and both 6L and INSERT go back to the ALTERNATE page.
#include "CRouteSelectionPage.h"

class CAltnRteSelPage : public CRouteSelectionPage {
public:
    CAltnRteSelPage();

    int Process(int key, const char* scratchPad, int pageId);
    void ShowTitle() override;
    void InitialisePageDisplay() override;
};
