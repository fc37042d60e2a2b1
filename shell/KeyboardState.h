#pragma once
// The state of the keyboard by Windows virtual-key code, as the short cuts
// read it: fed with the key presses and releases of the window toolkit
// (already turned into virtual-key codes), asked like the asynchronous key
// state: bit 0x8000 while the key is down, bit 0x0001 when it went down
// since the last query of that key (the query clears it). Held keys that the
// toolkit repeats count as one press. The keys read while held (arrows, page
// keys) also remember a stroke shorter than the time between two readings.
#include <cstdint>

class KeyboardState {
public:
    static constexpr int kKeyCount = 256;
    static constexpr std::uint16_t kDownBit = 0x8000;
    static constexpr std::uint16_t kPressedBit = 0x0001;

    void KeyDown(int code);
    void KeyUp(int code);
    // The window lost the keyboard: no release will arrive for the held keys.
    void ReleaseAll();

    std::uint16_t GetAsyncKeyState(int code);
    bool IsDown(int code) const;
    // Down now, or struck since the last call for that key (the call forgets the stroke).
    bool TakeDownOrStruck(int code);

private:
    static bool Valid(int code) { return code > 0 && code < kKeyCount; }

    bool down_[kKeyCount] = {};
    bool pressed_[kKeyCount] = {};
    bool struck_[kKeyCount] = {};
};
