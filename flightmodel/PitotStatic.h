#pragma once
// One of the three pitot-static probes: samples the static and total pressure
// of the air data into its record of the owner's probe data area. The
// captain's probe (index 0) holds its total pressure while "CAPT PITOT FRZ"
// is active.
#include <cstdint>

struct ProbeDataArea;

class PitotStatic {
public:
    // The index is limited to 0..2.
    PitotStatic(int index, void* block, ProbeDataArea* area);
    ~PitotStatic() = default;
    PitotStatic(const PitotStatic&) = delete;
    PitotStatic& operator=(const PitotStatic&) = delete;

    static void RegisterRevisions();
    // The first argument is not used; dt is not needed.
    void Iterate(std::int32_t unused, std::uint8_t heat, double dt);
    int GetIndex() const { return index_; }

private:
    std::int32_t index_;
    void* block_;
    ProbeDataArea* area_;
};
