#pragma once
// Start-up message slot s (0 to 49) of the generic block, at 99760 + 624 s.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct StartupMessageSlot {
    char title[100];
    char text[512];
    std::uint32_t count;  // messages posted into the slot
    std::uint8_t unused616[4];
    std::int32_t type;    // 1 for a plain post, else the caller's type

    // Slot s inside a mapped generic block; null for a slot outside 0 to 49.
    static StartupMessageSlot* At(void* block, int slot) {
        if (!block || slot < 0 || slot >= GenericBlock::kStartupSlotCount) return nullptr;
        return reinterpret_cast<StartupMessageSlot*>(static_cast<unsigned char*>(block) +
                                                     GenericBlock::MessageSlotOffset(slot));
    }
};
static_assert(sizeof(StartupMessageSlot) == GenericBlock::kMessageSlotSize);
static_assert(offsetof(StartupMessageSlot, title) == GenericBlock::kMessageTitle);
static_assert(offsetof(StartupMessageSlot, text) == GenericBlock::kMessageText);
static_assert(offsetof(StartupMessageSlot, count) == GenericBlock::kMessageCount);
static_assert(offsetof(StartupMessageSlot, type) == GenericBlock::kMessageType);
static_assert(GenericBlock::kMessageSlotsArea % alignof(StartupMessageSlot) == 0);
static_assert(GenericBlock::MessageSlotOffset(GenericBlock::kStartupSlotCount) ==
              GenericBlock::kMessageSlotsAreaEnd);
