#pragma once
// A system model's start-up slot in the generic block: its ident line (model
// name, version, message) and its message slot. Slots 1 to 49 are valid; any
// other slot number makes every write do nothing.
#include <cstdint>

#include "KT_ErrorReport.h"

class InitMessage : public KT_ErrorReport {
public:
    InitMessage(void* block, int slot);

    bool IsSlotValid() const { return slotValid_; }
    int GetSlot() const { return slot_; }

    // Each text is cut to its field (28, 24 and 24 characters) and terminated within it.
    void SetModelInfo(const char* modelName, const char* version, const char* text);
    // Counter + 1, title (99 characters) and text (511), type 1.
    void Post(const char* title, const char* text);
    void PostTyped(const char* title, const char* text, int32_t type);

private:
    void* block_;
    int slot_;
    bool slotValid_;
};
