#pragma once
// A glareshield panel (layout ids 21 and 22, sides 0 and 1): the side-stick
// priority key, MASTER WARN, MASTER CAUT, a small key and the GPWS
// glide-slope key, all momentary, and the AUTO LAND light. The flight
// controls and the warning engine read the keys and write the lamps.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "GlareShieldPanelArea.h"
#include "LightClass.h"

class CGlareSheildLeft : public BasePanel {
public:
    static constexpr int kButtonCount = glareshield::kKeyCount;
    static constexpr int kSmallKey = glareshield::kChrono;
    static constexpr int kGlideSlope = glareshield::kGlideSlope;

    CGlareSheildLeft();

    bool Initialise(const char* folder, int y, int x, int side);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    void WriteOutputs();
    void RefreshFromBlock() override { WriteOutputs(); }

    const CButtonClass& GetButton(int i) const { return buttons_[i < 0 || i >= kButtonCount ? 0 : i]; }
    const LightClass& GetAutoLand() const { return autoLand_; }
    bool IsNarrowBody() const { return narrow_; }

private:
    int side_ = 0;
    bool narrow_ = false;
    CButtonClass buttons_[kButtonCount];
    LightClass autoLand_;
    LightClass joystick_;
    GlareShieldOutputs* out_ = nullptr;
    GlareShieldInputs* in_ = nullptr;
};
