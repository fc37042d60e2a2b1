#pragma once
// The overhead cargo smoke panel (layout id 30): the two squib keys of the
// forward and aft compartments under red guards, the bottle key held in and
// the momentary test key. The fire model reads the keys and writes the lamps.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "GuardedButton.h"
#include "SmallOverheadPanelAreas.h"

class CCargoSmokePanel : public BasePanel {
public:
    static constexpr int kButtonCount = 4;

    CCargoSmokePanel();

    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    void WriteOutputs();
    void RefreshFromBlock() override { WriteOutputs(); }
    // The squib keys out.
    void SetDefaultState() override;

    const CButtonClass& GetButton(int i) const { return buttons_[i < 0 || i >= kButtonCount ? 0 : i]; }

private:
    GuardedButton guards_[4];  // the first two used
    CButtonClass buttons_[kButtonCount];
    FourKeyPanelOutputs* out_ = nullptr;
    FourKeyPanelInputs* in_ = nullptr;
};
