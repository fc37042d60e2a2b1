#pragma once
// The page of a system not simulated (CFDS id 1001, id 3000): amber title,
// 6R returns.
#include "CBlankNoticePage.h"
#include "McduTextRecord.h"

class CNotYetDonePage : public CBlankNoticePage {
public:
    CNotYetDonePage()
        : CBlankNoticePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 NotYetDonePage $Revision: 1.1 $ ",
                           "%Z% KT-P-0001-02 KT-P-0001-02-7240 NotYetDonePage.h $Revision: 1.1 $ ", "NOT SIMULATED",
                           mcducolour::kAmber) {}
};
