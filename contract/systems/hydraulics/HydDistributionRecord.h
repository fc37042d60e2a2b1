// Written by Z26_Hyd.
#pragma once
// The hydraulic systems' user pressures in the generic block: one 80-byte
// distribution record per system (green 59280, blue 59360, yellow 59440) and
// the consumer pressures, read by the flight controls, the slat and flap
// drives, the landing gear, the brakes and the warnings. Pressures in bar.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

// Fixes where each hydraulic system's pressures and status bytes sit in the generic block, and
// turns those places into named byte offsets. HydDistributionRecord gives the layout within one
// system, HydDistributionArea sets three such records end to end from a fixed base, and
// SystemField combines the two into an absolute offset. The constants in hyd_fields are worked out
// at compile time, so using them costs nothing at run time. The static_asserts at the end pin the
// results to literal numbers, so a change to the layout stops the build instead of silently moving
// a field.
struct HydDistributionRecord {
    std::uint8_t heavyUsersPressurised;     // +0
    std::uint8_t spare1[7];
    double heavyUsersPressure;              // +8
    std::uint8_t standardUsersPressurised;  // +16
    std::uint8_t spare17[7];
    double standardUsersPressure;           // +24
    std::uint8_t pressurised;               // +32: above the pressurised threshold
    std::uint8_t spare33[7];
    double priorityUsersPressure;           // +40
    std::uint8_t lowPressure;               // +48
    std::uint8_t spare49[7];
    double indicatedPressure;               // +56: 0 without the DC essential supply
    double pressure;                        // +64
    double fluidTemperature;                // +72, degrees C
};

struct HydDistributionArea {
    static constexpr std::size_t kOffset = 59280;
    // The values are record indices that SystemField multiplies by 80, so reordering them moves
    // every blue or yellow offset.
    enum System : int { kGreen = 0, kBlue = 1, kYellow = 2, kSystemCount = 3 };
    HydDistributionRecord system[kSystemCount];
};

namespace hyd_fields {
// A member of one system's distribution record.
constexpr std::size_t SystemField(HydDistributionArea::System s, std::size_t member) {
    // For blue's pressurised byte: 59280 + 80 * 1 + 32 = 59392. The index is not range-checked;
    // kSystemCount would give an offset past the last record.
    return HydDistributionArea::kOffset + sizeof(HydDistributionRecord) * static_cast<std::size_t>(s) + member;
}
inline constexpr std::size_t kGreenPressurised =
    SystemField(HydDistributionArea::kGreen, offsetof(HydDistributionRecord, pressurised));
inline constexpr std::size_t kBluePressurised =
    SystemField(HydDistributionArea::kBlue, offsetof(HydDistributionRecord, pressurised));
inline constexpr std::size_t kYellowPressurised =
    SystemField(HydDistributionArea::kYellow, offsetof(HydDistributionRecord, pressurised));
inline constexpr std::size_t kGreenStandardUsersPressurised =
    SystemField(HydDistributionArea::kGreen, offsetof(HydDistributionRecord, standardUsersPressurised));
inline constexpr std::size_t kBlueStandardUsersPressurised =
    SystemField(HydDistributionArea::kBlue, offsetof(HydDistributionRecord, standardUsersPressurised));
inline constexpr std::size_t kYellowStandardUsersPressurised =
    SystemField(HydDistributionArea::kYellow, offsetof(HydDistributionRecord, standardUsersPressurised));
inline constexpr std::size_t kGreenStandardUsersPressure =
    SystemField(HydDistributionArea::kGreen, offsetof(HydDistributionRecord, standardUsersPressure));
inline constexpr std::size_t kBlueStandardUsersPressure =
    SystemField(HydDistributionArea::kBlue, offsetof(HydDistributionRecord, standardUsersPressure));
inline constexpr std::size_t kYellowStandardUsersPressure =
    SystemField(HydDistributionArea::kYellow, offsetof(HydDistributionRecord, standardUsersPressure));
inline constexpr std::size_t kGreenHeavyUsersPressure =
    SystemField(HydDistributionArea::kGreen, offsetof(HydDistributionRecord, heavyUsersPressure));
inline constexpr std::size_t kGreenLowPressure =
    SystemField(HydDistributionArea::kGreen, offsetof(HydDistributionRecord, lowPressure));
// Consumer pressures (doubles, bar), green, yellow, blue.
inline constexpr std::size_t kGreenConsumerPressure = 47944;
// The consumer pressures lie outside the record table, 24 bytes apart, with yellow before blue. A
// System value therefore cannot index them: kBlue (1) * 24 from green lands on yellow.
inline constexpr std::size_t kYellowConsumerPressure = 47968;
inline constexpr std::size_t kBlueConsumerPressure = 47992;
}  // namespace hyd_fields

namespace hyd_distribution_layout {
// Takes an offset from the start of the whole area, so blue's members need 80 added and yellow's
// 160.
constexpr std::size_t At(std::size_t member) { return HydDistributionArea::kOffset + member; }
static_assert(sizeof(HydDistributionRecord) == 80);
static_assert(offsetof(HydDistributionRecord, standardUsersPressurised) == 16);
static_assert(offsetof(HydDistributionRecord, standardUsersPressure) == 24);
static_assert(offsetof(HydDistributionRecord, pressurised) == 32);
static_assert(offsetof(HydDistributionRecord, lowPressure) == 48);
static_assert(offsetof(HydDistributionRecord, indicatedPressure) == 56 && offsetof(HydDistributionRecord, pressure) == 64);
static_assert(At(16) == 59296 && At(24) == 59304 && At(32) == 59312);
static_assert(At(80 + 16) == 59376 && At(80 + 24) == 59384 && At(80 + 32) == 59392);
static_assert(At(160 + 16) == 59456 && At(160 + 24) == 59464 && At(160 + 32) == 59472);
// Checks SystemField itself against the literals, where the asserts above test only the record
// layout and base.
static_assert(hyd_fields::kGreenPressurised == 59312 && hyd_fields::kBluePressurised == 59392 &&
              hyd_fields::kYellowPressurised == 59472 && hyd_fields::kGreenLowPressure == 59328);
// 59280 + 3 * 80 = 59520 is the first byte after the area, so it may equal the aircraft area's end
// but not exceed it.
static_assert(At(sizeof(HydDistributionArea)) == 59520 && At(sizeof(HydDistributionArea)) <= GenericBlock::kAircraftAreaEnd);
}  // namespace hyd_distribution_layout
