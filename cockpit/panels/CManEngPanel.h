#pragma once
// The manual engine start panel of the overhead (layout id 32): the two
// guarded MAN START keys and, for engines rated in EPR only, the two guarded
// N1 MODE keys with their legend. The engine start logic and the FADECs read
// its bytes; the engines model writes its lamps and the EPR-rated byte.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "GuardedButton.h"
#include "KT_Remember.h"
#include "LightClass.h"
#include "OverheadEnginePanelAreas.h"

class CManEngPanel : public BasePanel {
public:
    static constexpr int kKeyCount = 4;  // MAN START 1, 2, N1 MODE 1, 2

    CManEngPanel();

    bool IsFitValid() override;
    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    // External mode: the keys from the output bytes, lamps refreshed.
    void RefreshFromBlock() override;
    // MAN START released; N1 MODE kept; written at the next pass.
    void SetDefaultState() override;
    void Draw(draw::Canvas* dc) override;
    const CButtonClass& GetKey(int i) const { return keys_[i < 0 || i >= kKeyCount ? 0 : i]; }
    GuardedButton& GetGuard(int i) { return guards_[i < 0 || i >= kKeyCount ? 0 : i]; }
    const LightClass& GetLegend() const { return legend_; }

private:
    void ProcessKey(int i, const CockpitMouseEvent& event);

    GuardedButton guards_[kKeyCount];
    CButtonClass keys_[kKeyCount];
    LightClass legend_;
    KT_Remember eprEdge_;
    ManEngOutputs* out_ = nullptr;
    ManEngInputs* in_ = nullptr;
    int offsetX_ = 0;
    int offsetY_ = 0;
    int legendX_ = 150;
    int legendY_ = 33;
};
