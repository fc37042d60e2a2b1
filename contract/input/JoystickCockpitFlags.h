// Written by the joystick library (CJoystickInput) into the program that embeds it.
#pragma once
// The 48-byte area of the program that embeds the joystick library (the main
// dialog in Veltrane, the dialog in Joymux): the library writes cockpit button
// flags and the eye-point POV value into it on every processing. Bytes 4, 5
// and 13 to 39 are not written. The library writes through byte copies, so an
// area inside a byte array of the owner serves as well.
#include <cstddef>
#include <cstdint>

struct JoystickCockpitFlags {
    std::uint8_t flapsIn;         // 0
    std::uint8_t flapsOut;        // 1
    std::uint8_t speedBrakeIn;    // 2
    std::uint8_t speedBrakeOut;   // 3
    std::uint8_t unused4[2];
    std::uint8_t reverseLeft;     // 6
    std::uint8_t reverseRight;    // 7
    std::uint8_t trimNoseUp;      // 8
    std::uint8_t trimNoseDown;    // 9
    std::uint8_t fdLeft;          // 10
    std::uint8_t fdRight;         // 11
    std::uint32_t eyePov;         // 12: the chosen hat's value, whole degrees
    std::uint8_t unused16[24];
    std::uint8_t gearRose;        // 40: gear button's rising edge since the previous processing
    std::uint8_t gearFell;        // 41
    std::uint8_t gearConstant;    // 42: always 1
    std::uint8_t gearButton;      // 43
    std::uint8_t parkRose;        // 44
    std::uint8_t parkFell;        // 45
    std::uint8_t parkConstant;    // 46: always 1
    std::uint8_t parkButton;      // 47
};

static_assert(sizeof(JoystickCockpitFlags) == 48);
static_assert(offsetof(JoystickCockpitFlags, reverseLeft) == 6);
static_assert(offsetof(JoystickCockpitFlags, trimNoseUp) == 8);
static_assert(offsetof(JoystickCockpitFlags, fdRight) == 11);
static_assert(offsetof(JoystickCockpitFlags, eyePov) == 12);
static_assert(offsetof(JoystickCockpitFlags, gearRose) == 40);
static_assert(offsetof(JoystickCockpitFlags, parkButton) == 47);
