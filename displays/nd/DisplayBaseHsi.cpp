#include "DisplayBaseHsi.h"

#include <cstring>

void DisplayBaseHsi::SetIntruderRecord(const void* transfer) {
    if (!transfer) return;
    const auto* bytes = static_cast<const std::uint8_t*>(transfer);
    std::int32_t index;
    std::memcpy(&index, bytes + 16, sizeof index);
    if (index < 0 || index >= kIntruderSlots) return;
    std::memcpy(intruders_[index], bytes + 20, kIntruderSize);
}

const std::uint8_t* DisplayBaseHsi::GetIntruder(int index) const {
    return index >= 0 && index < kIntruderSlots ? intruders_[index] : nullptr;
}
