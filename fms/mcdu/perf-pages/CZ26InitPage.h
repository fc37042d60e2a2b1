#pragma once
// The INIT page of the wide bodies (id 2 on fits 5 to 9): CInitPage without
// LAT/LONG, with "INIT IRS>" to the IRS INIT page, every key in its own
// switch.
#include "CInitPage.h"

class CZ26InitPage : public CInitPage {
public:
    CZ26InitPage();

    int Process(int key, const char* scratchPad, int pageId);
};
