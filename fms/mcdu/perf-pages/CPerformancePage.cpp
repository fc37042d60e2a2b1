// The PERF selector.
#include "CPerformancePage.h"

#include "CClbDesPage.h"
#include "FmcSharedData.h"

// Turns the FMGS phase into a page id without drawing: phases 0 to 2 and 8 give take-off, and 3 to
// 7 climb, cruise, descent, approach and go-around.
CPerformancePage::CPerformancePage()
    : CMcduBasePage("%Z% KT-P-0001-02 KT-P-0001-02-7240 PerformancePage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 PerformancePage.h $Revision: 1.0 $ ") {}

int CPerformancePage::Process(int, const char*, int pageId) {
    const FmcSharedData* d = GetFmcData();
    if (!d) return pageId;
    using namespace perfpage;
    static constexpr Kind kByPhase[9] = {kTakeOff, kTakeOff, kTakeOff, kClimb,   kCruise,
                                         kDescent, kApproach, kGoAround, kTakeOff};
    // Unsigned, so one test covers both ends of the table; 9 and above answer 10000.
    const std::uint32_t phase = d->FmsInput.fmgsPhase;
    return phase < 9 ? Id(kByPhase[phase], IsSecondary()) : 10000;
}
