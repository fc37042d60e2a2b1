/*
 * Turns a value on a Dial into a straight line on the display. The needle functions each fill in
 * one more default and end in DrawDialNeedleWidth, while both tick functions end in DrawDialTick.
 * The Dial does the conversion from value to point.
 */
#include "DialMarks.h"

#include "BaseDisplay.h"
#include "Dial.h"
#include "DisplayColours.h"

void DrawDialNeedle(BaseDisplay& display, const DialMark& mark, const Dial& dial) {
    // A value equal to the range stays green, and so does NaN, since its comparison is false.
    DrawDialNeedleColour(display, mark, dial, mark.value > dial.GetRange() ? DisplayColour::Red : DisplayColour::Green);
}

void DrawDialNeedleColour(BaseDisplay& display, const DialMark& mark, const Dial& dial, draw::Colour colour) {
    DrawDialNeedleWidth(display, mark, dial, colour, 3);
}

void DrawDialNeedleWidth(BaseDisplay& display, const DialMark& mark, const Dial& dial, draw::Colour colour,
                         int width) {
    draw::Point tip = mark.centre;
    dial.ValueToPoint(mark.value, tip);
    display.DrawLine(mark.centre.x, mark.centre.y, tip.x, tip.y, width, colour);
}

void DrawDialTickToRim(BaseDisplay& display, const DialMark& mark, const Dial& dial, int radius, int width,
                       draw::Colour colour) {
    // The dial's own radius is the second end: 80 on a dial of radius 100 draws from 80 to 100.
    DrawDialTick(display, mark, dial, radius, dial.GetRecord().radius, width, colour);
}

void DrawDialTick(BaseDisplay& display, const DialMark& mark, const Dial& dial, int radius1, int radius2, int width,
                  draw::Colour colour) {
    draw::Point a = mark.centre, b = mark.centre;
    GetDialArcPoints(mark, dial, radius1, radius2, a, b);
    display.DrawLine(a.x, a.y, b.x, b.y, width, colour);
}

void GetDialArcPoints(const DialMark& mark, const Dial& dial, int radius1, int radius2, draw::Point& point1,
                      draw::Point& point2) {
    // Both points use the same value, which makes the line between them radial. DrawDialTick loads
    // them with the centre beforehand.
    dial.ValueToPointAtRadius(mark.value, point1, radius1);
    dial.ValueToPointAtRadius(mark.value, point2, radius2);
}
