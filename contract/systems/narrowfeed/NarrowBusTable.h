// Written by Z15AreaFeed (records 0 to 6).
#pragma once
// The narrow-body bus table from 157024: 80-byte records laid out as the wide
// body's (ElexBusRecord: the powered byte first, the source id word at +76).
// No narrow-body electrical model is built: the narrow-body feed fills the
// powered bytes of records 0 to 6 from the wide-body buses of the same role,
// and nothing writes the other records or the source words, so their readers
// see the zero of a normal start.
#include <cstddef>

#include "ElexBusTable.h"
#include "GenericBlockMap.h"

// Records named after the wide-body bus the feed copies into each.
enum NarrowBusId : int {
    kNarrowBusAc1 = 0,
    kNarrowBusAc2 = 1,
    kNarrowBusDc2 = 2,
    kNarrowBusDc1 = 3,
    kNarrowBusAcEss = 4,
    kNarrowBusAcEssShed = 5,
    kNarrowBusDcEss = 6,
    kNarrowBusDcEssShed = 7,  // not fed
    kNarrowBusHotBat = 9,     // not fed
};

struct NarrowBusTableArea {
    static constexpr std::size_t kOffset = 157024;
};

// The powered byte of a record and its source id word (int32, ElexSourceId).
constexpr std::size_t NarrowBusPowered(NarrowBusId id) {
    return NarrowBusTableArea::kOffset + sizeof(ElexBusRecord) * static_cast<std::size_t>(id);
}
constexpr std::size_t NarrowBusSource(NarrowBusId id) {
    return NarrowBusPowered(id) + offsetof(ElexBusRecord, sourceId);
}

namespace narrow_bus_layout {
static_assert(NarrowBusPowered(kNarrowBusAc2) == 157104 && NarrowBusPowered(kNarrowBusDc2) == 157184);
static_assert(NarrowBusPowered(kNarrowBusDc1) == 157264 && NarrowBusPowered(kNarrowBusAcEss) == 157344);
static_assert(NarrowBusPowered(kNarrowBusAcEssShed) == 157424 && NarrowBusPowered(kNarrowBusDcEss) == 157504);
static_assert(NarrowBusPowered(kNarrowBusDcEssShed) == 157584 && NarrowBusPowered(kNarrowBusHotBat) == 157744);
static_assert(NarrowBusSource(kNarrowBusAc1) == 157100 && NarrowBusSource(kNarrowBusAcEss) == 157420);
static_assert(NarrowBusTableArea::kOffset >= GenericBlock::kNarrowBodyArea &&
              NarrowBusPowered(kNarrowBusHotBat) + sizeof(ElexBusRecord) <= GenericBlock::kNarrowBodyAreaEnd);
}  // namespace narrow_bus_layout
