/*
 * Draws a right-pointing arrow as seven straight lines whose lengths are all fractions of the
 * item's rectangle. Layout derives those fractions and Draw, which places the rectangle by its
 * tip, relies on them.
 */
#include "InterceptSymbol.h"

#include "BaseDisplay.h"

namespace {
const char kSourceIdent[] = "%Z% InterceptSymbol KT-P-0001-03-1191 InterceptSymbol.cpp 1.1";
const char kHeaderIdent[] = "%Z% InterceptSymbol KT-P-0001-03-1191 InterceptSymbol.h 1.1";
}  // namespace

InterceptSymbol::InterceptSymbol() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

// Integer division truncates: a 60 by 40 rectangle gives shaft thirds of 20 and a head reaching 6
// back from the tip and 10 to either side.
void InterceptSymbol::Layout() {
    const draw::Rect r = GetRect();
    w_ = r.right - r.left;
    h_ = r.bottom - r.top;
    a_ = w_ / 3;
    b_ = a_ / 3;
    c_ = h_ / 4;
}

void InterceptSymbol::Draw(int x, int y, draw::Colour colour) {
    if (!display_) return;
    MoveTo(x - w_, y + h_ / 2);
    draw::Point l, r, t, b;
    GetLeftCentre(l);
    GetRightCentre(r);
    GetTopCentre(t);
    GetBottomCentre(b);
    const int width = thinLineWidth_;
    display_->DrawLine(l.x, l.y, l.x + a_, l.y, width, colour);
    display_->DrawLine(l.x + a_, l.y, l.x + a_, t.y, width, colour);
    display_->DrawLine(l.x + a_, t.y, l.x + 2 * a_, b.y, width, colour);
    display_->DrawLine(l.x + 2 * a_, b.y, l.x + 2 * a_, l.y, width, colour);
    display_->DrawLine(l.x + 2 * a_, l.y, r.x, l.y, width, colour);
    display_->DrawLine(r.x, l.y, r.x - b_, l.y - c_, width, colour);
    display_->DrawLine(r.x, l.y, r.x - b_, l.y + c_, width, colour);
}
