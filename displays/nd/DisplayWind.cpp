/*
 * Draws ground speed, true airspeed and wind as text, with an arrow for the wind relative to the
 * heading. Layout sets the text points and arrow size, and Update converts the inputs, decides
 * whether the wind can be shown and draws the block. The values stay in members, so the getters
 * report what the last update used.
 */
#include "DisplayWind.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "NavGeogFcns.h"
#include "TextFunctions.h"

using namespace DisplayColour;

namespace {
constexpr double kKnotsPerMs = 1.94384;
}  // namespace

DisplayWind::DisplayWind() = default;

void DisplayWind::Layout() {
    gsLabel_ = PercentToPoint(0, 0);
    gsValue_ = PercentToPoint(30, 0);
    tasLabel_ = PercentToPoint(48, 0);
    tasValue_ = PercentToPoint(85, 0);
    windText_ = PercentToPoint(0, 40);
    slash_ = PercentToPoint(33, 40);
    arrowBase_ = PercentToPoint(25, 99);
    arrowLength_ = ScaleLength(25);
    lineWidth_ = GetThinLineWidth();
}

void DisplayWind::Speed(const draw::Point& label, const char* text, const draw::Point& at, float knots, bool valid) {
    display_->DrawText(label, text, Black, White, fontCode_);
    // A speed marked valid but not finite shows as 0. Otherwise the fraction is cut off, so 100
    // m/s, or 194.384 kt, shows as 194.
    if (valid)
        display_->DrawInteger(at, std::isfinite(knots) ? displaymath::Trunc(knots) : 0, Black, Green, fontCode_);
    else
        display_->DrawText(at, "- - -", Black, Green, fontCode_);
}

void DisplayWind::Update(const WindInputs& in) {
    if (!display_) return;
    FillBlack();
    trueAirspeed_ = static_cast<float>(in.trueAirspeed * kKnotsPerMs);
    groundSpeed_ = static_cast<float>(in.groundSpeed * kKnotsPerMs);
    tasStatus_ = in.trueAirspeedStatus;
    gsStatus_ = in.groundSpeedStatus;
    heading_ = in.heading;
    track_ = in.track;
    windSpeed_ = in.windSpeed;
    windDirection_ = in.windDirection;
    // The speeds show below 100 kt too; only the wind needs the true
    // airspeed of 100 kt or more.
    const bool wind = in.headingStatus == 1 && in.trackStatus == 1 && tasStatus_ != 4 && std::isfinite(heading_);
    // The value -1 selects the dashes below and tells GetWindSpeed callers that no wind is shown.
    // A wind of 0 also gets dashes and no arrow but stays 0.
    if (!wind) windSpeed_ = -1;
    Speed(tasLabel_, "TAS", tasValue_, trueAirspeed_, tasStatus_ == 1 || tasStatus_ == 4);
    Speed(gsLabel_, "GS", gsValue_, groundSpeed_, gsStatus_ == 1);
    char text[40];
    if (windSpeed_ < 1) {
        FormatText(text, sizeof text, "%s", " - - -       - - - ");
    } else {
        // The text gives the direction the wind comes from, while the input is where it blows to:
        // 90 becomes -90 and then 270, and 180 becomes 0, shown as 000.
        double from = std::fmod(static_cast<double>(windDirection_) - 180.0, 360.0);
        if (from < 0.0) from += 360.0;
        FormatText(text, sizeof text, "%03d      % 3d", static_cast<int>(from), windSpeed_);
    }
    display_->DrawText(windText_, text, Black, Green, 213);
    display_->DrawText(slash_, "/", Black, White, 213);
    if (windSpeed_ < 1) return;
    // The arrow points where the wind blows, relative to the heading: towards 10 on a heading of
    // 100 gives -90, which the needle calls below take as 270.
    arrowAngle_ = Normalise180(Normalise180(windDirection_) - Normalise180(heading_));
    // The drawing base takes needle angles 0..360.
    const double angle = arrowAngle_ < 0.0 ? arrowAngle_ + 360.0 : arrowAngle_;
    display_->DrawNeedleWithArrow(arrowBase_, arrowLength_, angle, lineWidth_, Green);
    display_->DrawNeedle(arrowBase_, arrowLength_, angle, lineWidth_, Green);
}
