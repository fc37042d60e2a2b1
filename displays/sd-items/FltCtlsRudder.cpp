/*
 * Draws the rudder indication: a travel scale, a trim mark, two travel-limit marks and a pointer,
 * placed by angle around a pivot at the top centre of the item. Layout fixes the pivot and the
 * distances, SetState copies the page record's fields and draws at once, and Draw converts those
 * fields to angles. Layout therefore has to come before the first SetState. At turns an angle and
 * a distance into a pixel and is shared by the marks and the pointer.
 */
#include "FltCtlsRudder.h"

#include <cmath>
#include <cstring>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "FcdcPageRecord.h"
#include "TextItemAt.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
const char kSourceIdent[] = "%Z% FltCtlsRudder KT-P-0001-03-1160 FltCtlsRudder.cpp $Revision: 1.3 $ ";
const char kHeaderIdent[] = "%Z% FltCtlsRudder KT-P-0001-03-1160 FltCtlsRudder.h $Revision: 1.2 $ ";
constexpr double kPi = 3.14159265358979323846;

double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

FltCtlsRudder::FltCtlsRudder() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void FltCtlsRudder::Layout() {
    const draw::Rect r = GetRect();
    const int H = r.bottom - r.top;
    pivot_ = draw::Point{r.left + (r.right - r.left) / 2, r.top};
    // The scale's radius is 1.1 times the item's height, so the arc runs below the rectangle. With
    // a height of 100 it is 110, and the trim and limit marks reach out to 121.
    r1_ = Trunc(1.1 * H);
    r2_ = Sum(r1_, ScaleLength(5));
    tickInner_ = 1.1 * H;
    tickOuter_ = static_cast<double>(r2_);
    trimOuter_ = 1.1 * H * 1.1;
    centreDistance_ = ScaleLength(60);
    tipDistance_ = ScaleLength(130);
    headRadius_ = ScaleLength(12);
    normalCtl_ = draw::Point{pivot_.x, Sum(r.top, -ScaleLength(8))};
    xx_ = draw::Point{pivot_.x, Sum(r.top, tipDistance_)};
}

// Angle 0 points straight down and positive angles go left, hence the minus on x. The angle is
// held within the limit first: -90 at distance 100 with limit 60 becomes -60 and lands 86 right of
// the pivot and 50 below it.
draw::Point FltCtlsRudder::At(double angle, double distance, double limit) const {
    const double a = Clamp(angle, -limit, limit) * kPi / 180.0;
    return draw::Point{Sum(pivot_.x, -static_cast<long long>(Trunc(distance * std::sin(a)))),
                       Sum(pivot_.y, Trunc(distance * std::cos(a)))};
}

void FltCtlsRudder::SetState(const unsigned char* s, bool narrowBody) {
    // A null record keeps the previous state and draws nothing.
    if (!s) return;
    position_ = GetFiniteField<float>(s, offsetof(FcdcPageRecord, rudder));
    limiter_ = GetFiniteField<float>(s, offsetof(FcdcPageRecord, rudderTravelLimit));
    trim_ = GetFiniteField<float>(s, offsetof(FcdcPageRecord, rudderTrim));
    trimValid_ = s[offsetof(FcdcPageRecord, trimMotorAvailable)] != 0;
    limiterValid_ = s[offsetof(FcdcPageRecord, travelLimitValid)] != 0;
    positionValid_ = s[offsetof(FcdcPageRecord, anyPressure)] != 0;
    narrow_ = narrowBody;
    // On a narrow body the flag is ignored and the NORMAL CTL text never appears.
    normal_ = narrowBody || s[offsetof(FcdcPageRecord, masterPrimOrSec1)] != 0;
    Draw();
}

void FltCtlsRudder::Radial(double angle, double from, double to, int width, draw::Colour colour) {
    const draw::Point a = At(angle, from, 60.0), b = At(angle, to, 60.0);
    display_->DrawLine(a.x, a.y, b.x, b.y, width, colour);
}

void FltCtlsRudder::Draw() {
    if (!CanDraw()) return;
    // An input of 1.0 stands for 55 degrees: 0.5 gives 27.5, while 1.2 would give 66 and is held
    // at 60.
    positionAngle_ = Clamp(55.0 * position_, -60.0, 60.0);
    // The limit has no negative side, since the one value is mirrored to both sides below.
    limiterAngle_ = Clamp(55.0 * limiter_, 0.0, 60.0);
    trimAngle_ = Clamp(55.0 * trim_, -60.0, 60.0);
    // The arcs run clockwise by bearing: the travel over the lower 120 degrees, the stops at its ends.
    display_->DrawArcByBearingsArgs(pivot_.x, pivot_.y, 120.0, 240.0, r1_, 1, White);
    display_->DrawArcByBearingsArgs(pivot_.x, pivot_.y, 120.0, 129.0, r2_, 1, White);
    display_->DrawArcByBearingsArgs(pivot_.x, pivot_.y, 231.0, 240.0, r2_, 1, White);
    // An angle a lies at bearing 180 + a, so 51 and 60 are bearings 231 and 240, and these ticks
    // close the ends of the stop arcs. The limit of 70 leaves the angles unclamped.
    for (double a : {60.0, 51.0, -60.0, -51.0}) {
        const draw::Point p = At(a, tickInner_, 70.0), q = At(a, tickOuter_, 70.0);
        display_->DrawLine(p.x, p.y, q.x, q.y, 1, White);
    }
    // Trim that is not valid is shown in two ways: an amber mark on the wide body, an "XX" in
    // place of the mark on the narrow one.
    if (!narrow_ || trimValid_) {
        Radial(trimAngle_, tickInner_, trimOuter_, thickLineWidth_, trimValid_ ? Blue : Amber);
    } else {
        DrawTextItemAt(*display_, xx_, "XX", Amber, DisplayItemFlag::Centred | DisplayItemFlag::Font213);
    }
    const draw::Colour limiter = limiterValid_ ? Green : Amber;
    for (int side : {1, -1}) {
        const double a = side * limiterAngle_;
        Radial(a, tickInner_, trimOuter_, thinLineWidth_, limiter);
        const draw::Point end = At(a, trimOuter_, 60.0);
        // The foot points away from the rudder: left of the left mark, right of the right one.
        display_->DrawLine(end.x, end.y, end.x - 2 * side, end.y, thinLineWidth_, limiter);
    }
    const draw::Colour rudder = positionValid_ ? Green : Amber;
    const draw::Point c = At(positionAngle_, centreDistance_, 60.0);
    // This bearing is at right angles to the pointer. With the rudder centred e is 90, so the arc
    // runs from 270 to 450, the upper half of the head, on the side facing the pivot.
    const double e = Clamp(90.0 + positionAngle_, 0.0, 180.0);
    display_->DrawArcByBearingsArgs(c.x, c.y, e + 180.0, e + 360.0, headRadius_, 1, rudder);
    const draw::Point tip = At(positionAngle_, tipDistance_, 60.0);
    // The two bearings are the ends of that half circle; a line from each to the tip closes the
    // pointer's outline.
    for (double b : {e, e + 180.0}) {
        const double rad = b * kPi / 180.0;
        const int x = Sum(c.x, Trunc(headRadius_ * std::sin(rad))), y = Sum(c.y, -static_cast<long long>(Trunc(headRadius_ * std::cos(rad))));
        display_->DrawLine(x, y, tip.x, tip.y, thinLineWidth_, rudder);
    }
    if (!normal_)
        DrawTextItemAt(*display_, normalCtl_, "NORMAL CTL", Amber, DisplayItemFlag::Centred | DisplayItemFlag::Font213);
}
