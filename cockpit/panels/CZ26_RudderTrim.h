#pragma once
// The pedestal rudder trim panel (layout id 36): the spring-loaded trim
// switch (left, upright, right), RESET and the five-cell trim readout. The
// flight controls read the switch and RESET and write the readout's text.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "CPanelDisplay.h"
#include "KnobClass.h"
#include "PedestalPanelAreas.h"

class CZ26_RudderTrim : public BasePanel {
public:
    enum Position : int { kUpright = 0, kRight = 1, kLeft = 7 };
    static constexpr int kCells = 5;

    CZ26_RudderTrim();

    bool IsFitValid() override;
    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    void WriteOutputs();
    void RefreshFromBlock() override { WriteOutputs(); }

    // The readout's text: "+88.8" under the test, else the block's text, at most five characters.
    void GetText(char (&text)[kCells + 1]) const;
    KnobClass& GetKnob() { return knob_; }

private:
    KnobClass knob_;
    CButtonClass reset_;
    CPanelDisplay display_;
    int springTimer_ = 0;
    int springReload_ = 1;
    int displayX_ = 50, displayY_ = 40, knobX_ = 155, knobY_ = 30, resetX_ = 245, resetY_ = 40;
    RudderTrimOutputs* out_ = nullptr;
    RudderTrimInputs* in_ = nullptr;
};
