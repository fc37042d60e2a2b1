/*
 * Draws a moving speed scale with limit bands, markers, target, trend arrow and Mach digits, or a
 * flag when the airspeed cannot be used. Limit, marker and trend speeds arrive in metres per
 * second and are converted to knots where they are placed; the selected and pair targets are used
 * as knots directly. Draw first copies the record through ReadRecord, which also advances
 * flightTimer_, then stands the scale at the shown speed before symbols are placed on it.
 * IsSteady, SkipFrame and GetSpeedKey foretell what Draw would do, so they have to follow changes
 * to its timer tests, clamping and trend arrow.
 */
#include "SpdTape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "FiniteField.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
const char kSourceIdent[] = "%Z% SpdTape KT-P-0001-03-1132 SpdTape.cpp 1.15";
const char kHeaderIdent[] = "%Z% SpdTape KT-P-0001-03-1132 SpdTape.h 1.2";

constexpr double kMinimumSpeed = 30.0;
constexpr double kMaximumSpeed = 500.0;
// Added to flight_[0] before the conversion to knots. An absent speed of -1 becomes about 0.03,
// which DrawMarker still rejects as below 1.0.
constexpr double kTwoKnots = 1.0288912667709276;  // m/s
constexpr double kFrameTime = 0.033;

// A speed of the record in m/s; a value that is not a number is none (-1).
double Speed(float v) { return FiniteOr(v, -1.0); }

DuValue Checked(DuValue v) {
    // Draw accepts status 1 for the maximum speed and the trend, and 1, 3 or 5 for Mach. Status 2
    // therefore hides the symbol of a non-finite value, whatever status came with it.
    if (!std::isfinite(v.value)) v = DuValue{-1.0f, 2};
    return v;
}
}  // namespace

SpdTape::SpdTape() : Tape(kSourceIdent, kHeaderIdent, false) {
    SetLimits(kMinimumSpeed, kMaximumSpeed);
}

void SpdTape::RegisterIdents() { BaseDisplayItem::RegisterIdents(); }

void SpdTape::Layout() {
    Tape::Layout();
    SetScale(TapeScale{80.0, 20.0, 10.0, 0.0, 500.0, 0.0, 40.0, 20.0, 40.0, 3});
    SetTicksRight();
    SetBackgroundColour(Grey);
    SetMajorColour(White);
    SetMinorColour(White);
    SetNumberColour(White);
    triangleLength_ = ScaleLength(24);
    triangleHalf_ = ScaleLength(12);
    trendHead_ = ScaleLength(15);
    trendHalf_ = ScaleLength(6);
    equalsHalfLength_ = ScaleLength(12);
    equalsHalfGap_ = ScaleLength(6);
    indexLength_ = ScaleLength(16);
    indexHalf_ = ScaleLength(6);
    markerTickStart_ = Sum(rect_.right, -1);
    markerTickEnd_ = Sum(rect_.right, ScaleLength(20));
    firstMarkerFallback_ = draw::Point{Sum(rect_.right, ScaleLength(20)), Sum(rect_.top, ScaleLength(50))};
    // The lower limit of 2 matters to DrawBlocks, which steps by this height: on a tape 30 pixels
    // high, 30 / 40 is 0, and a step of 0 would never reach the end.
    blockHeight_ = LimitInt(2, height_ / 40, height_);
    strip5_ = LimitInt(2, width_ / 5, width_);
    strip8_ = LimitInt(2, width_ / 8, width_);
    strip11_ = LimitInt(2, width_ / 11, width_);
    gap_ = ScaleLength(1);
    GetTopCentre(topCentre_);
    GetBottomCentre(bottomCentre_);
    // The text points are derived from the rectangle, so the next Draw has to work them out again.
    textPointsSet_ = false;
}

int SpdTape::SpeedToY(double current, double speed) const { return SpeedToY(current, speed, value_); }

int SpdTape::SpeedToY(double current, double speed, double standing) const {
    // The result is a y on the scale, -1 for a speed above it or -2 for one below it or not a
    // number; callers must test for these before drawing. If the range is 80 and the current speed
    // 140, then 180 still gets a y, 181 gives -1 and 99 gives -2.
    const double d = (current - speed) / tapeScale_.range;
    if (!(d == d)) return -2;
    if (d > 0.5) return -2;
    if (d < -0.5) return -1;
    return ValueToY(speed, standing);
}

double SpdTape::ShownSpeed(float cas) {
    // Airspeeds under 30 knots all show as 30, so 10 m/s (about 19 knots) and 12 m/s (about 23)
    // give the same scale position.
    return ::Limit(kMinimumSpeed, cas * kKnotsPerMetrePerSecond, kMaximumSpeed);
}

SpdTape::SpeedKey SpdTape::GetSpeedKey(const PfdDuRecord& r) const {
    SpeedKey key;
    std::memset(&key, 0, sizeof key);
    // 2 means no arrow, 1 an arrow down and 0 an arrow up. Without a usable airspeed the key keeps
    // this and zeros, since the flag picture does not depend on the airspeed's value.
    key.trend = 2;
    if (!Covers(r)) return key;
    // As Draw stands the scale and DrawTrend draws the arrow on it.
    key.speed = ShownSpeed(r.airspeed.value);
    const DuValue trend = Checked(r.speedTrend);
    if (trend.status != 1) return key;
    // value_ still belongs to the last drawn frame, so the scale position of the coming one is
    // passed instead. The key holds the arrow's pixel row, so a trend change too small to move it
    // leaves the key equal.
    key.trendY = TrendY(key.speed, trend.value * kKnotsPerMetrePerSecond, key.speed);
    key.trend = trend.value * kKnotsPerMetrePerSecond < key.speed ? 1 : 0;
    return key;
}

int SpdTape::TrendY(double current, double trend, double standing) const {
    const int y = SpeedToY(current, trend, standing);
    // An arrow that runs off the scale ends at its edge instead of vanishing.
    if (y == -1) return rect_.top;
    if (y == -2) return rect_.bottom;
    return y;
}

bool SpdTape::InsideScale(double current, double speed) const {
    return current - tapeScale_.halfRange < speed && speed < current + tapeScale_.halfRange;
}

void SpdTape::ReadRecord(const PfdDuRecord& r) {
    machTarget_ = r.fcuMach;
    speedTarget_ = r.fcuSpeed;
    targetAvailable_ = r.speedTargetAvailable != 0;
    targetManaged_ = r.speedTargetManaged != 0;
    trend_ = Checked(r.speedTrend);
    mach_ = Checked(r.mach);
    maxSpeed_ = Checked(r.maxSpeed);
    lowestSelectable_ = Speed(r.lowestSelectableSpeed);
    alphaProt_ = Speed(r.alphaProtSpeed);
    alphaMax_ = Speed(r.alphaMaxSpeed);
    normalLaw_ = r.normalLaw != 0;
    alphaValid_ = r.alphaSpeedsValid != 0;
    pair1_ = r.stickOrFms1;
    pair2_ = r.stickOrFms2;
    pairMode_ = r.stickOrFmsShown != 0 && r.ground == 0;
    speed140_ = Speed(r.speed140);
    // The timer is tested before this frame's step, and the choice is kept so that IsSteady can
    // tell whether the next frame would read the same set of speeds.
    readTakeOffSpeeds_ = flightTimer_ < 2.0;
    if (flightTimer_ < 2.0) {
        takeOffA_ = Speed(r.characteristicSpeed[0]);
        takeOffB_ = Speed(r.characteristicSpeed[1]);
    } else {
        for (int i = 0; i < 4; ++i) flight_[i] = Speed(r.characteristicSpeed[i]);
    }
    // A frame on the ground restarts the count. In the air it grows by 0.033 a frame, reaching
    // 0.99 on the 30th and 1.023 on the 31st, where the marker set changes.
    flightTimer_ = r.ground ? 0.0 : flightTimer_ + kFrameTime;
    drewTakeOffMarkers_ = flightTimer_ < 1.0;
}

bool SpdTape::IsSteady(const PfdDuRecord& r) const {
    // ReadRecord tests 2.0 before the step and 1.0 after it, so both are repeated here in that
    // way. With the timer at 0.99 in the air, next is 1.023 and the take-off markers would give
    // way, so the frame must be drawn.
    const double next = r.ground ? 0.0 : flightTimer_ + kFrameTime;
    return (flightTimer_ < 2.0) == readTakeOffSpeeds_ && (next < 1.0) == drewTakeOffMarkers_;
}

void SpdTape::SkipFrame(const PfdDuRecord& r) {
    // Draw also returns before moving the timer when there is no display. The two remembered
    // choices stay as they are, because they describe the last frame drawn.
    if (!display_) return;
    flightTimer_ = r.ground ? 0.0 : flightTimer_ + kFrameTime;
}

bool SpdTape::Covers(const PfdDuRecord& record) const {
    return record.airspeed.status == 1 && std::isfinite(record.airspeed.value);
}

void SpdTape::AddCover(draw::RowCover& cover) const {
    AddBackgroundCover(cover);
    AddEndMaskCover(cover);
}

void SpdTape::Draw(const PfdDuRecord& record) {
    if (!display_) return;
    if (!textPointsSet_) {
        const int w = display_->GetTextWidth(213, "0.99");
        const int h = display_->GetTextHeight(213, "0.99");
        targetText_ = draw::Point{Sum(topCentre_.x, -(w / 2)), Sum(rect_.top, -thickLineWidth_, -h)};
        machPoint_ = draw::Point{Sum(bottomCentre_.x, -(h / 2)), Sum(rect_.bottom, h / 2)};
        halfTextHeight_ = h / 2;
        textPointsSet_ = true;
    }
    // This comes before the airspeed test, so the timer also runs through flagged frames.
    ReadRecord(record);
    DrawRedOutline();

    if (Covers(record)) {
        const double speed = ShownSpeed(record.airspeed.value);
        // The pole and the bands stand on this frame's scale, not the last one's.
        SetCurrentValue(speed);
        if (maxSpeed_.status == 1) DrawOverspeedPole(speed);
        if (alphaValid_) DrawLowSpeedBands(speed);
        Tape::Draw(speed);
        DrawSpeedIndex();
        DrawMarkers(speed);
        // The masks follow the tape and markers but precede the target and Mach text, which stands
        // outside the rectangle's ends, where a later mask could paint over it.
        MaskUpperEnd();
        MaskLowerEnd();
        if (pairMode_)
            DrawPairTargets(speed);
        else
            DrawSpeedTarget(speed);
        if (trend_.status == 1) DrawTrend(speed);
        if (mach_.status == 1 || mach_.status == 3 || mach_.status == 5) DrawMach();
        DrawRightEdge(White);
        DrawTopEdge(White);
        DrawBottomEdge(White);
        return;
    }
    DrawFlag();
    // At a current speed of 0 a normal take-off speed is off the scale, so the first take-off
    // marker falls back to its digits: 70 m/s prints 136.
    DrawMarkers(0.0);
    display_->DrawTextXY(targetText_.x, targetText_.y, "SEL SPD", Black, Red, 213);
    display_->DrawTextXY(machPoint_.x, machPoint_.y, "MACH", Black, Red, 213);
}

// ---- Graduations ----

void SpdTape::DrawMajorGraduations(bool) {
    const int n = StepsTo(firstGraduation_, drawnHigh_, tapeScale_.majorStep);
    for (int i = 0; i <= n; ++i) {
        const int y = Sum(firstGraduationPoint_.y, -static_cast<long long>(i) * pixelsPerMajor_);
        const double v = firstGraduation_ + i * tapeScale_.majorStep;
        // The upper bound is excluded, and the test for a positive value leaves out the graduation
        // at 0 and those below it.
        if (v < drawnLow_ || v >= drawnHigh_ || !(v > 0.0)) continue;
        DrawTick(y, longTick_, majorColour_);
        DrawScaleNumber(firstGraduationPoint_.x, y, v);
    }
}

void SpdTape::DrawMinorGraduations() {
    // One minor tick goes with each major step, pixelsPerMinor_ above it.
    const int n = StepsTo(firstGraduation_, drawnHigh_, tapeScale_.majorStep);
    for (int i = 0; i <= n; ++i)
        DrawTick(Sum(firstGraduationPoint_.y, -(static_cast<long long>(i) * pixelsPerMajor_ + pixelsPerMinor_)),
                 shortTick_, minorColour_);
}

// ---- Pole and bands ----

// Blocks of the block height (at least 2) from `from` toward `to`, the colour
// first and black between; the last one may be short.
void SpdTape::DrawBlocks(int left, int right, int from, int to, draw::Colour colour) {
    // With blocks of 10, going from 125 up to 100 paints 125 to 115 in colour, 115 to 105 black
    // and 105 to 100 in colour. Counting starts at the speed's end, so that end is coloured and
    // the pattern moves with the speed.
    const bool up = to < from;
    int y = from;
    for (int i = 0; up ? y > to : y < to; ++i) {
        const int next = up ? std::max(to, Sum(y, -blockHeight_)) : std::min(to, Sum(y, blockHeight_));
        display_->FillRect(draw::Rect{left, std::min(y, next), right, std::max(y, next)}, i % 2 == 0 ? colour : Black);
        y = next;
    }
}

void SpdTape::DrawOverspeedPole(double current) {
    int y = SpeedToY(current, maxSpeed_.value * kKnotsPerMetrePerSecond);
    // A limit above the scale leaves nothing to show; one below it means the whole visible scale
    // is over the limit, so the pole starts at the bottom.
    if (y == -1) return;
    if (y == -2) y = rect_.bottom;
    const int outer = Sum(rect_.right, strip5_);
    DrawBlocks(rect_.right, outer, y, rect_.top, Red);
    if (y - rect_.top >= blockHeight_) display_->DrawLine(outer, y, outer, rect_.top, thinLineWidth_, Red);
}

bool SpdTape::BandY(double current, double speedMs, int& y, bool& aboveScale) const {
    // This turns away both an absent speed (-1) and one that is not a number. y and aboveScale are
    // meaningful only when the result is true.
    if (!(speedMs >= 0.0)) return false;
    y = SpeedToY(current, speedMs * kKnotsPerMetrePerSecond);
    aboveScale = y == -1;
    if (y == -2) return false;
    // A limit above the scale makes the band fill its full height.
    if (aboveScale) y = rect_.top;
    y = LimitInt(rect_.top, y, rect_.bottom);
    return true;
}

void SpdTape::DrawLowSpeedBands(double current) {
    int y = 0;
    bool above = false;
    if (BandY(current, lowestSelectable_, y, above)) {
        const int x = Sum(rect_.right, strip11_, gap_);
        display_->DrawLine(x, y, x, rect_.bottom, thinLineWidth_, Amber);
        // The cross stroke marks the limit itself, so it is left out when the limit lies above the
        // scale and the line merely starts at the top.
        if (!above) display_->DrawLine(Sum(rect_.right, strip11_), y, rect_.right, y, thinLineWidth_, Amber);
    }
    if (normalLaw_) {
        if (BandY(current, alphaProt_, y, above)) {
            const int outer = Sum(rect_.right, strip8_);
            DrawBlocks(rect_.right, outer, y, rect_.bottom, Amber);
            display_->DrawLine(outer, y, outer, rect_.bottom, thinLineWidth_, Amber);
        }
        // Drawn after the amber blocks and wider than they are (20 pixels against 12 on a tape 100
        // wide), so the red covers them from the alphaMax_ speed down.
        if (BandY(current, alphaMax_, y, above))
            display_->FillRect(draw::Rect{rect_.right, y, Sum(rect_.right, strip5_), rect_.bottom}, Red);
    } else if (BandY(current, alphaMax_, y, above)) {
        const int outer = Sum(rect_.right, strip5_);
        DrawBlocks(rect_.right, outer, y, rect_.bottom, Red);
        display_->DrawLine(outer, y, outer, rect_.bottom, thinLineWidth_, Red);
    }
}

// ---- Symbols ----

void SpdTape::DrawSpeedIndex() {
    const int y = reference_.y;
    display_->DrawLine(rect_.right, y, Sum(rect_.right, -(width_ / 4)), y, thinLineWidth_, Yellow);
    display_->DrawLine(rect_.left, y, Sum(rect_.left, width_ / 6), y, thinLineWidth_, Yellow);
    display_->DrawFilledTriangle(
        draw::Rect{rect_.right, Sum(y, -indexHalf_), Sum(rect_.right, indexLength_), Sum(y, indexHalf_)}, 9, Yellow);
}

void SpdTape::DrawMarkers(double current) {
    // DrawMarker needs fallback coordinates of at least 1, so a marker given -1 simply disappears
    // when off the scale.
    const int none = -1;
    if (flightTimer_ < 1.0) {
        FormatText(fallback_, kNumberSize, "%3d", Trunc(takeOffA_ * kKnotsPerMetrePerSecond));
        DrawMarker(Marker{firstMarkerFallback_.x, firstMarkerFallback_.y, 0, takeOffA_, fallback_, "1", Cyan, Black},
                   current);
        DrawMarker(Marker{none, none, 0, takeOffB_, "", "O", Cyan, Black}, current);
        return;
    }
    DrawMarker(Marker{none, none, -ScaleLength(15), flight_[3], "", "=", Amber, Grey}, current);
    DrawMarker(Marker{none, none, -ScaleLength(8), flight_[0] + kTwoKnots, "", "#", Green, Black}, current);
    DrawMarker(Marker{none, none, ScaleLength(15), flight_[1], "", "F", Green, Black}, current);
    DrawMarker(Marker{none, none, ScaleLength(15), flight_[2], "", "S", Green, Black}, current);
    DrawMarker(Marker{none, none, -ScaleLength(15), speed140_, "", "=", Green, Grey}, current);
}

void SpdTape::DrawMarker(const Marker& m, double current) {
    // Written so that an absent speed, zero and a value that is not a number all fail.
    if (!(m.speedMs >= 1.0)) return;
    const double knots = m.speedMs * kKnotsPerMetrePerSecond;
    if (InsideScale(current, knots)) {
        const int x = Sum(rect_.right, m.offset);
        const int y = SpeedToY(current, knots);
        // The symbol selects a shape as well as a text: '=' becomes two short lines and '#' a
        // transparent "O " without a tick, while other symbols get a tick and their own letter.
        const char symbol = m.symbol[0];
        if (symbol == '=') {
            const draw::Colour c = m.colour == Amber ? Amber : Green;
            const int x0 = Sum(x, -equalsHalfLength_), x1 = Sum(x, equalsHalfLength_);
            display_->DrawLine(x0, Sum(y, -equalsHalfGap_), x1, Sum(y, -equalsHalfGap_), thinLineWidth_, c);
            display_->DrawLine(x0, Sum(y, equalsHalfGap_), x1, Sum(y, equalsHalfGap_), thinLineWidth_, c);
        } else if (symbol == '#') {
            display_->DrawTransparentText(x, y, "O ", Green, 213);
        } else {
            display_->DrawLine(markerTickStart_, y, markerTickEnd_, y, 1, m.colour);
            display_->DrawTextXY(x, Sum(y, -halfTextHeight_), m.symbol, m.background, m.colour, 213);
        }
        return;
    }
    if (m.fallbackX >= 1 && m.fallbackY >= 1)
        display_->DrawTextXY(m.fallbackX, Sum(m.fallbackY, -ScaleLength(24)), m.fallbackText, Black, m.colour, 213);
}

void SpdTape::DrawSpeedTarget(double current) {
    const draw::Colour colour = targetManaged_ ? Magenta : Cyan;
    const double target = speedTarget_ > kMaximumSpeed ? kMaximumSpeed : speedTarget_;
    if (!targetAvailable_) {
        display_->DrawTextXY(targetText_.x, targetText_.y, "SEL SPD", Black, Red, 213);
        return;
    }
    // On the scale the target is a triangle, even with a Mach target selected; the digits above
    // the tape appear only when it is off the scale.
    if (InsideScale(current, target)) {
        display_->DrawTriangleLeft(rect_.right, SpeedToY(current, target), thinLineWidth_, triangleLength_,
                                   triangleHalf_, colour);
        return;
    }
    if (machTarget_ > 0) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%u", static_cast<unsigned>(machTarget_));
        // The first two digits go after the point: 78 gives 0.78, and a single 8 is filled up to
        // 0.80.
        const char second = digits[1] ? digits[1] : '0';
        FormatText(text_, kNumberSize, "0.%c%c", digits[0], second);
    } else {
        FormatText(text_, kNumberSize, "%03d", Trunc(target));
    }
    display_->DrawTextXY(targetText_.x, targetText_.y, text_, Black, colour, 213);
}

void SpdTape::DrawPairTargets(double current) {
    // Each half triangle is held at one end only: the first at the top, the second at the bottom.
    // Beyond the opposite end it is not drawn, and its speed may appear as digits instead.
    const int y1 = SpeedToY(current, pair1_);
    const int y2 = SpeedToY(current, pair2_);
    const bool firstBelow = y1 == -2;
    const bool secondAbove = y2 == -1;
    if (y1 >= 0)
        display_->DrawHalfTriangle(true, rect_.right, y1, thickLineWidth_, triangleLength_, triangleHalf_, Magenta);
    else if (y1 == -1)
        display_->DrawHalfTriangle(true, rect_.right, topCentre_.y, thickLineWidth_, triangleLength_, triangleHalf_,
                                   Magenta);
    if (y2 >= 0)
        display_->DrawHalfTriangle(false, rect_.right, y2, thickLineWidth_, triangleLength_, triangleHalf_, Magenta);
    else if (y2 == -2)
        display_->DrawHalfTriangle(false, rect_.right, bottomCentre_.y, thickLineWidth_, triangleLength_,
                                   triangleHalf_, Magenta);
    // There is room for one number, and the second target has precedence. At 200 knots with 40
    // either side, targets of 210 and 250 give a half triangle at 210 and the text 250.
    if (secondAbove)
        FormatText(text_, kNumberSize, "%03d", static_cast<int>(pair2_));
    else if (firstBelow)
        FormatText(text_, kNumberSize, "%03d", static_cast<int>(pair1_));
    else
        return;
    display_->DrawTextXY(targetText_.x, targetText_.y, text_, Black, Magenta, 213);
}

void SpdTape::DrawTrend(double current) {
    const double trend = trend_.value * kKnotsPerMetrePerSecond;
    const int x = Sum(rect_.left, Trunc(0.85 * width_));
    // Draw has already set value_ to this frame's speed, so this row agrees with the one in
    // GetSpeedKey.
    const int y = TrendY(current, trend, value_);
    // The trend is a speed to compare with the current one, not a rate; equal speeds give the
    // upward arrow, as key.trend records it.
    if (trend < current)
        display_->DrawChevronDown(x, y, thinLineWidth_, trendHead_, trendHalf_, Yellow);
    else
        display_->DrawChevronUp(x, y, thinLineWidth_, trendHead_, trendHalf_, Yellow);
    display_->DrawLine(x, reference_.y, x, y, thinLineWidth_, Yellow);
}

void SpdTape::DrawMach() {
    // Thousandths are cut off, not rounded: 0.75 shows as .750.
    FormatText(text_, kNumberSize, ".%3d", Trunc(mach_.value * 1000.0));
    display_->DrawSmallText(machPoint_.x, machPoint_.y, text_, Black, Green);
}
