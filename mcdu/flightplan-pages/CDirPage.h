#pragma once
// The DIR TO page (id 3). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CDirPage : public CMcduPage {
public:
    CDirPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 DirPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 DirPage.h $Revision: 1.0 $ ") {}
};
