#pragma once
// The states that the overhead panels not drawn yet take at a cockpit reset,
// written into their output areas in their place, so that the systems they
// switch are on as a crew's normal set-up leaves them: every ELEC push button
// pressed but the two ground-power buttons, and the three push buttons of
// each flight-control panel pressed (the computers on). The running program
// also starts with them, as nothing else could put them there. A panel's
// entry goes once the panel is drawn and sets its own default state.
#include <cstdint>

class OverheadPanelDefaults {
public:
    // Writes the default bytes into the block; nothing without a block.
    static void Apply(void* block);
};
