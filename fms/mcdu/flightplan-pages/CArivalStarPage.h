#pragma once
// The STAR page of the arrival (55, and 84 for the secondary plan): the
// STARs of the destination for the chosen approach, read from the STAR file
// when the page is entered; a choice leads to the VIAS page.
#include "CArrivalTopPage.h"

class CArivalStarPage : public CArrivalTopPage {
public:
    CArivalStarPage();

    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;
    int LoadStars();
    int SelectStar(int key, bool noStars);
};
