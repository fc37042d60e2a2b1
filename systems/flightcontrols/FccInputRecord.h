#pragma once
// What a flight-control computer reads from its sensors each step: the input
// record (cleared at the start of every reading pass), the values it selects
// among redundant sources, and the autopilot values. Angles degrees, rates
// degrees per second, speeds m/s, heights m, accelerations g.
#include <cstdint>

struct FccInputRecord {
    double pressureAltitude;       // bus 1 signal 41
    double radioAltitude;          // signal 116; 862 m when there is none
    double pitchRate;              // 24
    double yawRate;                // 26
    double rollRate;               // 25
    double calibratedAirspeed;     // 44
    double pitchAttitude;          // 21
    double rollAttitude;           // 22
    double mach;                   // 43
    double inertialSignal13;       // 13, a sideslip angle of the inertial part
    double angleOfAttack;          // mean of the valid signal-14 sources
    double inertialSignal15;       // 15, a flight-path angle of the inertial part
    double airspeedTrend;          // washout of the calibrated airspeed, m/s per s
    double spare;
    double lateralAcceleration;    // 28
    double longitudinalAcceleration;  // 27
    std::uint8_t signal15Valid;
    std::uint8_t inertialValid;
    std::uint8_t airDataValid;
    std::uint8_t radioAltitudeValid;
    std::uint8_t angleOfAttackValid;
    std::uint8_t greenCopy;
    std::uint8_t yellowCopy;
    std::uint8_t blueCopy;
};

// Values the computer selects; each group keeps its last good values while
// its source is lost.
struct FccSelectedData {
    double pressureAltitude;
    double calibratedAirspeed;
    double mach;
    double airspeedTrend;
    double pitchRate;
    double yawRate;
    double rollRate;
    double pitchAttitude;
    double rollAttitude;
    double loadFactor;
    double radioAltitude;
    double inertialSignal13;
    double angleOfAttack;
    double inertialSignal15;
    double spare;
    std::uint8_t airDataSelected;
    std::uint8_t inertialOrGyroA;
    std::uint8_t inertialOrGyroB;
    std::uint8_t radioAltitudeValid;
    std::uint8_t angleOfAttackValid;
};

// The autopilot part: engaged and its five values, from the AFCS outputs.
struct AutopilotInputs {
    enum Value : int { kRoll = 0, kPitch, kRudder, kPitchUpper, kPitchLower, kCount };
    std::uint8_t engaged;
    double values[kCount];
};
