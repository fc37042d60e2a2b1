// Written by Z26_Fadec.
#pragma once
// The labels that the FADECs send on the ARINC bus, engine e in slot e
// (Z26_Fadec writes them; the display computers and the flight management
// read them). Declared here only: every reader uses these names.
namespace fadec_bus {
enum Label : int {
    kN1 = 60,
    kN2 = 61,
    kEgt = 62,
    kFuelFlow = 63,
    kFuelUsed = 64,
    kN1Vibration = 65,
    kN2Vibration = 66,
    kOilTemperature = 67,
    kOilPressure = 68,
    kOilQuantity = 69,
    kN1Predicted = 70,
    kEprPredicted = 71,
    kEpr = 72,
    kN3 = 73,
    kN3Vibration = 74,
};
}  // namespace fadec_bus
