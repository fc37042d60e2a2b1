// Written by RealTimeAtmosphere (AirDataRecord, copied whole into the generic block).
#pragma once
// Records of the atmosphere. AirDataRecord is copied whole into the generic
// block, so its layout is fixed.
#include <cstddef>

struct AirDataRecord {
    double impactPressure;   // qc, Pa
    double staticPressure;   // p, Pa
    double totalPressure;    // p + qc, Pa
    double trueAirspeed;     // m/s
    double calibratedAirspeed;
    double equivalentAirspeed;
    double staticTemperature;  // K
    double totalTemperature;   // K
    double density;            // kg/m3
    double speedOfSound;       // m/s
    double mach;
    double densityRatio;       // sigma
    double dynamicPressure;    // Pa
    double pressureAltitude;   // m
    double staticTemperatureC;
    double totalTemperatureC;
};
static_assert(sizeof(AirDataRecord) == 128);
static_assert(offsetof(AirDataRecord, trueAirspeed) == 24);
static_assert(offsetof(AirDataRecord, calibratedAirspeed) == 32);
static_assert(offsetof(AirDataRecord, totalTemperature) == 56);
static_assert(offsetof(AirDataRecord, density) == 64);
static_assert(offsetof(AirDataRecord, mach) == 80);
static_assert(offsetof(AirDataRecord, dynamicPressure) == 96);
static_assert(offsetof(AirDataRecord, pressureAltitude) == 104);
static_assert(offsetof(AirDataRecord, totalTemperatureC) == 120);

// Results of the pressure-driven computation; slots 0, 1, 2, 5 and 7 are not written.
struct PressureAirDataRecord {
    enum Slot { kTrueAirspeed = 3, kCalibratedAirspeed = 4, kStaticTemperature = 6, kMach = 8, kPressureAltitude = 9 };
    double value[10];
};
static_assert(sizeof(PressureAirDataRecord) == 80);

// Constant set of a non-standard atmosphere.
struct AtmosphereConstants {
    double gamma;
    double P0;    // Pa
    double rho0;  // kg/m3
    double T0;    // K
    double R;     // J/(kg K)
    double L;     // K/m
    double unused48;
    double unused56;
    double a0;    // m/s
    double T11;   // K
    double h11;   // m
    double P11;   // Pa
};
static_assert(sizeof(AtmosphereConstants) == 96);
static_assert(offsetof(AtmosphereConstants, a0) == 64);
