/*
 * Draws the aircraft as three yellow lines for fuselage, wing and tailplane, each end turned by
 * the heading about the given point.
 */
#include "AcSymbol.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

void AcSymbol::Draw(int x, int y, double heading) {
    if (!display_) return;
    // A heading that is not finite is drawn as north.
    const double h = std::isfinite(heading) ? heading * 3.14159265358979323846 / 180.0 : 0.0;
    const double s = std::sin(h), c = std::cos(h);
    // Lengths of the symbol in pixels along and across the heading.
    auto at = [&](double along, double across) {
        // Screen y grows downwards, hence the minus: at heading 90 the nose lands at x + 18, y.
        return draw::Point{displaymath::Sum(x, displaymath::Trunc(along * s + across * c)),
                           displaymath::Sum(y, displaymath::Trunc(-along * c + across * s))};
    };
    const draw::Point nose = at(18, 0), tail = at(-32, 0), left = at(0, -20), right = at(0, 20);
    const draw::Point tl = at(-25, -10), tr = at(-25, 10);
    display_->DrawLine(nose.x, nose.y, tail.x, tail.y, 4, DisplayColour::Yellow);
    display_->DrawLine(left.x, left.y, right.x, right.y, 4, DisplayColour::Yellow);
    display_->DrawLine(tl.x, tl.y, tr.x, tr.y, 4, DisplayColour::Yellow);
}
