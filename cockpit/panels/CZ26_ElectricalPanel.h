#pragma once
// The overhead ELEC panel (layout id 0): fourteen push buttons (BAT 1,
// BAT 2, APU BAT, GALLEY, COMMERCIAL, AC ESS FEED, BUS TIE, IDG 1 and 2,
// GEN 1 and 2, APU GEN, EXT B, EXT A), the red guards of the two IDG keys
// and of AC ESS FEED, and the battery selector with its voltage readout.
// The electrical model reads the push-button bytes and writes the lamps and
// the three battery voltages the selector chooses from.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "CPanelDisplay.h"
#include "GuardedButton.h"
#include "OverheadPanelAreas.h"
#include "SwitchClass.h"

class CZ26_ElectricalPanel : public BasePanel {
public:
    static constexpr int kButtonCount = ElecPanelOutputs::kButtonCount;
    static constexpr int kGuardCount = 3;
    static constexpr int kExtB = 12;
    static constexpr int kExtA = 13;

    CZ26_ElectricalPanel();

    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    // External mode and after loading a situation: the keys and the selector from the output area.
    void WriteOutputs();
    void RefreshFromBlock() override { WriteOutputs(); }
    // Every key in but EXT A and EXT B (a warm cockpit).
    void SetDefaultState() override;
    // As the default, COMMERCIAL out as well (a cold cockpit).
    void SetAlternateState();
    // After a warm reset: EXT A is held in from the moment the ground cart is
    // connected until its ON legend lights, then let go.
    void ArmExtAPress() { extAArmed_ = true; }
    bool IsExtAPressArmed() const { return extAArmed_; }
    // One step of that press; nothing while it is not armed.
    void PressExtAWhenAvailable();
    // The readout's text for a voltage: "%04.1f" of the voltage within 0 .. 99.9.
    static void FormatVoltage(float volts, char (&text)[5]);

    const CButtonClass& GetButton(int i) const { return buttons_[i < 0 || i >= kButtonCount ? 0 : i]; }
    GuardedButton& GetGuard(int i) { return guards_[i < 0 || i >= kGuardCount ? 0 : i]; }
    SwitchClass& GetSelector() { return selector_; }
    const CPanelDisplay& GetReadout() const { return readout_; }
    const char* GetReadoutText() const { return readoutText_; }

private:
    void SetButtons(int releasedFrom, bool commercial);
    void WriteButtons();

    int selectorPosition_ = 0;
    SwitchClass selector_;
    CPanelDisplay readout_;
    CButtonClass buttons_[kButtonCount];
    GuardedButton guards_[kGuardCount];
    ElecPanelOutputs* out_ = nullptr;
    ElecPanelInputs* in_ = nullptr;
    bool extAArmed_ = false;
    char readoutText_[5] = "";
};
