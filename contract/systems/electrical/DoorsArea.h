// Written by Doors.
#pragma once
// The twelve door records that the doors model writes into the generic block
// (50184..50207), read by the SD door page, the ECAM door warnings and the
// yellow hydraulic system's cargo-door logic. A door with both bytes clear is
// closed but not locked.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct DoorRecord {
    std::uint8_t open;
    std::uint8_t locked;  // closed and locked
};

struct DoorsArea {
    static constexpr std::size_t kOffset = 50184;
    static constexpr int kDoorCount = 12;

    // By index, with the ECAM text that names each door.
    enum Door : int {
        kLeftFront = 0,  // "DOOR L FRONT"
        kLeftWing,       // "DOOR L WING"
        kLeftRear,       // "DOOR L REAR"
        kRightFront,     // "DOOR R FRONT"
        kRightWing,      // "DOOR R WING"
        kRightRear,      // "DOOR R REAR"
        kForwardCargo,   // "DOOR FWD CARGO"
        kAftCargo,       // "DOOR AFT CARGO"
        kLeftForward,    // "DOOR L FWD"
        kRightForward,   // "DOOR R FWD"
        kBulk,           // "DOOR BULK"
        kAvionics,       // "DOOR AVIONICS"
    };

    DoorRecord door[kDoorCount];
};

static_assert(sizeof(DoorsArea) == 24);
static_assert(DoorsArea::kOffset + 2 * DoorsArea::kAftCargo == 50198);
static_assert(DoorsArea::kOffset >= GenericBlock::kAircraftArea &&
              DoorsArea::kOffset + sizeof(DoorsArea) <= GenericBlock::kAircraftAreaEnd);
