// Written by Z26_Sfcc.
#pragma once
// The labels that the slat/flap control computers send on the ARINC bus
// (Z26_Sfcc writes them; the flight controls, the display computers and the
// flight management read them). Declared here only: every reader uses these
// names.
namespace slat_flap_bus {
enum Label : int {
    kFlapLeft = 51,
    kFlapRight = 52,
    kSlatLeft = 53,
    kSlatRight = 54,
    kFlapSetting = 55,  // word: the requested configuration
};
}  // namespace slat_flap_bus
