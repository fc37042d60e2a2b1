// Written by Z26_Adirs.
#pragma once
// The ADIRS outputs in the generic block: per unit the speed bytes block
// (bytes 64 to 87 of its record), the whole unit record and its GPS
// position, then the scattered status fields.
#include <cstddef>
#include <cstdint>

#include "AdiruOutputFields.h"
#include "AdiruRecord.h"
#include "ClockPanelArea.h"
#include "GenericBlockMap.h"

struct AdirsArea {
    static constexpr std::size_t kOffset = 57568;
    static constexpr std::size_t kSpeedBlockSize = 24;
    static constexpr std::size_t kSpeedBlockFrom = offsetof(AdiruRecord, gpsQuality);
    // The four CAS bytes (below 260, 280, 100 and 50 kt) at 12 of a speed block.
    static constexpr std::size_t kSpeedBitsAt = offsetof(AdiruRecord, casBelow260) - kSpeedBlockFrom;

    // Scattered fields.
    static constexpr std::size_t kAcSupplyCopy = 98544;   // byte per unit
    static constexpr std::size_t kAoaValid = 98547;       // byte per unit
    static constexpr std::size_t kAnyAligning = 98608;    // byte
    static constexpr std::size_t kAlignSpare = 98609;     // byte, 0
    static constexpr std::size_t kLongestAlignTime = 98616;  // double, s
    static constexpr std::size_t kUnitStatus = adiru_output_fields::kOffset;  // 8 bytes per unit
    // byte, the TRUE state the clock panel keeps
    static constexpr std::size_t kTrueReferenceShown =
        ClockPanelInputs::kOffset + offsetof(ClockPanelInputs, trueState);

    std::uint8_t speedBlock[3][kSpeedBlockSize];  // 57568
    AdiruRecord units[3];                         // 57640
    double gpsLatitude[3];                        // 58216
    double gpsLongitude[3];                       // 58240
};

// The eight status bytes of a unit at kUnitStatus + 8 u.
enum AdiruStatusByte : std::size_t {
    kStatusSwitchedOn = 0, kStatusAcSupply = 1, kStatusDcSupply = 2, kStatusTransmitting = 3,
    kStatusIrFunction = 4, kStatusAdrFunction = 5,
};

// A byte of unit u's speed block, named by its member of the unit record.
constexpr std::size_t AdirsSpeedBlockField(int unit, std::size_t recordMember) {
    return AdirsArea::kOffset + AdirsArea::kSpeedBlockSize * static_cast<std::size_t>(unit) + recordMember -
           AdirsArea::kSpeedBlockFrom;
}

namespace adirs_area_layout {
constexpr std::size_t At(std::size_t member) { return AdirsArea::kOffset + member; }
static_assert(At(offsetof(AdirsArea, units)) == 57640);
static_assert(At(offsetof(AdirsArea, gpsLatitude)) == 58216 && At(offsetof(AdirsArea, gpsLongitude)) == 58240);
static_assert(At(sizeof(AdirsArea)) == 58264, "the GPS area follows");
static_assert(At(AdirsArea::kSpeedBitsAt) == 57580, "the air-data computers' speed bytes");
static_assert(AdirsArea::kSpeedBlockFrom + AdirsArea::kSpeedBlockSize == offsetof(AdiruRecord, longitude));
static_assert(AdirsArea::kOffset >= GenericBlock::kAircraftArea && At(sizeof(AdirsArea)) <= GenericBlock::kAircraftAreaEnd);
}  // namespace adirs_area_layout
