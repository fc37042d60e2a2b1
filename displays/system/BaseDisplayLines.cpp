// Lines, rectangles, circles, arcs, needles and the polar helpers of the
// drawing base.
#include <cmath>

#include "BaseDisplay.h"
#include "Canvas.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "LimitFunctions.h"
#include "RowCover.h"

using namespace DisplayColour;
using displaymath::Trunc;

namespace {
// Turns shapes given in pixels, bearings or percentages into calls on the drawing context dc_. The
// usual path is to leave if dc_ is null, select a pen and perhaps a brush, then issue the line,
// ellipse or arc. Pens and brushes stay selected after a call, so order matters wherever a
// function selects none itself. Needles, arrow heads and arcs by bearing use PolarToXY, which
// gives an offset from the centre.
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;

// Special pen indexes.
enum { kBlack100, kRed100, kDashWhite, kDashAmber, kDashGreen, kDashCyan, kDashRed, kSquareBlue4, kSquareGreen6,
       // The values index specialPens_, so their order must match the order in which that array is
       // filled.
       kSquareWhite1, kSquareCyan3, kSquareGreen1, kSquareGrey6, kSquareGrey2, kSquareYellow3, kSquareMagenta4 };
}  // namespace

void BaseDisplay::DrawLine(const Rect& line, int width, Colour colour) {
    if (!dc_) return;
    SelectPen(0, width, colour);
    dc_->MoveTo(line.left, line.top);
    dc_->LineTo(line.right, line.bottom);
}

void BaseDisplay::DrawLine(int x0, int y0, int x1, int y1, int width, Colour colour) {
    DrawLine(Rect{x0, y0, x1, y1}, width, colour);
}

// The unnamed width is ignored, since the dashed pens are ready-made and picked by colour alone.
// The context's background colour is left black afterwards.
void BaseDisplay::DrawDashedLine(const Rect& line, int, Colour colour) {
    if (!dc_) return;
    dc_->SetBackgroundColour(Black);
    int pen;
    switch (colour) {
        case White: pen = kDashWhite; break;
        case Green: pen = kDashGreen; break;
        case Cyan:
        case Blue: pen = kDashCyan; break;
        default: pen = kDashAmber; break;  // amber, yellow and every other colour
    }
    dc_->SelectPen(specialPens_[pen]);
    dc_->MoveTo(line.left, line.top);
    dc_->LineTo(line.right, line.bottom);
}

// Colour picks a ready-made pen; width only chooses between two of them for green and grey, with 2
// or less taking the first. A colour not listed returns before anything is selected or drawn.
void BaseDisplay::DrawThickLine(const Rect& line, int width, Colour colour) {
    if (!dc_) return;
    int pen;
    switch (colour) {
        case Magenta: pen = kSquareMagenta4; break;
        case Green: pen = width <= 2 ? kSquareGreen1 : kSquareGreen6; break;
        case Yellow: pen = kSquareYellow3; break;
        case Grey: pen = width <= 2 ? kSquareGrey2 : kSquareGrey6; break;
        case Blue: pen = kSquareBlue4; break;
        case Cyan: pen = kSquareCyan3; break;
        case White: pen = kSquareWhite1; break;
        default: return;
    }
    dc_->SelectPen(specialPens_[pen]);
    dc_->MoveTo(line.left, line.top);
    dc_->LineTo(line.right, line.bottom);
}

// Ends by selecting the black brush, so a later shape that picks no brush is filled black and not
// in this colour.
void BaseDisplay::FillRect(const Rect& rect, Colour colour) {
    const draw::Brush* brush = SelectBrush(colour);
    if (dc_) dc_->FillRect(rect, *brush);
    SelectBrush(Black);
}

void BaseDisplay::RefillWrittenSince(const Rect& rect, Colour colour, std::uint64_t stamp,
                                     const draw::RowCover* cover) {
    const draw::Brush* brush = SelectBrush(colour);
    if (dc_ && !brush->IsHollow()) dc_->RefillWrittenSince(rect, brush->GetColour(), stamp, cover);
    SelectBrush(Black);
}

void BaseDisplay::AddFillCover(const Rect& rect, draw::RowCover& cover) const {
    if (!dc_) return;
    cover.AddRect(rect.Clipped(dc_->GetClipRect()));
}

// Needs a valid dc_, which DrawRectOutline checks, and draws with the pen already selected. The
// lines run through right and bottom themselves: 10,10,20,20 has corners at 20, not 19.
void BaseDisplay::LineTo4(const Rect& r) {
    dc_->MoveTo(r.left, r.top);
    dc_->LineTo(r.right, r.top);
    dc_->LineTo(r.right, r.bottom);
    dc_->LineTo(r.left, r.bottom);
    dc_->LineTo(r.left, r.top);
}

void BaseDisplay::DrawRectOutline(const Rect& rect) {
    if (dc_) LineTo4(rect);
}

void BaseDisplay::DrawRectOutlineWide(const Rect& rect, Colour colour) {
    SelectPen(0, 3, colour);
    DrawRectOutline(rect);
}

void BaseDisplay::DrawRectangle(const Rect& rect, int width, Colour colour) {
    SelectPen(0, width, colour);
    DrawRectOutline(rect);
}

void BaseDisplay::DrawDoubleRectangle(const Rect& rect, Colour colour) {
    SelectPen(0, 1, colour);
    DrawRectOutline(rect);
    // The outer frame is 2 pixels larger on every side: 10,10,50,30 gets a second one at
    // 8,8,52,32, leaving one pixel free between the lines.
    DrawRectOutline(Rect{rect.left - 2, rect.top - 2, rect.right + 2, rect.bottom + 2});
}

void BaseDisplay::DrawFilledRectangle(const Rect& rect, Colour colour) {
    if (!dc_) return;
    SelectPen(0, 1, colour);
    // Keeping the replaced brush lets it be restored below, where FillRect leaves black instead.
    const draw::Brush before = dc_->SelectBrush(*BrushFor(colour));
    dc_->Rectangle(rect.left, rect.top, rect.right, rect.bottom);
    dc_->SelectBrush(before);
}

void BaseDisplay::FillRectNewBrush(const Rect& rect, Colour colour) {
    if (dc_) dc_->FillSolidRect(rect, colour);
}

void BaseDisplay::DrawFilledCircle(const Rect& rect, Colour colour) {
    if (!dc_) return;
    SelectPen(0, 1, colour);
    SelectBrush(colour);
    dc_->Ellipse(rect.left, rect.top, rect.right, rect.bottom);
}

// The inside is painted black, so whatever was already drawn within the circle is covered; draw
// its contents afterwards.
void BaseDisplay::DrawCircle(int x, int y, int radius, int width, Colour colour) {
    DrawCircleWithFill(x, y, radius, width, colour, Black);
}

void BaseDisplay::DrawCircleWithFill(int x, int y, int radius, int width, Colour colour, Colour fill) {
    if (!dc_) return;
    SelectPen(0, width, colour);
    SelectBrush(fill);
    // Worked out in 64 bits because centre plus radius can pass the int range, as 2147483600 + 100
    // does. ClampToInt brings the sums back to int.
    const long long l = static_cast<long long>(x) - radius, t = static_cast<long long>(y) - radius;
    const long long r = static_cast<long long>(x) + radius, b = static_cast<long long>(y) + radius;
    dc_->Ellipse(displaymath::ClampToInt(l), displaymath::ClampToInt(t), displaymath::ClampToInt(r),
                 displaymath::ClampToInt(b));
}

// Width and colour are ignored: the pen is the dashed white one whatever is asked for, and the
// inside is filled black.
void BaseDisplay::DrawDashedCircle(int x, int y, int radius, int, Colour) {
    if (!dc_) return;
    dc_->SelectPen(specialPens_[kDashWhite]);
    SelectBrush(Black);
    const long long l = static_cast<long long>(x) - radius, t = static_cast<long long>(y) - radius;
    const long long r = static_cast<long long>(x) + radius, b = static_cast<long long>(y) + radius;
    dc_->Ellipse(displaymath::ClampToInt(l), displaymath::ClampToInt(t), displaymath::ClampToInt(r),
                 displaymath::ClampToInt(b));
}

// Only the pen is chosen here. The inside takes the brush left by earlier calls, so select one
// first if that matters.
void BaseDisplay::DrawEllipse(const Rect& rect, int width, Colour colour) {
    if (!dc_) return;
    SelectPen(0, width, colour);
    dc_->Ellipse(rect.left, rect.top, rect.right, rect.bottom);
}

void BaseDisplay::DrawArc(const Rect& rect, const Point& start, const Point& end, int width, Colour colour) {
    if (!dc_) return;
    SelectPen(0, width, colour);
    dc_->Arc(rect.left, rect.top, rect.right, rect.bottom, start.x, start.y, end.x, end.y);
}

void BaseDisplay::DrawFullArc(const Rect& rect, Colour colour) { DrawFullArcWidth(rect, 1, colour); }

void BaseDisplay::DrawFullArcWidth(const Rect& rect, int width, Colour colour) {
    const Point corner{rect.left, rect.top};
    DrawArc(rect, corner, corner, width, colour);
}

void BaseDisplay::DrawDashedArc(const Rect& rect, const Point& start, const Point& end, int, Colour colour) {
    if (!dc_) return;
    switch (colour) {
        case Red: dc_->SelectPen(specialPens_[kDashRed]); break;
        case Amber: dc_->SelectPen(specialPens_[kDashAmber]); break;
        case White: dc_->SelectPen(specialPens_[kDashWhite]); break;
        default: dc_->SelectPen(solidPens_[5][0]); break;  // the 1-px solid red pen
    }
    dc_->Arc(rect.left, rect.top, rect.right, rect.bottom, start.x, start.y, end.x, end.y);
}

// Width and colour are ignored: outline and fill come from the pen and brush selected before the
// call.
void BaseDisplay::DrawChord(const Rect& rect, const Point& start, const Point& end, int, int) {
    if (dc_) dc_->Chord(rect.left, rect.top, rect.right, rect.bottom, start.x, start.y, end.x, end.y);
}

// Writes the end points back into the record as offsets from the centre, not screen positions,
// even when dc_ is null. A bearing that is not finite returns with the record unchanged.
void BaseDisplay::DrawArcByBearings(BearingArc& arc) {
    if (!std::isfinite(arc.startBearing) || !std::isfinite(arc.endBearing)) return;
    Point pEnd, pStart;
    // BearingToAngle has already turned y over, so the offsets are added below: with radius 100,
    // bearing 0 gives 0,-100 (up) and bearing 90 gives 100,0.
    PolarToXY(pEnd, arc.radius, BearingToAngle(arc.endBearing));
    PolarToXY(pStart, arc.radius, BearingToAngle(arc.startBearing));
    arc.x0 = pStart.x;
    arc.y0 = pStart.y;
    arc.x1 = pEnd.x;
    arc.y1 = pEnd.y;
    using displaymath::ClampToInt;
    const long long cx = arc.centreX, cy = arc.centreY, r = arc.radius;
    const Point start{ClampToInt(cx + pStart.x), ClampToInt(cy + pStart.y)};
    const Point end{ClampToInt(cx + pEnd.x), ClampToInt(cy + pEnd.y)};
    const Rect box{ClampToInt(cx - r), ClampToInt(cy - r), ClampToInt(cx + r), ClampToInt(cy + r)};
    // The end point is passed as the arc's start; swapping the two would draw the remaining part
    // of the circle instead.
    DrawArc(box, end, start, arc.width, arc.colour);
}

void BaseDisplay::DrawArcByBearingsArgs(int x, int y, double startBearing, double endBearing, int radius,
                                        int width, Colour colour) {
    BearingArc arc;
    arc.centreX = x;
    arc.centreY = y;
    arc.startBearing = startBearing;
    arc.endBearing = endBearing;
    arc.radius = radius;
    arc.width = width;
    arc.colour = colour;
    DrawArcByBearings(arc);
}

void BaseDisplay::DrawNeedle(const Point& centre, int length, double angle, int width, Colour colour) {
    if (!dc_) return;
    // The angle is in degrees, 0 up and growing clockwise, held to 0..360 without wrapping: 370
    // points up as 360 does, not to 10.
    DrawRadialLine(centre, length, ::Limit(0.0, angle, 360.0) * kRadiansPerDegree, width, colour);
}

// Does not check dc_, so callers must; DrawNeedle and DrawPercentNeedle do. y is subtracted
// because PolarToXY counts it upwards while screen rows grow downwards.
void BaseDisplay::DrawRadialLine(const Point& centre, int length, double radians, int width, Colour colour) {
    Point p;
    PolarToXY(p, length, radians);
    SelectPen(0, width, colour);
    dc_->MoveTo(centre.x, centre.y);
    dc_->LineTo(displaymath::ClampToInt(static_cast<long long>(centre.x) + p.x),
                displaymath::ClampToInt(static_cast<long long>(centre.y) - p.y));
}

void BaseDisplay::DrawNeedleWithArrow(const Point& centre, int length, double angle, int width, Colour colour) {
    if (!dc_) return;
    DrawNeedle(centre, length, angle, width, colour);
    // Back to degrees, which DrawArrowHead expects, with the needle's own limit so that the head
    // sits on its tip.
    double head = ::Limit(0.0, angle, 360.0) * kRadiansPerDegree * kDegreesPerRadian;
    if (head < 0) head += 360.0;
    DrawArrowHead(centre, length, displaymath::ClampToInt(3LL * width), head, width, colour);
}

void BaseDisplay::DrawPercentNeedle(const Point& centre, int length, double percent, int width, Colour colour) {
    if (!dc_) return;
    const double p = ::Limit(0.0, percent, 100.0);
    // Maps 0..100 percent to a quarter circle centred on straight up: 0 gives -45 degrees, 50
    // gives 0 and 75 gives 22.5.
    const double radians = (p / 100.0 * 90.0 - 45.0) * kRadiansPerDegree;
    DrawRadialLine(centre, length, radians, width, colour);
    double head = radians * kDegreesPerRadian;
    if (head < 0) head += 360.0;
    DrawArrowHead(centre, length, displaymath::ClampToInt(4LL * width), head, width, colour);
}

// Draws two lines from the tip back to points at radius length - headLength, 15 degrees either
// side. That angle is measured at the centre, not the tip, so a longer needle gets a wider head:
// length 100 and headLength 12 at angle 0 put the ends 22 pixels to each side and 85 up.
void BaseDisplay::DrawArrowHead(const Point& centre, int length, int headLength, double angle, int width,
                                Colour colour) {
    if (!dc_ || !std::isfinite(angle)) return;
    using displaymath::ClampToInt;
    Point p, b1, b2;
    PolarToXY(p, length, angle * kRadiansPerDegree);
    const int barb = ClampToInt(static_cast<long long>(length) - headLength);
    PolarToXY(b1, barb, (angle + 15.0) * kRadiansPerDegree);
    PolarToXY(b2, barb, (angle - 15.0) * kRadiansPerDegree);
    const long long cx = centre.x, cy = centre.y;
    const int tx = ClampToInt(cx + p.x), ty = ClampToInt(cy - p.y);
    DrawThickLine(Rect{tx, ty, ClampToInt(cx + b1.x), ClampToInt(cy - b1.y)}, width, colour);
    DrawThickLine(Rect{tx, ty, ClampToInt(cx + b2.x), ClampToInt(cy - b2.y)}, width, colour);
}

// Takes radians, with 0 along positive y, hence sine for x and cosine for y. Both are cut to whole
// pixels, not rounded.
void BaseDisplay::PolarToXY(Point& out, int radius, double angle) {
    out.x = Trunc(radius * std::sin(angle));
    out.y = Trunc(radius * std::cos(angle));
}

// Degrees in, radians out. Taking the bearing from 180 keeps its sine and flips the sign of its
// cosine, which is why arcs add y where needles subtract it.
double BaseDisplay::BearingToAngle(double bearing) { return (180.0 - bearing) * kRadiansPerDegree; }

int BaseDisplay::ScaleValue(int value, double factor) { return Trunc(value * factor); }

// Percent is not limited, so values above 100 land beyond the extent. The fraction is cut: 25
// percent of 790 is 197.5 and gives 197.
int BaseDisplay::PercentOfExtent(double percent, int extent) { return Trunc(percent / 100.0 * extent); }

void BaseDisplay::DrawValveSymbol(int x, int y, int state, int size, Colour colour, Colour background) {
    if (!dc_) return;
    dc_->SetBackgroundColour(background);
    SelectBrush(background);
    const int r = size / 2;
    // Adding size to left and top keeps the box exactly size wide for odd sizes too: 15 gives r =
    // 7 and spans x - 7 to x + 8.
    const Rect box{x - r, y - r, x - r + size, y - r + size};
    SelectPen(0, size / 15, colour);
    switch (state) {
        case 1:
        case 4:
            dc_->Ellipse(box.left, box.top, box.right, box.bottom);
            dc_->MoveTo(x, box.bottom);
            dc_->LineTo(x, box.top);
            break;
        case 2:
        case 3:
            dc_->Ellipse(box.left, box.top, box.right, box.bottom);
            dc_->MoveTo(box.left, y);
            dc_->LineTo(box.right, y);
            break;
        case 10: {
            SelectPen(0, size / 15, Amber);
            dc_->Ellipse(box.left, box.top, box.right, box.bottom);
            // Stopping a fifth of the width short of the corners keeps the diagonal inside the
            // circle: size 30 gives d = 6, while the circle crosses it at about 4.4.
            const int d = 2 * (box.right - box.left) / 10;
            dc_->MoveTo(box.left + d, box.bottom - d);
            dc_->LineTo(box.right - d, box.top + d);
            break;
        }
        // Nothing is drawn for another state, but background colour, brush and pen have been
        // changed by then.
        default: break;
    }
}

// States 1 and 4 get a vertical bar, 2 and 3 a horizontal one; any other leaves the square empty,
// so the amber state 5 is a bare outline filled black.
void BaseDisplay::DrawValveSquare(const Point& centre, int halfSide, int width, int state) {
    if (!dc_) return;
    SelectPen(0, width, state == 5 ? Amber : Green);
    SelectBrush(Black);
    const int cx = centre.x, cy = centre.y, r = halfSide;
    dc_->Rectangle(cx - r, cy - r, cx + r, cy + r);
    if (state == 1 || state == 4) {
        dc_->MoveTo(cx, cy + r);
        dc_->LineTo(cx, cy - r);
    } else if (state == 2 || state == 3) {
        dc_->MoveTo(cx - r, cy);
        dc_->LineTo(cx + r, cy);
    }
}
