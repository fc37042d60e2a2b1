/*
 * Draws one aircraft wheel in several forms from points that Layout computes out of the item's
 * box. Layout has to run before any drawing, since the draw methods only read those stored points.
 * Draw, DrawPressureOnly, DrawState and DrawNarrow first check that a display and a positive scale
 * exist, then call private helpers that rely on this check. The status codes in the wheel data
 * pick the colours or replace a number by an amber XX.
 */
#include "Wheel.h"

#include <cmath>
#include <cstdio>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% Wheel KT-P-0001-03-1119 Wheel.cpp 1.1";
const char kHeaderIdent[] = "%Z% Wheel KT-P-0001-03-1119 Wheel.h 1.1";
constexpr double kPi = 3.14159265358979323846;
}  // namespace

Wheel::Wheel() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

// Keeps at most four characters: 12 gives "12", 12345 gives "1234". A number below 1 leaves the
// label empty, because it is cleared before the early return.
void Wheel::SetWheelNumber(int n) {
    number_ = n;
    label_[0] = '\0';
    if (n < 1) return;
    char text[12];
    std::snprintf(text, sizeof text, "%d", n);
    for (int i = 0; i < 4; ++i) label_[i] = text[i];
    label_[4] = '\0';
}

void Wheel::Layout() {
    temperature_ = PercentToPoint(50, 10);
    labelPoint_ = PercentToPoint(50, 38);
    pressure_ = PercentToPoint(50, 67);
    bottom_ = PercentToPoint(50, 100);
    top_ = PercentToPoint(50, 0);
    const int s20 = ScaleLength(20);
    release_[0] = draw::Point{Sum(labelPoint_.x, -s20), labelPoint_.y};
    release_[1] = draw::Point{Sum(labelPoint_.x, s20), labelPoint_.y};
    // Directions from the centre far outside the item: only their bearing matters.
    const draw::Rect r = GetRect();
    const double cx = r.left + (r.right - r.left) / 2.0, cy = r.top + (r.bottom - r.top) / 2.0;
    // With bottom_.y at 600 the distance is 61000, so cutting the end points to whole pixels
    // hardly turns the bearing.
    const double far = 100.0 * std::fabs(static_cast<double>(bottom_.y)) + 1000.0;
    const double bearings[4] = {210.0, 150.0, 30.0, 330.0};
    for (int i = 0; i < 4; ++i) {
        const double b = bearings[i] * kPi / 180.0;
        // Bearings run clockwise from straight up, hence sine for x and minus cosine for y: 210
        // degrees gives sine -0.5 and cosine -0.87, a point to the lower left.
        arcPoint_[i] = draw::Point{displaymath::Trunc(cx + far * std::sin(b)), displaymath::Trunc(cy - far * std::cos(b))};
    }
}

// Serves brake and tyre statuses alike. An unlisted status gives Black, which cannot be seen on
// the black background used here.
draw::Colour Wheel::TemperatureColour(int status) {
    switch (status) {
        case 1: return Green;
        case 2: case 5: return Amber;
        case 3: return Red;
        default: return Black;
    }
}

void Wheel::DrawArc(draw::Colour colour, bool top) {
    if (!CanDraw()) return;
    // Counter-clockwise on the screen: under the wheel from lower left to lower right, over it from upper right to upper left.
    const int i = top ? 2 : 0;
    display_->DrawArc(GetRect(), arcPoint_[i], arcPoint_[i + 1], thinLineWidth_, colour);
}

void Wheel::DrawLabel() { display_->DrawCentredText(labelPoint_, label_, Black, White, DisplayFont::Main); }

// Needs the caller's CanDraw check. 1,400,000 Pa is about 203.06 psi and shows as 200 after
// rounding down in fives.
void Wheel::DrawPressure(const WheelData& d) {
    if (d.tyreStatus == 6 || !std::isfinite(d.tyrePressure)) {
        display_->DrawCentredText(pressure_, "XX", Black, Amber, DisplayFont::Small);
        return;
    }
    const int psi = RoundDownToDouble(5, static_cast<double>(d.tyrePressure * kPsiPerPascal));
    display_->DrawValueWithDecimals(pressure_.x, pressure_.y, psi, false, Black, TemperatureColour(d.tyreStatus));
}

// A brake temperature that is not finite is left out here, while the rest of the wheel is still
// drawn.
void Wheel::Draw(WheelData d) {
    if (!CanDraw()) return;
    lastColour_ = TemperatureColour(d.brakeStatus);
    if (std::isfinite(d.brakeTemperature))
        display_->DrawValueWithDecimals(temperature_.x, temperature_.y, RoundDownTo(5, d.brakeTemperature), false,
                                        Black, lastColour_);
    DrawLabel();
    DrawPressure(d);
    // On the hottest brake, statuses 2 and 5 give an amber arc and the others a green one.
    DrawArc(d.hottest ? (lastColour_ == Amber ? Amber : Green) : White, true);
    DrawArc(White, false);
}

void Wheel::DrawPressureOnly(WheelData d) {
    if (!CanDraw()) return;
    DrawPressure(d);
    DrawArc(White, false);
}

void Wheel::DrawMarks(draw::Colour colour) {
    for (const draw::Point& p : release_) display_->DrawCentredText(p, "|||", Black, colour, DisplayFont::Main);
}

void Wheel::DrawState(int code) {
    if (!CanDraw()) return;
    if (code == 1 || code == 4) DrawMarks(Green);
    if (code == 3) DrawMarks(Amber);
}

// Unlike Draw, status 2 shows XX here instead of an amber number, and the value item receives the
// status itself, not a colour.
void Wheel::DrawNarrow(WheelData d) {
    if (!CanDraw()) return;
    if (d.brakeStatus == 2 || !std::isfinite(d.brakeTemperature)) {
        display_->DrawCentredText(temperature_, "XX", Black, Amber, DisplayFont::Main);
    } else {
        EcamValueItem v;
        v.x = temperature_.x;
        v.y = temperature_.y;
        v.value = static_cast<float>(RoundDownTo(5, d.brakeTemperature));
        v.status = d.brakeStatus;
        v.background = Black;
        v.flags = DisplayItemFlag::Centred | DisplayItemFlag::Font213;
        display_->DrawEcamValue(v);
    }
    DrawLabel();
    DrawArc(White, true);
    DrawArc(White, false);
    if (d.release == 1) DrawMarks(Green);
    if (d.release == 3) DrawMarks(Amber);
}
