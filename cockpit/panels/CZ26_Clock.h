#pragma once
// The clock group of the main panel (layout id 25): the clock's readouts,
// its elapsed-time and UTC selectors and three keys; the DDRMI selectors and
// readouts; the standby baro knob and attitude cage; the TRUE and green-dot
// keys and the DMC and ECAM switching selectors. The clock, DDRMI, standby,
// display-management and warning models read it and write its texts.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "CPanelDisplay.h"
#include "ClockPanelArea.h"
#include "KT_Remember.h"
#include "KnobClass.h"
#include "LightClass.h"
#include "RotaryKnobClass.h"
#include "SwitchClass.h"

class CZ26_Clock : public BasePanel {
public:
    // The codes of the clock selectors' positions (up, middle, down).
    enum Code : std::uint8_t { kRun = 1, kStop = 2, kReset = 4 };

    CZ26_Clock();

    bool IsFitValid() override;
    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    bool DrawMovesState() const override { return true; }
    void WriteOutputs();
    // After a saved situation: the controls from the area, the elapsed time running.
    void RefreshFromBlock() override;
    // The cage request, the elapsed time stopped.
    void SetDefaultState() override;
    void SetElapsedTimeRun();

    // The main readout's text as the next Draw shows it (cells 0 to 3), empty when blanked.
    static void MainText(const char (&block)[8], char (&text)[8], bool& blank);
    SwitchClass& GetSelector(int utc) { return utc ? utc_ : elapsed_; }
    KnobClass& GetDmcSelector() { return dmc_; }

private:
    // The clock selector's position under the mouse, -1 for none.
    int ClockZone(const SwitchClass& selector) const;

    CButtonClass true_;
    CButtonClass greenDot_;
    RotaryKnobClass baro_;
    RotaryKnobClass cage_;
    LightClass standbyAttitude_;
    KnobClass dmc_;
    KnobClass ecam_;
    SwitchClass utc_;
    SwitchClass elapsed_;
    CButtonClass clockKeys_[3];  // ids 23, 25, 22
    CPanelDisplay main_, upper_, lower_, ddrmiReadouts_[2];
    KnobClass ddrmi_[2];
    KT_Remember cageEdge_;
    bool narrow_ = false;
    int springCounter_ = 0;
    int frameCounter_ = 0;
    draw::Rect blankRect_;
    ClockPanelOutputs* out_ = nullptr;
    ClockPanelInputs* in_ = nullptr;
};
