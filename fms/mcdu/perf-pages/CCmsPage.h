#pragma once
// The CFDS menu (CFDS id 1000): the report prompts; 1L to 4L lead to the
// NOT SIMULATED page (1001), 5L to the first SYSTEM REPORT / TEST page (1002).
#include "CSubsystemMenuPage.h"

class CCmsPage : public CSubsystemMenuPage {
public:
    CCmsPage();

    int Process(int key, const char* scratchPad, int pageId);
};
