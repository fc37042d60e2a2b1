// Whether any recallable warning is stored: each step of the cycle looks at
// its share of the records; the result of a whole cycle tells RCL whether to
// show stored warnings or the NONE line.
#include "CEcamWarningEngine.h"

void CEcamWarningEngine::RecallFault() {
    if (cycleStep_ == 0) {
        anyPresented_ = false;
        return;
    }
    if (roll_.AnyPresentedInStep(cycleStep_)) anyPresented_ = true;
}
