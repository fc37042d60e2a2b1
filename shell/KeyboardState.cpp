/*
 * Keeps three flags per key code: a fresh press sets all three, a release clears only the held
 * one, and each of the two clearing queries forgets the stroke in its own flag, so neither hides
 * it from the other.
 */
#include "KeyboardState.h"

void KeyboardState::KeyDown(int code) {
    if (!Valid(code)) return;
    if (!down_[code]) pressed_[code] = struck_[code] = true;
    down_[code] = true;
}

void KeyboardState::KeyUp(int code) {
    if (Valid(code)) down_[code] = false;
}

void KeyboardState::ReleaseAll() {
    for (bool& d : down_) d = false;
}

std::uint16_t KeyboardState::GetAsyncKeyState(int code) {
    if (!Valid(code)) return 0;
    std::uint16_t state = down_[code] ? kDownBit : 0;
    if (pressed_[code]) state |= kPressedBit;
    pressed_[code] = false;
    return state;
}

bool KeyboardState::IsDown(int code) const { return Valid(code) && down_[code]; }

bool KeyboardState::TakeDownOrStruck(int code) {
    if (!Valid(code)) return false;
    const bool result = down_[code] || struck_[code];
    struck_[code] = false;
    return result;
}
