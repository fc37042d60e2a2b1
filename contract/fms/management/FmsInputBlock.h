// Written by KTP0001_02_Fms (the FMGS interface model).
#pragma once
// The FMS input block at 94888 of the generic block: what the FMGS interface
// model gathers from the other aircraft systems for the flight-management
// computers, 368 bytes, rewritten at every run of that model. The flight-management object copies it whole
// into the FmsInput field of each plan's FmcSharedData, so every consumer of a
// frame reads the same snapshot. Byte-exact; fields the block does not name
// are padding.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

#pragma pack(push, 1)

// One inertial reference unit as the FMS sees it (64 bytes).
struct FmsIrsRecord {
    double adiruLatitude;    // +0, degrees
    double adiruLongitude;   // +8
    double latitude;         // +16, 99.0 when invalid
    double longitude;        // +24, kept when invalid
    float heading;           // +32, 999.9 when invalid
    float groundSpeed;       // +36, m/s, kept when invalid
    float track;             // +40, degrees, kept when invalid
    float trackSelectedRef;  // +44, degrees in the selected reference; 999.9 when invalid
    float figureOfMerit;     // +48
    std::uint8_t irsValid;   // +52
    std::uint8_t powered;    // +53, LRI powered
    std::uint8_t trackValid; // +54
    std::uint8_t alignBit;   // +55
    std::uint32_t adirsWord; // +56
    std::uint8_t spare[4];   // +60
};

struct FmsInputBlock {
    static constexpr std::size_t kOffset = 94888;
    static constexpr float kNoHeading = 999.9f;
    static constexpr double kNoLatitude = 99.0;
    static constexpr float kNoFlap = -99.0f;

    std::uint8_t trueNorthSelected;  // +0
    std::uint8_t side1Powered;       // +1
    std::uint8_t side2Powered;       // +2
    std::uint8_t zero;               // +3
    std::uint8_t mcdu1Active;        // +4
    std::uint8_t mcdu2Active;        // +5
    std::uint8_t thirdPower;         // +6
    std::uint8_t navigationValid;    // +7
    std::uint8_t gps1Valid;          // +8
    std::uint8_t gps2Valid;          // +9
    std::uint8_t airGround;          // +10, the AFCS on-ground flag: 1 on the ground
    std::uint8_t pad11;
    std::uint32_t clockTime;         // +12, calendar seconds, UTC
    float totalFuelQuantity;         // +16, kg
    float totalFuelFlow;             // +20, kg/h
    float aircraftStateCopy;         // +24, the selected flap computer's VFE, m/s
    std::int32_t autotuned1;         // +28
    std::int32_t autotuned2;         // +32
    std::uint8_t pad36[4];
    double latitude;                 // +40, degrees
    double longitude;                // +48
    double centreOfGravity;          // +56
    double grossWeight;              // +64
    std::uint32_t fmgsPhase;         // +72, 0 UNDETERMINED .. 8 DONE
    float calibratedAirspeed;        // +76, m/s
    float heading;                   // +80
    float groundSpeed;               // +84, m/s
    float standardAltitude;          // +88, m
    float baroAltitude;              // +92, m
    float windSpeed;                 // +96, m/s
    float windDirection;             // +100, degrees, toward which the wind blows
    float outsideAirTemperature;     // +104
    float altitudeRate;              // +108
    float flapPosition;              // +112
    float slatPosition;              // +116
    float trueAirspeed;              // +120, m/s
    std::uint8_t pad124[4];
    FmsIrsRecord irs[3];             // +128
    std::uint16_t fcuAltitude;       // +320, hundreds of feet
    std::uint8_t pad322[2];
    float fcuMach;                   // +324
    float fcuSpeed;                  // +328, m/s
    std::uint8_t characteristicSpeeds[6];  // +332
    std::uint8_t vnavEngaged;        // +338
    std::uint8_t fcuSpeedManaged;    // +339
    std::uint8_t climbMode;          // +340
    std::uint8_t descentMode;        // +341
    std::uint8_t afcsStatus1;        // +342
    std::uint8_t afcsStatus2;        // +343
    std::uint32_t pitchMode;         // +344
    std::uint32_t afcsMode;          // +348
    std::uint8_t levelFlag;          // +352
    std::uint8_t pad353;
    std::uint8_t oneEngineOut;       // +354
    std::uint8_t radio1Flag;         // +355
    std::uint8_t radio2Flag;         // +356
    std::uint8_t pad357[3];
    std::uint32_t leverConfiguration;  // +360
    std::uint8_t pad364[4];
};

#pragma pack(pop)

static_assert(sizeof(FmsIrsRecord) == 64);
static_assert(offsetof(FmsIrsRecord, groundSpeed) == 36 && offsetof(FmsIrsRecord, powered) == 53);
static_assert(offsetof(FmsIrsRecord, trackValid) == 54 && offsetof(FmsIrsRecord, adirsWord) == 56);
static_assert(sizeof(FmsInputBlock) == 368);
static_assert(offsetof(FmsInputBlock, airGround) == 10 && offsetof(FmsInputBlock, clockTime) == 12);
static_assert(offsetof(FmsInputBlock, latitude) == 40 && offsetof(FmsInputBlock, fmgsPhase) == 72);
static_assert(offsetof(FmsInputBlock, groundSpeed) == 84 && offsetof(FmsInputBlock, standardAltitude) == 88);
static_assert(offsetof(FmsInputBlock, windSpeed) == 96 && offsetof(FmsInputBlock, trueAirspeed) == 120);
static_assert(offsetof(FmsInputBlock, irs) == 128 && offsetof(FmsInputBlock, fcuAltitude) == 320);
static_assert(offsetof(FmsInputBlock, pitchMode) == 344 && offsetof(FmsInputBlock, leverConfiguration) == 360);
static_assert(FmsInputBlock::kOffset >= GenericBlock::kCockpitArea &&
              FmsInputBlock::kOffset + sizeof(FmsInputBlock) <= GenericBlock::kCockpitAreaEnd);
