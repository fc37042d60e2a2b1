#include "Z15EngDisplay.h"

void Z15EngDisplay::Initialise(const DisplayHeadPlacement& placement) {
    SetPlacement(placement);
    initialised_ = true;
}

void Z15EngDisplay::Update(const EwdDuRecord&, draw::Canvas*) {}
