// Written by the pitch-trim wheel panel and StabTrimActuator.
#pragma once
// The pitch-trim wheel panel's areas as the panel and the THS actuator share
// them: the panel writes the manual trim switch, the commanded trim and the
// trim direction (single precision); the actuator writes the THS position
// (double) that the panel shows.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct StabTrimPanelArea {
    static constexpr std::size_t kOffset = 97808;
    static constexpr std::size_t kNarrowBodyOffset = 170064;
    std::uint8_t external;  // +0
    std::uint8_t spare1[2];
    std::uint8_t active;    // +3: a wheel moved (held, double-clicked, keyboard or joystick)
    float command;          // +4: wide body the commanded trim; narrow body the direction
    float direction;        // +8: wide body the direction +1, -1 or 0
};

struct StabTrimPositionArea {
    static constexpr std::size_t kOffset = 96576;
    static constexpr std::size_t kNarrowBodyOffset = 168868;
    double trim;  // degrees, negative nose up
};
#pragma pack(pop)

static_assert(sizeof(StabTrimPanelArea) == 12 && offsetof(StabTrimPanelArea, direction) == 8);
static_assert(StabTrimPanelArea::kOffset + offsetof(StabTrimPanelArea, active) == 97811 &&
              StabTrimPanelArea::kOffset + offsetof(StabTrimPanelArea, direction) == 97816);
// The direction ends where the rudder trim panel's area begins.
static_assert(StabTrimPanelArea::kOffset + sizeof(StabTrimPanelArea) == 97820);
static_assert(sizeof(StabTrimPositionArea) == 8);
