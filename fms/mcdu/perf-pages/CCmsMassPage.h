#pragma once
// The CMS mass page: no page id reaches it; it is the fallback page with its pattern.
#include "CMcduPage.h"

class CCmsMassPage : public CMcduPage {
public:
    CCmsMassPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsMassPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsMassPage.h $Revision: 1.0 $ ") {}
};
