/*
 * Zeroes two reposition bytes of the bound generic block, and does nothing while unbound.
 */
#include "SimStateLink.h"

#include <cstdint>

#include "BlockField.h"
#include "GenericBlockMap.h"

void SimStateLink::ClearResetFlags() {
    if (!IsBound()) return;
    SetField<std::uint8_t>(block_, GenericBlock::kRepositionInProgress, 0);
    SetField<std::uint8_t>(block_, GenericBlock::kRepositionMarker, 0);
}
