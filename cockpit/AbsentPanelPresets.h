#pragma once
// What the panels that are not built yet would write: the display units
// switched on as the EFIS DMC panels' released unit push buttons leave them.
// Each goes when its panel is built.

class AbsentPanelPresets {
public:
    // Both sides' PFD and ND units switched on.
    static void SetDisplayUnitsOn(void* block);
};
