// Written by the concentrators (Z26_Fcdc, Z15_Fcdc).
#pragma once
// The flight-control page record that the computing concentrator writes at
// 61200 (196 bytes) for the system display, and the concentrators' other
// block fields.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"
#include "PhaseOfFlightOut.h"

// One surface's indication, 16 bytes.
struct SurfaceIndication {
    float position;      // -1..+1
    char letters[4];     // hydraulic letters, upper case while pressurised
    std::uint8_t jack1Active;
    std::uint8_t jack2Active;
    std::uint8_t spare[2];
    std::int32_t status;  // 1 available, 5 not, 4 after a reset
};

struct FcdcPageRecord {
    static constexpr std::size_t kOffset = 61200;
    enum Indication : int { kElevatorLeft = 0, kElevatorRight, kAileronLeftInner, kAileronLeftOuter,
                            kAileronRightInner, kAileronRightOuter, kIndicationCount };
    // Spoiler codes: extended (above 1 degree) or retracted, available or not.
    enum SpoilerCode : std::uint8_t { kExtendedAvailable = 1, kRetractedAvailable = 2, kExtendedLost = 3,
                                      kRetractedLost = 4 };

    SurfaceIndication surfaces[kIndicationCount];  // +0
    float thsAngle;                                // +96, degrees
    char thsLetters[2];                            // +100
    std::uint8_t spare102[6];
    std::int32_t thsStatus;                        // +108: 1, else 5
    float rudder;                                  // +112, normalised
    char rudderLetters[3];                         // +116
    std::uint8_t spare119[5];
    std::int32_t rudderStatus;                     // +124: 1, else 6
    float droopMarker[2];                          // +128
    float elevatorNeutral[2];                      // +136
    float rudderTravelLimit;                       // +144, normalised
    float rudderTrim;                              // +148, normalised
    std::uint8_t computerOperative[5];             // +152: PRIM 1 to 3, SEC 1, SEC 2
    std::uint8_t elevatorsValid[2];                // +157
    std::uint8_t aileronsValid[2];                 // +159
    std::uint8_t anyPressure;                      // +161
    std::uint8_t trimMotorAvailable;               // +162
    std::uint8_t travelLimitValid;                 // +163
    std::uint8_t masterPrimOrSec1;                 // +164
    std::uint8_t thsByPrim;                        // +165
    std::uint8_t spoilerCodes[12];                 // +166: left 6 down to 1, right 1 to 6
    std::uint8_t spare178[12];
    char hydraulicLetters[3];                      // +190: green, blue, yellow
    std::uint8_t spare193[3];
};

namespace fcdc_fields {
inline constexpr std::size_t kPfdSpeed1 = 50576;      // doubles, m/s or -1
inline constexpr std::size_t kPfdSpeed2 = 50584;
inline constexpr std::size_t kAlphaProtSpeed = 50592;
inline constexpr std::size_t kAlphaMaxSpeed = 50600;
inline constexpr std::size_t kLowEnergySpeed = 50608;
inline constexpr std::size_t kNormalLaw = 50616;      // byte
inline constexpr std::size_t kSpeedsValid = 50617;    // byte
inline constexpr std::size_t kOverspeedSpeed = 60896; // double, m/s or -1
inline constexpr std::size_t kFcdc1Operative = 61065; // bytes, then FCDC 2
inline constexpr std::size_t kEcamPhase = phase_of_flight::kEcamPhase;  // int32
}  // namespace fcdc_fields

namespace fcdc_page_layout {
constexpr std::size_t At(std::size_t member) { return FcdcPageRecord::kOffset + member; }
static_assert(sizeof(SurfaceIndication) == 16);
static_assert(offsetof(FcdcPageRecord, thsAngle) == 96 && offsetof(FcdcPageRecord, thsStatus) == 108);
static_assert(offsetof(FcdcPageRecord, rudder) == 112 && offsetof(FcdcPageRecord, rudderStatus) == 124);
static_assert(offsetof(FcdcPageRecord, droopMarker) == 128 && offsetof(FcdcPageRecord, elevatorNeutral) == 136);
static_assert(offsetof(FcdcPageRecord, rudderTravelLimit) == 144 && offsetof(FcdcPageRecord, rudderTrim) == 148);
static_assert(offsetof(FcdcPageRecord, computerOperative) == 152 && offsetof(FcdcPageRecord, anyPressure) == 161);
static_assert(offsetof(FcdcPageRecord, thsByPrim) == 165 && offsetof(FcdcPageRecord, spoilerCodes) == 166);
static_assert(offsetof(FcdcPageRecord, hydraulicLetters) == 190 && sizeof(FcdcPageRecord) == 196);
static_assert(At(sizeof(FcdcPageRecord)) <= 61400, "the slat/flap area follows");
static_assert(FcdcPageRecord::kOffset >= GenericBlock::kAircraftArea);
}  // namespace fcdc_page_layout
