/*
 * Draws one framed box with a title, a voltage and a current. Layout turns percentages of the item
 * into the points that the drawing methods share, so it has to run before them. The public value
 * forms differ in how they pick colours and in whether "OFF" can replace the numbers. Each checks
 * CanDraw first, because the private helpers use display_ without a check of their own.
 */
#include "SdBattery.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "FiniteField.h"
#include "TextFunctions.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% SdBattery KT-P-0001-03-1108 SdBattery.cpp 1.2";
const char kHeaderIdent[] = "%Z% SdBattery KT-P-0001-03-1108 SdTitle.h 1.1";
constexpr int kFont = DisplayFont::Main;
constexpr int kOffState = 5;
}  // namespace

SdBattery::SdBattery() : SystemBox(kSourceIdent, kHeaderIdent) {}

// A null text is stored as an empty title.
void SdBattery::SetTitle(const char* text) { CopyText(title_, text ? text : "", kTitleSize); }

void SdBattery::Layout() {
    SystemBox::Layout();
    titlePoint_ = PercentToPoint(50, 10);
    volts_ = PercentToPoint(50, 35);
    voltsUnit_ = PercentToPoint(76, 35);
    amps_ = PercentToPoint(50, 62);
    ampsUnit_ = PercentToPoint(76, 62);
    off_ = PercentToPoint(50, 40);
}

void SdBattery::DrawFrame(draw::Colour colour) {
    display_->DrawRectangle(GetRect(), thinLineWidth_, colour);
}

void SdBattery::DrawTitle(draw::Colour colour) {
    if (CanDraw()) display_->DrawCentredText(titlePoint_, title_, Black, colour, kFont);
}

void SdBattery::DrawCut(const draw::Point& point, float value, draw::Colour colour) {
    char text[4];
    if (std::isfinite(value))
        FormatText(text, sizeof text, "%2.0f", static_cast<double>(value));
    else
        CopyText(text, "XX", sizeof text);
    display_->DrawCentredText(point, text, Black, colour, kFont);
}

void SdBattery::DrawUnits() {
    display_->DrawText(voltsUnit_, "V", Black, Cyan, kFont);
    display_->DrawText(ampsUnit_, "A", Black, Cyan, kFont);
}

void SdBattery::Draw(const SdBatteryData& data) {
    if (!CanDraw()) return;
    const draw::Colour titleColour = BaseDisplay::LetterColour(data.labelColour);
    // The off form returns before the units and numbers, because "OFF" is drawn close to where the
    // voltage would stand.
    if (data.switchedOff) {
        DrawTitle(titleColour);
        display_->DrawCentredText(off_, "OFF", Black, White, kFont);
        DrawFrame(White);
        return;
    }
    DrawFrame(BaseDisplay::LetterColourExtended(data.labelColour));
    DrawUnits();
    DrawCut(volts_, data.voltage, BaseDisplay::LetterColour(data.voltageColour));
    // The sign of the current is dropped: -12 and 12 both show as "12".
    DrawCut(amps_, std::fabs(data.current), BaseDisplay::LetterColour(data.currentColour));
    DrawTitle(titleColour);
}

void SdBattery::DrawValues(float volts, int voltsState, float amps, int ampsState) {
    if (!CanDraw()) return;
    DrawFrame(White);
    DrawUnits();
    DrawCut(volts_, volts, voltsState == kOffState ? Amber : Green);
    DrawCut(amps_, std::fabs(amps), ampsState == kOffState ? Amber : Green);
    DrawTitle(voltsState == kOffState || ampsState == kOffState ? Amber : White);
}

void SdBattery::DrawValuesOrOff(float volts, int voltsState, float amps, int ampsState) {
    if (!CanDraw()) return;
    DrawFrame(voltsState == kOffState ? Amber : White);
    // White needs state 1 on both values, so the title can differ from the frame: states 1 and 5
    // give a white frame with an amber title.
    DrawTitle(voltsState == 1 && ampsState == 1 ? White : Amber);
    // The negated test also catches NaN, for which every ordered comparison is false. Negative
    // voltages end here too.
    if (!(volts > 0.1f)) {
        display_->DrawCentredText(off_, "OFF", Black, White, kFont);
        return;
    }
    DrawUnits();
    // A value that is no number shows as invalid, never as a number.
    const float a = std::fabs(amps);
    // NaN has already left as "OFF", so the one non-finite voltage that still gets here is plus
    // infinity.
    display_->DrawStatusValue(volts_.x, volts_.y, static_cast<float>(FiniteOr(volts)),
                              std::isfinite(volts) ? voltsState : -1, false, Black, 0);
    display_->DrawStatusValue(amps_.x, amps_.y, static_cast<float>(FiniteOr(a)), std::isfinite(a) ? ampsState : -1,
                              false, Black, 0);
}
