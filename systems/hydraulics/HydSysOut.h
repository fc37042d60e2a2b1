#pragma once
// The hydraulic systems' working record, held by Z26_Hyd and shared by its
// circuits, pumps, monitoring unit and RAT: per-system states, the monitoring
// unit's bytes, the RAT's outputs, the reservoir gauges and the malfunction
// and push-button event bytes. In-process only: its fields, not its bytes,
// matter. System index 0 green, 1 blue, 2 yellow everywhere.
#include <cstdint>

enum HydSystemIndex : int { kHydGreen = 0, kHydBlue = 1, kHydYellow = 2, kHydSystemCount = 3 };

struct HydSystemState {
    std::uint8_t elecControlPower;
    std::uint8_t elecAcPower;
    std::uint8_t elecRunning;
    std::uint8_t elecTripped;
    std::uint8_t elecPushButton;  // 1 = in
    std::uint8_t elecEngaged;     // manual engagement by the monitoring unit
    double elecPressure;          // bar, the pump's own ramp
    std::int32_t fireValve[2];    // 0 open, 1 closed, 2 moving; valve 2 green only
    std::uint8_t engPumpPressurising[2];
    double engPumpPressure[2];    // delivery, bar
    double elecDeliveryPressure;  // bar
    double pressure;              // system pressure, bar
    std::uint8_t pressureNormal;
    std::int32_t pressureState;   // 0 normal, 1 low
    std::uint8_t airOk;
    std::uint8_t airOkCopy;
    std::uint8_t overheat;
    std::uint8_t lowLevel;
    double quantity;              // per cent
    double quantityLitres;
    double temperature;           // degrees C
    std::uint8_t priorityValveClosed;
    std::uint8_t engPumpPushButton[2];  // 1 = in
    double demand;
};

// A reservoir's gauge: full scale (litres), three marks the SD drawing uses,
// the low-level mark, the live quantity and its three characters.
struct ReservoirGauge {
    float scale[5];               // full scale, three marks, low-level mark
    float liveQuantity;           // litres, 0 while the monitoring unit is unpowered
    char quantityColour;          // 'G' at or above the low-level mark, else 'A'
    char warningColour;           // always 'G'
    std::uint8_t below17Litres;
    float FullScale() const { return scale[0]; }
    float LowLevelMark() const { return scale[4]; }
};

struct HydSysOut {
    // The monitoring unit's five bytes of one system.
    enum HsmuByte : int { kLatchedFault = 0, kPumpCommand, kFaultIndication, kEngagement, kRelayCommand, kHsmuBytes };
    // The panel fault inputs of one system.
    enum PanelFault : int { kLowLevel = 0, kAirLow = 1, kOverheat = 2, kEngPump1Low = 5, kEngPump2Low = 8, kPanelFaults = 9 };
    // The engine-pump OFF commands.
    enum EngPumpOff : int { kOffGreen1 = 0, kOffGreen2, kOffYellow, kOffBlue, kEngPumpOffCount };
    // The malfunctions of one system.
    enum Malfunction : int {
        kElecPumpOverheat = 0, kEngPump1Failure, kEngPump2Failure, kReservoirLeak, kReservoirOverheat,
        kReservoirLowAir, kMalfunctionCount
    };

    std::uint8_t cargoDoorValve;
    std::uint8_t* lights;            // block + 96229
    const std::uint8_t* switches;    // block + 97172
    std::uint8_t panelFault[kHydSystemCount][kPanelFaults];
    std::uint8_t engPumpOff[kEngPumpOffCount];
    HydSystemState system[kHydSystemCount];
    std::uint8_t hsmuPowered;
    std::uint8_t hsmu[kHydSystemCount][kHsmuBytes];
    std::uint8_t adirsLowSpeed;
    std::uint8_t engine1Running;
    std::uint8_t engine2Running;
    std::uint8_t gearLever;
    std::uint8_t onGround;
    std::uint8_t flapLeverAt0;
    std::uint8_t cargoDoorValveCopy;
    std::uint8_t ratStowed;
    std::uint8_t ratSolenoid1;       // manual
    std::uint8_t ratSolenoid2;       // automatic
    std::uint8_t ratDeployed;
    std::uint8_t ratPressureOk;
    double ratPressure;              // bar
    double ratPressureToGreen;       // bar, as the green circuit receives it
    double ratSpeed;                 // rpm
    std::uint8_t greenYellowLow;
    std::uint8_t greenBlueLow;
    std::uint8_t spare;
    std::uint8_t noHydraulicPower;
    std::uint8_t airborne20;
    std::uint8_t notLowSpeed;
    std::uint8_t ratDeployCommand;
    ReservoirGauge gauge[kHydSystemCount];
    std::uint8_t hsmuFailure;
    std::uint8_t malfunction[kHydSystemCount][kMalfunctionCount];
    std::uint8_t pumpOnEvent[kHydSystemCount];  // ELEC pump ON presses, consumed by the monitoring unit
    std::uint8_t ratManOnEvent;                 // consumed by the RAT
};
