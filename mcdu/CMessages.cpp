/*
 * Passes scratch-pad messages by two routes: SetMessage fills the side's entry in the shared
 * record, while the other methods read or clear the screen block directly.
 */
#include "CMessages.h"

#include <cstring>

#include "FmcSharedData.h"
#include "McduScreenBlock.h"
#include "TextFunctions.h"

void CMessages::Initialise(void* block, FmcSharedData* data, int side) {
    block_ = block;
    data_ = data;
    // Only two sides exist here: any number but 1 selects side 0.
    side_ = side == 1 ? 1 : 0;
}

McduScreenBlock* CMessages::Screen() const {
    return block_ ? &GenericBlock::AreaAt<McduScreenArea>(block_)->side[side_] : nullptr;
}

void CMessages::SetMessage(const char* text, int colour) {
    if (!data_ || !text) return;
    TypeOneMessageEntry& m = data_->TypeOneMessage[side_];
    CopyText(m.Text, text, kMaxTypeOneText + 1);
    m.Colour = colour;
    m.Pending = 1;
}

bool CMessages::McduMessageShown() const {
    const McduScreenBlock* s = Screen();
    // A text starting with "@" counts as no message, just like an empty one.
    return s && s->messageText[0] != '\0' && s->messageText[0] != '@';
}

void CMessages::ClearMcduMessage() {
    if (McduScreenBlock* s = Screen())
        std::memset(reinterpret_cast<unsigned char*>(s) + McduScreenBlock::kMessageArea, 0, McduScreenBlock::kMessageAreaSize);
}
