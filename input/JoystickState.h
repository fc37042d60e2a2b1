#pragma once
// The state of one joystick as the library reads it, one record per device
// slot: a header (device id and axis range), the eight position axes, the POV
// hats in whole degrees, 32 button bytes and sixteen further axis values (the
// velocities and accelerations of the extended state). Axis numbers 0..7 select
// the position axes, 8..23 the further values. In-process only.
#include <cstdint>

struct JoystickState {
    static constexpr int kAxisCount = 8;
    static constexpr int kPovCount = 4;
    static constexpr int kButtonCount = 32;
    static constexpr int kFurtherAxisCount = 16;
    static constexpr int kAxisNumbers = kAxisCount + kFurtherAxisCount;  // 0..23
    // A centred hat: the platform's "no direction" word in hundredths of a
    // degree (0xFFFFFFFF) divided by 100.
    static constexpr std::uint32_t kPovCentred = 0xFFFFFFFFu / 100u;
    static constexpr std::int32_t kAxisMinimum = -10000;
    static constexpr std::int32_t kAxisMaximum = 10000;
    static constexpr std::int32_t kAxisSpan = kAxisMaximum - kAxisMinimum;

    enum Axis : int { kX = 0, kY, kZ, kRx, kRy, kRz, kSlider0, kSlider1 };

    std::uint32_t deviceId;
    std::int32_t axisSpan;
    std::int32_t axisMinimum;
    std::int32_t axisMaximum;
    std::int32_t buttonCount;
    std::int32_t axes[kAxisCount];
    std::uint32_t pov[kPovCount];
    std::uint8_t buttons[kButtonCount];
    std::int32_t furtherAxes[kFurtherAxisCount];

    // Axis number 0..23; any other number reads 0.
    std::int32_t AxisValue(int axis) const {
        if (axis >= 0 && axis < kAxisCount) return axes[axis];
        if (axis >= kAxisCount && axis < kAxisNumbers) return furtherAxes[axis - kAxisCount];
        return 0;
    }
};
