#pragma once
// The FCU's selected values as the cockpit manager presets them and the
// situation files keep them.
#include <cstdint>

struct FcuSettingRecord {
    std::int32_t speed = 0;        // knots, or Mach x 1000 from 400 on
    std::int32_t heading = 0;
    std::int32_t altitude = 0;     // feet, the 1000-ft knob
    std::int32_t altitude100 = 0;  // feet, the 100-ft knob
    std::int32_t verticalSpeed = 0;
    std::uint8_t mach = 0;
    std::uint8_t trkFpa = 0;
    std::uint8_t alt100 = 0;
};
