// Written by Z26_Clock.
#pragma once
// The label that the cockpit clock sends on the ARINC bus (Z26_Clock writes
// it; the flight management reads it). Declared here only: every reader uses
// this name.
namespace clock_bus {
enum Label : int {
    kUtc = 118,  // word
};
}  // namespace clock_bus
