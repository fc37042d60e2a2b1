#pragma once
// The GPWS panel of the overhead (layout id 45): four latching two-lamp keys
// whose states go to the GPWS model and whose lamps come from it.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "GpwsPanelInputs.h"
#include "GpwsPanelOutputs.h"

class CGpwsPanel : public BasePanel {
public:
    CGpwsPanel();

    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void RefreshFromBlock() override;
    void SetDefaultState() override;
    void Draw(draw::Canvas* dc) override;
    const CButtonClass& GetKey(int i) const { return keys_[i < 0 || i > 3 ? 0 : i]; }

private:
    void SetLampsFromBlock(const CockpitMouseEvent* event);

    CButtonClass keys_[GpwsPanelOutputs::kKeyCount];
    GpwsPanelOutputs* out_ = nullptr;
    GpwsPanelInputs* in_ = nullptr;
};
