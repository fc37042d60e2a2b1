#pragma once
// The flap lever panel of the pedestal (layout id 19): the five-position
// slat/flap lever, whose one-hot detent bytes the slat and flap computers
// read. The keyboard and joystick select a detent directly.
#include "BasePanel.h"
#include "Lever.h"
#include "PedestalPanelAreas.h"

class CFlapPanelPanel : public BasePanel {
public:
    static constexpr int kFull = 4;

    CFlapPanelPanel();

    bool IsFitValid() override;
    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    // The lever from the detent bytes (UP wins; none set is UP); writes nothing.
    void RefreshFromBlock() override;
    // The lever keeps its position on a reset.
    void SetDefaultState() override {}
    void Draw(draw::Canvas* dc) override;
    void SelectFlapUp() { Select(0); }
    void SelectFlap1() { Select(1); }
    void SelectFlap2() { Select(2); }
    void SelectFlap3() { Select(3); }
    void SelectFlapFull() { Select(kFull); }
    // A detent 0 to 4 and its bytes at once; others change nothing.
    void Select(int detent);
    const Lever& GetLever() const { return lever_; }
    static const LeverDesc& LeverTable();

private:
    void WriteDetent(int detent);

    Lever lever_;
    FlapPanelArea* area_ = nullptr;
};
