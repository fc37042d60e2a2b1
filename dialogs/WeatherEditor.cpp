/*
 * Keeps the weather dialog's texts and marks in step with each other. Open fills the texts from
 * the record, the block and the destination's weather and resets the two wind requests; the later
 * steps then change the record and rewrite the texts they touch, so Open has to come first. The
 * wind choices merely mark the record, but the standard-day switch acts on the weather model
 * directly.
 */
#include "WeatherEditor.h"

#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "TextFunctions.h"
#include "Weather.h"
#include "WeatherOutputArea.h"

namespace {
// Spun directions run 0..360: below 0 to 360, above 360 to 0.
double Wrap360(double direction) {
    // One step below 0 gives 360 and one above 360 gives 0, so both ends occur; an overshoot is
    // not carried over, and 359.5 + 1 comes out as 0.
    if (direction < 0.0) return 360.0;
    if (direction > 360.0) return 0.0;
    return direction;
}
std::int32_t Wrap360(std::int32_t direction) {
    if (direction < 0) return 360;
    if (direction > 360) return 0;
    return direction;
}
}  // namespace

// An unknown id gets a spare string, emptied on each such call, so a stray write stays out of the
// dialog's texts.
std::string& WeatherEditor::Slot(int id) {
    static std::string none;
    const int i = id - kFirstId;
    if (i < 0 || i >= kIdCount) return none = std::string();
    return texts_[i];
}

const std::string& WeatherEditor::Text(int id) const {
    static const std::string none;
    const int i = id - kFirstId;
    return i < 0 || i >= kIdCount ? none : texts_[i];
}

void WeatherEditor::Open(const WeatherDestination& destination) {
    char text[64];
    auto set = [&](int id) { Slot(id) = text; };
    sliderPosition_ = WholeInt(record_.windFactor * 100.0);
    // A block value that is no number shows as calm from the north.
    if (!std::isfinite(record_.windSpeed)) record_.windSpeed = 0.0;
    if (!std::isfinite(record_.windDirection)) record_.windDirection = 0.0;
    // Taken after the speed is checked, so that it is finite. WindFactorReleased scales this value
    // and not the last one shown, so moves of the slider do not build up: 20 knots at 50 and then
    // at 80 shows 16.
    speedAtOpeningKnots_ = record_.windSpeed * kKnotsPerMetrePerSecond;

    const double pressure = record_.block ? GetField<double>(record_.block, weather_out::kEnvPO) : 0.0;
    const double temperature = record_.block ? GetField<double>(record_.block, weather_out::kEnvTO) : 0.0;
    FormatText(text, sizeof text, "From Dir : %d", WholeInt(record_.windDirection));
    set(kFromDirection);
    FormatText(text, sizeof text, "Wind Dir : %d", WholeInt(GetReciprocal(record_.windDirection)));
    set(kDirection);
    FormatText(text, sizeof text, "Wind Spd : %d Knots", WholeInt(speedAtOpeningKnots_));
    set(kSpeed);
    FormatText(text, sizeof text, "Po : %d HPa", WholeInt(pressure / 100.0));
    set(kPressureHpa);
    FormatText(text, sizeof text, "To : %d C", WholeInt(temperature - 273.15));
    set(kTemperature);
    FormatText(text, sizeof text, "Po : %5.2f InHg", pressure * kInHgPerPascal);
    set(kPressureInHg);

    // Pressure alone decides, within 1 Pa: 101325.4 counts as standard and 101320 does not.
    standardDay_ = std::fabs(pressure - 101325.0) < 1.0;
    record_.fixedDirectionRequested = false;
    record_.vectorDirection = GetReciprocal(record_.windDirection);
    ShowVector();
    record_.windModelRequested = false;
    windModelChecked_ = !record_.fixedAtOpening;

    // Cleared first, so that an unknown destination or an absent weather model leaves these empty
    // and not filled from an earlier opening.
    for (int id : {kDestinationIdent, kDestinationDirection, kDestinationSpeed, kDestinationHpa,
                   kDestinationTemperature, kDestinationInHg})
        Slot(id).clear();
    if (destination.Known && weather_) {
        WeatherRecord at{};
        weather_->GetWeatherAt(destination.Latitude, destination.Longitude, destination.Altitude, &at);
        // An ident that fills all four characters may have no terminating zero, so the length is
        // bounded.
        Slot(kDestinationIdent) = std::string(destination.Ident, strnlen(destination.Ident, 4));
        FormatText(text, sizeof text, "Wind Dir : %d", WholeInt(at.windDirection));
        set(kDestinationDirection);
        FormatText(text, sizeof text, "Wind Spd : %d Knots", WholeInt(at.windSpeed * kKnotsPerMetrePerSecond));
        set(kDestinationSpeed);
        FormatText(text, sizeof text, "Po : %d HPa", WholeInt(at.seaLevelPressure / 100.0));
        set(kDestinationHpa);
        FormatText(text, sizeof text, "To : %d C", WholeInt(at.seaLevelTemperature - 273.15));
        set(kDestinationTemperature);
        FormatText(text, sizeof text, "Po : %5.2f InHg", at.seaLevelPressure * kInHgPerPascal);
        set(kDestinationInHg);
    }
    ShowSurface();
}

void WeatherEditor::ShowVector() {
    char text[64];
    FormatText(text, sizeof text, "%3.0f", record_.vectorDirection);
    Slot(kVector) = text;
    FormatText(text, sizeof text, "Wind Dir : %5.2f", GetReciprocal(record_.vectorDirection));
    Slot(kVectorFrom) = text;
}

void WeatherEditor::ShowSurface() {
    char text[64];
    FormatText(text, sizeof text, "DIR :%03d", record_.surfaceFromDirection);
    Slot(kSurfaceDirection) = text;
    FormatText(text, sizeof text, "SPD : %d", record_.surfaceSpeed);
    Slot(kSurfaceSpeed) = text;
}

void WeatherEditor::WindFactorReleased(int position) {
    sliderPosition_ = LimitInt(0, position, 100);
    record_.newWindFactor = sliderPosition_ / 100.0;
    record_.factorChanged = true;
    char text[64];
    FormatText(text, sizeof text, "Wind Spd : %3.0f knts", speedAtOpeningKnots_ * record_.newWindFactor);
    Slot(kSpeed) = text;
}

void WeatherEditor::StepVector(int up) {
    record_.vectorDirection = Wrap360(record_.vectorDirection + up);
    record_.fixedDirectionRequested = true;
    ShowVector();
    char text[64];
    FormatText(text, sizeof text, "Wind Dir : %3.0f", record_.vectorDirection);
    Slot(kDirection) = text;
    FormatText(text, sizeof text, "From Dir : %3.0f", GetReciprocal(record_.vectorDirection));
    Slot(kFromDirection) = text;
    // A direction set by hand takes the tick off the wind model box.
    windModelChecked_ = false;
}

void WeatherEditor::StepSurfaceDirection(int up) {
    const long long stepped = static_cast<long long>(record_.surfaceFromDirection) + up;
    // The sum is held to -1..361 before it is narrowed, which keeps it from overflowing and still
    // lets Wrap360 see an overshoot: 355 + 10 becomes 361 and then 0.
    record_.surfaceFromDirection = Wrap360(static_cast<std::int32_t>(stepped < -1 ? -1 : stepped > 361 ? 361 : stepped));
    ShowSurface();
    record_.surfaceWindChanged = true;
}

void WeatherEditor::StepSurfaceSpeed(int up) {
    const long long stepped = static_cast<long long>(record_.surfaceSpeed) + up;
    // Speed stops at its ends where direction wraps: 3 - 5 gives 0.
    record_.surfaceSpeed = static_cast<std::int32_t>(stepped < 0 ? 0 : stepped > kMaxSurfaceSpeed ? kMaxSurfaceSpeed : stepped);
    ShowSurface();
    record_.surfaceWindChanged = true;
}

void WeatherEditor::ToggleStandardDay() {
    // Without a model the flag stays as it was.
    if (!weather_) return;
    if (standardDay_) {
        weather_->ClearStandardAtmosphere();
    } else {
        // The standard sea-level values at once, not through the model's slow filters.
        weather_->SetStandardAtmosphere();
        weather_->SetSeaLevelPressure(kStandardPressure);
        weather_->SetSeaLevelTemperature(kStandardTemperature);
    }
    standardDay_ = !standardDay_;
}

void WeatherEditor::ClickWindModel(bool checked) {
    // With the wind fixed at opening, a click either way asks for the model and leaves the box
    // ticked, even when it came as an untick; otherwise the box follows the click and the record
    // stays untouched.
    if (record_.fixedAtOpening) {
        record_.windModelRequested = true;
        windModelChecked_ = true;
    } else {
        windModelChecked_ = checked;
    }
}
