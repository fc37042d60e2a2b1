#pragma once
// Start-up ident slot s (0 to 49) of the generic block, at 38510 + 76 s.
#include <cstddef>

#include "GenericBlockMap.h"

struct StartupIdentSlot {
    char modelName[28];
    char version[24];
    char messageText[24];

    // Slot s inside a mapped generic block; null for a slot outside 0 to 49.
    static StartupIdentSlot* At(void* block, int slot) {
        if (!block || slot < 0 || slot >= GenericBlock::kStartupSlotCount) return nullptr;
        return reinterpret_cast<StartupIdentSlot*>(static_cast<unsigned char*>(block) +
                                                   GenericBlock::IdentSlotOffset(slot));
    }
};
static_assert(sizeof(StartupIdentSlot) == GenericBlock::kIdentSlotSize);
static_assert(offsetof(StartupIdentSlot, modelName) == GenericBlock::kIdentModelName);
static_assert(offsetof(StartupIdentSlot, version) == GenericBlock::kIdentVersion);
static_assert(offsetof(StartupIdentSlot, messageText) == GenericBlock::kIdentMessage);
static_assert(GenericBlock::IdentSlotOffset(GenericBlock::kStartupSlotCount) == GenericBlock::kIdentSlotsAreaEnd);
