#pragma once
// The engine fire panel of the overhead (layout id 15): per engine a guarded
// FIRE key and two agent keys, and the TEST key.
#include "CFirePanel.h"
#include "OverheadEnginePanelAreas.h"

class CEngFirePanel : public CFirePanel {
public:
    static constexpr int kFire1 = 4;
    static constexpr int kFire2 = 5;
    static constexpr int kTest = 6;

    CEngFirePanel();
};
