#pragma once
// The ADIRS output record, shared by the parts of the ADIRS model: the probe
// records (their leading eight bytes hold the two switching words), the
// angle-of-attack probes, the three unit records, the unit malfunction
// snapshot and the flight-model angles that the air-data parts take.
#include <cstdint>
#include <cstring>

#include "AdiruRecord.h"
#include "ProbeRecords.h"

struct AoaRecord {
    std::uint8_t heated;
    std::uint8_t powered;
    std::uint8_t spare[6];
    double vaneAngle;  // degrees
};

struct AdirsOut {
    ProbeDataArea probes;
    AoaRecord aoa[3];
    AdiruRecord adiru[3];
    // Malfunction snapshot, refreshed every fourth step.
    std::uint8_t attitudeDiscrepancy;
    std::uint8_t adrFailed[3];
    std::uint8_t irFailed[3];
    std::uint8_t spare;
    // Flight-model angles written by the air-data parts, degrees but the second.
    double angleOfAttack;
    double alphaRate;        // as the flight model gives it
    double flightPathAngle;  // behind bus signal 15
    double sideslipAngle;    // behind bus signal 13

    // Switching word 0 or 1 (from the EFIS switching panel): 2, 1 or 0.
    std::int32_t SwitchingWord(int i) const {
        std::int32_t w[2];
        std::memcpy(w, &probes.leading, sizeof w);
        return w[i == 0 ? 0 : 1];
    }
    void SetSwitchingWord(int i, std::int32_t value) {
        std::int32_t w[2];
        std::memcpy(w, &probes.leading, sizeof w);
        w[i == 0 ? 0 : 1] = value;
        std::memcpy(&probes.leading, w, sizeof w);
    }
};

static_assert(sizeof(AoaRecord) == 16);
static_assert(sizeof(ProbeDataArea::leading) == 2 * sizeof(std::int32_t));
