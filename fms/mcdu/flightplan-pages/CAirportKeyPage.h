#pragma once
// The AIRPORT key (id 66): draws nothing; each call moves the F-PLN list to
// the next of three places (the alternate, the last END or RNWYEND slot, the
// top of the plan) and answers the F-PLN page id.
#include "CMcduBasePage.h"

class CAirportKeyPage : public CMcduBasePage {
public:
    CAirportKeyPage()
        : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7150 AirportKeyPage $Revision: 1.0 $ ",
                        "%Z% KT-P-0001-02 KT-P-0001-02-7150 AirportKeyPage.h $Revision: 1.0 $ ") {}
    int Process(int key, const char* scratchPad, int pageId);
    void ResetPage() override { state_ = 0; }
    // The first F-PLN line, handed to the F-PLN page; -1 leaves it where it is.
    int GetScrollIndex() const { return scrollIndex_; }

private:
    int state_ = 0;
    int scrollIndex_ = -1;
};
