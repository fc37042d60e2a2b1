#pragma once
// The annunciator-light switch panel as the lights model sees it: its switch
// area and its lamp area, and the one lamp the lights model drives.
#include <cstdint>

class Z26_LgtsPanel {
public:
    void Bind(void* block);
    // The panel lamp: its switch or the lamp test (as the previous iteration
    // left it), while the AC STAT INV bank is supplied.
    void UpdateLamp(const void* block);

private:
    std::uint8_t* lamps_ = nullptr;
    std::uint8_t* switches_ = nullptr;
};
