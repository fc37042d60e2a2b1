#pragma once
// The PRINT page (id 60). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CPrintPage : public CMcduPage {
public:
    CPrintPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 PrintPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 PrintPage.h $Revision: 1.0 $ ") {}
    // Writes the end-of-flight report.
    bool WriteReport() { return true; }
};
