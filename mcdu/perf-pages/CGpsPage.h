#pragma once
// The GPS page (id 65). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CGpsPage : public CMcduPage {
public:
    CGpsPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 GpsPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 GpsPage.h $Revision: 1.0 $ ") {}
};
