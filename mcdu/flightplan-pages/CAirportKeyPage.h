#pragma once
// The AIRPORT page of the flight plan (id 66). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CAirportKeyPage : public CMcduPage {
public:
    CAirportKeyPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 AirportKeyPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 AirportKeyPage.h $Revision: 1.0 $ ") {}
    // The first F-PLN line shown, handed to the F-PLN page.
    int GetScrollIndex() const { return 0; }
};
