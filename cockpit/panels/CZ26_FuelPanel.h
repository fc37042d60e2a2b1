#pragma once
// The overhead fuel panel (layout id 12): the main and standby pumps of both
// wings, crossfeed, the transfer, centre-tank and mode keys, and the trim
// tank selector; the key over the trim pipe (8) under a guard. The fuel
// system reads the keys and the selector and writes the lamps.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "GuardedButton.h"
#include "OverheadPanelAreas.h"
#include "SwitchClass.h"

class CZ26_FuelPanel : public BasePanel {
public:
    static constexpr int kButtonCount = FuelPanelOutputs::kButtonCount;
    static constexpr int kGuarded = 8;

    CZ26_FuelPanel();

    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    // External mode and after loading a situation: the controls from the output area.
    void WriteOutputs();
    void RefreshFromBlock() override { WriteOutputs(); }
    // Every key in but the crossfeed's, which keeps its state; the selector in the middle.
    void SetDefaultState() override;
    // The wing pumps out, keys 7 and 8 in, the others kept; the selector in the middle.
    void SetPresetState();

    const CButtonClass& GetButton(int i) const { return buttons_[i < 0 || i >= kButtonCount ? 0 : i]; }
    GuardedButton& GetGuard() { return guard_; }
    SwitchClass& GetSelector() { return selector_; }

private:
    void WriteButtons();

    SwitchClass selector_;
    CButtonClass buttons_[kButtonCount];
    GuardedButton guard_;
    FuelPanelOutputs* out_ = nullptr;
    FuelPanelInputs* in_ = nullptr;
};
