/*
 * Each update copies two pressures from fixed generic-block offsets, plus the caller's heat byte,
 * into the probe record chosen by the limited index. The constructor only stores its arguments, so
 * block and area must outlive the probe.
 */
#include "PitotStatic.h"

#include "AirDataArea.h"
#include "AtmosphereStructures.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "MalfunctionRecord.h"
#include "ProbeRecords.h"

namespace {
constexpr std::size_t kStaticPressure = AirDataArea::kOffset + offsetof(AirDataRecord, staticPressure);
constexpr std::size_t kTotalPressure = AirDataArea::kOffset + offsetof(AirDataRecord, totalPressure);
// Active byte of the malfunction record "CAPT PITOT FRZ" (record 91).
constexpr std::size_t kCaptainPitotFrozen = MalfunctionRecords::ActiveOffset(91);
static_assert(kStaticPressure == 42328 && kTotalPressure == 42336);
static_assert(kCaptainPitotFrozen == 144336 && kCaptainPitotFrozen < GenericBlock::kMalfunctionAreaEnd);
}  // namespace

PitotStatic::PitotStatic(int index, void* block, ProbeDataArea* area)
    : index_(LimitInt(0, index, 2)), block_(block), area_(area) {}

void PitotStatic::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "PitotStatic",
                        {"%Z% KT-P-0001-PITOT KT-P-0001-PITOT PitotStatic $Revision: 1.0 $ ",
                         "%Z% KT-P-0001-PITOT KT-P-0001-PITOT PitotStatic $Revision: 1.0 $ "});
}

void PitotStatic::Iterate(std::int32_t, std::uint8_t heat, double) {
    // With either pointer null the update does nothing and reports nothing.
    if (!block_ || !area_) return;
    PitotStaticRecord& r = area_->pitotStatic[index_];
    // A freeze works by skipping the write: the record itself holds the last total pressure.
    // Static pressure and heat still update, and probes 1 and 2 never look at the byte.
    if (index_ != 0 || GetField<std::uint8_t>(block_, kCaptainPitotFrozen) == 0)
        r.totalPressure = GetField<double>(block_, kTotalPressure);
    r.staticPressure = GetField<double>(block_, kStaticPressure);
    r.heat = heat;
}
