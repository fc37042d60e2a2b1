/*
 * Draws a round temperature gauge from one record: Update stores it, then runs the virtual drawing
 * steps, which a derived dial can replace. Two tables turn the temperature into dial units and the
 * limit into an angle. Layout has to come first, since it sets the radius, centre and arc ends the
 * steps share.
 */
#include "ApuEgt.h"

#include <cmath>

#include "ApuN1.h"
#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "FiniteField.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% ApuEgt KT-P-0001-03-1122 ApuEgt.cpp 1.3";
const char kHeaderIdent[] = "%Z% ApuEgt KT-P-0001-03-1122 ApuEgt.h 1.1";
constexpr double kRadiansPerDegree = 0.017453292519943295;

// X and Y arrays pair up by index, so a point must be added to both: 600 degrees gives 42 units,
// and a limit of 900 gives an angle of 130.
constexpr double kEgtX[] = {0, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300};
constexpr double kEgtY[] = {0, 10, 18, 30, 42, 53, 58, 64, 66, 70, 74, 80};
constexpr double kLimitX[] = {0, 625, 650, 675, 700, 750, 800, 850, 900, 1000, 1100, 1175};
constexpr double kLimitY[] = {0, 200, 190, 180, 170, 160, 150, 140, 130, 120, 110, 100};
}  // namespace

ApuEgt::ApuEgt() : ApuEgt(kSourceIdent, kHeaderIdent, {Of(kEgtX), Of(kEgtY), Of(kLimitX), Of(kLimitY)}) {}

// The tables arrive as constructor arguments, so a derived dial can change its scale without
// overriding the lookups.
ApuEgt::ApuEgt(const char* cppIdent, const char* headerIdent, const Tables& t)
    : BaseDisplayItem(cppIdent, headerIdent),
      egt_(std::make_unique<Table>(t.egtX, t.egtY)),
      limit_(std::make_unique<Table>(t.limitX, t.limitY)) {}

ApuEgt::~ApuEgt() = default;

double ApuEgt::EgtToUnits(double egt) { return std::isfinite(egt) ? egt_->Lookup(egt) : 0.0; }
double ApuEgt::LimitAngle(double limit) { return std::isfinite(limit) ? limit_->Lookup(limit) : 0.0; }

draw::Point ApuEgt::ScalePoint(int radius, double degrees) const {
    draw::Point p;
    BaseDisplay::PolarToXY(p, radius, degrees * kRadiansPerDegree);
    return draw::Point{Sum(centre_.x, p.x), Sum(centre_.y, p.y)};
}

void ApuEgt::Layout() {
    const draw::Rect r = GetRect();
    // Widening to long long keeps the subtraction of extreme coordinates from overflowing int.
    radius_ = static_cast<int>((static_cast<long long>(r.right) - r.left) / 2);
    centre_ = draw::Point{GetCentreX(), GetCentreY()};
    DialRecord d;
    d.centreX = centre_.x;
    d.centreY = centre_.y;
    d.radius = radius_;
    d.maximum = 100.0;
    d.minimum = 0.0;
    d.startAngle = 180.0;
    dial_.Initialise(d);
    valuePoint_ = PercentToPoint(85, 70);
    // ScalePoint adds centre_, so the centre must already be set at this point.
    arcStart_ = ScalePoint(radius_, 100);
    arcEnd_ = ScalePoint(radius_, -35);
    SetUpDial(5, radius_, centre_.x, centre_.y);
}

void ApuEgt::DrawMarks(const double* temperatures, const char* const* labels, int count) {
    // Integer division drops the fraction: a radius of 55 gives an inner end of 50 and a label
    // radius of 39. display_ is used below without a test, so the caller must have checked it.
    const int inner = radius_ - radius_ * 10 / 100;
    const int label = radius_ - radius_ * 30 / 100;
    for (int i = 0; i < count; ++i) {
        const double u = EgtToUnits(temperatures[i]);
        draw::Point a, b, l;
        dial_.ValueToPointAtRadius(u, a, radius_);
        dial_.ValueToPointAtRadius(u, b, inner);
        dial_.ValueToPointAtRadius(u, l, label);
        display_->DrawCentredText(l, labels[i], Black, White, DisplayFont::Small);
        display_->DrawLine(a.x, a.y, b.x, b.y, thinLineWidth_, White);
    }
}

void ApuEgt::DrawScale() { display_->DrawArc(GetRect(), arcStart_, arcEnd_, thinLineWidth_, White); }

void ApuEgt::DrawNeedle() {
    if (!display_->SetStatusTextColour(record_.status)) return;
    draw::Point end;
    dial_.ValueToPoint(EgtToUnits(record_.egt), end);
    display_->DrawLine(centre_.x, centre_.y, end.x, end.y, 3, EgtToUnits(record_.egt) > dial_.GetRange() ? Red : Green);
}

void ApuEgt::DrawValue() {
    // A temperature of 0 or below counts as no reading and shows "XX"; the finite test is what
    // stops infinity, which passes the comparison.
    if (record_.status != 2 && record_.egt > 0.0f && std::isfinite(record_.egt)) {
        DrawDialValue(*display_, valuePoint_, record_.egt, record_.status, 0x51);
    } else {
        display_->DrawCentredText(valuePoint_, "XX", Black, Amber, DisplayFont::Main);
    }
}

void ApuEgt::DrawLimit() {
    // NaN would slip through both comparisons of the clamp below, hence a fallback first, equal to
    // the lower bound.
    double limit = FiniteOr(record_.limit, 500.0);
    limit = limit < 500.0 ? 500.0 : (limit > 1100.0 ? 1100.0 : limit);
    double a = LimitAngle(limit);
    // LimitAngle is virtual, so its result is bounded too. The floor of 101 keeps the band's end a
    // degree away from its start at 100. A limit of 900 gives a band from 100 to 130 degrees, one
    // of 1100 a shorter band, to 110.
    a = a < 101.0 ? 101.0 : (a > 205.0 ? 205.0 : a);
    display_->DrawArc(GetRect(), arcStart_, ScalePoint(radius_, a), thinLineWidth_, Red);
}

void ApuEgt::Update(const ApuEgtRecord& record) {
    // Stored before the check, so GetRecord returns the latest data even when nothing can be
    // drawn.
    record_ = record;
    if (!CanDraw()) return;
    DrawScale();
    DrawNeedle();
    DrawValue();
    // Runs after DrawScale because the red band lies on the same arc from the same start and has
    // to cover the white.
    DrawLimit();
}
