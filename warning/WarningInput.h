#pragma once
// The input of one update of a warning record: the check's condition and
// visible action lines, and the keys as the warning engine read them this
// frame. PageWord and StsKey reach the record and change nothing.
#include <cstdint>

struct WarningInput {
    static constexpr int kActionLines = 18;

    bool Active;
    bool LineVisible[kActionLines];
    std::int32_t PageWord;  // the SD page shown
    bool ClrKey;
    bool StsKey;
    bool RclKey;
    bool RclHeld;  // RCL held for more than 3 s
};
