#pragma once
// The route data page (id 40). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CRouteDataPage : public CMcduPage {
public:
    CRouteDataPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 RouteDataPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 RouteDataPage.h $Revision: 1.0 $ ") {}
};
