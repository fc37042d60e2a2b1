/*
 * Fills a text item with a point, a text, a colour and flags on black and hands it to the display,
 * if there is one.
 */
#include "SdPagePlacement.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"

void sdplace::DrawLabel(BaseDisplay* display, const draw::Point& at, const char* text, draw::Colour colour,
                        std::uint16_t flags) {
    if (!display) return;
    DisplayTextItem t;
    t.x = at.x;
    t.y = at.y;
    t.text = text;
    t.background = DisplayColour::Black;
    t.colour = colour;
    t.flags = flags;
    display->DrawTextItem(t);
}
