// Written by Z26_Apu and ApuEcb.
#pragma once
// The fields that the APU model and its control box write into the generic
// block: the APU outputs read by the electrical, pneumatic and fuel models and
// the ECAM (47212..47303), the SD APU page record (58728..58818) and the four
// APU panel lamps. The fields are not naturally aligned as one record, so
// they are written one by one through the block's field accessors.
#include <cstddef>

#include "GenericBlockMap.h"
#include "LightSwitchPanelArea.h"

namespace apu_out {
inline constexpr std::size_t kMasterSwitch = 47212;  // byte, as the ECB sees it
inline constexpr std::size_t kAvailable = 47213;     // byte: N above 75 %
inline constexpr std::size_t kStarting = 47214;      // byte: N below 85 % with the starter engaged
inline constexpr std::size_t kLowOil = 47215;        // byte: oil timer run out
inline constexpr std::size_t kResidualFuel = 47216;  // byte: running with the fuel supply gone
inline constexpr std::size_t kAvailableCopy = 47217;
inline constexpr std::size_t kBleedValveOpen = 47218;
inline constexpr std::size_t kEgtLimit = 47224;          // double, degrees C
inline constexpr std::size_t kOutsideTemperature = 47232;  // double, degrees C, from the static temperature
inline constexpr std::size_t kFlapPosition = 47240;      // double, % open
inline constexpr std::size_t kIndicatedEgt = 47256;      // double, degrees C
inline constexpr std::size_t kFuelFlow = 47280;          // double
inline constexpr std::size_t kShutdownLatch = 47289;     // byte: automatic shutdown
inline constexpr std::size_t kFaultOrFirePb = 47290;     // byte: fault latch or APU FIRE push-button released
inline constexpr std::size_t kSpeed = 47296;             // double, N %

// SD APU page.
inline constexpr std::size_t kPageEgtLimit = 58728;   // float, degrees C
inline constexpr std::size_t kPageN = 58736;          // float, %
inline constexpr std::size_t kPageNCode = 58740;      // int32: 1, 3 above 107 %, 2 invalid
inline constexpr std::size_t kPageEgt = 58744;        // float, degrees C above ambient
inline constexpr std::size_t kPageEgtCode = 58748;    // int32: 1, 8 near the limit, 3 above it, 2 invalid
inline constexpr std::size_t kPageValid = 58801;      // byte
inline constexpr std::size_t kPageStarterNoFuel = 58803;  // byte: starter engaged without fuel
inline constexpr std::size_t kPageLowOil = 58804;
inline constexpr std::size_t kPageAbove95 = 58807;
inline constexpr std::size_t kPageBleedPermission = 58808;
inline constexpr std::size_t kPageFlapMoving = 58816;  // bytes: moving, fully open, fully closed
inline constexpr std::size_t kPageFlapOpen = 58817;
inline constexpr std::size_t kPageFlapClosed = 58818;

// APU panel: MASTER SW FAULT, MASTER SW ON, START AVAIL, START ON lamps; the
// panel bytes from 97109 (byte 3 MASTER SW on, byte 4 START pressed).
inline constexpr std::size_t kLamps = LightSwitchInputs::kOffset;
inline constexpr std::size_t kPanel = LightSwitchOutputs::kOffset;
inline constexpr std::size_t kPanelMasterSwitch = 3;
inline constexpr std::size_t kPanelStart = 4;

static_assert(kEgtLimit % 8 == 0 && kSpeed % 8 == 0 && kPageEgtLimit % 4 == 0 && kPageEgtCode % 4 == 0);
static_assert(kMasterSwitch >= GenericBlock::kAircraftArea && kPageFlapClosed < GenericBlock::kAircraftAreaEnd);
static_assert(kLamps >= GenericBlock::kCockpitArea && kPanel + kPanelStart < GenericBlock::kCockpitAreaEnd);
}  // namespace apu_out
