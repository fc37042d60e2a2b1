#pragma once
// What the panels that are not built yet would write: the presets of the
// overhead ELEC, ADIRS, hydraulic and flight-control panels that the cockpit resets apply, the display
// units switched on as the EFIS DMC panels' released unit push buttons
// leave them, and the EXT A press that brings the ground cart on line after a
// warm reset. Each goes when its panel is built.
#include <cstdint>

class AbsentPanelPresets {
public:
    // The ELEC panel's preset of a warm cockpit: every push button in, BAT 1
    // to APU GEN on, EXT A and EXT B out.
    static void SetElecNormal(void* block);
    // Its cold-cockpit preset: as the warm one but COMMERCIAL out.
    static void SetElecCold(void* block);
    // The ADIRS panel's preset: the IR push buttons in, the ADR ones out, the
    // three mode selectors at NAV.
    static void SetAdirsNormal(void* block);
    // The flight-control panels' preset: the three computer push buttons of
    // each side's F/CTL panel in.
    static void SetFlightControlsNormal(void* block);
    // The hydraulic panel's preset: the four engine-pump and the three ELEC
    // pump push buttons in; the momentary ON and RAT MAN ON buttons out.
    static void SetHydraulicsNormal(void* block);
    // Both sides' PFD and ND units switched on.
    static void SetDisplayUnitsOn(void* block);
    // While armed: EXT A held in from the moment the ground cart is connected
    // until its ON legend lights; then released and disarmed. True while armed.
    static bool PressExtAWhenAvailable(void* block, bool armed);
};
