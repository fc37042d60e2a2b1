/*
 * Draws a vertical scale line with triangular indexes and a reference box that move along it.
 * Layout fixes the centre, half height and mark sizes in pixels, and Offset and PositionY turn a
 * position into a pixel row from them. One Draw overload shows a single index with end boxes on
 * one side of the line; the other shows a pair of indexes with end boxes astride it. Shapes are
 * painted from back to front, so the order of calls decides what stays visible.
 */
#include "SdSurfaceLine.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% SdSurfaceLine KT-P-0001-03-1155 SdSurfaceLine.cpp $Revision: 1.1 $ ";
const char kHeaderIdent[] = "%Z% SdSurfaceLine KT-P-0001-03-1155 SdSurfaceLine.h $Revision: 1.1 $ ";
}  // namespace

SdSurfaceLine::SdSurfaceLine() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

// Also switches the look of the item: once valueValid_ is set, the reference box is centred on the
// line, and the paired form adds neutral marks and a droop box. A non-finite value is stored as 0
// but still sets the flag.
void SdSurfaceLine::SetValue(double v) {
    value_ = std::isfinite(v) ? static_cast<float>(std::fmax(-1e6, std::fmin(1e6, v))) : 0.0f;
    valueValid_ = true;
}

void SdSurfaceLine::Layout() {
    const draw::Rect r = GetRect();
    const int H = r.bottom - r.top;
    draw::Point top;
    GetTopCentre(top);
    cx_ = top.x;
    centreY_ = r.top + H / 2;
    half_ = H / 2;
    index_ = ScaleLength(20);
    indexHalf_ = ScaleLength(8);
    s5_ = ScaleLength(5);
    s6_ = ScaleLength(6);
    s7_ = ScaleLength(7);
    s8_ = ScaleLength(8);
    const int endH = H * 8 / 100;
    // Set 0 lies right of the line and set 1 left of it; style_ picks between them when drawing.
    elevatorBoxes_[0][0] = draw::Rect{cx_, r.top, cx_ + s8_, r.top + endH};
    elevatorBoxes_[0][1] = draw::Rect{cx_, r.bottom - endH, cx_ + s8_, r.bottom};
    elevatorBoxes_[1][0] = draw::Rect{cx_ - s8_, r.top, cx_, r.top + endH};
    elevatorBoxes_[1][1] = draw::Rect{cx_ - s8_, r.bottom - endH, cx_, r.bottom};
    const int s2 = ScaleLength(2), s10 = ScaleLength(10);
    // These boxes straddle the ends of the line, 10 units outside and 2 inside before scaling.
    aileronBoxes_[0] = draw::Rect{cx_ - s6_, r.top - s10, cx_ + s6_, r.top + s2};
    aileronBoxes_[1] = draw::Rect{cx_ - s6_, r.bottom - s2, cx_ + s6_, r.bottom + s10};
}

int SdSurfaceLine::Offset(double v) const {
    // The position as a float, the product cut toward zero; no number is the centre.
    const float f = std::isfinite(v) ? static_cast<float>(std::fmax(-1e6, std::fmin(1e6, v))) : 0.0f;
    return displaymath::Trunc(static_cast<float>(half_) * f);
}

// Positive positions go up, against the direction of screen rows: with centreY_ 300 and half_ 75,
// 0.5 gives offset 37 and row 263. Widening before the negation keeps even the smallest int
// negatable.
int SdSurfaceLine::PositionY(double v) const { return Sum(centreY_, -static_cast<long long>(Offset(v))); }

// The triangle has its tip on the line at the position and its upright base index_ pixels to the
// side.
void SdSurfaceLine::DrawIndex(double v, bool left, draw::Colour colour) {
    const int y = PositionY(v), w = thinLineWidth_;
    const int base = left ? cx_ - index_ : cx_ + index_;
    display_->DrawLine(base, Sum(y, -indexHalf_), base, Sum(y, indexHalf_), w, colour);
    display_->DrawLine(base, Sum(y, -indexHalf_), cx_, y, w, colour);
    display_->DrawLine(cx_, y, base, Sum(y, indexHalf_), w, colour);
}

void SdSurfaceLine::DrawReferenceBox(double v, bool suppress) {
    const int offset = Offset(v);
    // With suppress set, a box too near the centre is left out: for half_ 75 and s7_ 7, a value of
    // 0.05 gives offset 3 and draws nothing, while 0.2 gives 15 and is drawn.
    if (suppress && std::abs(static_cast<long long>(offset)) < s7_) return;
    const int y = PositionY(v);
    int left = cx_ - s8_, right = cx_;
    if (valueValid_) {
        left = cx_ - s6_;
        right = cx_ + s6_;
    } else if (style_) {
        left = cx_;
        right = cx_ + s8_;
    }
    const draw::Rect box{left, Sum(y, -s5_), right, Sum(y, s5_)};
    // The black fill hides the line and marks beneath, so it must precede the white outline.
    display_->DrawFilledRectangle(box, Black);
    display_->DrawRectangle(box, 1, White);
}

void SdSurfaceLine::DrawNeutralMarks() {
    display_->DrawLine(cx_ - s6_, centreY_ + 1, cx_ + s6_, centreY_ + 1, thinLineWidth_, White);
    display_->DrawLine(cx_ - s6_, centreY_ - 2, cx_ + s6_, centreY_ - 2, thinLineWidth_, White);
}

void SdSurfaceLine::Draw(bool show, float position, bool green, double reference) {
    if (!CanDraw()) return;
    display_->DrawLine(cx_, top_, cx_, bottom_, thinLineWidth_, White);
    for (const draw::Rect& b : elevatorBoxes_[style_ ? 0 : 1]) display_->DrawRectangle(b, 1, White);
    DrawReferenceBox(reference, false);
    // Drawn last so that the tip stays visible over the reference box. The index sits on the side
    // away from the end boxes.
    if (show) DrawIndex(position, style_, green ? Green : Amber);
}

void SdSurfaceLine::Draw(const SurfaceIndexPair& p) {
    if (!CanDraw()) return;
    display_->DrawLine(cx_, top_, cx_, bottom_, thinLineWidth_, White);
    for (const draw::Rect& b : aileronBoxes_) display_->DrawRectangle(b, thinLineWidth_, White);
    if (valueValid_) {
        DrawNeutralMarks();
        DrawReferenceBox(p.droop, true);
    }
    // The two indexes point at the line from opposite sides, so they remain distinguishable at
    // equal positions. For a left-hand item the outer one is on the left.
    if (p.showInner) DrawIndex(p.inner, !p.leftSide, p.innerGreen ? Green : Amber);
    if (p.showOuter) DrawIndex(p.outer, p.leftSide, p.outerGreen ? Green : Amber);
}
