#pragma once
// The LAT REV page (ids 27 and 81). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CLatRevPage : public CMcduPage {
public:
    CLatRevPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 LatRevPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 LatRevPage.h $Revision: 1.0 $ ") {}
};
