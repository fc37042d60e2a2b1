// The landing gear's ECAM inoperative items.
#include "CSystemFaultReporter.h"
#include "Z26_LndGear.h"
#include "Z26_Tpic.h"

void Z26_LndGear::UpdateInops() {
    // The first pass comes before the units' supplies have been read.
    if (!faultReporter_ || !suppliesRead_) return;
    CSystemFaultReporter& f = *faultReporter_;
    const LndGearData& d = common_;
    auto item = [&f](bool on, const char* text, int id) {
        if (on) f.PostFault(text, id);
        else f.ClearFault(id);
    };
    const bool one = lgciuPowered_[0], two = lgciuPowered_[1];
    // With both units dark the combined item replaces the single ones: each of those needs exactly
    // one unit powered, so both are cleared in the same pass.
    if (!one && !two) f.PostFaultWithLevels("LGCIU 1+2", kFaultBase, 9, 20, 1);
    else f.ClearFault(kFaultBase);
    item(!one && two, "LGCIU 1", kFaultBase + 5);
    item(one && !two, "LGCIU 2", kFaultBase + 10);
    item(!tpic_->IsActive(), "WHL PRESS", kFaultBase + 15);
    item(d.nwsFault, "NW STRG", kFaultBase + 20);
    item(d.autoBrakeFault, "AUTO BRK", kFaultBase + 25);
    item(d.normalBrakesLost, "NORM BRK", kFaultBase + 30);
    // bothMainsOnGround_ is what WriteOutputs last stored; with both mains on the ground, lost
    // green pressure raises no item here.
    item(!d.greenOk && !bothMainsOnGround_, "ALTN BRK", kFaultBase + 35);
    // On the ground both channels are passed as good, whatever their flags say.
    f.PostDualUnitFault(d.channel1Ok || bothMainsOnGround_, d.channel2Ok || bothMainsOnGround_, "BSCU CH",
                        kFaultBase + 40);
    item(d.antiSkidInop, "A/SKID", kFaultBase + 45);
}
