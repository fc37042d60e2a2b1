// The inoperative items of the ADIRS.
#include "Adiru.h"
#include "CSystemFaultReporter.h"
#include "NavSensorInputs.h"
#include "Z26_Adirs.h"

using namespace navinputs;

namespace {
// The bases stand five apart, 256, 261, 266 and so on, so a group has five numbers before it would
// run into the next.
constexpr std::int32_t kAoaBase = 256;
constexpr std::int32_t kAoaHeatBase = 261;
constexpr std::int32_t kTatHeatBase = 266;
constexpr std::int32_t kPitotHeatBase = 271;
constexpr std::int32_t kAdrBase = 276;
constexpr std::int32_t kIrsBase = 281;
}  // namespace

// The flags posted are true for a working item, hence the inverted heat failure bytes. Without a
// reporter adrOk_ also keeps its last value.
void Z26_Adirs::UpdateInops() {
    if (!faultReporter_) return;
    bool aoa[3], aoaHeat[3], pitotHeat[3], adr[3], irs[3];
    for (int u = 0; u < 3; ++u) {
        aoa[u] = out_.aoa[u].powered != 0;
        aoaHeat[u] = !ProbeHeat(u, kPhcAoaHeatFailed);
        pitotHeat[u] = !ProbeHeat(u, kPhcPitotHeatFailed);
        // An ADR counts as working only while its angle-of-attack probe is powered, so losing that
        // supply clears both flags.
        adr[u] = units_[u]->IsAdrOk() && aoa[u];
        // WriteUnitStatus reads this on a later step, since the inops run last in Iterate.
        adrOk_[u] = adr[u];
        irs[u] = units_[u]->IsIrOk();
    }
    faultReporter_->PostTriplexFault(aoa[0], aoa[1], aoa[2], "AOA", kAoaBase);
    faultReporter_->PostTriplexFault(aoaHeat[0], aoaHeat[1], aoaHeat[2], "AOA HEAT", kAoaHeatBase);
    faultReporter_->PostDualUnitFault(!ProbeHeat(0, kPhcTatHeatFailed), !ProbeHeat(1, kPhcTatHeatFailed), "TAT HEAT",
                                      kTatHeatBase);
    faultReporter_->PostTriplexFault(pitotHeat[0], pitotHeat[1], pitotHeat[2], "PITOT HEAT", kPitotHeatBase);
    faultReporter_->PostTriplexFault(adr[0], adr[1], adr[2], "ADR", kAdrBase);
    faultReporter_->PostTriplexFault(irs[0], irs[1], irs[2], "IRS", kIrsBase);
}
