#pragma once
// Copies of the electrical model's inner state for outside readers
// (175408..175599), written at the end of every update: the contactors, the
// source-available flags, the battery contactor records and the shed flags.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

// The 25 contactors, in the order of the copy; 1 closed, 0 open.
enum ElexContactor : int {
    kGlc1 = 0,
    kGlc2,
    kExtAContactor,
    kExtBContactor,
    kApuGlc,
    kBusTieContactor,
    kAc1TieContactor,
    kAc2TieContactor,
    kContactor8,  // not fitted
    kTr1Contactor,
    kTr2Contactor,
    kTrEssContactor,
    kTrApuContactor,
    kDcTie1,    // DC 1 to BAT BUS
    kDcTie2,    // DC 2 to BAT BUS
    kDcEssTie,  // BAT BUS to DC ESS
    kBat1BatBus,
    kBat2BatBus,
    kApuBatLine,
    kBat1DcEss,
    kBat2DcEss,
    kAcEssFromAc1,
    kAcEssFromAc2,
    kContactor23,  // not fitted
    kEmerGenContactor,
    kContactorCount = 25,
};

// One battery's contactors and charge logic.
struct BatteryContactorRecord {
    std::uint8_t batBusContactor;
    std::uint8_t dcEssContactor;
    std::uint8_t apuBatteryContactor;  // the APU battery only
    std::uint8_t chargeLatch;
    std::uint8_t spare4[4];
    double pushButtonTimer;  // s, 3.0 on the push-button's rising edge
    double lowCurrentTime;   // s with a charge current below 4 A
};

struct ElexStateCopyArea {
    static constexpr std::size_t kOffset = 175408;

    std::int32_t contactor[kContactorCount];
    // Engine 1, engine 2, APU generators, external A, external B, emergency
    // generator, static inverter.
    std::uint8_t sourceAvailable[7];  // 175508
    std::uint8_t spare107[5];
    BatteryContactorRecord battery[3];  // 175520: battery 1, battery 2, APU battery
    // AC ESS SHED, AC ESS GND, AC LND RCVY, DC ESS SHED and DC LND RCVY SHED
    // shed, commercial off, main galley shed, part galley shed.
    std::uint8_t shed[8];  // 175592
};

namespace elex_state_layout {
constexpr std::size_t At(std::size_t member) { return ElexStateCopyArea::kOffset + member; }
static_assert(sizeof(BatteryContactorRecord) == 24 && offsetof(BatteryContactorRecord, pushButtonTimer) == 8);
static_assert(At(offsetof(ElexStateCopyArea, contactor) + 4 * kBusTieContactor) == 175428);
static_assert(At(offsetof(ElexStateCopyArea, sourceAvailable)) == 175508);
static_assert(At(offsetof(ElexStateCopyArea, battery)) == 175520);
static_assert(At(offsetof(ElexStateCopyArea, shed)) == 175592);
static_assert(At(sizeof(ElexStateCopyArea)) == 175600);
static_assert(ElexStateCopyArea::kOffset >= GenericBlock::kNarrowBodyArea &&
              At(sizeof(ElexStateCopyArea)) <= GenericBlock::kNarrowBodyAreaEnd);
}  // namespace elex_state_layout
