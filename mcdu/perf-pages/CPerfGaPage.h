#pragma once
// The PERF GO AROUND page (ids 73 and 95). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CPerfGaPage : public CMcduPage {
public:
    CPerfGaPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 PerfGaPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 PerfGaPage.h $Revision: 1.0 $ ") {}
};
