#pragma once
// The FLT PLAN SAVE page (id 33). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CFltPlanSavePage : public CMcduPage {
public:
    CFltPlanSavePage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 FltPlanSavePage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 FltPlanSavePage.h $Revision: 1.0 $ ") {}
};
