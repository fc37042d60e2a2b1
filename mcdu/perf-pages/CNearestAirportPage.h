#pragma once
// The NEAREST AIRPORT page (id 16). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CNearestAirportPage : public CMcduPage {
public:
    CNearestAirportPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 NearestAirportPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 NearestAirportPage.h $Revision: 1.0 $ ") {}
};
