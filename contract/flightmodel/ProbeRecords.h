// Written by the air-data probes (PitotStatic, Tat).
#pragma once
// The probe records of the air-data model's probe data area: after one
// leading value, three pitot-static records and three total-air-temperature
// records (the air-data model's angle-of-attack records follow).
#include <cstddef>
#include <cstdint>

struct PitotStaticRecord {
    std::uint8_t heat;  // probe heating on
    std::uint8_t pad[7];
    double staticPressure;  // Pa
    double totalPressure;   // Pa
};

struct TatRecord {
    std::uint8_t heat;
    std::uint8_t pad[7];
    double totalAirTemperature;  // K
};

struct ProbeDataArea {
    double leading;  // not touched by the probes
    PitotStaticRecord pitotStatic[3];
    TatRecord tat[3];
};

static_assert(sizeof(PitotStaticRecord) == 24 && sizeof(TatRecord) == 16);
static_assert(offsetof(ProbeDataArea, pitotStatic) == 8 && offsetof(ProbeDataArea, tat) == 80);
static_assert(sizeof(ProbeDataArea) == 128);
