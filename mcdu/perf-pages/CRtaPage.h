#pragma once
// The RTA page (id 74). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CRtaPage : public CMcduPage {
public:
    CRtaPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 RtaPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 RtaPage.h $Revision: 1.0 $ ") {}
    void Reset() {}
    void Update() {}
    // Clears an RTA whose waypoint has left the plan (every update of the side).
    void CheckRtaWaypoint() {}
};
