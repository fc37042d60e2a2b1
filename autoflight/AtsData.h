#pragma once
// The record every part of the autothrust works on: the inputs read at the
// start of a step, the engagement, the lever evaluations, the commands and
// the flashers. Speeds m/s, altitudes m, times s; u8 flags are 0 or 1.
#include <cstdint>

// Engagement states; their numbers are stored and compared.
enum AthrState : std::int32_t { kAthrNoPower = 1, kAthrNotOn = 2, kAthrArmed = 3, kAthrActive = 4, kAthrLockout = 5,
                                kAthrAlphaFloor = 6 };

enum AthrMode : std::int32_t {
    kModeNone = 0,
    kModeSpeed = 1,
    kModeMach = 2,
    kModeTakeoff = 3,
    kModeMct = 4,
    kModeFlex = 5,
    kModeClimb = 6,
    kModeArmed = 7,
    kModeNotEngaged = 8,
    kModeToLockout = 9,
    kModeAlphaLockout = 10,
    kModeIdle = 11,
    kModeThrustLock = 12,
    kModeAlphaProt = 13,
};

// Why the autothrust was last disconnected.
enum AthrReason : std::int32_t {
    kReasonFcuButton = 0,
    kReasonLeverButton = 1,
    kReasonFault = 2,
    kReasonReverse = 3,
    kReasonIdle = 4,
    kReasonEquipment = 5,
    kReasonAboveClimb = 6,
    kReasonEngineOnGround = 7,
    kReasonManualDisable = 8,
    kReasonNone = 9,
    kReasonToga = 10,
    kReasonPowerLoss = 11,
};

// Thrust-lever detent codes of the thrust-lever model.
enum LeverDetent : std::int32_t { kMaxRev = 0, kRevIdle = 1, kIdle = 2, kActive = 3, kMct = 4, kToga = 5, kCl = 6,
                                  kEoRange = 7, kMctRange = 8, kRevRange = 9, kUnknownDetent = 10 };

struct AtsData {
    // Inputs (cleared together, speedTargetValid through timeInAir).
    std::uint8_t speedTargetValid;
    std::uint8_t fcuPbPressed;
    double targetCas;
    double targetMach;
    double mach;
    std::uint8_t machValid;
    double vcas;
    std::uint8_t vcasValid;
    double vtas;
    std::uint8_t vtasValid;
    double longAccel;
    std::uint8_t longAccelValid;
    double altitude;
    std::uint8_t altitudeValid;
    double pitch;
    std::uint8_t pitchValid;
    double radioAltitude;
    std::uint8_t radioAltitudeValid;
    double n1Left;
    std::uint8_t n1LeftValid;
    double n1Right;
    std::uint8_t n1RightValid;
    double tlaLeft;
    double tlaRight;
    std::int32_t detentLeft;
    std::int32_t detentRight;
    std::int32_t fmgsPhase;
    std::uint8_t onGround;
    std::uint8_t bothEnginesRunning;
    std::uint8_t oneEngineRunning;
    std::uint8_t onlyLeftRunning;
    std::uint8_t onlyRightRunning;
    std::uint8_t noEngineRunning;
    std::uint8_t leftRunning;
    std::uint8_t rightRunning;
    std::uint8_t apClimbThrust;
    std::uint8_t apIdleThrust;
    std::uint8_t alphaFloor;
    std::uint8_t adirsAvailable;
    std::uint8_t engineReversion;
    std::uint8_t athrDataPresent;
    std::uint8_t takeoffClimbPhase;
    std::uint8_t apEngaged;
    std::uint8_t altAcquire;
    std::int32_t flexTemp;
    double vmax;
    double vmin;
    double machMin;
    double mmo;
    double displayedSpeed;
    double timeOnGround;
    double timeInAir;
    // Engagement.
    std::uint8_t manualDisable;
    std::uint8_t athrLamp;
    std::uint8_t engaged;
    std::uint8_t active;
    std::uint8_t armed;
    double disconnectPbTimer;
    std::uint8_t engageable;
    char statusText[23];
    // Lever evaluations.
    std::uint8_t leversActive;
    std::uint8_t enginesStopped;
    std::uint8_t leversToga;
    std::uint8_t leversMct;
    std::uint8_t leversIdle;
    // Commands.
    double speedCommand;
    double thrustCommand;
    double floorCommand;
    std::uint8_t disconnectPbPressed;
    double n1DampingGain;
    std::int32_t mode;
    std::int32_t lastReason;
    std::int32_t state;
    std::int32_t previousState;
    double modeBoxTimer;
    double dt;
    double command;
    double poweredTime;
    std::uint8_t flash1s;
    std::uint8_t flash10s;
    std::uint8_t flashHalfSecond;
    std::uint8_t narrowBody;
    std::uint8_t wideBody;
    std::uint8_t fit5or6;
};
