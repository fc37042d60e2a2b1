#pragma once
// The NO FUNCTION page (ids 41 and 58): magenta title, 6R returns.
#include "CBlankNoticePage.h"
#include "McduTextRecord.h"

class CNoFunctionPage : public CBlankNoticePage {
public:
    CNoFunctionPage()
        : CBlankNoticePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 NoFunctionPage $Revision: 1.1 $ ",
                           "%Z% KT-P-0001-02 KT-P-0001-02-7240 NoFunctionPage.h $Revision: 1.1 $ ", "NO FUNCTION",
                           mcducolour::kMagenta) {}
};
