// Written by IrPart (the ADIRUs' inertial part).
#pragma once
// The labels that the inertial reference part of the ADIRUs sends on the
// ARINC bus (IrPart writes them; the flight controls, the GPWS, the display
// computers, the DDRMI and the flight management read them). Declared here
// only: every reader uses these names.
namespace ir_bus {
enum Label : int {
    kSideslip = 13,
    kFlightPath = 15,
    kVertAccel = 16,
    kLatitude = 17,
    kLongitude = 18,
    kVerticalSpeed = 19,
    kYaw = 20,  // the heading
    kPitch = 21,
    kRoll = 22,
    kGroundSpeed = 23,
    kPitchRate = 24,
    kRollRate = 25,
    kYawRate = 26,
    kLongAccel = 27,
    kLatAccel = 28,
    kTrack = 29,
    kDiscrete271 = 30,
};
}  // namespace ir_bus
