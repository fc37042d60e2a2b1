#pragma once
// The CMS waypoint page (CFDS id 52). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCmsWaypointPage : public CMcduPage {
public:
    CCmsWaypointPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsWaypointPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsWaypointPage.h $Revision: 1.0 $ ") {}
};
