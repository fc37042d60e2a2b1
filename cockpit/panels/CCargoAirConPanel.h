#pragma once
// The overhead cargo air-conditioning panel (layout id 34): four
// isolation-valve and heating keys, the flow selector and the two cargo
// temperature selectors. The pneumatic model reads them and writes the lamps.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "KnobClass.h"
#include "SmallOverheadPanelAreas.h"

class CCargoAirConPanel : public BasePanel {
public:
    static constexpr int kButtonCount = 4;
    static constexpr int kSelectorCount = 3;

    CCargoAirConPanel();

    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    void WriteOutputs();
    void RefreshFromBlock() override { WriteOutputs(); }
    // Every key in.
    void SetDefaultState() override;

    const CButtonClass& GetButton(int i) const { return buttons_[i < 0 || i >= kButtonCount ? 0 : i]; }
    KnobClass& GetSelector(int k) { return selectors_[k < 0 || k >= kSelectorCount ? 0 : k]; }

private:
    CButtonClass buttons_[kButtonCount];
    KnobClass selectors_[kSelectorCount];
    CargoAirConOutputs* out_ = nullptr;
    FourKeyPanelInputs* in_ = nullptr;
};
