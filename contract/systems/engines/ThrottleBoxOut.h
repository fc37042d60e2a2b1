// Written by ThrottleBox.
#pragma once
// The thrust-lever areas that the throttle box publishes: one 48-byte area
// per engine at +47840 and +47888, and the detent words at +47936.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"
#include "Z26_EnginesOut.h"

struct LeverArea {
    static constexpr std::size_t kOffset = 47840;
    static constexpr std::size_t kStride = 48;

    double rawInput;      // +0: joystick lever, or the cockpit lever input
    double angle;         // +8: TLA, 0 idle .. 100 TOGA (negative: reverse)
    double upperStop;     // +16
    double lowerStop;     // +24
    double rate;          // +32, TLA per second
    std::uint8_t atIdle;  // +40: raw input below 3.0
    std::uint8_t reverseSwitch;  // +41
    std::uint8_t hold;    // +42: held where the autothrust left it
    std::uint8_t unused43[5];
};

namespace lever_fields {
inline constexpr std::size_t kDetent = 47936;  // int32, engine e at + 4 e
constexpr std::size_t DetentOf(int engine) { return kDetent + 4 * static_cast<std::size_t>(engine); }
// The raw lever input of engine 2 (double, percent).
inline constexpr std::size_t kRawInput2 = 47888;
static_assert(kRawInput2 == LeverArea::kOffset + LeverArea::kStride + offsetof(LeverArea, rawInput));

// Detent numbers of the raw lever input.
enum Detent : std::int32_t {
    kFullReverse = 0,
    kReverseIdle = 1,
    kIdle = 2,
    kIdleToClimb = 3,
    kMct = 4,
    kToga = 5,
    kClimb = 6,
    kClimbToMct = 7,
    kMctToToga = 8,
    kReverseRange = 9,
    kAboveToga = 10,
};

constexpr std::size_t Index(int engine) { return engine == 0 ? 0u : 1u; }
constexpr std::size_t Field(int engine, std::size_t member) {
    return LeverArea::kOffset + LeverArea::kStride * Index(engine) + member;
}
constexpr std::size_t Detent(int engine) { return kDetent + 4u * Index(engine); }
inline LeverArea* Area(void* block, int engine) {
    return reinterpret_cast<LeverArea*>(static_cast<unsigned char*>(block) + Field(engine, 0));
}

static_assert(sizeof(LeverArea) == 48 && LeverArea::kOffset % alignof(LeverArea) == 0);
static_assert(Field(0, offsetof(LeverArea, angle)) == 47848);
static_assert(Field(1, offsetof(LeverArea, rawInput)) == 47888 && Field(0, offsetof(LeverArea, rate)) == 47872);
static_assert(Field(0, offsetof(LeverArea, atIdle)) == 47880 && Field(0, offsetof(LeverArea, hold)) == 47882);
static_assert(Field(1, offsetof(LeverArea, hold)) == 47930 && Field(1, sizeof(LeverArea)) == kDetent);
static_assert(Field(0, 0) == engines_out::kFuelUsed + 8);
}  // namespace lever_fields
