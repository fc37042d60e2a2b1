#pragma once
// The AIDS top page (the AIDS subsystem runs it for every id): the functions
// of the aircraft integrated data system, none of which is simulated.
#include "CSubsystemMenuPage.h"

class CAidsTopPage : public CSubsystemMenuPage {
public:
    CAidsTopPage();

    int Process(int key, const char* scratchPad, int pageId);
};
