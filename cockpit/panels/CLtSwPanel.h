#pragma once
// The overhead light-switch panel (layout id 6): the exterior and interior
// light switches, APU MASTER SW (latching), APU START (momentary) and a third
// push button held in. The lights model reads the switch bytes, the APU model
// the two APU keys.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "LightSwitchPanelArea.h"
#include "SwitchClass.h"

class CLtSwPanel : public BasePanel {
public:
    static constexpr int kSwitchCount = LightSwitchOutputs::kSwitchCount;
    static constexpr int kButtonCount = 3;
    static constexpr int kApuMaster = 0;
    static constexpr int kApuStart = 1;

    CLtSwPanel();

    bool Initialise(const char* folder, int y, int x, int fit);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    // External mode: the controls from the output area.
    void WriteOutputs();
    void RefreshFromBlock() override { WriteOutputs(); }
    // The switches of a warm cockpit, then SetLightSwitchesOn.
    void SetDefaultState() override;
    // The switches of a cockpit at the gate, then SetLightSwitchesOn.
    void ApplyResetPreset();
    // APU MASTER SW and START in.
    void SetLightSwitchesOn();

    SwitchClass& GetSwitch(int id) { return switches_[id < 0 || id >= kSwitchCount ? 0 : id]; }
    const CButtonClass& GetButton(int i) const { return buttons_[i < 0 || i >= kButtonCount ? 0 : i]; }
    bool IsNarrowBody() const { return narrowBody_; }

private:
    void SetSwitches(const int (&positions)[kSwitchCount]);

    SwitchClass switches_[kSwitchCount];
    CButtonClass buttons_[kButtonCount];
    bool narrowBody_ = false;
    LightSwitchOutputs* out_ = nullptr;
    LightSwitchInputs* in_ = nullptr;
};
