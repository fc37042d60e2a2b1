/*
 * Copies each wide-body range in kCopies onto its narrow-body counterpart, then widens the
 * transfer byte to an int32.
 */
#include "Z15AreaFeed.h"

#include <cstdint>
#include <cstring>

#include "BlockField.h"

void Z15AreaFeed::Step(void* block) {
    if (!block) return;
    auto* bytes = static_cast<unsigned char*>(block);
    for (const Copy& c : kCopies) std::memmove(bytes + c.to, bytes + c.from, c.size);
    SetField<std::int32_t>(block, kNarrowEcamNdTransfer, GetField<std::uint8_t>(block, kWideEcamNdTransfer));
}
