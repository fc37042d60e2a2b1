#pragma once
// The overhead emergency electrical power panel (layout id 28): the
// emergency generator and GEN 1 LINE style latching keys and two call keys
// under a black and a red plate. The electrical model reads the keys and
// writes the lamps.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "GuardedCover.h"
#include "SmallOverheadPanelAreas.h"

class CEmrPwrPanel : public BasePanel {
public:
    static constexpr int kButtonCount = 4;

    CEmrPwrPanel();

    bool IsFitValid() override;
    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    void WriteOutputs();
    void RefreshFromBlock() override { WriteOutputs(); }
    // Key 0 in on the narrow body only, key 3 in.
    void SetDefaultState() override;

    const CButtonClass& GetButton(int i) const { return buttons_[i < 0 || i >= kButtonCount ? 0 : i]; }
    const char* GetKeyPicture() const { return keyPicture_; }
    bool IsNarrowBody() const { return narrow_; }

private:
    char keyPicture_[50] = "Buttons\\DotsOnBlue";
    CButtonClass buttons_[kButtonCount];
    GuardedCover redPlate_;
    GuardedCover blackPlate_;
    bool narrow_ = false;
    FourKeyPanelOutputs* out_ = nullptr;
    FourKeyPanelInputs* in_ = nullptr;
};
