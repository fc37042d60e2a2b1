#pragma once
// The overhead ADIRS panel (layout id 7): the ADR push buttons (momentary)
// and IR push buttons (kept in) of the three ADIRUs, their mode selectors
// (NAV, ATT, OFF) and the ON BAT light. Units by their place: 1 left,
// 3 centre, 2 right. The ADIRS model reads the push buttons and selectors
// and writes the lamps, the lamp test and the two request bytes.
#include "AdirsPanelArea.h"
#include "BasePanel.h"
#include "CButtonClass.h"
#include "KnobClass.h"
#include "LightClass.h"

class CZ26_AdiruPanel : public BasePanel {
public:
    static constexpr int kButtonCount = 6;  // ADR 1, 2, 3, IR 1, 2, 3
    static constexpr int kSelectorCount = 3;
    static constexpr int kLampTest = 13;
    static constexpr int kSelectorsOffRequest = 14;
    static constexpr int kResetRequest = 15;
    // The colour of the selectors' markings, drawn black under the lamp test.
    static constexpr draw::Colour kMarking = draw::Rgb(117, 135, 141);

    CZ26_AdiruPanel();

    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    // External mode and after loading a situation: the controls from the output area.
    void WriteOutputs();
    void RefreshFromBlock() override { WriteOutputs(); }
    // All push buttons in, the selectors at NAV.
    void SetDefaultState() override;
    // All push buttons in, the selectors at OFF.
    void SetSelectorsOff();

    const CButtonClass& GetButton(int i) const { return buttons_[i < 0 || i >= kButtonCount ? 0 : i]; }
    KnobClass& GetSelector(int i) { return selectors_[i < 0 || i >= kSelectorCount ? 0 : i]; }
    const LightClass& GetOnBat() const { return onBat_; }

private:
    void SetAll(int selector);
    void WriteAll();

    KnobClass selectors_[kSelectorCount];
    CButtonClass buttons_[kButtonCount];
    LightClass onBat_;
    AdirsPanelArea* out_ = nullptr;
    AdirsLightArea* in_ = nullptr;
};
