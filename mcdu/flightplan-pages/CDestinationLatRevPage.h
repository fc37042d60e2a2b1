#pragma once
// The lateral revision page of the destination (ids 36 and 96). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CDestinationLatRevPage : public CMcduPage {
public:
    CDestinationLatRevPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 DestinationLatRevPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 DestinationLatRevPage.h $Revision: 1.0 $ ") {}
};
