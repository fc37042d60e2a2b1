/*
 * Writes a model's ident line and messages straight into its slots of the block. The constructor
 * checks block and slot number once, and each writer relies on that result.
 */
#include "InitMessage.h"

#include "GenericBlockMap.h"
#include "StartupIdentSlot.h"
#include "StartupMessageSlot.h"
#include "TextFunctions.h"

// The block is not owned and must outlive this object. Slot 0 is refused like a null block.
InitMessage::InitMessage(void* block, int slot)
    : block_(block), slot_(slot), slotValid_(block != nullptr && slot >= 1 && slot < GenericBlock::kStartupSlotCount) {}

void InitMessage::SetModelInfo(const char* modelName, const char* version, const char* text) {
    if (!slotValid_) return;
    StartupIdentSlot* ident = StartupIdentSlot::At(block_, slot_);
    CopyText(ident->modelName, modelName ? modelName : "", sizeof(ident->modelName));
    CopyText(ident->version, version ? version : "", sizeof(ident->version));
    CopyText(ident->messageText, text ? text : "", sizeof(ident->messageText));
}

void InitMessage::Post(const char* title, const char* text) { PostTyped(title, text, 1); }

void InitMessage::PostTyped(const char* title, const char* text, int32_t type) {
    if (!slotValid_) return;
    StartupMessageSlot* message = StartupMessageSlot::At(block_, slot_);
    message->count += 1;
    // A null text is stored as an empty one, so nothing of the former message remains.
    CopyText(message->title, title ? title : "", sizeof(message->title));
    CopyText(message->text, text ? text : "", sizeof(message->text));
    message->type = type;
}
