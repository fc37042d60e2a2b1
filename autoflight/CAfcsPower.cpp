// The AFCS power model: the electrical supply flags copied into the AFCS
// power bytes.
#include "AfcsFields.h"
#include "BlockField.h"
#include "CAfcs.h"
#include "ElecConsumerPower.h"
#include "NarrowBusTable.h"

using namespace afcs_fields;

namespace {
constexpr std::size_t kPowerBytes[7] = {kChannelPowered, kChannelPowered + 1, kFmsSupplies, kFmsSupplies + 1,
                                        kFmsSupplies + 2, kFcuPowered1, kFcuPowered1 + 1};
// The electrical model's supply points: DC ESS SHED, DC 2, AC ESS SHED, AC 2, AC ESS, DC ESS, DC 2.
constexpr std::size_t Supply(int point) { return ElecConsumerPower::kOffset + static_cast<std::size_t>(point); }
constexpr std::size_t kWideSources[7] = {Supply(21), Supply(5), Supply(38), Supply(43),
                                         Supply(37), Supply(9), Supply(5)};
constexpr std::size_t kNarrowSources[7] = {
    NarrowBusPowered(kNarrowBusDcEssShed), NarrowBusPowered(kNarrowBusDc1), NarrowBusPowered(kNarrowBusAcEssShed),
    NarrowBusPowered(kNarrowBusAc2),       NarrowBusPowered(kNarrowBusAc1), NarrowBusPowered(kNarrowBusDcEss),
    NarrowBusPowered(kNarrowBusDc1)};
}  // namespace

void CAfcs::ReadPowerFlagsWide() {
    for (int i = 0; i < 7; ++i) SetField<std::uint8_t>(block_, kPowerBytes[i], Byte(kWideSources[i]));
    SetField<std::uint8_t>(block_, kFcuPowered, Byte(kFcuPowered1) || Byte(kFcuPowered1 + 1));
}

void CAfcs::ReadPowerFlagsNarrow() {
    for (int i = 0; i < 7; ++i) SetField<std::uint8_t>(block_, kPowerBytes[i], Byte(kNarrowSources[i]));
    SetField<std::uint8_t>(block_, kFcuPowered, Byte(kFcuPowered1) || Byte(kFcuPowered1 + 1));
}
