/*
 * Copies the total air temperature from the generic block, together with the heat byte passed in,
 * into one probe record per call.
 */
#include "Tat.h"

#include "AirDataArea.h"
#include "AtmosphereStructures.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "ProbeRecords.h"

namespace {
constexpr std::size_t kTotalAirTemperature = AirDataArea::kOffset + offsetof(AirDataRecord, totalTemperature);
static_assert(kTotalAirTemperature == 42376);
}  // namespace

// An index of 5 becomes 2 and one of -1 becomes 0, so Iterate can use index_ on the record array
// without a check of its own.
Tat::Tat(int index, void* block, ProbeDataArea* area) : index_(LimitInt(0, index, 2)), block_(block), area_(area) {}

void Tat::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "Tat",
                        {"%Z% KT-P-0001-TAT KT-P-0001-TAT Tat $Revision: 1.0 $ ",
                         "%Z% KT-P-0001-PITOT KT-P-0001-PITOT PitotStatic $Revision: 1.0 $ "});
}

void Tat::Iterate(std::uint8_t heat, double) {
    if (!block_ || !area_) return;
    TatRecord& r = area_->tat[index_];
    r.heat = heat;
    r.totalAirTemperature = GetField<double>(block_, kTotalAirTemperature);
}
