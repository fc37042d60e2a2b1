#pragma once
// The record from which panels build their push buttons, lights and guards:
// the button's id, the cockpit bitmap folder and the picture folder below it
// (such as "Buttons\FaultOff"), the panel's canvas origin, the button's place
// on the panel before scaling, the momentary and single-lamp flags and the
// panel's scale.
#include <cstdint>

struct PanelButtonDesc {
    std::int32_t id = 0;
    const char* folder = "";
    const char* name = "";
    std::int32_t originX = 0;
    std::int32_t originY = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint8_t momentary = 0;
    std::uint8_t singleLamp = 0;
    double scale = 1.0;
};
