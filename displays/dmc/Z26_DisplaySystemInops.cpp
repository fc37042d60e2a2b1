// The DMCs model's inoperative texts, and the request bit of two PFDs fed by
// the same flight-guidance computer.
#include "CSystemFaultReporter.h"
#include "DmcFields.h"
#include "DmcInputs.h"
#include "Z26_DisplaySystem.h"

using namespace dmcinputs;
using namespace dmcfields;

// Does nothing until both the reporter and the block exist.
void Z26_DisplaySystem::UpdateInops() {
    if (!faultReporter_ || !block_) return;
    faultReporter_->PostTriplexFault(data_.dmc[0].valid != 0, data_.dmc[1].valid != 0, data_.dmc[2].valid != 0,
                                     "DMC", kInopBaseId);
    // Holds the stored DMC number to 0..2, so it can index the arrays: -1 becomes 0 and 5 becomes
    // 2.
    auto dmcOf = [this](int pfd) { return data_.pfdDmc[pfd] < 0 ? 0 : (data_.pfdDmc[pfd] > 2 ? 2 : data_.pfdDmc[pfd]); };
    auto side = [this, &dmcOf](int pfd) {
        const std::int32_t s = data_.fmgcSide[dmcOf(pfd)];
        return s < 0 ? 0 : (s > 1 ? 1 : s);
    };
    const int a = side(0), b = side(1);
    const bool dmcsValid = data_.dmc[dmcOf(0)].valid && data_.dmc[dmcOf(1)].valid;
    const bool pfdsGood = data_.du[dmc::kPfdL].power && data_.du[dmc::kPfdL].switchedOn &&
                          data_.du[dmc::kPfdR].power && data_.du[dmc::kPfdR].switchedOn;
    // Both PFDs' DMCs must lead to the same side, be valid and feed PFDs that are powered and on.
    // Only then does that side's own flag decide; a false result is passed on too.
    const bool same = a == b && dmcsValid && pfdsGood && Flag(block_, kNarrowFmgc1Side + static_cast<std::size_t>(a));
    faultReporter_->SetRequestBits(same, kSameFmgcRequest);
}
