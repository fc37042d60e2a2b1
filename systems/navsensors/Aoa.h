#pragma once
// One angle-of-attack probe: reports its supply, heat and vane angle in the
// ADIRS output record.
#include <cstdint>

struct AdirsOut;

class Aoa {
public:
    // The index is limited to 0..2.
    Aoa(int index, void* block, AdirsOut* out);

    static void RegisterRevisions();
    // Unpowered, the heat and the vane angle keep their last values; dt is not used.
    void Iterate(std::uint8_t powered, std::uint8_t heated, double dt);

private:
    std::int32_t index_;
    AdirsOut* out_;
};
