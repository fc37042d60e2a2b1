// Failures from the malfunction records, the circuit-breaker monitor and the
// inoperative-system texts.
#include "CSystemFaultReporter.h"
#include "ElecPageRecords.h"
#include "Z26_Elex.h"

// Runs before GetBusLoad matters: the overload flag raises the AC 2 galley load from 25 to 1100,
// on top of the phase share, unless the main galley is shed.
void Z26_Elex::CopyFailures() {
    for (int f = 0; f < kFailureCount; ++f) failure_[f] = in_.failure[f];
    acBus2Overload_ = failure_[kAcBus2Overload];
}

// The monitor has no failure of its own; it follows DC 1, so UpdateInops posts C/B MONITOR
// whenever that bus is dead.
void Z26_Elex::UpdateCbMonitor() { cbMonitorOk_ = Powered(kBusDc1); }

bool Z26_Elex::IsGeneratorOk(int side) const {
    const bool running = side == 0 ? eng1Running_ : eng2Running_;
    // A stopped engine's generator counts as failed in flight only.
    if (!running) return !inAir_;
    // The cell's normal flag is the one FillGeneratorCell last wrote, so voltage, frequency and
    // load must all be green. The caller must have checked acPage_ first.
    return idg_[side].connected && acPage_->generator[side == 0 ? kGen1Unit : kGen2Unit].normal;
}

void Z26_Elex::UpdateInops() {
    if (!faultReporter_ || !acPage_) return;
    CSystemFaultReporter& r = *faultReporter_;
    auto post = [&r](bool on, const char* text, std::int32_t id) {
        if (on)
            r.PostFault(text, id);
        else
            r.ClearFault(id);
    };
    r.PostDualUnitFault(IsGeneratorOk(0), IsGeneratorOk(1), "GEN", kInopBaseId);
    post(mainGalleyShed_, "MAIN GALLEY", kInopBaseId + 5);
    // On the ground the fault is cleared even with AC lost, as an unpowered parked aircraft is no
    // failure.
    if (acLost_ && inAir_)
        r.PostFaultWithLevels("AC 1+2", kInopBaseId + 20, 36, 38, 28);
    else
        r.ClearFault(kInopBaseId + 20);
    post(!in_.greenPressurised && Closed(kEmerGenContactor), "EMER GEN", kInopBaseId + 25);
    if (!Powered(kBusDc1) && !Powered(kBusDc2) && inAir_)
        r.PostFaultWithLevels("DC 1+2", kInopBaseId + 30, 1, 23, 8);
    else
        r.ClearFault(kInopBaseId + 30);
    r.PostDualUnitFault(tr_[kTr1].IsSupplying(), tr_[kTr2].IsSupplying(), "TR", kInopBaseId + 35);
    post(!tr_[kTrEss].IsSupplying(), "TR ESS", kInopBaseId + 40);
    post(!tr_[kTrApu].IsSupplying(), "TR APU", kInopBaseId + 45);
    post(partGalleyShed_, "PART GALLEY", kInopBaseId + 50);
    post(!cbMonitorOk_, "C/B MONITOR", kInopBaseId + 55);
}
