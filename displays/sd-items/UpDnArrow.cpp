#include "UpDnArrow.h"

#include "BaseDisplay.h"

namespace {
const char kSourceIdent[] = "%Z% UpDnArrow KT-P-0001-03-1170 UpDnArrow.cpp 1.1";
const char kHeaderIdent[] = "%Z% UpDnArrow KT-P-0001-03-1170 UpDnArrow.h 1.1";
}  // namespace

UpDnArrow::UpDnArrow() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void UpDnArrow::Layout() {
    draw::Point l, r, t, b;
    GetLeftCentre(l);
    GetRightCentre(r);
    GetTopCentre(t);
    GetBottomCentre(b);
    const int s5 = ScaleLength(5), s10 = ScaleLength(10);
    stem_ = draw::Rect{l.x, l.y, b.x, l.y};
    branch_[0] = draw::Rect{b.x, l.y, r.x, t.y};
    barb_[0][0] = draw::Rect{r.x, t.y, r.x - s10, t.y};
    barb_[0][1] = draw::Rect{r.x, t.y, r.x - s5, t.y + s10};
    branch_[1] = draw::Rect{b.x, l.y, r.x, b.y};
    barb_[1][0] = draw::Rect{r.x, b.y, r.x - s10, b.y};
    barb_[1][1] = draw::Rect{r.x, b.y, r.x - s5, b.y - s10};
}

void UpDnArrow::Draw(bool up, draw::Colour colour) {
    if (!display_ || !(scale_ > 0.0)) return;
    const int k = up ? 0 : 1;
    for (const draw::Rect* l : {&stem_, &branch_[k], &barb_[k][0], &barb_[k][1]})
        display_->DrawLine(*l, thinLineWidth_, colour);
}
