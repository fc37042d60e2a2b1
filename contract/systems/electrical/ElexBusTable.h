// Written by Z26_Elex.
#pragma once
// The electrical bus table that the electrical model publishes every fourth
// step (55312..56911): one 80-byte record per bus bar, record index = bus id.
// Every model that needs power reads its bus's powered byte here.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

// Where a bus's power comes from. A bus fed through a transformer-rectifier
// or a tie carries the id of the source behind it.
enum ElexSourceId : std::int32_t {
    kSourceNone = -1,
    kSourceGen1 = 0,
    kSourceExtB = 1,
    kSourceApuGen = 2,
    kSourceGen2 = 3,
    kSourceExtA = 4,
    kSourceEmerGen = 5,
    kSourceStaticInv = 6,
    kSourceBat1 = 7,
    kSourceBat2 = 8,
    kSourceApuBat = 9,
    kSourceBat12 = 10,
};

enum ElexBusId : std::int32_t {
    kBusAc1 = 0,
    kBusAc2,
    kBusAcEss,
    kBusAcEssShed,
    kBusAcLndRcvy,
    kBusAcEssGnd,
    kBusAcGndFlt1,
    kBusAcGndFlt2,
    kBusAcStatInv,
    kBusDc1,
    kBusDc2,
    kBusDcEss,
    kBusDcEssShed,
    kBusDcLndRcvyShed,
    kBusDcLndRcvy,
    kBusDcGndFlt,
    kBusHotBat1,
    kBusHotBat2,
    kBusBatBus,
    kBusDcService,
    kBusCount = 20,
};

struct ElexBusRecord {
    static constexpr std::size_t kNameSize = 50;

    std::uint8_t powered;
    std::uint8_t spare1[7];
    double voltage;  // V, 0 when unpowered
    double load;     // load-table units
    char name[kNameSize];
    std::uint8_t spare74[2];
    std::int32_t sourceId;  // ElexSourceId, -1 when unpowered
};

struct ElexBusTableArea {
    static constexpr std::size_t kOffset = 55312;

    ElexBusRecord bus[kBusCount];

    // The record of a bus id, null outside the table.
    const ElexBusRecord* Find(int id) const { return id >= 0 && id < kBusCount ? &bus[id] : nullptr; }
};

// The powered byte of a bus's record (its first byte).
constexpr std::size_t ElexBusPowered(ElexBusId id) {
    return ElexBusTableArea::kOffset + sizeof(ElexBusRecord) * static_cast<std::size_t>(id);
}

namespace elex_bus_layout {
constexpr std::size_t At(std::size_t member) { return ElexBusTableArea::kOffset + member; }
static_assert(sizeof(ElexBusRecord) == 80);
static_assert(offsetof(ElexBusRecord, voltage) == 8 && offsetof(ElexBusRecord, load) == 16);
static_assert(offsetof(ElexBusRecord, name) == 24 && offsetof(ElexBusRecord, sourceId) == 76);
static_assert(At(sizeof(ElexBusRecord) * kBusAcStatInv) == 55952);
static_assert(At(sizeof(ElexBusRecord) * kBusDcEss) == 56192);
static_assert(At(sizeof(ElexBusRecord) * kBusDcService) == 56832);
static_assert(At(sizeof(ElexBusRecord) * 1 + offsetof(ElexBusRecord, sourceId)) == 55468);
static_assert(At(sizeof(ElexBusTableArea)) == 56912);
static_assert(ElexBusTableArea::kOffset >= GenericBlock::kAircraftArea &&
              At(sizeof(ElexBusTableArea)) <= GenericBlock::kAircraftAreaEnd);
}  // namespace elex_bus_layout
