#pragma once
// The overhead hydraulic panel (layout id 14): the three momentary pump ON
// keys and seven latching pump and valve keys, the first seven under guards,
// and the call key under its red plate. The hydraulic model reads the keys
// and writes the lamps.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "GuardedButton.h"
#include "GuardedCover.h"
#include "OverheadPanelAreas.h"

class CHydPanelPanel : public BasePanel {
public:
    static constexpr int kButtonCount = HydPanelOutputs::kButtonCount;
    static constexpr int kGuardedCount = 7;  // keys 0..6

    CHydPanelPanel();

    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    // External mode and after loading a situation: the keys from the output area.
    void WriteOutputs();
    void RefreshFromBlock() override { WriteOutputs(); }
    // The ON keys out, every other key in.
    void SetDefaultState() override;
    // Every key out, the call key too.
    void SetPresetState();

    const CButtonClass& GetButton(int i) const { return buttons_[i < 0 || i >= kButtonCount ? 0 : i]; }
    GuardedButton& GetGuard(int i) { return guards_[i < 0 || i >= kButtonCount ? 0 : i]; }
    const GuardedCover& GetCover() const { return cover_; }
    const CButtonClass& GetCall() const { return call_; }

private:
    void WriteButtons();

    GuardedButton guards_[kButtonCount];
    CButtonClass buttons_[kButtonCount];
    GuardedCover cover_;
    CButtonClass call_;
    HydPanelOutputs* out_ = nullptr;
    HydPanelInputs* in_ = nullptr;
};
