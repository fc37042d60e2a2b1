// Written by CDualFmc (CDualFmcAfcs, CDualFmcAts, CDualFmcNd).
#pragma once
// The FMS target block of the generic block (95264 to 95559): what the
// flight management hands to autoflight, the displays, the flight envelope,
// the radios, the phase of flight and the fuel system. Rewritten field by
// field by its writers; no writer clears the whole block, so a field keeps its
// last value while its writer does not run. Speeds m/s, altitudes m unless
// a field says otherwise.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

#pragma pack(push, 1)
struct FmsTargetBlock {
    static constexpr std::size_t kOffset = 95264;
    static constexpr std::size_t kEnd = 95560;

    // Event flags at 95360, in order.
    enum Pulse : int {
        kCruiseLevel = 0, kCruiseAltitudeChange, kTodSequenced, kNewDestination, kInitPage, kDecelSequenced,
        kPredictionRequest, kPulseCount,
    };

    double legLatitude;   // 95264: leg reference point, degrees
    double legLongitude;  // 95272
    float desiredCourse;  // 95280: degrees
    std::uint8_t navValid;        // 95284: lateral guidance valid
    std::uint8_t deviationValid;  // 95285: cross-track deviation valid
    std::uint8_t spare95286[2];
    std::uint16_t targetMach;  // 95288: Mach x 1000, 0 for a CAS target
    std::uint8_t spare95290;
    std::uint8_t managedValid;  // 95291
    std::uint16_t targetCas;  // 95292: m/s, 0 for a Mach target
    std::uint8_t spare95294;
    std::uint8_t managedValidCopy;  // 95295: the same as 95291
    std::uint16_t targetAltitude;   // 95296: hundreds of feet
    std::uint8_t spare95298;
    std::uint8_t targetAltitudeValid;  // 95299
    std::uint8_t spare95300[4];
    std::int16_t targetVerticalSpeed;  // 95304: hundreds of feet per minute
    std::uint8_t descentPathVerticalSpeed;  // 95306: 95304 is the descent path's, for the managed descent
    std::uint8_t spare95307[5];
    std::uint8_t irsAlignValid;  // 95312
    std::uint8_t spare95313[7];
    double irsAlignLatitude;   // 95320: degrees, 99.0 when invalid
    double irsAlignLongitude;  // 95328
    std::uint8_t manualTune[2];  // 95336: side 1, side 2 radio tuned by hand
    std::uint8_t spare95338[2];
    std::uint32_t radNavSelected[2];  // 95340
    std::uint16_t vorCourse[2];       // 95348: degrees
    std::int16_t vorIndex[2];         // 95352: navaid index
    std::int16_t adfIndex[2];         // 95356
    std::uint8_t pulses[kPulseCount];  // 95360 to 95366
    std::uint8_t spare95367;
    std::uint16_t flexTemperature;  // 95368: degrees; 100 when none
    std::uint16_t cruiseAltitude;   // 95370: hundreds of feet
    std::uint8_t grossWeight;       // 95372: tonnes
    std::uint8_t takeOffWeight;     // 95373
    std::uint8_t landingWeight;     // 95374
    std::uint8_t spare95375;
    float v1;  // 95376: m/s; -1.0 when not available
    float vr;  // 95380
    float v2;  // 95384
    float destinationAltitude;   // 95388: -1000.0 when unknown
    float accelerationAltitude;  // 95392
    float transitionAltitude;    // 95396: -1.0 outside TO to GA
    std::uint8_t spare95400[2];
    std::uint8_t thrRedReached;     // 95402
    std::uint8_t accReached;        // 95403
    std::uint8_t shortFlight;       // 95404
    std::uint8_t inHold;            // 95405
    std::uint8_t forwardTransfer;   // 95406: forward fuel-transfer request
    std::uint8_t ilsIntercept;      // 95407: an ILS intercept waypoint that is no FAF
    std::uint8_t approachEnabled;   // 95408: always 1
    std::uint8_t fromIsIntercept;   // 95409
    std::uint8_t directToUpdate;    // 95410
    std::uint8_t climbDerateSet;    // 95411
    std::uint8_t climbDerate;       // 95412
    std::uint8_t config3;           // 95413
    std::uint8_t figureOfMerit;     // 95414
    std::uint8_t spare95415;
    std::int32_t ilsIndex;   // 95416: -1 when no ILS is set
    std::uint32_t ilsManual;  // 95420
    std::uint32_t ilsCourse;  // 95424: degrees
    float mda;  // 95428
    float dh;   // 95432
    float speedTarget;           // 95436: in the approach and go-around the approach speed, knots, that the guidance interface checks
    float goAroundAcceleration;  // 95440
    float verticalDeviation;     // 95444: m from the descent profile, positive above
    std::uint8_t verticalDeviationValid;  // 95448
    std::uint8_t spare95449[3];
    float approachDeviation;  // 95452: from a 3-degree path
    std::uint8_t approachDeviationValid;  // 95456
    std::uint8_t spare95457[3];
    float descentSelectedSpeed;  // 95460
    std::uint16_t descentWindow[2];  // 95464: upper, lower, knots
    std::uint8_t climbPreselectedMach;  // 95468
    std::uint8_t spare95469;
    std::uint16_t climbPreselectedSpeed;   // 95470
    std::uint32_t climbPreselectedState;   // 95472: 0 active, 1 shown for the next phase, 2 none
    std::uint8_t cruisePreselectedMach;    // 95476
    std::uint8_t spare95477;
    std::uint16_t cruisePreselectedSpeed;  // 95478
    std::uint32_t cruisePreselectedState;  // 95480
    float greenDot[3];  // 95484: VCAS, VTAS, Mach
    std::uint32_t takeOffFlaps;  // 95496: 1 when none entered
    std::uint32_t flightModeMessage;  // 95500: 9 none, 8 MORE DRAG, 3 SET HOLD SPD
    double manualIlsFrequency;  // 95504: MHz, entered without a database entry
    std::uint8_t ilsByFrequency;  // 95512
    std::uint8_t spare95513[39];
    std::uint32_t approachType;  // 95552
    std::uint8_t spare95556[4];
};
#pragma pack(pop)

namespace fms_target_layout {
constexpr std::size_t At(std::size_t member) { return FmsTargetBlock::kOffset + member; }
static_assert(At(offsetof(FmsTargetBlock, navValid)) == 95284 && At(offsetof(FmsTargetBlock, targetMach)) == 95288);
static_assert(At(offsetof(FmsTargetBlock, targetCas)) == 95292 && At(offsetof(FmsTargetBlock, targetAltitude)) == 95296);
static_assert(At(offsetof(FmsTargetBlock, targetAltitudeValid)) == 95299);
static_assert(At(offsetof(FmsTargetBlock, targetVerticalSpeed)) == 95304);
static_assert(At(offsetof(FmsTargetBlock, descentPathVerticalSpeed)) == 95306);
static_assert(At(offsetof(FmsTargetBlock, irsAlignValid)) == 95312 && At(offsetof(FmsTargetBlock, irsAlignLatitude)) == 95320);
static_assert(At(offsetof(FmsTargetBlock, manualTune)) == 95336 && At(offsetof(FmsTargetBlock, radNavSelected)) == 95340);
static_assert(At(offsetof(FmsTargetBlock, vorCourse)) == 95348 && At(offsetof(FmsTargetBlock, vorIndex)) == 95352);
static_assert(At(offsetof(FmsTargetBlock, adfIndex)) == 95356 && At(offsetof(FmsTargetBlock, pulses)) == 95360);
static_assert(At(offsetof(FmsTargetBlock, flexTemperature)) == 95368 && At(offsetof(FmsTargetBlock, cruiseAltitude)) == 95370);
static_assert(At(offsetof(FmsTargetBlock, grossWeight)) == 95372 && At(offsetof(FmsTargetBlock, v1)) == 95376);
static_assert(At(offsetof(FmsTargetBlock, v2)) == 95384 && At(offsetof(FmsTargetBlock, destinationAltitude)) == 95388);
static_assert(At(offsetof(FmsTargetBlock, transitionAltitude)) == 95396 && At(offsetof(FmsTargetBlock, thrRedReached)) == 95402);
static_assert(At(offsetof(FmsTargetBlock, shortFlight)) == 95404 && At(offsetof(FmsTargetBlock, directToUpdate)) == 95410);
static_assert(At(offsetof(FmsTargetBlock, config3)) == 95413 && At(offsetof(FmsTargetBlock, figureOfMerit)) == 95414);
static_assert(At(offsetof(FmsTargetBlock, ilsIndex)) == 95416 && At(offsetof(FmsTargetBlock, ilsCourse)) == 95424);
static_assert(At(offsetof(FmsTargetBlock, mda)) == 95428 && At(offsetof(FmsTargetBlock, speedTarget)) == 95436);
static_assert(At(offsetof(FmsTargetBlock, verticalDeviation)) == 95444 && At(offsetof(FmsTargetBlock, verticalDeviationValid)) == 95448);
static_assert(At(offsetof(FmsTargetBlock, approachDeviation)) == 95452 && At(offsetof(FmsTargetBlock, approachDeviationValid)) == 95456);
static_assert(At(offsetof(FmsTargetBlock, descentSelectedSpeed)) == 95460 && At(offsetof(FmsTargetBlock, descentWindow)) == 95464);
static_assert(At(offsetof(FmsTargetBlock, climbPreselectedMach)) == 95468 && At(offsetof(FmsTargetBlock, climbPreselectedState)) == 95472);
static_assert(At(offsetof(FmsTargetBlock, cruisePreselectedMach)) == 95476 && At(offsetof(FmsTargetBlock, cruisePreselectedState)) == 95480);
static_assert(At(offsetof(FmsTargetBlock, greenDot)) == 95484 && At(offsetof(FmsTargetBlock, takeOffFlaps)) == 95496);
static_assert(At(offsetof(FmsTargetBlock, flightModeMessage)) == 95500 && At(offsetof(FmsTargetBlock, manualIlsFrequency)) == 95504);
static_assert(At(offsetof(FmsTargetBlock, ilsByFrequency)) == 95512 && At(offsetof(FmsTargetBlock, approachType)) == 95552);
static_assert(At(sizeof(FmsTargetBlock)) == FmsTargetBlock::kEnd, "the navigation-display area follows");
static_assert(FmsTargetBlock::kOffset >= GenericBlock::kCockpitArea && FmsTargetBlock::kEnd <= GenericBlock::kCockpitAreaEnd);
}  // namespace fms_target_layout
