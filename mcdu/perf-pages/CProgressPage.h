#pragma once
// The PROG page (id 4). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CProgressPage : public CMcduPage {
public:
    CProgressPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 ProgressPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 ProgressPage.h $Revision: 1.0 $ ") {}
    // The PROG cruise flight level: 100 to 410 (hundreds of feet), else nothing.
    void SetCruiseLevel(int level) {
        if (level >= 100 && level <= 410) cruiseLevel_ = level;
    }
    int GetCruiseLevel() const { return cruiseLevel_; }

private:
    int cruiseLevel_ = 0;
};
