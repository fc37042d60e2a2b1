#pragma once
// The overhead oxygen panel (layout id 35): crew supply, mask manual-on
// (a call key under a red plate), the system key held in and the passenger
// oxygen key. The oxygen model reads the keys and writes the lamps.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "GuardedCover.h"
#include "SmallOverheadPanelAreas.h"

class COxygenPanel : public BasePanel {
public:
    static constexpr int kButtonCount = 4;

    COxygenPanel();

    bool IsFitValid() override;
    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    void WriteOutputs();
    void RefreshFromBlock() override { WriteOutputs(); }

    const CButtonClass& GetButton(int i) const { return buttons_[i < 0 || i >= kButtonCount ? 0 : i]; }
    bool IsNarrowBody() const { return narrow_; }

private:
    CButtonClass buttons_[kButtonCount];
    GuardedCover plate_;
    bool wide_ = true;
    bool narrow_ = false;
    FourKeyPanelOutputs* out_ = nullptr;
    FourKeyPanelInputs* in_ = nullptr;
};
