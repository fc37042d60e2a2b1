#pragma once
// The speed-brake panel of the pedestal (layout id 24): the six-position
// speed-brake lever, whose position word the flight-control computers and
// the spoilers read, and the two-lamp annunciator beside it.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "Lever.h"
#include "PedestalPanelAreas.h"

class CSpdBrkPanelPanel : public BasePanel {
public:
    static constexpr int kRetracted = 1;  // RET
    static constexpr int kLastPosition = 5;  // FULL

    CSpdBrkPanelPanel();

    bool IsFitValid() override;
    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    // External mode: the lever from the word when it is a position.
    void RefreshFromBlock() override;
    // The lever to RET; the word follows at the next pass.
    void SetDefaultState() override;
    void Draw(draw::Canvas* dc) override;
    // The keyboard and the joystick: a position 0 to 5 and its word; others change nothing.
    void SetLeverPosition(int n);
    const Lever& GetLever() const { return lever_; }
    const CButtonClass& GetAnnunciator() const { return annunciator_; }
    static const LeverDesc& LeverTable();

private:
    void WriteWord();

    Lever lever_;
    CButtonClass annunciator_;
    SpeedBrakeOutputs* out_ = nullptr;
};
