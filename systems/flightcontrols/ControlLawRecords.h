#pragma once
// The records a flight-control computer hands its control laws each step and
// the debug records the laws fill. Angles in degrees, rates in degrees per
// second, speeds in m/s, load factor in g, times in seconds.
#include <cstddef>
#include <cstdint>

// The computer's alpha speeds: values 1, 3, 5, 7 and 9 (indexes 0, 2, 4, 6,
// 8) carry its first five characteristic speeds, the others 0; -1 marks a
// value not computed yet. The laws read indexes 4 (alpha protection), 6
// (alpha max) and 8 (the alternate-law protection speed).
struct AlphaSpeedRecord {
    static constexpr int kCount = 11;
    static constexpr int kProtection = 4;
    static constexpr int kMaximum = 6;
    static constexpr int kAlternate = 8;
    double values[kCount];
};
static_assert(sizeof(AlphaSpeedRecord) == 88);

// Filled by the computer for its pitch laws.
struct PitchLawInputs {
    double stick;               // side-stick pitch, positive nose up (the autopilot command on its path)
    double deadBand;
    double dt;
    double overspeedFloor;      // 0, not read
    double calibratedAirspeed;
    double pitchAttitude;
    double pitchRate;
    double bankAngle;
    double spare1;
    double yawRate;
    double demandUpper;         // 50, not read
    double demandLower;         // -50, not read
    double loadFactor;
    double spare2;
    double spare3;
    double vmo;
    double directBias;          // added to the direct-law command
    double directGain;
    std::uint8_t slatsExtended; // copied, not read
    std::uint8_t inSync;
    std::uint8_t normalLaw;     // normal law, as against alternate
    std::uint8_t loadFactorProtection;
    std::uint8_t pitchAttitudeProtection;
    std::uint8_t alphaProtection;
    std::uint8_t overspeedProtection;
    std::uint8_t bankProtection;
    std::uint8_t lowSpeedProtection;
    const AlphaSpeedRecord* alphaSpeeds;
};

// Filled by the computer for its aileron laws.
struct RollLawInputs {
    double stick;
    double deadBand;
    double dt;
    double calibratedAirspeed;
    double bankAngle;
    double rollRate;
    double yawRate;
    double bankLimit;   // maximum bank while the stick is out of neutral
    bool wingsLevel;    // the bank references go to 0 while the stick is in neutral
};

// Debug record of the aileron laws; the roll debug page labels the values.
struct RollDebugData {
    double values[12];
};
static_assert(sizeof(RollDebugData) == 96);

// Debug record of the pitch laws. Values 0 to 6: "NZ GAIN", "PITCH ERROR",
// "FINAL ELEV CMD", "ELEV CMD", unlabelled, "PITCH REF", "DAMPING"; 7 to 10
// the stick after its dead band, the pitch attitude, the load factor and
// "PILOT CMD". Flags 1 "IN SYNC", 4 "ATT LIMITING", 5 "VMO LIMITING",
// 6 "AOA LIMITING".
struct ClawDebugData {
    enum Value : int {
        kLoadFactorGain = 0,
        kPitchError,
        kFinalCommand,
        kCommand,
        kUnlabelled,
        kPitchReference,
        kDamping,
        kStick,
        kPitchAttitude,
        kLoadFactor,
        kPilotCommand,
    };
    enum Flag : int { kInSync = 1, kAttitudeLimiting = 4, kOverspeedLimiting = 5, kAlphaLimiting = 6 };
    double values[16];
    std::uint8_t flags[8];
};

// Debug copy of the pitch auto-trim law (72 bytes).
struct StabTrimDebugData {
    double trimCommand;
    double trimIntegral;
    std::uint8_t trimReset;
    double trimDrive;
    double onLevel;
    double offLevel;
    std::uint8_t upTrimLocked;
    std::uint8_t downTrimLocked;
    std::int32_t state;
    double upperThreshold;
    double lowerThreshold;
};
static_assert(sizeof(StabTrimDebugData) == 72);
