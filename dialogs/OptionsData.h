#pragma once
// The option dialog's record: it edits the option fields of the block and
// the three cockpit repeat bytes, which its opener applies after OK.
#include <cstdint>

struct OptionsData {
    void* Block = nullptr;
    // [0] overhead, [1] pedestal, [2] front panels repeat.
    std::uint8_t* CockpitRepeat = nullptr;
};
