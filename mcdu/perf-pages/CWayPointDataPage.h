#pragma once
// The waypoint data page (id 15). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CWayPointDataPage : public CMcduPage {
public:
    CWayPointDataPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 WayPointDataPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 WayPointDataPage.h $Revision: 1.0 $ ") {}
};
