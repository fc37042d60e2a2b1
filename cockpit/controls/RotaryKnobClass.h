#pragma once
// The continuously turning selector knob (the FCU's speed, heading, altitude
// and vertical-speed knobs): an integer value within a range. Holding the
// left button on the right half turns it up, on the left half down, with a
// step that can accelerate while held; the wheel pulls (towards the user)
// or pushes (away) the knob. Pictures: 0 pulled, 1 pushed, 2 at rest.
#include <cstdint>

#include "CBaseCockpitControl.h"

struct RotaryKnobDesc {
    const char* folder = "";
    const char* pulled = "";  // picture names below "RotaryKnobs\"
    const char* pushed = "";
    const char* rest = "";
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t originX = 0;
    std::int32_t originY = 0;
    std::int32_t step = 1;
    std::int32_t maximum = 0;
    std::int32_t minimum = 0;
    double scale = 1.0;
};

class RotaryKnobClass : public CBaseCockpitControl {
public:
    enum PushPullState : int { kPulled = 0, kPushed = 1, kAtRest = 2 };
    // Drawing and stepping modes; single step: GetHoldDelta answers one step, a
    // pause, then steps growing with the hold.
    enum Mode : int { kNormal = 0, kSingleStep = 2 };

    RotaryKnobClass();

    bool Initialise(const RotaryKnobDesc& desc);
    // Set before Initialise.
    void SetMode(int mode) { mode_ = mode; }
    int GetMode() const { return mode_; }
    // Set before Initialise: one step per responding call, no acceleration.
    void SetFixedStep() { fixedStep_ = true; }
    void EnableFastRepeat() { fastRepeat_ = true; }
    void SetFastRepeat(bool on) { fastRepeat_ = on; }
    void SetStep(int step) { step_ = step; }
    void ResetStep() { step_ = descriptorStep_; }
    void SetRange(int maximum, int minimum) {
        maximum_ = maximum;
        minimum_ = minimum;
    }
    // The button pass: the value clamped to the range, or wrapping round it.
    void Process(const CockpitMouseEvent& event) { ButtonPass(event, false); }
    void ProcessWrapping(const CockpitMouseEvent& event) { ButtonPass(event, true); }
    bool IsChanged() const { return changed_; }
    int GetValue() const { return value_; }
    void SetValue(int value);
    // The wheel pass: a notch over the knob is answered once, then the
    // knob is deaf to the wheel for five calls.
    bool ProcessPushPull(const CockpitMouseEvent& event, bool& pulled, bool& pushed);
    void SetPushPullState(int state) { pushPullState_ = state; }
    int GetPushPullState() const { return pushPullState_; }
    // The cage of a knob that is pulled and pushed by the wheel: a notch towards
    // the user over the knob sets back, one away sets forward; both clear five
    // calls after the last notch.
    void ProcessCage(const CockpitMouseEvent& event, bool& back, bool& forward);
    // The picture of the last pull (image 0) or push (image 1).
    void DrawCage(draw::Canvas* dc) const;
    // A signed delta for panels that keep the value themselves.
    int GetHoldDelta(const CockpitMouseEvent& event);
    bool IsOverKnob(const CockpitMouseEvent& event);
    bool IsIncreaseClicked(const CockpitMouseEvent& event) const;
    bool IsDecreaseClicked(const CockpitMouseEvent& event) const;
    int GetMinimum() const { return minimum_; }
    int GetMaximum() const { return maximum_; }
    int GetStep() const { return step_; }
    void Draw(draw::Canvas* dc) override;

private:
    // Which half holds the mouse: 1 increase, -1 decrease, 0 neither.
    int HalfUnderMouse() const;
    bool MouseOnKnob() const;
    void ButtonPass(const CockpitMouseEvent& event, bool wrapping);
    void CountHold();

    std::int32_t value_ = 0;
    std::int32_t step_ = 1;
    std::int32_t descriptorStep_ = 1;
    std::int32_t maximum_ = 0;
    std::int32_t minimum_ = 0;
    bool initialised_ = false;
    draw::Rect decreaseHalf_;
    draw::Rect increaseHalf_;
    int buttonState_ = 0;
    std::uint32_t callCounter_ = 0;
    std::int32_t holdCount_ = 0;
    bool changed_ = false;
    bool hover_ = false;
    bool fixedStep_ = false;
    bool fastRepeat_ = false;
    std::int32_t pushPullCountdown_ = 0;
    int pushPullState_ = kPulled;
    int mode_ = kNormal;
    std::int32_t cageHoldOff_ = 0;
    bool cageBack_ = false;
    bool cageForward_ = false;
    int cageImage_ = kPushed;
};
