#pragma once
// The landing-gear panel of the main panel (layout id 2): the gear lever
// with its UP/DOWN light, the gear position lights, the autobrake keys, two
// further keys, a two-position switch, the gravity gear-extension switch and
// the triple brake-pressure indicator, whose needles the panel draws.
#include "BasePanel.h"
#include "CButtonClass.h"
#include "GvtyExtSw.h"
#include "LandingGearPanelArea.h"
#include "LightClass.h"
#include "SwitchClass.h"

class CLndGearPanel : public BasePanel {
public:
    static constexpr int kButtonCount = LndGearOutputs::kButtonCount;
    static constexpr int kNeedleLength = 14;
    static constexpr int kNeedleCount = 3;
    static constexpr int kInhibitPasses = 200;  // after a keyboard gear-up the lever-down request waits

    CLndGearPanel();

    bool IsFitValid() override;
    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    // External mode and situations: the keys, switch and lever from the output area.
    void RefreshFromBlock() override;
    // The lever down; its bytes follow at the next pass.
    void SetDefaultState() override;
    void Draw(draw::Canvas* dc) override;
    void SetGearLeverUp();
    void SetGearLeverDown();

    SwitchClass& GetGearLever() { return lever_; }
    SwitchClass& GetSecondSwitch() { return second_; }
    const CButtonClass& GetButton(int i) const { return buttons_[i < 0 || i >= kButtonCount ? 0 : i]; }
    const GvtyExtSw& GetGravitySwitch() const { return gravity_; }
    const LightClass& GetLight() const { return light_; }
    double GetNeedle(int i) const { return needles_[i < 0 || i >= kNeedleCount ? 0 : i]; }
    // Where needle i ends at a value (canvas pixels).
    draw::Point NeedleTip(int i, double value) const;
    // The pivot of needle i on a panel at an origin; the point at a radius along needle i at a value.
    static draw::Point Pivot(int i, int originX, int originY, bool narrowBody);
    static draw::Point NeedlePoint(int i, draw::Point pivot, double value, double radius);
    draw::Point GetPivot(int i) const { return pivots_[i < 0 || i >= kNeedleCount ? 0 : i]; }
    int GetInhibitCount() const { return inhibit_; }
    bool IsNarrowBody() const { return narrowBody_; }

private:
    void DrawNeedles(draw::Canvas* dc) const;

    bool narrowBody_ = false;
    SwitchClass lever_;
    SwitchClass second_;
    LightClass light_;
    CButtonClass buttons_[kButtonCount];
    GvtyExtSw gravity_;
    draw::Point pivots_[kNeedleCount];
    double needleLength_ = kNeedleLength;
    double needles_[kNeedleCount] = {};
    // The ends of the needles' lines last drawn (each needle's pivot, its
    // ten black lines' tips and its white tip), their version and box.
    static constexpr int kNeedleEnds = 12;
    mutable draw::Point drawnEnds_[kNeedleCount][kNeedleEnds] = {};
    mutable std::uint64_t needlesVersion_ = 0;
    mutable draw::Rect needlesArea_;
    CockpitMouseEvent lastEvent_{};
    int inhibit_ = 0;
    LndGearOutputs* out_ = nullptr;
    LndGearInputs* in_ = nullptr;
};
