#pragma once
// The main window's mouse record, handed to the cockpit manager each step.
#include <cstdint>

struct CockpitMouseEvent {
    // 0 no button, 1 left down, 2 right down, 3 wheel towards the user,
    // 4 wheel away, 5 left double click.
    std::int32_t type;
    std::int32_t x;  // relative to the picture control
    std::int32_t y;
};
