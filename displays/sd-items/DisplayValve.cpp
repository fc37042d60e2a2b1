/*
 * Draws a valve as a circle with a bar whose direction shows the position. Layout prepares the end
 * points of the three possible bars, and DrawPosition chooses one together with a colour.
 * DrawState gets there by first translating a state code into a position.
 */
#include "DisplayValve.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% DisplayValve KT-P-0001-03-1907 DisplayValve.cpp 1.2";
const char kHeaderIdent[] = "%Z% DisplayValve KT-P-0001-03-1907 DisplayValve.h 1.1";
constexpr double kPi = 3.14159265358979323846;
}  // namespace

DisplayValve::DisplayValve() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

DisplayValve::DisplayValve(const char* cppIdent, const char* headerIdent) : BaseDisplayItem(cppIdent, headerIdent) {}

void DisplayValve::Layout() {
    top_ = PercentToPoint(50.0, 0.0);
    bottom_ = PercentToPoint(50.0, 100.0);
    left_ = PercentToPoint(0.0, 50.0);
    right_ = PercentToPoint(100.0, 50.0);
    const draw::Point centre = PercentToPoint(50.0, 50.0);
    const draw::Rect r = GetRect();
    // The subtraction is done in long long so that extreme edges cannot overflow an int.
    const int radius = displaymath::ClampToInt((static_cast<long long>(r.right) - r.left) / 2);
    draw::Point a, b;
    // The two angles are half a turn apart, so the points are opposite ends of one diameter.
    BaseDisplay::PolarToXY(a, radius, -3.0 * kPi / 4.0);
    BaseDisplay::PolarToXY(b, radius, kPi / 4.0);
    diagonal_[0] = draw::Point{Sum(centre.x, a.x), Sum(centre.y, a.y)};
    diagonal_[1] = draw::Point{Sum(centre.x, b.x), Sum(centre.y, b.y)};
}

void DisplayValve::DrawPosition(int position, draw::Colour colour, bool use) {
    if (!display_ || scale_ <= 0.0) return;
    const bool known = position >= 0 && position <= 5;
    // A caller's colour wins when use is set. Otherwise 3 to 5 are amber and everything else,
    // unknown positions included, is green.
    const draw::Colour c = use ? colour : (known && position >= 3 ? Amber : Green);
    display_->DrawEllipse(GetRect(), thinLineWidth_, c);
    if (!known) return;
    // Positions 3 to 5 repeat the bars of 0 to 2: position 5 gives 5 % 3 = 2, the diagonal, in
    // amber.
    switch (position % 3) {
        case 0: display_->DrawLine(bottom_.x, bottom_.y, top_.x, top_.y, thinLineWidth_, c); break;
        case 1: display_->DrawLine(left_.x, left_.y, right_.x, right_.y, thinLineWidth_, c); break;
        default:
            display_->DrawLine(diagonal_[0].x, diagonal_[0].y, diagonal_[1].x, diagonal_[1].y, thinLineWidth_, c);
            break;
    }
}

// State 5 is the only code that leads to an amber position. The -1 for unlisted codes lies outside
// 0..5, so DrawPosition stops after the circle.
int DisplayValve::PositionOfState(int state) {
    switch (state) {
        case 1: case 4: return 0;
        case 2: case 3: return 1;
        case 5: return 5;
        case 6: case 7: case 8: case 9: case 10: return 2;
        default: return -1;
    }
}

void DisplayValve::DrawState(int state) { DrawPositionDefault(PositionOfState(state)); }
