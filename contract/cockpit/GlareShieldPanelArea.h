// Written by the glareshield panels (keys) and Z26_FltCtls, EcamMain, Z26_Gpws and CAfcs (lamps).
#pragma once
// The two glareshield panels' areas, side 0 (captain) and side 1 (first
// officer), the first officer's record straight after the captain's. The
// panel writes its five momentary keys; the flight controls (side-stick
// priority), the flight warning (MASTER WARN, MASTER CAUT), the GPWS (the
// glide-slope key) and the autopilot (AUTO LAND) write the lamps. The DMC
// reads the chronometer key.
#include <cstddef>
#include <cstdint>

#include "PanelArea.h"

namespace glareshield {
// The keys, in the order of the key bytes and of the lamp pairs.
enum Key : int {
    kSideStickPriority = 0,
    kMasterWarn = 1,
    kMasterCaut = 2,
    kChrono = 3,  // the small key
    kGlideSlope = 4,
    kKeyCount = 5
};
// The lamps of a key: the upper and the lower half.
enum Lamp : int { kUpperLamp = 0, kLowerLamp = 1 };
}  // namespace glareshield

#pragma pack(push, 1)
struct GlareShieldOutputs {
    static constexpr std::size_t kOffset = 97648;  // side 0; side 1 follows
    static constexpr std::size_t kNarrowBodyOffset = 169924;
    std::uint8_t external;                       // +0
    std::uint8_t spare1[2];
    std::uint8_t button[glareshield::kKeyCount];  // +3 + key: pressed
};

struct GlareShieldInputs {
    static constexpr std::size_t kOffset = 96852;  // side 0; side 1 follows
    static constexpr std::size_t kNarrowBodyOffset = 169140;
    std::uint8_t lamps[glareshield::kKeyCount][2];  // +2 key upper, +2 key + 1 lower
    std::uint8_t autoLand;                          // +10
    std::uint8_t spare11[3];
    std::uint8_t resetRequest;                      // +14
};
#pragma pack(pop)

namespace glareshield {
// The area of a side (0 or 1), the wide-body one or the narrow-body one.
constexpr std::size_t OutputsAt(int side, bool narrowBody = false) {
    return (narrowBody ? GlareShieldOutputs::kNarrowBodyOffset : GlareShieldOutputs::kOffset) +
           sizeof(GlareShieldOutputs) * static_cast<std::size_t>(side);
}
constexpr std::size_t InputsAt(int side, bool narrowBody = false) {
    return (narrowBody ? GlareShieldInputs::kNarrowBodyOffset : GlareShieldInputs::kOffset) +
           sizeof(GlareShieldInputs) * static_cast<std::size_t>(side);
}
// A field's place inside its side's area.
constexpr std::size_t KeyByte(Key key) {
    return offsetof(GlareShieldOutputs, button) + static_cast<std::size_t>(key);
}
constexpr std::size_t LampByte(Key key, Lamp lamp) {
    return offsetof(GlareShieldInputs, lamps) + 2 * static_cast<std::size_t>(key) + static_cast<std::size_t>(lamp);
}
// Fields in the block.
constexpr std::size_t KeyOffset(int side, Key key, bool narrowBody = false) {
    return OutputsAt(side, narrowBody) + KeyByte(key);
}
constexpr std::size_t LampOffset(int side, Key key, Lamp lamp, bool narrowBody = false) {
    return InputsAt(side, narrowBody) + LampByte(key, lamp);
}
constexpr std::size_t AutoLandLampOffset(int side, bool narrowBody = false) {
    return InputsAt(side, narrowBody) + offsetof(GlareShieldInputs, autoLand);
}
constexpr std::size_t ResetRequestOffset(int side, bool narrowBody = false) {
    return InputsAt(side, narrowBody) + offsetof(GlareShieldInputs, resetRequest);
}
}  // namespace glareshield

static_assert(sizeof(GlareShieldOutputs) == 8 && sizeof(GlareShieldInputs) == 15);
static_assert(offsetof(GlareShieldOutputs, button) == 3 && offsetof(GlareShieldInputs, autoLand) == 10 &&
              offsetof(GlareShieldInputs, resetRequest) == 14);
static_assert(glareshield::OutputsAt(1) == 97656 && glareshield::OutputsAt(1, true) == 169932 &&
              glareshield::InputsAt(1) == 96867 && glareshield::InputsAt(1, true) == 169155);
static_assert(glareshield::KeyOffset(0, glareshield::kGlideSlope) == 97655 &&
              glareshield::KeyOffset(1, glareshield::kGlideSlope) == 97663 &&
              glareshield::KeyOffset(0, glareshield::kChrono) == 97654);
static_assert(glareshield::LampOffset(0, glareshield::kGlideSlope, glareshield::kUpperLamp) == 96860 &&
              glareshield::LampOffset(1, glareshield::kGlideSlope, glareshield::kLowerLamp) == 96876);
static_assert(glareshield::AutoLandLampOffset(0) == 96862 && glareshield::AutoLandLampOffset(1) == 96877 &&
              glareshield::ResetRequestOffset(0) == 96866 && glareshield::ResetRequestOffset(1) == 96881);
static_assert(InCockpitArea<GlareShieldOutputs[2]>(GlareShieldOutputs::kOffset) &&
              InCockpitArea<GlareShieldInputs[2]>(GlareShieldInputs::kOffset) &&
              InNarrowBodyArea<GlareShieldOutputs[2]>(GlareShieldOutputs::kNarrowBodyOffset) &&
              InNarrowBodyArea<GlareShieldInputs[2]>(GlareShieldInputs::kNarrowBodyOffset));
