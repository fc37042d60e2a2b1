#pragma once
// The overhead ventilation panel (layout id 29): four push buttons, the
// first held in on the wide body, the third drawn only there. The
// ventilation models read the keys and write the lamps.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "SmallOverheadPanelAreas.h"

class CVentilationPanel : public BasePanel {
public:
    static constexpr int kButtonCount = 4;

    CVentilationPanel();

    bool IsFitValid() override;
    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    void WriteOutputs();
    void RefreshFromBlock() override { WriteOutputs(); }
    // Keys 1 and 2 out, key 3 in, key 0 as it is.
    void SetDefaultState() override;

    const CButtonClass& GetButton(int i) const { return buttons_[i < 0 || i >= kButtonCount ? 0 : i]; }
    bool IsNarrowBody() const { return narrow_; }

private:
    CButtonClass buttons_[kButtonCount];
    bool wide_ = false;
    bool narrow_ = false;
    FourKeyPanelOutputs* out_ = nullptr;
    FourKeyPanelInputs* in_ = nullptr;
};
