#pragma once
// The EFIS DMC switching panel beside each pilot's displays (layout ids 43
// and 44): the side's display-management computer selector, a toggle key,
// the two display units' push buttons (out: the unit on) and, on the narrow
// body, the GPWS glide-slope key. The display computers read its bytes.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "EfisDmcOutputs.h"
#include "KT_Remember.h"
#include "KnobClass.h"

class CZ26_EfisDmc : public BasePanel {
public:
    CZ26_EfisDmc();

    bool IsFitValid() override;
    bool Initialise(const char* folder, int y, int x, int side);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;

    int GetSide() const { return side_; }
    bool IsNarrowBody() const { return narrow_; }
    KnobClass& GetSelector() { return selector_; }

private:
    CButtonClass toggle_;
    CButtonClass units_[2];
    CButtonClass glideSlope_;
    KnobClass selector_;
    KT_Remember toggleEdge_;
    std::uint8_t toggleState_ = 0;
    int side_ = 0;
    bool narrow_ = false;
    EfisDmcOutputs* out_ = nullptr;
    const std::uint8_t* in_ = nullptr;
};
