#pragma once
// The PERF page (ids 53 and 100). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CPerformancePage : public CMcduPage {
public:
    CPerformancePage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 PerformancePage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 PerformancePage.h $Revision: 1.0 $ ") {}
};
