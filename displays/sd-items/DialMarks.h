#pragma once
// Marks drawn on a Dial: a needle from the centre to the value at the dial
// radius, a radial tick between two radii, and the two end points of such a
// tick (for arcs between ticks).
#include "DrawTypes.h"

class BaseDisplay;
class Dial;

struct DialMark {
    draw::Point centre;  // where a needle starts
    double value = 0.0;
};

// Width class 3; green while the value is at most the dial's range, red above.
void DrawDialNeedle(BaseDisplay& display, const DialMark& mark, const Dial& dial);
// The same needle in a given colour, and in a given colour and width.
void DrawDialNeedleColour(BaseDisplay& display, const DialMark& mark, const Dial& dial, draw::Colour colour);
void DrawDialNeedleWidth(BaseDisplay& display, const DialMark& mark, const Dial& dial, draw::Colour colour,
                         int width);
// The radial line between the dial points of the value at the two radii.
void DrawDialTick(BaseDisplay& display, const DialMark& mark, const Dial& dial, int radius1, int radius2, int width,
                  draw::Colour colour);
// A tick from the given radius out to the dial radius.
void DrawDialTickToRim(BaseDisplay& display, const DialMark& mark, const Dial& dial, int radius, int width,
                       draw::Colour colour);
// The dial points of the value at the two radii; draws nothing.
void GetDialArcPoints(const DialMark& mark, const Dial& dial, int radius1, int radius2, draw::Point& point1,
                      draw::Point& point2);
