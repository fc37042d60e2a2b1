#pragma once
// The COMM MENU page (ATSU id 13): the communication functions, none
// simulated; 6R leads to the page itself.
#include "CSubsystemMenuPage.h"

class CCommPage : public CSubsystemMenuPage {
public:
    CCommPage();

    int Process(int key, const char* scratchPad, int pageId);
};
