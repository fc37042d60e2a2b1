#pragma once
// The flight control unit of the glareshield (layout id 20): speed or Mach,
// heading or track, altitude and vertical speed or flight-path angle, the
// autopilot, autothrust, LOC and approach keys. It does no flight logic: it
// turns clicks into the bytes and values of its output area and shows what
// the FCU logic writes into its input area (lamps, managed-mode dots,
// targets and requests to set a window).
#include <memory>

#include "BasePanel.h"
#include "CButtonClass.h"
#include "CPanelDisplay.h"
#include "FcuPanelInputs.h"
#include "FcuPanelOutputs.h"
#include "FcuSettingRecord.h"
#include "FcuWindowTimer.h"
#include "KT_Remember.h"
#include "LightClass.h"
#include "RotaryKnobClass.h"

class CAtmosphere;

class CFcuPanel : public BasePanel {
public:
    enum Button : int { kAp1, kAp2, kAthr, kLoc, kAppr, kAlt, kSpdMach, kHdgTrk, kMetricAlt, kButtonCount };
    enum Knob : int { kSpdKnob, kHdgKnob, kAltKnob, kVsKnob, kKnobCount };
    enum Window : int { kSpdWindow, kHdgWindow, kAltWindow, kVsWindow, kWindowCount };
    static constexpr int kHoldLength = 9;

    CFcuPanel();
    ~CFcuPanel() override;

    bool IsFitValid() override;
    bool Initialise(const char* folder, int y, int x);
    void Process(const CockpitMouseEvent& event) override;
    // The request pass, every model step.
    void ApplyRequests();
    void RefreshFromBlock() override;
    void Draw(draw::Canvas* dc) override;
    bool DrawMovesState() const override { return true; }
    void SetSettings(const FcuSettingRecord& record);
    void GetSettings(FcuSettingRecord& record) const;
    // Knots below 400, Mach x 1000 from 400 on (which selects Mach mode).
    void SetSpeed(int value);
    // The speed in the window becomes the target, as when the SPD knob is
    // pulled, but the window keeps its value (a pull takes the present speed).
    void SelectSpeed();

    bool IsMachMode() const { return mach_; }
    bool IsTrkFpaMode() const { return trkFpa_; }
    bool IsAlt100Mode() const { return alt100_; }
    bool IsNarrowBody() const { return narrowBody_; }
    const char* GetWindowText(int window) const { return texts_[window < 0 || window >= kWindowCount ? 0 : window]; }
    const RotaryKnobClass& GetKnob(int knob) const;
    const RotaryKnobClass& GetAlt100Knob() const { return alt100Knob_; }
    const CButtonClass& GetButton(int button) const { return buttons_[button < 0 || button >= kButtonCount ? 0 : button]; }

private:
    void KnobPass(const CockpitMouseEvent& event);
    void PushPull(int knob, RotaryKnobClass& control, const CockpitMouseEvent& event);
    void ToggleSpeedMach();
    void MachToSpeed();
    void SpeedToMach();
    int Now() const;
    void DrawWindows(draw::Canvas* dc);
    void DrawExternal(draw::Canvas* dc);
    void ShowWindows(const char* spd, const char* hdg, const char* alt, const char* vs, draw::Canvas* dc);
    void FormatSpeed(char* text, int value) const;
    void FormatVerticalSpeed(char* text) const;
    void SetLabels(bool test);
    void SetDots(bool speed, bool lateral, bool vertical, bool test);
    void DrawLabelsAndDots(draw::Canvas* dc);
    RotaryKnobClass& ActiveAltKnob() { return alt100_ ? alt100Knob_ : altKnob_; }

    CButtonClass buttons_[kButtonCount];
    RotaryKnobClass spdKnob_;
    RotaryKnobClass hdgKnob_;
    RotaryKnobClass altKnob_;
    RotaryKnobClass alt100Knob_;
    RotaryKnobClass vsKnob_;
    CPanelDisplay windows_[kWindowCount];
    LightClass spdLabel_;
    LightClass hdgLabel_;
    LightClass vsLabel_;
    LightClass altLabel_;
    LightClass centreHdgLabel_;
    LightClass centreVsLabel_;
    LightClass latLabel_;
    LightClass machPoint_;
    LightClass blank_;
    LightClass speedDot_;
    LightClass headingDot_;
    LightClass altitudeDot_;

    bool narrowBody_ = false;
    bool mach_ = false;
    bool trkFpa_ = false;
    bool alt100_ = false;
    bool blankLoaded_ = false;
    KT_Remember spdMachButton_;
    KT_Remember hdgTrkButton_;
    KT_Remember power_;
    FcuWindowTimer spdTimer_{10};
    FcuWindowTimer hdgTimer_{45};
    FcuWindowTimer vsTimer_{45};
    bool altKnobChanged_ = false;
    bool spdChangedBefore_ = false;
    bool pushed_[kKnobCount] = {};
    bool pulled_[kKnobCount] = {};
    bool pushedNow_[kKnobCount] = {};
    int pushPullHold_ = 0;
    int pushHoldLength_ = kHoldLength;
    int pullHoldLength_ = kHoldLength;
    int selectHold_ = 0;  // passes the SPD knob still reads pulled after SelectSpeed
    int managedSpeed_ = 0;
    int pullSpeed_ = 0;
    int previousEventType_ = 0;
    char texts_[kWindowCount][6] = {};
    int knobRowOffset_ = 100;
    std::unique_ptr<CAtmosphere> atmosphere_;
    FcuPanelOutputs* out_ = nullptr;
    FcuPanelInputs* in_ = nullptr;
};
