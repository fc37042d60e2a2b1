#pragma once
// The ATSU DATA LINK page (ATSU id 2000): ATC MENU (2001) and AOC MENU
// (2002), which the ATSU answers with the fallback page, and COMM (13).
#include "CSubsystemMenuPage.h"

class CAtsuPage : public CSubsystemMenuPage {
public:
    CAtsuPage();

    int Process(int key, const char* scratchPad, int pageId);
};
