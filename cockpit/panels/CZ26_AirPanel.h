#pragma once
// The overhead air panel (layout id 13): ram air, packs, bleeds, hot air,
// anti-ice, cabin-pressure and ditching push buttons (ram air and ditching
// under guards), the landing-elevation and rate switches, and the pack-flow,
// zone-temperature, landing-elevation and cross-bleed selectors. The
// pneumatic, air-conditioning, ice-protection and cabin-pressure models read
// it and write its lamps.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "GuardedButton.h"
#include "KnobClass.h"
#include "OverheadPanelAreas.h"
#include "SwitchClass.h"

class CZ26_AirPanel : public BasePanel {
public:
    static constexpr int kButtonCount = AirPanelOutputs::kButtonCount;
    enum Selector : int { kLandingElevation, kCrossBleed, kPackFlow, kTemperature1, kTemperature2, kSelectorCount };
    static constexpr int kApuBleed = 5;

    CZ26_AirPanel();

    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    void Draw(draw::Canvas* dc) override;
    // External mode and after loading a situation: the controls from the output area.
    void WriteOutputs();
    void RefreshFromBlock() override { WriteOutputs(); }
    // The packs, bleeds and hot air in (a cold cockpit's reset).
    void SetDefaultState() override;
    // As the default, APU BLEED as it is (a warm cockpit's reset).
    void SetAlternateState();

    const CButtonClass& GetButton(int i) const { return buttons_[i < 0 || i >= kButtonCount ? 0 : i]; }
    KnobClass& GetSelector(int s) { return selectors_[s < 0 || s >= kSelectorCount ? 0 : s]; }
    SwitchClass& GetSwitch(int s) { return switches_[s == 1 ? 1 : 0]; }
    GuardedButton& GetGuard(int g) { return guards_[g == 1 ? 1 : 0]; }

private:
    void PressBleedsAndPacks(bool apuBleed);
    void WriteSwitches();

    KnobClass selectors_[kSelectorCount];
    GuardedButton guards_[2];
    SwitchClass switches_[2];
    CButtonClass buttons_[kButtonCount];
    // The selector behind each output word; none for the unused word.
    KnobClass* words_[6] = {};
    AirPanelOutputs* out_ = nullptr;
    AirPanelInputs* in_ = nullptr;
};
