#pragma once
// The EQUI-TIME POINT page (id 59). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CEquiTimePointPage : public CMcduPage {
public:
    CEquiTimePointPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 EquiTimePointPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 EquiTimePointPage.h $Revision: 1.0 $ ") {}
};
