#pragma once
// The APU fire panel of the overhead (layout id 16): the TEST key, the agent
// key and the guarded APU FIRE key.
#include "CFirePanel.h"
#include "OverheadEnginePanelAreas.h"

class CApuFirePanel : public CFirePanel {
public:
    static constexpr int kTest = 0;
    static constexpr int kAgent = 1;
    static constexpr int kFire = 2;

    CApuFirePanel();
};
