#pragma once
// The APU page of the system display, with its option of aircraft fit 8.
// So far it draws nothing.
#include "SdPage.h"

class DisplayApu : public SdPage {
public:
    DisplayApu()
        : SdPage("DisplayApu", "%Z% DisplayApu KT-P-0001-03-2012 DisplayApu.cpp 1.1",
                 "%Z% DisplayApu KT-P-0001-03-2012 DisplayApu.h 1.1", registered_) {}
    void SetFit8() { fit8_ = true; }
    bool IsFit8() const { return fit8_; }

private:
    inline static bool registered_ = false;
    bool fit8_ = false;
};
