/*
 * Turns a temperature and its two limits into a dial with needle, limit marks and readout, in a
 * wide-body or a narrow-body form. The scale is held as angles, which Layout converts to points
 * and radii, so the form must be chosen before Layout runs. Each draw call first copies the engine
 * data into members that the private drawing steps share. DrawNeedle also keeps state between
 * frames: whether the red limit was reached, and the mark of the highest reading.
 */
#include "EgtDial.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DialMarks.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "GaugeGeometry.h"
#include "LimitFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% EgtDial KT-P-0001-03-1138 EgtDial.cpp 1.4";
const char kHeaderIdent[] = "%Z% EgtDial KT-P-0001-03-1138 EgtDial.h 1.1";
// Below this amber limit the needle stays green and no amber mark is drawn.
constexpr double kLeastAmberLimit = 500.0;
}  // namespace

EgtDial::EgtDial() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {
    dialRecord_.maximum = 1100.0;
    dialRecord_.startAngle = -90.0;
    scaleAngle_[0] = WideEgtToAngle(1200);
    scaleAngle_[1] = WideEgtToAngle(0);
    redAngle_[0] = WideEgtToAngle(1200);
    redAngle_[1] = WideEgtToAngle(920);
    tickAngle_[0] = WideEgtToAngle(0);
    tickAngle_[1] = WideEgtToAngle(600);
    tickAngle_[2] = WideEgtToAngle(1200);
    // The wide scale spans 90 - (-90) = 180 drawing degrees, giving a ratio of 2; the narrow one
    // spans 110 - (-50) = 160, giving 2.25.
    degreeRatio_ = 360.0 / (scaleAngle_[0] - scaleAngle_[1]);
}

// Replaces the constructor's wide-body angles, which Layout reads to compute its points; after
// Layout, a change here would not move them until the next Layout.
void EgtDial::Initialise() {
    dialRecord_.maximum = 800.0;
    dialRecord_.startAngle = -120.0;
    scaleAngle_[0] = 110.0;
    scaleAngle_[1] = -50.0;
    redAngle_[0] = 110.0;
    redAngle_[1] = 165.0;
    degreeRatio_ = 360.0 / (scaleAngle_[0] - scaleAngle_[1]);
    ticksShown_ = 0;
    numbersShown_ = 1;
    numberAngle_[0] = -150.0;
    numberAngle_[1] = 110.0;
    numberChar_[0] = '4';
    numberChar_[1] = '8';
    narrowBody_ = 1;
}

double EgtDial::WideEgtToAngle(double v) {
    // The two halves meet at straight up: 300 gives -135, values just below 600 approach -180, 600
    // itself gives 180 and 900 gives 135. The sign jumps at 600, but the direction on the dial
    // does not.
    if (v < 600.0) return -90.0 - v / 600.0 * 90.0;
    return 90.0 + (1200.0 - v) / 600.0 * 90.0;
}

double EgtDial::NarrowEgtToAngle(double x) {
    // The input is limited to the scale first, so the needle stops at its ends. 0 gives -50, 300
    // gives -115, 600 gives 180, 700 gives 145 and 800 gives 110.
    const double v = Limit(0.0, x, 800.0);
    if (v < 600.0) return -50.0 - v / 600.0 * 130.0;
    return 110.0 + (800.0 - v) / 200.0 * 70.0;
}

void EgtDial::Layout() {
    valueAnchor_ = narrowBody_ ? PercentToPoint(50, 55) : PercentToPoint(50, 40);
    rect_ = GetRect();
    cx_ = GetCentreX();
    cy_ = GetCentreY();
    const int w = displaymath::ClampToInt(static_cast<long long>(rect_.right) - rect_.left);
    radius_ = w / 2;
    const int r = radius_;
    dialRecord_.centreX = cx_;
    dialRecord_.centreY = cy_;
    dialRecord_.radius = r;
    dial_.Initialise(dialRecord_);
    scaleStart_ = gauge::AtAngle(cx_, cy_, r, scaleAngle_[0]);
    scaleEnd_ = gauge::AtAngle(cx_, cy_, r, scaleAngle_[1]);
    redStart_ = gauge::AtAngle(cx_, cy_, r, redAngle_[0]);
    redEnd_ = gauge::AtAngle(cx_, cy_, r, redAngle_[1]);
    for (int k = 0; k < 3; ++k) ticks_[k] = gauge::RadialLine(cx_, cy_, r, r - r * 10 / 100, tickAngle_[k]);
    for (int k = 0; k < 2; ++k) numberPoint_[k] = gauge::AtAngle(cx_, cy_, r - ScaleLength(8), numberAngle_[k]);
    SetUpDial(6, r, cx_, cy_);
    needleWidth_ = thickLineWidth_;
    valueBox_.left = Sum(valueAnchor_.x, -ScaleLength(40));
    valueBox_.right = Sum(valueBox_.left, ScaleLength(80));
    valueBox_.top = Sum(valueAnchor_.y, -ScaleLength(6));
    valueBox_.bottom = Sum(valueBox_.top, ScaleLength(40));
    const int d = r * 10 / 100;
    // The narrow-body needle starts further in: with a radius of 100 it runs from 40 to 110, the
    // wide-body one from 80 to 110. Integer division rounds the percentages down.
    needleRadius_[0] = narrowBody_ ? r - r * 60 / 100 : r - r * 20 / 100;
    needleRadius_[1] = r - d;
    needleRadius_[2] = r + d;
}

void EgtDial::Copy(const EgtGaugeData& data) {
    amber_ = data.AmberEgt;
    red_ = data.RedEgt;
    egt_ = data.ActualEgt;
    status_ = data.EgtStatus;
    // A temperature that is not a number shows as missing data, with no needle.
    if (!std::isfinite(egt_)) status_ = narrowBody_ ? 2 : 0;
}

void EgtDial::Draw(const EgtGaugeData& data) {
    Copy(data);
    if (!display_) return;
    if (status_ == 2) {
        display_->DrawArc(rect_, scaleStart_, scaleEnd_, thinLineWidth_, Amber);
        return;
    }
    display_->DrawArc(rect_, scaleStart_, scaleEnd_, thinLineWidth_, White);
    DrawDialSector(redAngle_[1], redAngle_[0], Red);
    DrawNarrowAmberMark();
    // Uses the state left by the previous frame's DrawNeedle, since the needle is drawn further
    // down. DrawWideBody draws this mark last and so shows it in the same frame.
    if (overlimit_) DrawHighestMark();
    DrawTicks();
    DrawNumbers();
    DrawNeedle();
    DrawReadout();
}

void EgtDial::DrawWideBody(const EgtGaugeData& data) {
    Copy(data);
    if (!display_) return;
    DrawScaleAndRedArc();
    // Returns before DrawNeedle, so the overlimit state and the highest reading survive frames
    // with missing data.
    if (status_ == 0) {
        DrawTicks();
        gauge::Text(*display_, valueAnchor_, "  XX ", Amber, 0x11, Amber);
        return;
    }
    DrawWideAmberMark();
    DrawTicks();
    DrawNumbers();
    DrawNeedle();
    DrawReadout();
    if (overlimit_) DrawHighestMark();
}

void EgtDial::DrawScaleAndRedArc() {
    display_->DrawArc(rect_, scaleStart_, scaleEnd_, thinLineWidth_, White);
    display_->DrawArc(rect_, redStart_, redEnd_, thickLineWidth_, Red);
}

void EgtDial::DrawTicks() {
    if (!ticksShown_) return;
    display_->DrawLine(ticks_[0], thickLineWidth_, White);
    display_->DrawLine(ticks_[1], thickLineWidth_, White);
    display_->DrawLine(ticks_[2], thickLineWidth_, Red);
}

void EgtDial::DrawNumbers() {
    if (!numbersShown_) return;
    for (int k = 0; k < 2; ++k) display_->DrawCentredChar(numberPoint_[k], numberChar_[k], Black, White, 160);
}

void EgtDial::DrawNarrowAmberMark() {
    const draw::Point centre = GetCentre();
    DrawDialTick(*display_, DialMark{centre, amber_ / degreeRatio_}, dial_, radius_ - ScaleLength(2),
                 Sum(radius_, ScaleLength(7)), thickLineWidth_, Amber);
    // The second tick stands for 10 degrees C more and is shorter, reaching 3 scaled units beyond
    // the circle instead of 7.
    DrawDialTick(*display_, DialMark{centre, (amber_ + 10.0) / degreeRatio_}, dial_, radius_ - ScaleLength(2),
                 Sum(radius_, ScaleLength(3)), thickLineWidth_, Amber);
}

void EgtDial::DrawWideAmberMark() {
    if (!(amber_ >= kLeastAmberLimit)) return;
    needleWidth_ = thickLineWidth_;
    const double a1 = WideEgtToAngle(gauge::Held(0.0, amber_, red_));
    // With amber at 900 and red at 920 the two lines lie at 135 and 133.5 degrees. The second
    // starts on the circle instead of inside it, so the pair has one long and one short line.
    const double a2 = WideEgtToAngle(gauge::Held(0.0, amber_ + 10.0, red_));
    display_->DrawLine(gauge::RadialLine(cx_, cy_, needleRadius_[1], needleRadius_[2], a1), needleWidth_, Amber);
    display_->DrawLine(gauge::RadialLine(cx_, cy_, radius_, needleRadius_[2], a2), needleWidth_, Amber);
}

void EgtDial::DrawNeedle() {
    // These statuses are what clears the overlimit state; a temperature falling back below the red
    // limit does not.
    if (status_ == 2 || status_ == 6) {
        overlimit_ = 0;
        highestEgt_ = 0.0;
    }
    if (status_ == 4) return;
    const double egt = egt_;
    draw::Colour colour = Red;
    // With limits of 900 and 920, 899 is green, 905 is amber, and 920 is already red and sets the
    // overlimit state.
    if (egt < amber_)
        colour = Green;
    else if (egt < red_)
        colour = Amber;
    else
        overlimit_ = 1;
    if (!(amber_ >= kLeastAmberLimit)) colour = Green;
    // The wide-body needle stops at 1000, that is at 120 degrees, although its scale runs on to
    // 1200. NarrowEgtToAngle limits the value further, to 800.
    const double held = LimitFloatValue(0.0, egt_, 1000.0);
    double angle;
    if (narrowBody_) {
        needleWidth_ = status_ == 8 && GetSlowFlasher() ? thinLineWidth_ : thickLineWidth_;
        angle = NarrowEgtToAngle(held);
    } else {
        needleWidth_ = thickLineWidth_;
        angle = WideEgtToAngle(held);
    }
    display_->DrawLine(gauge::RadialLine(cx_, cy_, needleRadius_[0], needleRadius_[2], angle), needleWidth_, colour);
    // The highest reading is tracked even before the red limit is reached; overlimit_ decides
    // whether its mark is drawn. A wide-body reading of 1100 is stored as 1000, so this branch
    // runs again each frame but yields the same mark.
    if (egt > highestEgt_) {
        highestEgt_ = LimitFloatValue(0.0, egt_, narrowBody_ ? 800.0 : 1000.0);
        highestMark_ = gauge::RadialLine(cx_, cy_, needleRadius_[1], needleRadius_[2], angle);
    }
    // Clears whatever the needle left inside the readout box, so DrawReadout has to come after
    // this.
    display_->FillRect(valueBox_, Black);
}

void EgtDial::DrawHighestMark() { display_->DrawLine(highestMark_, thickLineWidth_, Red); }

void EgtDial::DrawReadout() {
    if (status_ == 4) {
        display_->DrawDoubleRectangle(valueBox_, Grey);
        return;
    }
    if (status_ == 2 || status_ == 6) {
        gauge::Text(*display_, valueAnchor_, "  xx ", Amber, 0x11, Amber);
        return;
    }
    EcamValueItem value;
    value.x = valueAnchor_.x;
    value.y = valueAnchor_.y;
    value.value = egt_;
    // Strictly above the red limit, whereas the needle turns red on reaching it: at exactly 920
    // with a red limit of 920 the needle is red and the digits keep status 1.
    value.status = egt_ > red_ && red_ > kLeastAmberLimit ? 3 : 1;
    value.background = Black;
    value.flags = 0x11;
    value.lineColour = White;
    if (status_ == 8)
        display_->DrawEcamValueFlashing(value);
    else
        display_->DrawEcamValue(value);
    display_->DrawDoubleRectangle(valueBox_, Grey);
}
