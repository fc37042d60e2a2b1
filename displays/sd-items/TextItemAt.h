#pragma once
// A label drawn on black at a point, in a colour, with the text-item flags
// (font, centring) of the drawing base.
#include <cstdint>

#include "BaseDisplay.h"

inline void DrawTextItemAt(BaseDisplay& display, const draw::Point& at, const char* text, draw::Colour colour,
                           std::uint16_t flags) {
    DisplayTextItem t;
    t.x = at.x;
    t.y = at.y;
    t.text = text;
    t.colour = colour;
    t.flags = flags;
    display.DrawTextItem(t);
}
