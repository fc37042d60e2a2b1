#pragma once
// The ND page base. So far it keeps the TCAS intruder records that the ND
// auxiliary record hands over one per transfer, in the nine intruder buffers
// the ND map draws from.
#include <cstdint>

class DisplayBaseHsi {
public:
    static constexpr int kIntruderSlots = 9;
    static constexpr int kIntruderSize = 48;

    DisplayBaseHsi() = default;

    // The transfer at +90796: the index 0..8 in its 32-bit field +16 and the
    // 48-byte intruder record from +20; another index is ignored.
    void SetIntruderRecord(const void* transfer);

    const std::uint8_t* GetIntruder(int index) const;

private:
    std::uint8_t intruders_[kIntruderSlots][kIntruderSize] = {};
};
