#pragma once
// The PERF key's page (ids 53 and 100): draws nothing and answers the
// performance page of the FMGS phase, of its own plan.
#include "CMcduBasePage.h"

class CPerformancePage : public CMcduBasePage {
public:
    CPerformancePage();

    int Process(int key, const char* scratchPad, int pageId);
};
