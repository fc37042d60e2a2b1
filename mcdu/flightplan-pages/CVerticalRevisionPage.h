#pragma once
// The VERT REV page (ids 50 and 102). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CVerticalRevisionPage : public CMcduPage {
public:
    CVerticalRevisionPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 VerticalRevisionPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 VerticalRevisionPage.h $Revision: 1.0 $ ") {}
};
