// The AFCS power model: the electrical supply flags copied into the AFCS
// power bytes.
#include "AfcsFields.h"
#include "BlockField.h"
#include "CAfcs.h"
#include "NarrowBusTable.h"

using namespace afcs_fields;

namespace {
constexpr std::size_t kPowerBytes[7] = {kChannelPowered, kChannelPowered + 1, kFmsSupplies, kFmsSupplies + 1,
                                        kFmsSupplies + 2, kFcuPowered1, kFcuPowered1 + 1};
constexpr std::size_t kWideSources[7] = {56941, 56925, 56958, 56963, 56957, 56929, 56925};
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
