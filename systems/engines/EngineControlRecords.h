#pragma once
// Records that the engine container and the FADECs hand each other every
// engines step: the reverser record of each engine and the start-valve record
// that the FADEC's start logic fills. (The start record that the FADEC reads
// back is the start-air area of the core input record, StartAirArea.)
#include <cstdint>

struct ReverserRecord {
    std::uint8_t deployConfirmed;  // no lock request, PRIM unlock, no effective lock, position below -0.7
    std::uint8_t lockRequest;      // the FADEC does not permit reverse
    std::uint8_t primUnlock;
    std::uint8_t pressureUsable;   // hydraulic pressure and no lock request
    std::uint8_t effectiveLock;    // the lock request while the reverse command is above 1.0
    std::uint8_t autoStow;
    std::uint8_t pressure;         // hydraulic pressure
    std::uint8_t deployed;         // position below -0.9
    std::uint8_t stowed;           // position above 0.95
    double reverseCommand;         // the FADEC's, taken at the end of the previous step
    double thrustVector;           // -0.4..1: 1 forward thrust, negative reverse
    double angle;                  // 0..75
    double position;               // -1 deployed .. +1 stowed
};

struct StartValveRecord {
    std::uint8_t valve;
    std::uint8_t ignitorA;
    std::uint8_t ignitorB;
    std::uint8_t fuelOn;
    std::uint8_t crankValve;
    double nStart;  // the core speed the start logic watched
};
