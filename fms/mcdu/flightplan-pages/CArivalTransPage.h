#pragma once
// The TRANS page of the arrival (57, and 97 for the secondary plan): the
// transitions of the chosen STAR; a choice builds the STAR with that
// transition into the plan as the temporary STAR. A STAR without
// transitions is built at once with the transition "NONE".
#include <cstdint>

#include "CArrivalTopPage.h"

class CArivalTransPage : public CArrivalTopPage {
public:
    CArivalTransPage();

    int Process(int key, const char* scratchPad, int pageId);
    void SetUpKeys() override;
    void SelectTransition(int t);

private:
    std::uint8_t autoChoice_ = 1;
};
