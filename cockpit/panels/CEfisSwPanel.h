#pragma once
// The source-switching panel of the pedestal (layout id 18): four
// three-position selectors (0 normal, 1 and 7 the two switched settings)
// read by the display-management computers and the autoflight system.
#include "BasePanel.h"
#include "EfisSwitchOutputs.h"
#include "KnobClass.h"

class CEfisSwPanel : public BasePanel {
public:
    CEfisSwPanel();

    bool IsFitValid() override;
    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void RefreshFromBlock() override;
    void SetDefaultState() override;
    void Draw(draw::Canvas* dc) override;
    const KnobClass& GetSelector(int i) const { return selectors_[i < 0 || i > 3 ? 0 : i]; }
    bool IsNarrowBody() const { return narrowBody_; }

private:
    KnobClass selectors_[EfisSwitchOutputs::kSelectorCount];
    bool narrowBody_ = false;
    EfisSwitchOutputs* area_ = nullptr;
};
