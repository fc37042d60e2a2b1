// Written by Z26_Elex and Z26_IceProt: the supply and anti-ice fields the engines read.
#pragma once
// Supply bytes of the electrical network that the engine interface units, the
// ignition and the reverser authorisations read, and the anti-ice bytes of
// the ice protection that the engines read. Each byte is set while its bus or
// circuit is powered (or its valve open).
#include <cstddef>

#include "ElecConsumerPower.h"
#include "GenericBlockMap.h"
#include "Z26_IceProtOut.h"

namespace engine_supply_fields {
// engine 2 reverser authorisation supply
inline constexpr std::size_t kReverserSupply2 = ElecConsumerPower::At(ElecConsumerPower::kDc2FireTest);
// EIU of engine 2; also cuts engine 1's ignition
inline constexpr std::size_t kEiu2Bus = ElecConsumerPower::kOffset + 6;
// EIU of engine 1; also cuts engine 2's ignition
inline constexpr std::size_t kEiu1Bus = ElecConsumerPower::kOffset + 7;
// EIU supply while the fire push-button is in
inline constexpr std::size_t kEiuSelected = ElecConsumerPower::At(ElecConsumerPower::kDcEssPp401);
// ignition B of engine 1; engine 1 reverser authorisation
inline constexpr std::size_t kIgnitionB1 = ElecConsumerPower::kOffset + 27;
// ignition A of both engines, and both EIU supplies
inline constexpr std::size_t kIgnitionA = ElecConsumerPower::kOffset + 34;
inline constexpr std::size_t kIgnitionB2 = ElecConsumerPower::kOffset + 39;  // ignition B of engine 2
inline constexpr std::size_t kEiuSupply2Engine2 = ElecConsumerPower::kOffset + 40;
// also the engine 2 reverser authorisation
inline constexpr std::size_t kEiuSupply2Engine1 = ElecConsumerPower::kOffset + 43;

// Ice protection: engine anti-ice active (valve open, N2 at or above 20 %) and wing anti-ice on.
// byte, engine e at + e
inline constexpr std::size_t kEngineAntiIce = IceProtectionArea::kOffset + offsetof(IceProtectionArea, engineValveOpen);
// byte, engine e at + e
inline constexpr std::size_t kWingAntiIce = IceProtectionArea::kOffset + offsetof(IceProtectionArea, wingValveOpen);

static_assert(kReverserSupply2 >= GenericBlock::kAircraftArea && kEngineAntiIce + 1 < GenericBlock::kAircraftAreaEnd);
}  // namespace engine_supply_fields
