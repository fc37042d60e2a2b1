/*
 * Turns a deviation into a pixel position and draws an index there over a fixed scale. SetUpScale
 * gives the value range that Layout divides into pixels per unit, so it has to come before Layout.
 * Layout also records the dots and centre bar into a sprite. The public draw methods differ in
 * when they replay that sprite and when they add the index, which is drawn anew each time because
 * it moves.
 */
#include "PfdDev.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "LimitFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
const char kSourceIdent[] = "%Z% PfdDev KT-P-0001-03-1171 PfdDev.cpp 1.4";
const char kHeaderIdent[] = "%Z% PfdDev KT-P-0001-03-1171 PfdDev.h 1.1";
}  // namespace

PfdDev::PfdDev() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void PfdDev::SetUpScale(double minimum, double maximum, double dots) {
    minimum_ = minimum;
    maximum_ = maximum;
    dots_ = ::Limit(1.0, dots, 100.0);
    span_ = maximum - minimum;
}

void PfdDev::Layout() {
    const draw::Rect rect = GetRect();
    verticalScale_ = vertical_ != 0;
    r_ = ScaleLength(8);
    const int r = r_;
    long long length;
    if (verticalScale_) {
        draw::Point L, R;
        GetLeftCentre(L);
        GetRightCentre(R);
        centreBar_ = draw::Rect{Sum(L.x, r), L.y, Sum(R.x, -r), L.y};
        length = static_cast<long long>(rect.bottom) - rect.top;
        // The dots lie one and two quarters of the length either side of the centre. A 200-pixel
        // scale gives q = 50 and dots at -100, -50, +50 and +100, so with a range of -2 to 2
        // neighbouring marks are one unit apart.
        const long long q = length / 4;
        const int x = Sum(rect.left, 2LL * r);
        const long long ys[4] = {L.y - 2 * q, L.y - q, L.y + q, L.y + 2 * q};
        for (int i = 0; i < 4; ++i) dot_[i] = draw::Rect{Sum(x, -r), Sum(ys[i], -r), Sum(x, r), Sum(ys[i], r)};
        across_ = x;
        along_ = L.y;
        rightCentreX_ = R.x;
    } else {
        draw::Point T, B;
        GetTopCentre(T);
        GetBottomCentre(B);
        centreBar_ = draw::Rect{T.x, Sum(T.y, r), B.x, Sum(B.y, -r)};
        length = static_cast<long long>(rect.right) - rect.left;
        const long long q = length / 4;
        const int y = Sum(rect.top, 2LL * r);
        const long long xs[4] = {T.x - 2 * q, T.x - q, T.x + q, T.x + 2 * q};
        for (int i = 0; i < 4; ++i) dot_[i] = draw::Rect{Sum(xs[i], -r), Sum(y, -r), Sum(xs[i], r), Sum(y, r)};
        across_ = y;
        along_ = T.x;
    }
    // An empty range would divide by zero; a factor of 0 keeps the index at the centre instead.
    pixelsPerUnit_ = span_ != 0.0 ? static_cast<double>(length) / span_ : 0.0;
    rect_ = rect;
    // Recording comes last because it reads rect_, r_, the dots and the bar set above.
    RecordScale();
}

void PfdDev::SetCircleStyle() {
    circleStyle_ = true;
    // The sprite already holds the dots, so the change of style shows only once it is recorded
    // again.
    RecordScale();
}

void PfdDev::RecordScale() {
    if (!display_) return;
    // The outer dots reach r_ past the ends of the rectangle, so the recorded box is wider than
    // the item.
    const int margin = Sum(2LL * r_, ScaleLength(10));
    const draw::Rect box{Sum(rect_.left, -margin), Sum(rect_.top, -margin), Sum(rect_.right, margin),
                         Sum(rect_.bottom, margin)};
    scale_.Record(*display_, box, [this](int dx, int dy) { DrawScaleAt(dx, dy); });
}

void PfdDev::DrawDeviation(double value, bool showIndex) {
    DrawScale();
    if (showIndex) DrawIndex(value);
}

void PfdDev::DrawWithStatus(float value, int status, bool hideScale) {
    if (status == 4) return;
    if (!hideScale) DrawScale();
    if (status != 2) DrawIndex(value);
}

void PfdDev::DrawScaled(float value, int status, double factor) {
    DrawScale();
    if (status == 1) DrawIndex(value * static_cast<float>(factor));
}

void PfdDev::DrawAlways(double value) {
    DrawScale();
    DrawIndex(value);
}

void PfdDev::DrawScale() {
    if (display_) scale_.Draw(display_->GetDC());
}

void PfdDev::DrawScaleAt(int dx, int dy) {
    auto moved = [dx, dy](const draw::Rect& r) {
        return draw::Rect{Sum(r.left, dx), Sum(r.top, dy), Sum(r.right, dx), Sum(r.bottom, dy)};
    };
    if (!circleStyle_)
        for (const draw::Rect& dot : dot_) display_->DrawEllipse(moved(dot), thinLineWidth_, White);
    display_->DrawLine(moved(centreBar_), ScaleLength(10), Yellow);
}

int PfdDev::IndexPosition(double value) const {
    // The offset counts from the centre, where 0 lies. At 50 pixels per unit and limits of -2 and
    // 2, 1.5 lands 75 pixels past along_, while 3 is held at 2 and lands 100 past it.
    return Sum(Trunc(::Limit(minimum_, value, maximum_) * pixelsPerUnit_), along_);
}

void PfdDev::DrawDiamond(const draw::Point (&p)[4], const int (&strokes)[4][2], int count) {
    for (int i = 0; i < count; ++i) {
        const draw::Point& a = p[strokes[i][0]];
        const draw::Point& b = p[strokes[i][1]];
        display_->DrawLine(a.x, a.y, b.x, b.y, thickLineWidth_, Magenta);
    }
}

void PfdDev::DrawIndex(double value) {
    // A value that is not a number has no place on the scale.
    if (!display_ || std::isnan(value)) return;
    const int p = IndexPosition(value);
    const int a = across_;
    const int r = r_;
    // The box wins over the circle when both are set. The circle serves vertical scales only; a
    // horizontal scale in circle style goes on to the diamond.
    if (boxIndex_) {
        const int along = Trunc(1.5 * r), cross = verticalScale_ ? Trunc(2.5 * r) : Trunc(2.0 * r);
        const draw::Rect box = verticalScale_
                                   ? draw::Rect{Sum(a, -cross), Sum(p, -along), Sum(a, cross), Sum(p, along)}
                                   : draw::Rect{Sum(p, -along), Sum(a, -cross), Sum(p, along), Sum(a, cross)};
        display_->DrawRectangle(box, thickLineWidth_, Magenta);
        return;
    }
    if (verticalScale_ && circleStyle_) {
        display_->DrawEllipse(draw::Rect{Sum(rightCentreX_, -r), Sum(p, -r), Sum(rightCentreX_, r), Sum(p, r)},
                              thickLineWidth_, Magenta);
        return;
    }
    enum { T, L, B, R };
    const int r3 = Sum(0, 3LL * r), r2 = Sum(0, 2LL * r);
    // Long along the scale, narrow across it; the strokes of the whole
    // diamond and of its halves toward the maximum and the minimum end.
    draw::Point pts[4];
    static const int kVertical[3][4][2] = {{{T, L}, {L, B}, {B, R}, {R, T}}, {{L, B}, {B, R}}, {{T, L}, {R, T}}};
    static const int kHorizontal[3][4][2] = {{{L, T}, {T, R}, {R, B}, {B, L}}, {{T, R}, {R, B}}, {{L, T}, {B, L}}};
    if (verticalScale_) {
        pts[T] = {a, Sum(p, -r3)};
        pts[L] = {Sum(a, -r2), p};
        pts[B] = {a, Sum(p, r3)};
        pts[R] = {Sum(a, r2), p};
    } else {
        pts[L] = {Sum(p, -r3), a};
        pts[T] = {p, Sum(a, -r2)};
        pts[R] = {Sum(p, r3), a};
        pts[B] = {p, Sum(a, r2)};
    }
    // The position is already held at the end, so the raw value is tested here. With a maximum of
    // 2, a value of 2.3 draws only the outward half at the end, while exactly 2 draws the whole
    // diamond.
    const int part = value > maximum_ ? 1 : (value < minimum_ ? 2 : 0);
    DrawDiamond(pts, (verticalScale_ ? kVertical : kHorizontal)[part], part == 0 ? 4 : 2);
}
