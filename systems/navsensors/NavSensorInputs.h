#pragma once
// Fields of other systems that the navigation sensors read by offset: the
// powered bytes of the electrical bus table, the annunciator-light supplies,
// the probe-heat computers, the EFIS switching panel and the aircraft state
// that the flight model, the gear and the engines publish.
#include <cstddef>

#include "AnnunciatorSupplyArea.h"
#include "EfisSwitchOutputs.h"
#include "ElecPanelArea.h"
#include "ElexBusTable.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "NarrowBusTable.h"
#include "UndercarriageOut.h"
#include "Z26_EnginesOut.h"
#include "Z26_IceProtOut.h"

namespace navinputs {
// Electrical bus table: one 80-byte record per bus, its powered byte first.
inline constexpr std::size_t kAc1Bus = ElexBusPowered(kBusAc1);
inline constexpr std::size_t kAc2Bus = ElexBusPowered(kBusAc2);
inline constexpr std::size_t kAcEssBus = ElexBusPowered(kBusAcEss);
inline constexpr std::size_t kBusRecord3 = ElexBusPowered(kBusAcEssShed);
inline constexpr std::size_t kAcStatInvBus = ElexBusPowered(kBusAcStatInv);
inline constexpr std::size_t kDc1Bus = ElexBusPowered(kBusDc1);
inline constexpr std::size_t kDc2Bus = ElexBusPowered(kBusDc2);
inline constexpr std::size_t kDcEssBus = ElexBusPowered(kBusDcEss);
inline constexpr std::size_t kBatHot1Bus = ElexBusPowered(kBusHotBat1);
inline constexpr std::size_t kBatHot2Bus = ElexBusPowered(kBusHotBat2);
// The buses of the radios on the narrow-body fits (10 to 13), in place of
// AC ESS, bus record 3 and AC 2.
inline constexpr std::size_t kNarrowRadioBus1 = NarrowBusPowered(kNarrowBusAcEss);
inline constexpr std::size_t kNarrowRadioBus2 = NarrowBusPowered(kNarrowBusAcEssShed);
inline constexpr std::size_t kNarrowRadioBus3 = NarrowBusPowered(kNarrowBusAc2);

// Annunciator-light supplies (0 unpowered, 1 dim, 2 bright) of the lights system.
inline constexpr std::size_t kAnnunciatorSys1 =
    AnnunciatorSupplyArea::kOffset + offsetof(AnnunciatorSupplyArea, bankSys1);
inline constexpr std::size_t kAnnunciatorSys2 =
    AnnunciatorSupplyArea::kOffset + offsetof(AnnunciatorSupplyArea, bankSys2);
inline constexpr std::size_t kAnnunciatorStatInv =
    AnnunciatorSupplyArea::kOffset + offsetof(AnnunciatorSupplyArea, bankStInv);
inline constexpr std::size_t kAnnunciatorEss =
    AnnunciatorSupplyArea::kOffset + offsetof(AnnunciatorSupplyArea, bankEss);
// on DC 2
inline constexpr std::size_t kAnnunciatorUnit1Lp2A2 =
    AnnunciatorSupplyArea::kOffset + offsetof(AnnunciatorSupplyArea, unit[AnnunciatorSupplyArea::kUnit1Lp2A2]);
// on DC ESS
inline constexpr std::size_t kAnnunciatorUnit1Lp3A2 =
    AnnunciatorSupplyArea::kOffset + offsetof(AnnunciatorSupplyArea, unit[AnnunciatorSupplyArea::kUnit1Lp3A2]);

// Probe-heat computer n (1 to 3): ten bytes each.
inline constexpr std::size_t kProbeHeatComputer1 =
    IceProtectionArea::kOffset + offsetof(IceProtectionArea, phc[0].powered);
inline constexpr std::size_t kProbeHeatRecordSize = 10;
enum ProbeHeatByte : std::size_t {
    kPhcPowered = 0, kPhcTatHeated = 1, kPhcStaticHeated = 2, kPhcAoaHeated = 3, kPhcPitotHeated = 4,
    kPhcTatHeatFailed = 5, kPhcAoaHeatFailed = 8, kPhcPitotHeatFailed = 9,
};
constexpr std::size_t ProbeHeat(int unit, ProbeHeatByte b) {
    return kProbeHeatComputer1 + kProbeHeatRecordSize * static_cast<std::size_t>(unit) + b;
}

// EFIS switching panel (fits 7 to 9): int32 selector words; the second and
// third take the positions 0, 1 and 7.
inline constexpr std::size_t kEfisSwitchingPanel = EfisSwitchOutputs::kOffset;
inline constexpr std::size_t kEfisSwitchingSecond = kEfisSwitchingPanel + 4;
inline constexpr std::size_t kEfisSwitchingThird = kEfisSwitchingPanel + 8;
// Byte 3 of the EMER ELEC panel area, used by the third supply of ADIRU 3.
inline constexpr std::size_t kElectricalPanelByte3 =
    EmerElecPanelSwitches::kOffset + offsetof(EmerElecPanelSwitches, landRecovery);

// Landing gear: on-ground bytes of the nose and the two main gears.
inline constexpr std::size_t kNoseGearOnGround = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, nose);
inline constexpr std::size_t kLeftGearOnGround = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, leftMain);
inline constexpr std::size_t kRightGearOnGround = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, rightMain);

inline constexpr std::size_t kEngine2N1 = engines_out::kEngine1N1 + EngineOutputArea::kStride;

// Aircraft position and altitude as the navigation receivers read them.
inline constexpr std::size_t kReceiverAltitude =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, position.altitude);

static_assert(ProbeHeat(2, kPhcPitotHeatFailed) + 1 == IceProtectionArea::kOffset + sizeof(IceProtectionArea));
}  // namespace navinputs
