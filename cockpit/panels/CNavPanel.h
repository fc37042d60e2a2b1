#pragma once
// An EFIS control panel of the glareshield (layout ids 4 and 5, sides 0 and
// 1): the ND option keys (CSTR, WPT, VOR.D, NDB, ARPT, FD, LS), the ND mode
// and range selectors, the two bearing-pointer switches (ADF, off, VOR) and
// the barometric reference with its four-digit window, its knob (turned for
// the value, pulled for STD, right-clicked for hPa or inHg) and unit lights.
// The FCU/EFIS logic and the air data read its area.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "CPanelDisplay.h"
#include "EfisControlPanelArea.h"
#include "KnobClass.h"
#include "LightClass.h"
#include "RotaryKnobClass.h"
#include "SwitchClass.h"

#pragma pack(push, 1)
// The panel's record, EfisControlPanelRecord, at its place in the block.
struct NavPanelOutputs : EfisControlPanelRecord {
    static constexpr std::size_t kOffset = EfisControlPanelArea::kOffset;  // + 36 x side
    static constexpr std::size_t kNarrowBodyOffset = EfisControlPanelArea::kNarrowOffset;
};

struct NavPanelInputs {
    static constexpr std::size_t kOffset = efis_panel_inputs::kOffset;  // + 22 x side
    static constexpr std::size_t kNarrowBodyOffset = efis_panel_inputs::kNarrowBodyOffset;
    std::uint8_t displayPower[2];  // +0 side 0, +1 side 1
    std::uint8_t spare2[2];
    std::uint8_t unitLightPower;   // +4
    std::uint8_t spare5;
    std::uint8_t lamps[14];        // +6 + 2i: the lamp of key i
    std::uint8_t spare20;
    std::uint8_t resetRequest;     // +21
};
#pragma pack(pop)
static_assert(sizeof(NavPanelOutputs) == sizeof(EfisControlPanelRecord));
static_assert(sizeof(NavPanelInputs) == efis_panel_inputs::kStride && offsetof(NavPanelInputs, lamps) == 6);
static_assert(offsetof(NavPanelInputs, lamps) + 2 * 5 == efis_panel_inputs::kFdLamp);

class CNavPanel : public BasePanel {
public:
    static constexpr int kButtonCount = 7;
    static constexpr int kFd = 5;
    static constexpr int kLampTest = 13;  // of the lamp bytes: input byte 19

    CNavPanel();

    bool IsFitValid() override;
    bool Initialise(const char* folder, int y, int x, int side);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    void WriteOutputs();
    void RefreshFromBlock() override { WriteOutputs(); }
    // Both bearing-pointer switches to VOR.
    void SetDefaultState() override;
    // The keyboard's FD key.
    void ToggleNavPanelButton();
    void SelectStd();

    // The window's text as the next Draw shows it.
    void FormatWindow(char (&text)[6]) const;
    int GetHpa() const { return hpa_; }
    int GetInHg() const { return inHg_; }
    bool IsInHg() const { return inHgUnit_; }
    bool IsStd() const { return std_; }
    RotaryKnobClass& GetHpaKnob() { return hpaKnob_; }
    const KnobClass& GetRangeKnob() const { return range_; }
    RotaryKnobClass& GetInHgKnob() { return inHgKnob_; }
    const CButtonClass& GetButton(int i) const { return buttons_[i < 0 || i >= kButtonCount ? 0 : i]; }
    const LightClass& GetUnitLight(int i) const { return unitLights_[i == 1 ? 1 : 0]; }

private:
    void BaroStep(const CockpitMouseEvent& event);
    bool Test() const { return in_->lamps[kLampTest] != 0; }

    int side_ = 0;
    CButtonClass buttons_[kButtonCount];
    KnobClass range_;
    KnobClass mode_;
    SwitchClass switches_[2];
    CPanelDisplay display_;
    RotaryKnobClass hpaKnob_;
    RotaryKnobClass inHgKnob_;
    LightClass unitLights_[2];
    LightClass blank_;
    NavPanelOutputs* out_ = nullptr;
    NavPanelInputs* in_ = nullptr;
    int hpa_ = 1013;
    int inHg_ = 2991;
    bool inHgUnit_ = false;
    bool std_ = true;
    bool start_ = true;
    bool displayInHg_ = false;
    int previousType_ = 0;
    bool narrow_ = false;
    bool labelsDrawn_ = false;
};
