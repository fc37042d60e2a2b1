// Small outline symbols of the drawing base (triangles, chevrons, the
// diamond) and filled triangles fitted into a rectangle.
#include "BaseDisplay.h"
#include "Canvas.h"
#include "DisplayColours.h"

// Strokes the points in the order given, and all outline symbols below go through it. At least one
// point is needed, since points[0] is read before count is looked at. With closed set, a last
// stroke returns to the first point; without it the path ends at the last point.
void BaseDisplay::DrawShapeStrokes(const Point* points, int count, bool closed, int width, Colour colour) {
    if (!dc_) return;
    SelectPen(0, width, colour);
    dc_->MoveTo(points[0].x, points[0].y);
    for (int i = 1; i < count; ++i) dc_->LineTo(points[i].x, points[i].y);
    if (closed) dc_->LineTo(points[0].x, points[0].y);
}

// The tip is at (x, y) and the base stands dx to its right. dy is half the base, so x 100, y 50,
// dx 10, dy 6 gives a base from (110, 44) to (110, 56).
void BaseDisplay::DrawTriangleLeft(int x, int y, int width, int dx, int dy, Colour colour) {
    const Point p[3] = {{x, y}, {x + dx, y - dy}, {x + dx, y + dy}};
    DrawShapeStrokes(p, 3, true, width, colour);
}

// Covers the same three corners as DrawTriangleLeft, but the stroke begins and closes at the upper
// end of the base instead of at the tip.
void BaseDisplay::DrawTriangleLeftFromBase(int x, int y, int width, int dx, int dy, Colour colour) {
    const Point p[3] = {{x + dx, y - dy}, {x, y}, {x + dx, y + dy}};
    DrawShapeStrokes(p, 3, true, width, colour);
}

void BaseDisplay::DrawTriangleRight(int x, int y, int width, int dx, int dy, Colour colour) {
    const Point p[3] = {{x - dx, y - dy}, {x, y}, {x - dx, y + dy}};
    DrawShapeStrokes(p, 3, true, width, colour);
}

// The path stays open: one slanted stroke from the tip, then one vertical stroke back to the tip's
// level. The side along y is not drawn, so two calls with upper true and false leave no line
// through the middle.
void BaseDisplay::DrawHalfTriangle(bool upper, int x, int y, int width, int dx, int dy, Colour colour) {
    const Point p[3] = {{x, y}, {x + dx, upper ? y - dy : y + dy}, {x + dx, y}};
    DrawShapeStrokes(p, 3, false, width, colour);
}

// Here (x, y) is the middle of the base, not the tip, which lies dy above it. The vertical size
// comes before the horizontal one in the parameters, unlike in the left and right triangles.
void BaseDisplay::DrawTriangleUp(int x, int y, int width, int dy, int dx, Colour colour) {
    const Point p[3] = {{x - dx, y}, {x, y - dy}, {x + dx, y}};
    DrawShapeStrokes(p, 3, true, width, colour);
}

// Here (x, y) is the tip, and the base lies dy above it, so the anchor differs from
// DrawTriangleUp.
void BaseDisplay::DrawTriangleDown(int x, int y, int width, int dy, int dx, Colour colour) {
    const Point p[3] = {{x, y}, {x - dx, y - dy}, {x + dx, y - dy}};
    DrawShapeStrokes(p, 3, true, width, colour);
}

// Both arms are separate strokes that start at the tip (x, y), and no base joins their far ends.
// The other chevrons are built the same way.
void BaseDisplay::DrawChevronRight(int x, int y, int width, int dx, int dy, Colour colour) {
    const Point a[2] = {{x, y}, {x - dx, y - dy}};
    const Point b[2] = {{x, y}, {x - dx, y + dy}};
    DrawShapeStrokes(a, 2, false, width, colour);
    DrawShapeStrokes(b, 2, false, width, colour);
}

void BaseDisplay::DrawChevronLeft(int x, int y, int width, int dx, int dy, Colour colour) {
    const Point a[2] = {{x, y}, {x + dx, y - dy}};
    const Point b[2] = {{x, y}, {x + dx, y + dy}};
    DrawShapeStrokes(a, 2, false, width, colour);
    DrawShapeStrokes(b, 2, false, width, colour);
}

void BaseDisplay::DrawChevronUp(int x, int y, int width, int dy, int dx, Colour colour) {
    const Point a[2] = {{x, y}, {x + dx, y + dy}};
    const Point b[2] = {{x, y}, {x - dx, y + dy}};
    DrawShapeStrokes(a, 2, false, width, colour);
    DrawShapeStrokes(b, 2, false, width, colour);
}

void BaseDisplay::DrawChevronDown(int x, int y, int width, int dy, int dx, Colour colour) {
    const Point a[2] = {{x, y}, {x + dx, y - dy}};
    const Point b[2] = {{x, y}, {x - dx, y - dy}};
    DrawShapeStrokes(a, 2, false, width, colour);
    DrawShapeStrokes(b, 2, false, width, colour);
}

// (x, y) is the centre, and dy and dx are half the height and half the width.
void BaseDisplay::DrawDiamond(int x, int y, int width, int dy, int dx, Colour colour) {
    const Point p[4] = {{x, y + dy}, {x - dx, y}, {x, y - dy}, {x + dx, y}};
    DrawShapeStrokes(p, 4, true, width, colour);
}

void BaseDisplay::DrawFilledTriangle(const Rect& rect, int code, Colour colour) {
    DrawFilledTriangleWidth(rect, 1, code, colour);
}

// The code picks the corners: 0 to 3 are right-angled in a corner of the rectangle, 4 points up, 5
// down, 8 right and 9 left. Codes 6 and 7 reach half a width beyond the left edge. A rectangle
// from (10, 20) to (50, 40) has hx 20 and mx 30, so code 4 gives (10, 40), (30, 20), (50, 40). A
// code outside 0 to 9 draws nothing, which keeps the table index in range.
void BaseDisplay::DrawFilledTriangleWidth(const Rect& rect, int width, int code, Colour colour) {
    if (!dc_ || code < 0 || code > 9) return;
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    const int hx = (R - L) / 2, mx = L + hx, my = T + (B - T) / 2;
    const Point vertices[10][3] = {
        {{L, B}, {L, T}, {R, B}},           {{R, B}, {R, T}, {L, B}},      {{L, T}, {R, T}, {L, B}},
        {{R, T}, {R, B}, {L, T}},           {{L, B}, {mx, T}, {R, B}},     {{L, T}, {R, T}, {mx, B}},
        {{L - hx, B}, {L, T}, {R - hx, B}}, {{L - hx, T}, {R, T}, {R - hx, B}}, {{L, B}, {L, T}, {R, my}},
        {{R, B}, {R, T}, {L, my}}};
    SelectPen(0, width, colour);
    SelectBrush(colour);
    dc_->Polygon(vertices[code], 3);
    // Puts the brush back to black so that the fill colour does not stay selected after this call.
    SelectBrush(DisplayColour::Black);
}
