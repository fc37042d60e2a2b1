#include "Ewd.h"

void Ewd::Initialise(const DisplayHeadPlacement& placement) {
    SetPlacement(placement);
    SetUpSelfTestText();
    initialised_ = true;
}

void Ewd::Draw(const EwdDuRecord&, const void*, const void*, draw::Canvas*) {
    if (initialised_) DrawBlank();
}
