#pragma once
// The ARRIVAL page (54, and 83 for the secondary plan): the approaches of the
// destination, one per runway end and an RNAV entry for each end with an
// ILS; a choice records the approach, asks for its ILS on the active plan
// and leads to the STAR page. It also holds the family's reset.
#include <cstdint>

#include "CArrivalTopPage.h"

class CArivalPage : public CArrivalTopPage {
public:
    CArivalPage();

    int Process(int key, const char* scratchPad, int pageId);
    void ResetPage() override;
    void SetUpKeys() override;
    void GetRunways();
    bool ChooseApproach(int key);
    void TuneArrivalIls();

private:
    void ShowApproachList();

    std::int32_t rowEntry_[3] = {-1, -1, -1};
};
