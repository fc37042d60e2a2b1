#pragma once
// The STATUS page of the system display: it is told the paints since the
// page came up (1 on its first), and has an option of aircraft fit 8. So far
// it draws nothing.
#include "SdPage.h"

class DisplayStatus : public SdPage {
public:
    DisplayStatus()
        : SdPage("DisplayStatus", "%Z% DisplayStatus KT-P-0001-03-2005 DisplayStatus.cpp 1.1",
                 "%Z% DisplayStatus KT-P-0001-03-2005 DisplayStatus.h 1.1", registered_) {}
    void Update(int framesSinceChange) {
        Count();
        frames_ = framesSinceChange;
    }
    void SetFit8() { fit8_ = true; }
    bool IsFit8() const { return fit8_; }
    int GetFramesSinceChange() const { return frames_; }

private:
    inline static bool registered_ = false;
    bool fit8_ = false;
    int frames_ = 0;
};
