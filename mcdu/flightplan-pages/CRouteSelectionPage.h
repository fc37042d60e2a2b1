#pragma once
// The ROUTE SELECTION page (ids 46 and 77). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CRouteSelectionPage : public CMcduPage {
public:
    CRouteSelectionPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 RouteSelectionPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 RouteSelectionPage.h $Revision: 1.0 $ ") {}
};
