// Written by KTP0001_02_RadioAltimeter.
#pragma once
// The label that the radio altimeters send on the ARINC bus
// (KTP0001_02_RadioAltimeter writes it; the flight controls, the GPWS, the
// autoflight and the flight warning read it). Declared here only: every
// reader uses this name.
namespace radio_altimeter_bus {
enum Label : int {
    kRadioAltitude = 116,
};
}  // namespace radio_altimeter_bus
