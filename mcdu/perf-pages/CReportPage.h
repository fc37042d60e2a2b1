#pragma once
// The REPORT page (id 47). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CReportPage : public CMcduPage {
public:
    CReportPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 ReportPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 ReportPage.h $Revision: 1.0 $ ") {}
};
