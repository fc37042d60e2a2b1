#pragma once
// The overhead fuel jettison panel (layout id 26): four guarded push
// buttons, the two shut-off valves under black guards, ARM and the jettison
// valve under red ones. The fuel system reads the keys and writes the lamps.
#include "BasePanel.h"
#include "GuardedButton.h"
#include "SmallOverheadPanelAreas.h"

class CZ26_FuelJeterson : public BasePanel {
public:
    static constexpr int kButtonCount = 4;

    CZ26_FuelJeterson();

    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    void WriteOutputs();
    void RefreshFromBlock() override { WriteOutputs(); }
    // The shut-off valves in, ARM and the jettison valve out (also the preset).
    void SetDefaultState() override;
    GuardedButton& GetKey(int i) { return keys_[i < 0 || i >= kButtonCount ? 0 : i]; }

private:
    GuardedButton keys_[kButtonCount];
    FourKeyPanelOutputs* out_ = nullptr;
    FourKeyPanelInputs* in_ = nullptr;
};
