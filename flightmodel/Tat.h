#pragma once
// One of the total-air-temperature probes: samples the total air temperature
// of the air data into its record of the owner's probe data area.
#include <cstdint>

struct ProbeDataArea;

class Tat {
public:
    // The index is limited to 0..2.
    Tat(int index, void* block, ProbeDataArea* area);
    ~Tat() = default;
    Tat(const Tat&) = delete;
    Tat& operator=(const Tat&) = delete;

    static void RegisterRevisions();
    void Iterate(std::uint8_t heat, double dt);
    int GetIndex() const { return index_; }

private:
    std::int32_t index_;
    void* block_;
    ProbeDataArea* area_;
};
