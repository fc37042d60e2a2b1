#pragma once
// The annunciator-light switch panel as the lights model sees it: its switch
// area and its lamp area, and the one lamp the lights model drives.
#include <cstdint>

class Z26_LgtsPanel {
public:
    void Bind(void* block);
    // Lamp 96209: its switch or the lamp test (as the previous iteration
    // left it), while the AC STAT INV bank is supplied.
    void UpdateLamp(const void* block);

    // The light-switch panel's switch bytes from 97109 and lamp bytes from 96204.
    const std::uint8_t* Switches() const { return switches_; }
    const std::uint8_t* Lamps() const { return lamps_; }

private:
    std::uint8_t* lamps_ = nullptr;
    std::uint8_t* switches_ = nullptr;
};
