/*
 * Lays named fields over a fixed stretch of the generic block and proves their places at compile
 * time. The struct gives the order and the spare bytes between fields, and the assertions compare
 * each named field with its offset in GenericBlockMap.h. A field that moves on one side only
 * therefore stops the build. InitialCondition is the one run-time step, turning an index into a
 * pointer to a record inside the area.
 */
#pragma once
// Simulator-control area of the generic block (2080 to 2535): quick-start
// requests, freezes, the initial-condition records and the reposition,
// ground-power and situation bytes.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"
#include "InitialConditionRecord.h"

// The +N notes count from the start of the area: groundStartRequest at +394 is byte 2080 + 394 =
// 2474 of the block.
struct SimControlArea {
    static constexpr std::size_t kOffset = GenericBlock::kSimControlArea;

    std::uint8_t quickEngineStart;      // +0
    std::uint8_t quickAdiruAlign;       // +1
    std::uint8_t quickApuStart;         // +2
    std::uint8_t systemsReset;          // +3
    // The number in a spare array's name is its first offset: unused4 covers +4 to +8, which puts
    // the next field at +9. Resizing one shifts all that follows.
    std::uint8_t unused4[5];
    std::uint8_t repositionInProgress;  // +9
    std::uint8_t unused10[6];
    // Lies on a multiple of 4, so the compiler adds no padding of its own before it.
    std::int32_t startCondition;        // +16, 0 to 6
    std::uint8_t unused20[5];
    std::uint8_t groundReposition;      // +25
    std::uint8_t unused26[31];
    // The eight freeze bytes stand 8 apart, from +57 to +113, each followed by spare bytes.
    std::uint8_t totalFreeze;           // +57
    std::uint8_t unused58[7];
    std::uint8_t flightFreeze;          // +65
    std::uint8_t unused66[7];
    std::uint8_t fuelFreeze;            // +73
    std::uint8_t unused74[7];
    std::uint8_t speedFreeze;           // +81
    std::uint8_t unused82[7];
    std::uint8_t altitudeFreeze;        // +89
    std::uint8_t unused90[7];
    std::uint8_t pitchFreeze;           // +97
    std::uint8_t unused98[7];
    std::uint8_t rollFreeze;            // +105
    std::uint8_t unused106[7];
    std::uint8_t positionFreeze;        // +113
    std::uint8_t unused114[6];
    // Sixteen records of 16 bytes fill +120 to +375.
    InitialConditionRecord initialConditions[16];  // +120; see InitialConditionRecord()
    std::uint8_t unused376[16];
    std::uint8_t reserved392;
    std::uint8_t reserved393;
    std::uint8_t groundStartRequest;    // +394
    std::uint8_t repositionMarker;      // +395
    std::uint8_t groundPowerConnected;  // +396
    std::uint8_t situationLoaded;       // +397
    std::uint8_t situationOnGround;     // +398
    // Nine spare bytes bring the doubles to +408, a multiple of 8, so no hidden padding is needed.
    std::uint8_t unused399[9];
    double requestedPO;                 // +408
    double requestedTO;
    double requestedWDir;
    double requestedWSpd;
    double requestedSDir;
    double requestedSSpd;               // +448

    // The record of initial-condition index 1 to 15, or null for another index.
    InitialConditionRecord* InitialCondition(int index) {
        // The index is not the subscript: the block map translates it and answers below 0 when
        // there is no record. The GenericBlock prefix picks that function, as the bare name is the
        // record type here.
        int record = GenericBlock::InitialConditionRecord(index);
        return record < 0 ? nullptr : &initialConditions[record];
    }
};

namespace sim_control_layout {
using namespace GenericBlock;
// Turns an offset in the struct into one in the block: positionFreeze gives 2080 + 113 = 2193. The
// enclosing namespace keeps this At apart from those of other layout headers.
constexpr std::size_t At(std::size_t member) { return kSimControlArea + member; }
// Both sides are 456 bytes; the end constant is one past the last byte. This also catches padding
// after the last field.
static_assert(sizeof(SimControlArea) == kSimControlAreaEnd - kSimControlArea);
static_assert(At(offsetof(SimControlArea, quickEngineStart)) == kQuickEngineStart);
static_assert(At(offsetof(SimControlArea, quickAdiruAlign)) == kQuickAdiruAlign);
static_assert(At(offsetof(SimControlArea, quickApuStart)) == kQuickApuStart);
static_assert(At(offsetof(SimControlArea, systemsReset)) == kSystemsReset);
static_assert(At(offsetof(SimControlArea, repositionInProgress)) == kRepositionInProgress);
static_assert(At(offsetof(SimControlArea, startCondition)) == kStartCondition);
static_assert(At(offsetof(SimControlArea, groundReposition)) == kGroundReposition);
static_assert(At(offsetof(SimControlArea, totalFreeze)) == kTotalFreeze);
static_assert(At(offsetof(SimControlArea, flightFreeze)) == kFlightFreeze);
static_assert(At(offsetof(SimControlArea, fuelFreeze)) == kFuelFreeze);
static_assert(At(offsetof(SimControlArea, speedFreeze)) == kSpeedFreeze);
static_assert(At(offsetof(SimControlArea, altitudeFreeze)) == kAltitudeFreeze);
static_assert(At(offsetof(SimControlArea, pitchFreeze)) == kPitchFreeze);
static_assert(At(offsetof(SimControlArea, rollFreeze)) == kRollFreeze);
static_assert(At(offsetof(SimControlArea, positionFreeze)) == kPositionFreeze);
static_assert(At(offsetof(SimControlArea, initialConditions)) == kInitialConditionRecords);
// Also guards the record size, since this field lands on 2472 only if the sixteen records take 256
// bytes.
static_assert(At(offsetof(SimControlArea, reserved392)) == kReserved2472);
static_assert(At(offsetof(SimControlArea, reserved393)) == kReserved2473);
static_assert(At(offsetof(SimControlArea, groundStartRequest)) == kGroundStartRequest);
static_assert(At(offsetof(SimControlArea, repositionMarker)) == kRepositionMarker);
static_assert(At(offsetof(SimControlArea, groundPowerConnected)) == kGroundPowerConnected);
static_assert(At(offsetof(SimControlArea, situationLoaded)) == kSituationLoaded);
static_assert(At(offsetof(SimControlArea, situationOnGround)) == kSituationOnGround);
static_assert(At(offsetof(SimControlArea, requestedPO)) == kRequestedPO);
static_assert(At(offsetof(SimControlArea, requestedTO)) == kRequestedTO);
static_assert(At(offsetof(SimControlArea, requestedWDir)) == kRequestedWDir);
static_assert(At(offsetof(SimControlArea, requestedWSpd)) == kRequestedWSpd);
static_assert(At(offsetof(SimControlArea, requestedSDir)) == kRequestedSDir);
// The last double starts at 2080 + 448 = 2528 and ends at 2535, the area's last byte.
static_assert(At(offsetof(SimControlArea, requestedSSpd)) == kRequestedSSpd);
}  // namespace sim_control_layout
