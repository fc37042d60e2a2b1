#pragma once
// The preselection time of one FCU window: after the knob of a managed
// window turns, the selected value shows for the window's duration (in
// whole seconds of simulation time) before the window goes back to dashes.
#include <cstdint>

struct FcuWindowTimer {
    explicit FcuWindowTimer(int seconds) : duration(seconds) {}

    // A turn of the knob in a pass, kept until the next paint takes it.
    void NoteKnob(bool changed) { knobChanged = knobChanged || changed; }
    // Once per powered paint with the window's value and managed flag.
    void Update(int value, bool managed, std::int32_t now) {
        changedCopy = knobChanged;
        knobChanged = false;
        lastValue = value;
        if (managed) {
            if (changedCopy && lastManaged) deadline = static_cast<std::int64_t>(now) + duration;
            else if (!lastManaged) deadline = static_cast<std::int64_t>(now) - 1;
        }
        lastManaged = managed;
    }
    bool IsRunning(std::int32_t now) const { return deadline > now; }

    bool lastManaged = false;
    bool knobChanged = false;  // set by the knob passes since the last paint
    bool changedCopy = false;
    std::int64_t deadline = 0;
    int duration;
    int lastValue = 0;
};
