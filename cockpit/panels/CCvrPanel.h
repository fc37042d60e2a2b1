#pragma once
// The cockpit voice recorder panel of the overhead (layout id 48): two
// momentary keys that light only under the lamp test.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "CvrEvacAreas.h"

class CCvrPanel : public BasePanel {
public:
    CCvrPanel();

    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    const CButtonClass& GetKey(int i) const { return keys_[i == 1 ? 1 : 0]; }

private:
    CButtonClass keys_[2];
    CvrOutputs* out_ = nullptr;
    CvrInputs* in_ = nullptr;
};
