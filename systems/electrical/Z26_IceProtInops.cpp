// The inoperative-system texts of the probe and window heat.
#include "CSystemFaultReporter.h"
#include "GenericBlockMap.h"
#include "Z26_IceProt.h"
#include "Z26_IceProtOut.h"

// Each call posts or clears every heater text again, so one goes away on the first call after its
// supply returns. The identifiers run on from the base: the PHC group is given 768, the WHC group
// 773, and the four heaters 778, 783, 788 and 793. The order of the table therefore fixes which
// identifier belongs to which heater.
void Z26_IceProt::UpdateInops() {
    if (!faultReporter_ || !block_) return;
    CSystemFaultReporter& r = *faultReporter_;
    const PhcRecord* phc = GenericBlock::AreaAt<IceProtectionArea>(block_)->phc;
    r.PostTriplexFault(phc[0].powered, phc[1].powered, phc[2].powered, "PHC", kInopBaseId);
    r.PostDualUnitFault(whc_[0].whcSupply, whc_[1].whcSupply, "WHC", kInopBaseId + 5);
    const struct {
        bool supplied;
        const char* text;
    } heaters[4] = {{whc_[0].windshieldSupply != 0, "L.WSHLD HEAT"},
                    {whc_[1].windshieldSupply != 0, "R.WSHLD HEAT"},
                    {whc_[0].sideWindowSupply != 0, "L WNDW HEAT"},
                    {whc_[1].sideWindowSupply != 0, "R WNDW HEAT"}};
    for (int i = 0; i < 4; ++i) {
        const std::int32_t id = kInopBaseId + 10 + 5 * i;
        if (heaters[i].supplied)
            r.ClearFault(id);
        else
            r.PostFault(heaters[i].text, id);
    }
}
