#pragma once
// A test hook, inert unless the environment variable VELTRANE_TEST_JOYSTICK
// is set: attaches a joystick of the platform's joystick layer that exists
// only in this process, held at the values the variable gives, so a test can
// drive the real program without a joystick. The value reads
//   vendor:product:axis0,axis1,...:hat:buttons
// with numbers in C notation (the buttons as a bit mask of the pressed ones).
class TestJoystickHook {
public:
    static constexpr const char* kVariable = "VELTRANE_TEST_JOYSTICK";
    // True when a joystick was attached.
    static bool Install();
};
