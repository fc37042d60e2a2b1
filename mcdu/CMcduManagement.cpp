/*
 * Wires one MCDU side to its records and managers, refusing to start without them, and writes the
 * aircraft-fit flags. SetFmcSharedData has to come before Initialise, and SetSecFmcSharedData
 * before InitialiseSecondary.
 */
#include "CMcduManagement.h"

#include "FmcSharedData.h"

bool CMcduManagement::Initialise(void* block, CRouteManager* route, CPerformanceManager* performance, int side) {
    if (!block) {
        SetError("CMcduManagement::Initialise", "SharedMemory ptr not set");
        return false;
    }
    if (!fmcData_) {
        SetError("CMcduManagement::Initialise", "NULL Ptr for FmcSharedData");
        return false;
    }
    block_ = block;
    route_ = route;
    performance_ = performance;
    // Sides 0 to 2 are kept; any other number, such as 3 or -1, becomes 0 without an error.
    side_ = side >= 0 && side <= 2 ? side : 0;
    pageId_ = previousPageId_ = kMenuPage;
    return true;
}

bool CMcduManagement::InitialiseSecondary(CRouteManager* route, CPerformanceManager* performance) {
    if (!secFmcData_) {
        SetError("CMcduManagement::InitialiseSecondary", "NULL Ptr for secondary FmcSharedData");
        return false;
    }
    secRoute_ = route;
    secPerformance_ = performance;
    return true;
}

void CMcduManagement::SetFit(std::uint8_t narrow, std::uint8_t wide, std::uint8_t other) {
    for (FmcSharedData* d : {fmcData_, secFmcData_}) {
        // A record not set yet is skipped and does not receive the flags later unless a fit is set
        // again.
        if (!d) continue;
        d->NarrowBodyFit = narrow;
        d->WideBodyFit = wide;
        d->OtherFit = other;
    }
}
