#pragma once
// The four simulated ARINC 429 buses of the generic block (63592 to 88295):
// per bus the LRI powered flags and, per signal, three source slots.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "GenericBlockMap.h"

namespace ArincBus {
inline constexpr int kMaxBusSymbols = 127;  // signals 0 to 126
inline constexpr int kMaxSources = 3;       // source slots 0 to 2
inline constexpr int kMaxLri = 78;          // LRIs 0 to 77
inline constexpr int kMaxBuses = 5;         // routing lists 0 to 4; bus 0 carries nothing
inline constexpr int kPoweredBytes = 80;    // bytes 78 and 79 unused
inline constexpr int kNameSize = 40;

enum SignalType : std::uint32_t {
    kDouble = 1,
    kWord = 2,
    kDiscrete = 3,  // eight bytes, logical positions 0 to 7 ("ARINC_BOOL")
    kUndefined = 4,
};
}  // namespace ArincBus

// One source slot of a signal (16 bytes).
struct ArincSourceRecord {
    std::uint8_t valid;  // nonzero = valid
    std::uint8_t ssm;    // sign/status matrix code
    std::uint8_t unused2[2];
    std::uint32_t owner;  // the LRI that sources this slot
    // A double (type 1), a 32-bit word in the first 4 bytes (type 2) or eight
    // discrete bytes (type 3).
    std::uint8_t value[8];

    double GetDouble() const {
        double d;
        std::memcpy(&d, value, sizeof d);
        return d;
    }
    void SetDouble(double d) { std::memcpy(value, &d, sizeof d); }
    std::uint32_t GetWord() const {
        std::uint32_t w;
        std::memcpy(&w, value, sizeof w);
        return w;
    }
    void SetWord(std::uint32_t w) { std::memcpy(value, &w, sizeof w); }
};

struct ArincSignalSlots {
    ArincSourceRecord slots[ArincBus::kMaxSources];
};

// One bus area (6,176 bytes).
struct ArincBusArea {
    std::uint8_t lriPowered[ArincBus::kPoweredBytes];  // byte i for LRI i
    ArincSignalSlots signals[ArincBus::kMaxBusSymbols];

    // The offset of bus 1 to 4 in the generic block.
    static constexpr std::size_t Offset(int bus) {
        return GenericBlock::kArincBusArea + GenericBlock::kArincBusSize * static_cast<std::size_t>(bus - 1);
    }
    // The area of bus 1 to 4 in the generic block; null for any other bus.
    static ArincBusArea* InBlock(void* block, int bus) {
        if (!block || bus < 1 || bus > GenericBlock::kArincBusCount) return nullptr;
        return reinterpret_cast<ArincBusArea*>(static_cast<unsigned char*>(block) + Offset(bus));
    }
};

namespace arinc_bus_layout {
static_assert(sizeof(ArincSourceRecord) == 16);
static_assert(offsetof(ArincSourceRecord, valid) == 0);
static_assert(offsetof(ArincSourceRecord, ssm) == 1);
static_assert(offsetof(ArincSourceRecord, owner) == 4);
static_assert(offsetof(ArincSourceRecord, value) == 8);
static_assert(sizeof(ArincSignalSlots) == 48);
static_assert(offsetof(ArincBusArea, signals) == 80);
static_assert(sizeof(ArincBusArea) == GenericBlock::kArincBusSize);
static_assert(GenericBlock::kArincBusArea % alignof(ArincBusArea) == 0);
static_assert(GenericBlock::kArincBusSize % alignof(ArincBusArea) == 0);
static_assert(GenericBlock::kArincBusArea + 3 * GenericBlock::kArincBusSize == 82120);
}  // namespace arinc_bus_layout
