// Written by KTP0001_02_AirDataComputer.
#pragma once
// The labels that the air data computers send on the ARINC bus
// (KTP0001_02_AirDataComputer writes them; the flight controls, the GPWS, the
// cabin pressure controller and the display computers read them). Declared
// here only: every reader uses these names.
namespace air_data_bus {
enum Label : int {
    kAngleOfAttack = 14,
    kAltitude = 40,
    kStandardAltitude = 41,
    kBaroSet = 42,
    kMach = 43,
    kCas = 44,
    kTat = 45,
    kOat = 46,
    kAltitudeRate = 47,
    kTas = 48,
};
}  // namespace air_data_bus
