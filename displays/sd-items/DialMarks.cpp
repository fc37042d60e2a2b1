#include "DialMarks.h"

#include "BaseDisplay.h"
#include "Dial.h"
#include "DisplayColours.h"

void DrawDialNeedle(BaseDisplay& display, const DialMark& mark, const Dial& dial) {
    draw::Point tip = mark.centre;
    dial.ValueToPoint(mark.value, tip);
    const draw::Colour colour = mark.value > dial.GetRange() ? DisplayColour::Red : DisplayColour::Green;
    display.DrawLine(mark.centre.x, mark.centre.y, tip.x, tip.y, 3, colour);
}

void DrawDialTick(BaseDisplay& display, const DialMark& mark, const Dial& dial, int radius1, int radius2, int width,
                  draw::Colour colour) {
    draw::Point a = mark.centre, b = mark.centre;
    GetDialArcPoints(mark, dial, radius1, radius2, a, b);
    display.DrawLine(a.x, a.y, b.x, b.y, width, colour);
}

void GetDialArcPoints(const DialMark& mark, const Dial& dial, int radius1, int radius2, draw::Point& point1,
                      draw::Point& point2) {
    dial.ValueToPointAtRadius(mark.value, point1, radius1);
    dial.ValueToPointAtRadius(mark.value, point2, radius2);
}
