#pragma once
// The evacuation panel of the overhead (layout id 49): the guarded latching
// EVAC command key with two lamps, the two-position horn switch and the
// momentary call key.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "CvrEvacAreas.h"
#include "GuardedButton.h"
#include "SwitchClass.h"

class CEvacPanel : public BasePanel {
public:
    CEvacPanel();

    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void RefreshFromBlock() override;
    // Forces the command key pressed.
    void SetDefaultState() override;
    void Draw(draw::Canvas* dc) override;
    const CButtonClass& GetCommandKey() const { return command_; }
    const CButtonClass& GetCallKey() const { return call_; }
    const GuardedButton& GetGuard() const { return guard_; }
    SwitchClass& GetSwitch() { return switch_; }

private:
    CButtonClass command_;
    GuardedButton guard_;
    SwitchClass switch_;
    CButtonClass call_;
    EvacOutputs* out_ = nullptr;
    EvacInputs* in_ = nullptr;
};
