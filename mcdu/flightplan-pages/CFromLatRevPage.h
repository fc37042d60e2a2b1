#pragma once
// The lateral revision page of the FROM waypoint (ids 44 and 103). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CFromLatRevPage : public CMcduPage {
public:
    CFromLatRevPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 FromLatRevPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 FromLatRevPage.h $Revision: 1.0 $ ") {}
    // Clears the offset request and the offset (a direct-to while an offset is active).
    void CancelOffset() {}
};
