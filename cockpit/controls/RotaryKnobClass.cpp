/*
 * Changes an integer value from mouse events, with separate passes for the held button, the wheel
 * and the cage. Initialise comes first, since the two halves are cut from the loaded picture and
 * the mouse tests answer nothing before that. ButtonPass and GetHoldDelta share holdCount_, so a
 * panel calling both in one cycle would accelerate twice as fast. The wheel passes keep their own
 * countdowns, which run in calls and not in time.
 */
#include "RotaryKnobClass.h"

#include "Canvas.h"
#include "LimitFunctions.h"

namespace {
constexpr std::int32_t kMaxHoldCount = 1000000;  // far beyond any real hold
constexpr draw::Colour kHalfFrame = 0x000000FF;
constexpr int kPushPullHoldOff = 5;

bool Inside(const draw::Rect& r, const draw::Point& p) {
    return r.left < p.x && p.x < r.right && r.top < p.y && p.y < r.bottom;
}
}  // namespace

RotaryKnobClass::RotaryKnobClass()
    : CBaseCockpitControl("%Z% KT-P-0001-02 KT-P-0001-03-2106 CButtonClass.h $Revision: 1.2 $ ",
                          "%Z% KT-P-0001-02 KT-P-0001-03-2106 RotaryKnobClass.h $Revision: 1.3 $ ") {}

bool RotaryKnobClass::Initialise(const RotaryKnobDesc& desc) {
    CockpitControlDesc control;
    control.type = kRotaryKnob;
    const char* names[3] = {desc.pulled, desc.pushed, desc.rest};
    for (int i = 0; i < 3; ++i)
        BuildControlPath(control.imageFiles[i], CockpitControlDesc::kPathSize, desc.folder, "RotaryKnobs\\",
                         names[i] ? names[i] : "");
    SetScale(desc.scale);
    control.x = ScaleValue(desc.x) + desc.originX;
    control.y = ScaleValue(desc.y) + desc.originY;
    initialised_ = CBaseCockpitControl::Initialise(control);
    if (initialised_) {
        const int w = bitmapWidth_;
        const int h = bitmapHeight_;
        decreaseHalf_ = {0, 0, w / 2, h};
        increaseHalf_ = {w / 2, 0, w, h};
        // The descriptor's step is kept twice so that ResetStep can undo a SetStep. The current
        // value is not clamped to the new range here.
        step_ = descriptorStep_ = desc.step;
        maximum_ = desc.maximum;
        minimum_ = desc.minimum;
    }
    return initialised_;
}

void RotaryKnobClass::SetValue(int value) {
    // The minimum first, the maximum last, as the range is never checked.
    if (value < minimum_) value = minimum_;
    // If the limits are swapped, every value ends at the maximum.
    if (value > maximum_) value = maximum_;
    value_ = value;
}

int RotaryKnobClass::HalfUnderMouse() const {
    if (!initialised_) return 0;
    draw::Point p;
    // The column at w / 2 lies on the edge of both halves and so in neither: in a picture 100
    // wide, x = 50 answers 0.
    ToLocalPoint(p, nullptr);
    if (Inside(increaseHalf_, p)) return 1;
    if (Inside(decreaseHalf_, p)) return -1;
    return 0;
}

bool RotaryKnobClass::MouseOnKnob() const {
    // The halves leave the centre line to neither side, which is right for turning but would
    // leave the middle of the knob, where a pilot pushes and pulls it, dead.
    if (!initialised_) return false;
    draw::Point p;
    ToLocalPoint(p, nullptr);
    return Inside({0, 0, bitmapWidth_, bitmapHeight_}, p);
}

void RotaryKnobClass::CountHold() {
    if (holdCount_ < kMaxHoldCount) ++holdCount_;
}

// The first call with the button down responds at once. While it stays down, every second call is
// skipped unless fast repeat is on; skipped calls do not advance holdCount_ either. Any event
// other than type 1 ends the hold and resets the acceleration.
void RotaryKnobClass::ButtonPass(const CockpitMouseEvent& event, bool wrapping) {
    if (event.type != 1) holdCount_ = 0;
    ++callCounter_;
    changed_ = false;
    if (buttonState_ == 0) {
        if (event.type != 1) return;
        buttonState_ = 1;
    } else {
        if (event.type != 1) {
            buttonState_ = 0;
            return;
        }
        if (!fastRepeat_ && (callCounter_ & 1u)) return;
    }
    const int half = HalfUnderMouse();
    std::int64_t delta = 0;
    if (fixedStep_) {
        delta = step_;
    } else {
        CountHold();
        const std::int32_t n = holdCount_;
        // The first responding call gives one step, calls 2 to 8 give none, so that a short click
        // moves the value once, then 9 to 15 give one step each, 16 to 23 two, and so on. The
        // product is taken in 64 bits because a long hold with a large step could overflow 32.
        delta = n < 2 ? step_ : (n <= 8 ? 0 : static_cast<std::int64_t>(step_) * (n / 8));
    }
    if (half == 0) return;
    // Set for a zero delta too, so IsChanged tells that a half is being held, not that the value
    // differs.
    changed_ = true;
    const std::int64_t value = value_ + half * delta;
    if (wrapping) {
        // Wrapping jumps to the opposite limit and drops the excess: in a range of 0 to 359, 358
        // plus a step of 5 becomes 0, not 3.
        if (value < minimum_) value_ = maximum_;
        else if (value > maximum_) value_ = minimum_;
        else value_ = static_cast<std::int32_t>(value);
    } else {
        value_ = static_cast<std::int32_t>(value < minimum_ ? minimum_ : (value > maximum_ ? maximum_ : value));
    }
}

bool RotaryKnobClass::ProcessPushPull(const CockpitMouseEvent& event, bool& pulled, bool& pushed) {
    if (!initialised_) return false;
    if (pushPullCountdown_ > 0) --pushPullCountdown_;
    // After an answered notch the next four calls leave here with the caller's flags and the
    // picture state untouched; the fifth counts down to zero and listens again.
    if (pushPullCountdown_ > 0) return false;
    pulled = pushed = false;
    pushPullState_ = kAtRest;
    if (!MouseOnKnob()) return false;
    if (event.type == 3) {
        pulled = true;
        pushPullState_ = kPulled;
    } else if (event.type == 4) {
        pushed = true;
        pushPullState_ = kPushed;
    } else {
        return false;
    }
    pushPullCountdown_ = kPushPullHoldOff;
    return true;
}

void RotaryKnobClass::ProcessCage(const CockpitMouseEvent& event, bool& back, bool& forward) {
    // The count is run down before the notch test, so the call that clears the flags can already
    // accept a new notch. The picture in cageImage_ stays after the flags clear.
    if (cageHoldOff_ > 0 && --cageHoldOff_ == 0) cageBack_ = cageForward_ = false;
    if ((event.type == 3 || event.type == 4) && MouseOnKnob() && cageHoldOff_ == 0) {
        const bool pulled = event.type == 3;
        cageBack_ = pulled;
        cageForward_ = !pulled;
        cageImage_ = pulled ? kPulled : kPushed;
        cageHoldOff_ = kPushPullHoldOff;
    }
    back = cageBack_;
    forward = cageForward_;
}

void RotaryKnobClass::DrawCage(draw::Canvas* dc) const {
    if (dc && loaded_[cageImage_]) DrawSlot(dc, cageImage_, x_, y_);
}

int RotaryKnobClass::GetHoldDelta(const CockpitMouseEvent& event) {
    if (event.type != 1) {
        holdCount_ = 0;
        return 0;
    }
    CountHold();
    const std::int32_t n = holdCount_;
    // Calls 1, 2 to 5, 6, 10 and 25 give sizes 1, 0, 1, 2 and 5; from there the size stays at 5.
    const int size = n < 2 ? 1 : (n <= 5 ? 0 : LimitInt(1, n / 5, 5));
    return HalfUnderMouse() * size;
}

bool RotaryKnobClass::IsOverKnob(const CockpitMouseEvent&) {
    hover_ = MouseOnKnob();
    return hover_;
}

bool RotaryKnobClass::IsIncreaseClicked(const CockpitMouseEvent& event) const {
    return event.type == 1 && HalfUnderMouse() == 1;
}

bool RotaryKnobClass::IsDecreaseClicked(const CockpitMouseEvent& event) const {
    return event.type == 1 && HalfUnderMouse() == -1;
}

void RotaryKnobClass::Draw(draw::Canvas* dc) {
    if (!dc) return;
    if (pushPullState_ >= 0 && pushPullState_ <= 2 && loaded_[pushPullState_]) DrawSlot(dc, pushPullState_, x_, y_);
    if (!highlight_) return;
    for (const draw::Rect& h : {decreaseHalf_, increaseHalf_})
        FrameRect(dc, {h.left + x_, h.top + y_, h.right + x_, h.bottom + y_}, kHalfFrame);
}
