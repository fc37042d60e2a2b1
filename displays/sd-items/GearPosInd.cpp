/*
 * Draws a triangle pointing down whose colour gives the gear state, plain or with vertical
 * hatching. Layout turns the item rectangle into edges, hatch lines and the strokes of the invalid
 * form; the two public drawing methods then only choose what to stroke. Both try DrawInvalid first
 * and go on to the state only if it drew nothing.
 */
#include "GearPosInd.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% UDoor KT-P-0001-03-1118 GearPosInd.cpp 1.1";
const char kHeaderIdent[] = "%Z% UDoor KT-P-0001-03-1118 GearPosInd.h 1.1";
}  // namespace

GearPosInd::GearPosInd() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void GearPosInd::Layout() {
    const draw::Rect r = GetRect();
    const int L = r.left, T = r.top, R = r.right, B = r.bottom, w = R - L, h = B - T;
    const int apex = L + w / 2;
    edge_[0] = draw::Rect{L, T, R, T};
    edge_[1] = draw::Rect{L, T, apex, B};
    edge_[2] = draw::Rect{R, T, apex, B};
    const double a = w / 8.0;
    // A vertical line k a in from a top corner meets the side at depth k a tan(90 - atan(w / 2 / h)).
    const double slope = h > 0 && w > 0 ? std::tan(std::atan(1.0) * 2.0 - std::atan((w / 2.0) / h)) : 0.0;
    // The slope equals 2h / w, so line k is k quarters of the height deep. For w = 80 and h = 60
    // the lines stand 10, 20 and 30 in from each corner and are about 15, 30 and 45 long. Entries
    // 0 to 2 are the left side, 3 to 5 the right.
    for (int k = 1; k <= 3; ++k) {
        const int depth = displaymath::Trunc(k * a * slope);
        const int xl = displaymath::Trunc(L + k * a), xr = displaymath::Trunc(L + w - k * a);
        hatch_[k - 1] = draw::Rect{xl, T, xl, T + depth};
        hatch_[k + 2] = draw::Rect{xr, T, xr, T + depth};
    }
    centre_ = draw::Rect{apex, T, apex, B};
    // The strokes run inwards and down from the top corners, nearly along the sides: at w / 9 in,
    // a side is 2h / 9 deep and the stroke h / 5.
    invalid_[0] = draw::Rect{L, T, L + w / 9, T + h / 5};
    invalid_[1] = draw::Rect{R, T, R - w / 9, T + h / 5};
    xx_ = draw::Point{apex, T};
}

// Returns true once the invalid form is drawn, which tells the caller to stop. It uses the display
// unchecked, so callers test that first in the same condition.
bool GearPosInd::DrawInvalid(bool valid) {
    if (valid) return false;
    display_->DrawCentredText(xx_, "XX", Black, Amber, DisplayFont::Small);
    display_->DrawLine(edge_[0], thinLineWidth_, Amber);
    for (const draw::Rect& s : invalid_) display_->DrawLine(s, thinLineWidth_, Amber);
    return true;
}

bool GearPosInd::StateColour(int state, draw::Colour& c) const {
    switch (state) {
        case 0: c = Green; return true;
        case 1: case 3: c = Red; return true;
        // State 2 and unknown values leave the colour unset, so the caller must draw nothing.
        default: return false;
    }
}

void GearPosInd::DrawEdges(draw::Colour c) {
    for (const draw::Rect& e : edge_) display_->DrawLine(e, thinLineWidth_, c);
}

void GearPosInd::DrawNarrow(int state, bool valid) {
    if (!display_ || scale_ <= 0.0 || DrawInvalid(valid)) return;
    draw::Colour c;
    if (StateColour(state, c)) DrawEdges(c);
}

void GearPosInd::DrawNarrowHatched(int state, bool valid) {
    if (!display_ || scale_ <= 0.0 || DrawInvalid(valid)) return;
    draw::Colour c;
    if (!StateColour(state, c)) return;
    // The black fill has to come first, or it would wipe out the edges and hatching.
    display_->DrawFilledTriangle(GetRect(), 5, Black);
    DrawEdges(c);
    for (const draw::Rect& l : hatch_) display_->DrawLine(l, thinLineWidth_, c);
    display_->DrawLine(centre_, thinLineWidth_, c);
}
