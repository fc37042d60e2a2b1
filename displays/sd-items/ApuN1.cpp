/*
 * Turns an APU speed record into a round gauge with scale, needle and number. Layout works out the
 * geometry once from the item's rectangle, and SetValue draws from those stored points, so a
 * layout has to come before the first draw. Angles are in degrees and become pixels through Polar.
 * DrawDialValue is a free function because BasicDial draws its number with it too.
 */
#include "ApuN1.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% ApuN1 KT-P-0001-03-1121 ApuN1.cpp 1.3";
const char kHeaderIdent[] = "%Z% ApuN1 KT-P-0001-03-1121 ApuN1.h 1.1";
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr std::int32_t kInvalid = 2;

draw::Point Polar(const draw::Point& centre, int radius, double degrees) {
    draw::Point p;
    // PolarToXY yields an offset from the origin in radians, so the degrees are converted first
    // and the centre is added afterwards.
    BaseDisplay::PolarToXY(p, radius, degrees * kRadiansPerDegree);
    return draw::Point{Sum(centre.x, p.x), Sum(centre.y, p.y)};
}

}  // namespace

void DrawDialValue(BaseDisplay& display, const draw::Point& at, float value, std::int32_t status,
                   std::uint16_t flags) {
    EcamValueItem v;
    v.x = at.x;
    v.y = at.y;
    v.value = value;
    v.status = status;
    v.background = Black;
    v.flags = flags;
    v.lineColour = status == 3 ? Red : White;
    display.DrawEcamValue(v);
}

ApuN1::ApuN1() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void ApuN1::Layout() {
    const draw::Rect r = GetRect();
    // Widened to long long so that right minus left cannot overflow int before it is halved.
    radius_ = static_cast<int>((static_cast<long long>(r.right) - r.left) / 2);
    centre_ = draw::Point{GetCentreX(), GetCentreY()};
    DialRecord d;
    d.centreX = centre_.x;
    d.centreY = centre_.y;
    d.radius = radius_;
    d.maximum = 175.0;
    d.minimum = -17.0;
    d.startAngle = -150.0;
    dial_.Initialise(d);
    valuePoint_ = PercentToPoint(85, 55);
    arcStart_ = Polar(centre_, radius_, 125);
    arcEnd_ = Polar(centre_, radius_, -35);
    // Ticks run inward over a tenth of the radius in whole pixels: a radius of 95 gives 95 - 9 =
    // 86.
    const int inner = radius_ - radius_ * 10 / 100;
    const double tickAngles[3] = {-35, -125, 140};
    for (int i = 0; i < 3; ++i) {
        const draw::Point a = Polar(centre_, radius_, tickAngles[i]);
        const draw::Point b = Polar(centre_, inner, tickAngles[i]);
        ticks_[i] = draw::Rect{a.x, a.y, b.x, b.y};
    }
    // The labels share the angles of the first and last ticks, so a tick and its label must be
    // moved together. With a radius of 95 they sit at 57 and 67.
    zeroLabel_ = Polar(centre_, radius_ - radius_ * 40 / 100, -35);
    tenLabel_ = Polar(centre_, radius_ - radius_ * 30 / 100, 140);
    redStart_ = Polar(centre_, radius_, 100);
    redEnd_ = Polar(centre_, radius_, 125);
    SetUpDial(5, radius_, centre_.x, centre_.y);
}

void ApuN1::DrawScale() {
    display_->DrawArc(GetRect(), arcStart_, arcEnd_, thinLineWidth_, White);
    if (sector_)
        DrawDialSector(135, 120, Red);
    else
        display_->DrawArc(GetRect(), redStart_, redEnd_, thinLineWidth_, Red);
    display_->DrawCentredText(zeroLabel_, "0", Black, White, DisplayFont::Small);
    display_->DrawCentredText(tenLabel_, "10", Black, White, DisplayFont::Small);
    for (const draw::Rect& t : ticks_) display_->DrawLine(t, thinLineWidth_, White);
}

void ApuN1::SetValue(const ApuSpeedRecord& record) {
    record_ = record;
    sector_ = true;
    // The record is already stored here, even if nothing can be drawn. The negated test also turns
    // away a scale that is NaN.
    if (!display_ || !(scale_ > 0.0)) return;
    // A speed that is no number is shown as invalid data.
    const bool valid = record_.status != kInvalid && std::isfinite(record_.value);
    DrawScale();
    // The needle also depends on SetStatusTextColour accepting the status; the number below does
    // not.
    if (valid && display_->SetStatusTextColour(record_.status))
        DrawDialNeedle(*display_, DialMark{centre_, record_.value}, dial_);
    if (valid) {
        DrawDialValue(*display_, valuePoint_, record_.value, record_.status, 0x11);
    } else {
        display_->DrawCentredText(valuePoint_, "XX", Black, Amber, DisplayFont::Main);
    }
}
