/*
 * Draws three triangles joined by four lines, with a small arc in the middle and a label. Layout
 * places the triangles by percentages of the item's width and then takes the line and arc ends
 * from them, so it has to run before Draw, which picks directions, colour and lines from the mode.
 */
#include "SdTriangleGroup.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"

using namespace DisplayColour;

void SdTriangleGroup::Layout() {
    const draw::Rect r = GetRect();
    const int W = r.right - r.left;
    const double x[3] = {19, 62, 84};
    for (int k = 0; k < 3; ++k) {
        DisplayItemPlacement p = placement_;
        // Each triangle is 6 percent of the item wide: at width 200 that is 12, with offsets of
        // 38, 124 and 168.
        p.width = placement_.width * 0.06;
        p.height = placement_.height;
        p.x = placement_.x + placement_.width * x[k] / 100.0;
        triangle_[k].Initialise(p);
    }
    draw::Point l0, r0, l1, r2;
    triangle_[0].GetLeftCentre(l0);
    triangle_[0].GetRightCentre(r0);
    triangle_[1].GetLeftCentre(l1);
    triangle_[2].GetRightCentre(r2);
    // The arc's box is a tenth of the width about the middle: 90 to 110 at width 200.
    arc_ = draw::Rect{r.left + W / 2 - W / 20, r.top, r.left + W / 2 + W / 20, r.bottom};
    arcFrom_ = draw::Point{arc_.left, r2.y};
    arcTo_ = draw::Point{arc_.right, r2.y};
    line_[0] = draw::Rect{l0.x, l0.y, r.left, l0.y};
    line_[1] = draw::Rect{r0.x, r0.y, arc_.left, r0.y};
    line_[2] = draw::Rect{arc_.right, l0.y, l1.x, l1.y};
    line_[3] = draw::Rect{r2.x, r2.y, r.right, r2.y};
    label_ = draw::Point{l1.x + ScaleLength(50), r2.y - ScaleLength(15)};
}

void SdTriangleGroup::Draw(int mode) {
    // Written as a negation so that a scale that is no number is turned away too.
    if (!display_ || !(scale_ > 0.0)) return;
    using K = SystemTriangle::Kind;
    const bool known = mode >= 1 && mode <= 3;
    // Kinds by mode: 3 all filled left, 2 all filled right, else left, left, right.
    const int kinds[3] = {mode == 3 ? K::kLeftFilled : (mode == 2 ? K::kRightFilled : K::kLeft),
                          mode == 3 ? K::kLeftFilled : (mode == 2 ? K::kRightFilled : K::kLeft),
                          mode == 3 ? K::kLeftFilled : (mode == 2 ? K::kRightFilled : K::kRight)};
    const draw::Colour colour = known ? Green : Amber;
    for (int k = 0; k < 3; ++k) {
        triangle_[k].SetDirection(kinds[k]);
        triangle_[k].Draw(colour);
    }
    const bool all = mode == 2 || mode == 3;
    for (int k = 0; k < 4; ++k)
        if (all || k == 1 || k == 2) display_->DrawLine(line_[k], thinLineWidth_, colour);
    display_->DrawText(label_, "PTU", Black, known ? White : Amber, DisplayFont::Main);
    display_->DrawArc(arc_, arcFrom_, arcTo_, thinLineWidth_, colour);
}
