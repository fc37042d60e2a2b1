#include "SystemDisplay.h"

void SystemDisplay::Initialise(const DisplayHeadPlacement& placement) {
    SetPlacement(placement);
    SetUpSelfTestText();
    initialised_ = true;
}

void SystemDisplay::Update(const SdDuRecord& record, draw::Canvas*) {
    if (!initialised_) return;
    (void)IsDuBitSet(record.header.powered);
    DrawBlank();
    DrawGuides();
}
