#pragma once
// The CMS mass page (no page id). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCmsMassPage : public CMcduPage {
public:
    CCmsMassPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsMassPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsMassPage.h $Revision: 1.0 $ ") {}
};
