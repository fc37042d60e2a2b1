#pragma once
// The engine panel of the pedestal (layout id 11): the two engine master
// levers, the FIRE and FAULT indicators of each engine and the mode selector
// (CRANK, NORM, IGN START). The engine start logic reads its bytes; the
// engines model lights its lamps and asks for both masters on after a quick
// start.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "KnobClass.h"
#include "PedestalPanelAreas.h"
#include "SwitchClass.h"

class CEngStartPanel : public BasePanel {
public:
    // Selector positions.
    static constexpr int kNorm = 0;
    static constexpr int kIgnStart = 1;
    static constexpr int kCrank = 7;

    CEngStartPanel();

    bool IsFitValid() override;
    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    // External mode: masters and selector from the output bytes, the lamps from the input area.
    void RefreshFromBlock() override;
    // Both masters ON, NORM written; the selector stays.
    void SetDefaultState() override;
    // Both masters OFF, NORM written; the selector stays.
    void SetColdState();
    void Draw(draw::Canvas* dc) override;

    void SetMasterLever(int engine, bool on);
    void SetModeCrank(bool flag);
    void SetModeNorm(bool flag);
    void SetModeIgnStart(bool flag);

    SwitchClass& GetMaster(int engine) { return masters_[engine == 1 ? 1 : 0]; }
    const KnobClass& GetSelector() const { return selector_; }
    const CButtonClass& GetIndicator(int engine) const { return indicators_[engine == 1 ? 1 : 0]; }

private:
    void WriteMasters(bool on1, bool on2);
    void WriteMode(int position);

    SwitchClass masters_[2];
    KnobClass selector_;
    CButtonClass indicators_[2];
    int masterX_[2] = {130, 250};
    int masterY_ = 40;
    int indicatorX_[2] = {145, 268};
    int indicatorY_ = 150;
    int selectorX_ = 150;
    int selectorY_ = 243;
    EngineStartOutputs* out_ = nullptr;
    EngineStartInputs* in_ = nullptr;
};
