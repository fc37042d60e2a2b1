#pragma once
// The lateral revision page of a flight-plan waypoint (ids 35 and 82). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CStandardLatRevPage : public CMcduPage {
public:
    CStandardLatRevPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 StandardLatRevPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 StandardLatRevPage.h $Revision: 1.0 $ ") {}
};
