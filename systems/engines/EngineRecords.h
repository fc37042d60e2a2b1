#pragma once
// Records that the engine cores exchange with their owners: the input record
// that the owner fills every step, the output record it copies back, the
// prediction, status, start-dynamics and windmill records.
#include <cstdint>

// Engine states and start states of a core.
enum EngineState : std::int32_t { kStopping = 0, kStarting = 1, kRunning = 2, kFailing = 3 };
enum StartState : std::int32_t {
    kStartIdle = 0,
    kStartInitial = 1,
    kStartAssisted = 2,
    kStartStable = 3,
    kStartRetry = 4,
    kStartAborted = 5,
};

// Start air and ignition as the Trent 700 driver builds them; cleared for the
// other types.
struct StartAirArea {
    double pressureRatio;
    double pressureAfterValve;
    double valvePosition;
    std::uint8_t valveCommand;
    std::uint8_t fuelPermitted;
    std::uint8_t ignition;
    std::uint8_t ignitionCopy;
    std::uint8_t ignitorAAvailable;
    std::uint8_t ignitorBAvailable;
    std::uint8_t bothIgnitors;
    std::uint8_t anyIgnitor;
    std::uint8_t noIgnition;
    std::uint8_t lightUpPermitted;
    std::uint8_t startRequest;
};

struct EngineInputRecord {
    std::uint8_t totalFreeze;
    double trueAirspeed;  // m/s
    double startAir;      // pressure ratio (CF6, PW4000) or pressure after the valve (Trent 700)
    std::uint8_t masterLeverCopy;
    std::uint8_t masterLever;
    std::uint8_t crankSelected;
    std::uint8_t ignStartSelected;
    std::uint8_t normSelected;
    std::uint8_t manStart;
    std::uint8_t masterOrManStart;
    std::uint8_t lightUpEnable;
    StartAirArea startAirArea;
    // Idle N1, N2 and N3 of the FADEC's idle schedule (Trent 700).
    double idleN1;
    double idleN2;
    double idleN3;
    std::uint8_t startFailMalfunction;
    std::uint8_t oilPressureDecay;
    std::uint8_t oilTemperatureOverride;
    std::uint8_t startCreep;
    std::uint8_t egtHotStart;
    double altitude;            // m
    double airDensity;          // kg/m3
    double ambientTemperature;  // degrees Celsius
    double ambientValue;        // Mach number
    double leverDemand;
    double perEngineConstant;
    double n1Limit;
    double eprLimit;
    double reverserThrustVector;  // 1 forward thrust, negative reverse
    std::int32_t predictionMode;
    std::uint8_t engineSupplied;
    std::uint8_t thrustRatingMode;
    std::uint8_t masterLeverTrent;
    std::int32_t engineIndex;
};

struct EngineOutputRecord {
    double epr;
    double n1;
    double n2;
    double n3;
    double fuelFlow;  // kg/h
    double egt;       // degrees Celsius
    double leverDemand;
    double thrust;  // N
    std::uint8_t startLight;
    std::uint8_t startComplete;
    std::uint8_t engineRunning;
    std::uint8_t startStabilised;
    double oilPressure;
    double oilTemperature;
    double oilQuantity;
    double n1Vibration;
    double n2Vibration;
    double n3Vibration;
    std::int32_t engineState;
};

struct EnginePredictionRecord {
    double spare;
    double fuelFlow;
    double n3;
    double n2;
    double n1;
    double epr;
    double lever;
};

// Thrust-setting values between two temperatures: the users interpolate from
// the value at the lower to the value at the upper temperature.
struct ThrustParameterRecord {
    double lowerTemperatureValue;
    double upperTemperatureValue;
    double slope;  // left to the caller
    double upperTemperature;
    double lowerTemperature;
};

struct EngineStatusRecord {
    std::uint8_t startAssist;
    std::int32_t engineState;
    std::int32_t startMode;
    std::int32_t startState;
    std::uint8_t valveCommand;
    std::uint8_t ignitorAAvailable;
    std::uint8_t ignitorBAvailable;
    std::uint8_t fuelPermitted;
    std::uint8_t ignition;
    std::uint8_t lightUpPermitted;
    double pressureAfterValve;
};

// One spool's terms of the starter-driven start, in percent per second.
struct SpoolStartTerms {
    double windmill;
    double second;
    double starter;
    double drag;
};

struct StartDynamicsRecord {
    double windmillFactor;
    double starterFactor;
    SpoolStartTerms n1;
    SpoolStartTerms n2;
    SpoolStartTerms n3;
    double dragN1;
    double dragN2;
    double dragN3;
    std::uint8_t supplyA;
    std::uint8_t valid;
    std::uint8_t supplyB;
    std::uint8_t slowRamp;
};

struct WindmillRecord {
    double n1;
    double n2;
    double n3;
    std::int32_t envelopeState;  // 3 inside the relight envelope
};
