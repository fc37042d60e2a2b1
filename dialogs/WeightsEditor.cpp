/*
 * Keeps the working fuel and zero-fuel weight in kilograms and derives the slider positions and
 * read-out texts from them. Open loads both from the record and has to run first, or they stay
 * zero. Each later input changes one weight, limits it and refreshes the texts that depend on it.
 * Pounds appear only when a text is formatted or typed text is read. The chosen weights reach the
 * record in Ok and not before.
 */
#include "WeightsEditor.h"

#include <cmath>
#include <cstdlib>

#include "FiniteField.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
// A value as a position 0 to 100, truncated; no number gives 0.
int Position(double fraction) {
    const double p = fraction * 100.0;
    // The negated test is also true for a NaN, such as 0 / 0 when MinZfw, MaxZfw and the weight
    // are equal. Both bounds are tested before the cast, because converting an out-of-range double
    // to int is undefined.
    if (!(p > 0.0)) return 0;
    return p >= 100.0 ? 100 : static_cast<int>(p);
}
}  // namespace

std::string& WeightsEditor::Slot(int id) {
    const int index = id - kFirstId;
    // An id outside the table shares slot 0, so it never indexes past the array; Text falls back
    // the same way.
    return texts_[index >= 0 && index < kIdCount ? index : 0];
}

const std::string& WeightsEditor::Text(int id) const {
    const int index = id - kFirstId;
    return texts_[index >= 0 && index < kIdCount ? index : 0];
}

// The format must hold exactly one floating-point conversion, as the value is passed as a double.
void WeightsEditor::Set(int id, const char* format, double value) {
    char text[64];
    FormatText(text, sizeof(text), format, FiniteOr(value));
    Slot(id) = text;
}

int WeightsEditor::FuelToPosition(double fuel) const { return Position(fuel / record_.MaxFuel); }

int WeightsEditor::ZfwToSliderPos(double zfw) const {
    // With limits of 112000 and 180000 kg, 146000 kg gives 34000 / 68000, position 50.
    return Position((zfw - record_.MinZfw) / (record_.MaxZfw - record_.MinZfw));
}

void WeightsEditor::Open() {
    fob_ = record_.Fuel;
    zfw_ = record_.Zfw;
    Set(kFuelOnBoard, "%5.1f Tons", ToDisplayUnits(fob_ / 1000.0));
    Set(kZfwTitle, "%5.1f Tons", ToDisplayUnits(zfw_ / 1000.0));
    fuelPosition_ = FuelToPosition(fob_);
    zfwPosition_ = ZfwToSliderPos(zfw_);
    UpdateRange();
    UpdateVolume();
    UpdateGrossWeight();
    Set(kMaxZfw, "%4.1f tons", ToDisplayUnits(record_.MaxZfw / 1000.0));
    Set(kMaxFuel, "%4.1f tons", ToDisplayUnits(record_.MaxFuel / 1000.0));
    refuel_ = record_.Refuel != 0;
    Set(kCg, "%5.2f MAC", record_.Cg);
    Set(kFuelEntry, "%5.1f", ToDisplayUnits(fob_ / 1000.0));
}

void WeightsEditor::UpdateRange() {
    // The range factor gives nautical miles per kilogram of fuel.
    const double nm = record_.RangeFactor * fob_;
    char text[64];
    FormatText(text, sizeof(text), "%d km", WholeInt(nm * kKilometresPerNauticalMile));
    Slot(kRangeKm) = text;
    FormatText(text, sizeof(text), "%d nm", WholeInt(nm));
    Slot(kRangeNm) = text;
    FormatText(text, sizeof(text), "%d nm", WholeInt(record_.RouteDistance * kNauticalMilesPerMetre));
    Slot(kRouteDistance) = text;
}

// Dividing by 0.83 turns kilograms into litres: 83000 kg shows 100.0. The volume is the same for
// metric and pound displays.
void WeightsEditor::UpdateVolume() { Set(kVolume, "%4.1f kilo Litres", fob_ / 0.83 / 1000.0); }

void WeightsEditor::UpdateGrossWeight() {
    const double gross = fob_ + zfw_;
    Set(kGrossWeight, "%4.1f Tons", ToDisplayUnits(gross) / 1000.0);
    // Compared in kilograms, before any conversion; a gross weight equal to the limit gives no
    // warning.
    Slot(kRampWarning) = gross > record_.MaxRampWeight ? kRampText : " ";
    // Copies the finished text, so kZfwTitle has to be set before this method is called, as Open
    // and ZfwSliderReleased do.
    Slot(kZfw) = Text(kZfwTitle);
}

void WeightsEditor::ShowFuel(const char* titleFormat) {
    const double shown = ToDisplayUnits(fob_ / 1000.0);
    Set(kFuelOnBoard, "%5.1f Tons", shown);
    Set(kFuelTitle, titleFormat, shown);
    // This is the text Enter compares with, so every fuel change must renew it.
    Set(kFuelEntry, "%6.2f", shown);
    UpdateRange();
    UpdateVolume();
    UpdateGrossWeight();
}

void WeightsEditor::FuelSliderReleased(int position) {
    fuelPosition_ = position < 0 ? 0 : position > 100 ? 100 : position;
    // Position 50 of 111000 kg gives 55500 kg.
    fob_ = fuelPosition_ / 100.0 * record_.MaxFuel;
    ShowFuel("FOB : %6.2f Tons");
}

void WeightsEditor::ZfwSliderReleased(int position) {
    zfwPosition_ = position < 0 ? 0 : position > 100 ? 100 : position;
    zfw_ = Limit(record_.MinZfw, record_.MinZfw + (record_.MaxZfw - record_.MinZfw) * zfwPosition_ / 100.0,
                 record_.MaxZfw);
    Set(kZfwTitle, "%5.1f Tons", ToDisplayUnits(zfw_ / 1000.0));
    UpdateGrossWeight();
}

void WeightsEditor::StepFuel(int delta) {
    // The up arrow reports a negative delta, hence the minus: -1 adds 10 kg.
    fob_ = Limit(0.0, fob_ - delta * 10.0, record_.MaxFuel);
    fuelPosition_ = FuelToPosition(fob_);
    ShowFuel("FOB : %5.1f Tons");
}

void WeightsEditor::Enter(const std::string& text) {
    // The text as shown stands for the fuel already held: it changes nothing,
    // though its rounding would move the fuel by up to 50 kg.
    if (text == Text(kFuelEntry)) return;
    // Text that does not start with a number reads as 0 and so empties the fuel. In pounds, 22.05
    // becomes about 10.002 tons, or 10002 kg.
    const double typed = std::strtod(text.c_str(), nullptr);
    const double kilograms = (record_.Metric ? typed : typed / kPoundsPerKilogram) * 1000.0;
    fob_ = Limit(0.0, FiniteOr(kilograms), record_.MaxFuel);
    fuelPosition_ = FuelToPosition(fob_);
    ShowFuel("FOB : %5.1f Tons");
}

void WeightsEditor::Ok() {
    record_.NewFuel = fob_;
    record_.NewZfw = zfw_;
    // Replaces the refuelling state read in Open with the request.
    record_.Refuel = refuel_ ? 1 : 0;
}
