#pragma once
// The F/CTL page of the system display, one object for the PRIM/SEC
// (wide-body) and the ELAC/SEC (narrow-body) pictures. So far it draws nothing.
#include "SdPage.h"

class DisplayFltCtls : public SdPage {
public:
    DisplayFltCtls()
        : SdPage("DisplayFltCtls", "%Z% DisplayFltCtls KT-P-0001-03-2019 DisplayFltCtls.cpp 1.1",
                 "%Z% DisplayFltCtls KT-P-0001-03-2019 DisplayFltCtls.h 1.1", registered_) {}
    void UpdateNarrow() {
        Count();
        if (narrowUpdates_ < INT32_MAX) ++narrowUpdates_;
    }
    int GetNarrowUpdateCount() const { return narrowUpdates_; }

private:
    inline static bool registered_ = false;
    int narrowUpdates_ = 0;
};
