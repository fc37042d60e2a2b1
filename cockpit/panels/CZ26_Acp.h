#pragma once
// An audio control panel (layout ids 40, 41, 42 for sides 0, 1, 2): a row of
// seven momentary two-lamp selector keys, one of which is selected at a
// time, and two rows of seven latching volume keys.
#include "AcpInputs.h"
#include "AcpOutputs.h"
#include "BasePanel.h"
#include "CButtonClass.h"

class CZ26_Acp : public BasePanel {
public:
    static constexpr int kKeysPerRow = 7;

    CZ26_Acp();

    // Limited to 0..2; set before Initialise.
    void SetSide(int side);
    int GetSide() const { return side_; }
    bool IsFitValid() override;
    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void RefreshFromBlock() override {}
    void Draw(draw::Canvas* dc) override;
    const CButtonClass& GetKey(int row, int i) const;

private:
    bool BuildRow(int row, const char* folder);

    int side_ = 0;
    CButtonClass selectors_[kKeysPerRow];
    CButtonClass row2_[kKeysPerRow];
    CButtonClass row3_[kKeysPerRow];
    bool topLamps_[kKeysPerRow] = {};
    bool bottomLamps_[kKeysPerRow] = {};
    AcpOutputs* out_ = nullptr;
    AcpInputs* in_ = nullptr;
};
