// The symbols that move with the horizon: pitch limit marks, chevrons, the
// sky and ground caps with the radio-height-driven ground line, the roll
// pointer with the sideslip index, and the radio height with "DH".
#include <cmath>
#include <cstring>

#include "ADIBall.h"
#include "Canvas.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "Font.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
constexpr double kFeetPerMetre = 3.280839895;
// The latch sets above this height but low mode needs kLowHeight as well, so between the two a set
// latch is kept without effect.
constexpr double kLatchHeight = 243.84;     // 800 ft
constexpr double kLowHeight = 121.92;       // 400 ft
constexpr double kLatchSpeed = 25.72228166927319;  // 50 kt
}  // namespace

// A ladder line lies at twice its pitch on the ball, so the limits are stored doubled: an upper
// limit of 30 is kept as 60.
void ADIBall::SetPitchLimits(double upper, double lower) {
    upperLimit_ = 2.0 * upper;
    lowerLimit_ = 2.0 * lower;
}

// ---- Ground line ----

double ADIBall::GroundOffset(double radioHeight) {
    // The offset grows by 0.45 per foot up to 50 ft: 20 ft gives -9, and 50 ft or more gives
    // -22.5.
    const double g = ::Limit(-22.5, -0.45 * (radioHeight * kFeetPerMetre), 0.0);
    // Offsets down to -1, about 2.2 ft, snap to the horizon. Returning the literal 0.0 also keeps
    // a negative zero out of the byte-compared key.
    return g >= -1.0 ? 0.0 : g;
}

// Steps are 10 ft above 50, 5 ft above 10 and whole feet below, cut towards zero: 237 shows 230,
// 48 shows 45, 7.9 shows 7.
int ADIBall::ShownRadioHeight(double radioHeight) {
    const double ft = radioHeight * kFeetPerMetre;
    const double shown = ft > 50.0 ? std::trunc(ft / 10.0) * 10.0 : ft > 10.0 ? std::trunc(ft / 5.0) * 5.0 : ft;
    return Trunc(shown);
}

// The tests here repeat those in ChevronStep and DrawRadioHeight, with the same constants and
// strictness. A change to one must be made in both, or differing frames would share a key.
ADIBall::RadioHeightKey ADIBall::KeyOf(double radioHeight, double airspeed) {
    RadioHeightKey key;
    std::memset(&key, 0, sizeof key);
    key.groundOffset = GroundOffset(radioHeight);
    key.shown = ShownRadioHeight(radioHeight);
    key.finite = std::isfinite(radioHeight) ? 1 : 0;
    key.aboveLatch = radioHeight > kLatchHeight ? 1 : 0;
    key.belowLow = radioHeight < kLowHeight ? 1 : 0;
    key.belowLatchSpeed = airspeed < kLatchSpeed ? 1 : 0;
    return key;
}

void ADIBall::UpdateGroundLine() {
    if (in_.radioNotFailed) {
        const double g = GroundOffset(in_.radioHeight);
        groundOffset_ = g;
        // The cap comes on above roughly 49 ft, just before the offset reaches its -22.5 stop.
        lowerCapOn_ = g < -22.0;
    } else {
        // With the radio height failed, the line takes its full offset and the cap stays on, as if
        // high above the ground.
        groundOffset_ = -22.5;
        lowerCapOn_ = true;
    }
}

void ADIBall::DrawGroundLine() {
    groundHalf_ = Trunc(std::cos(2.0 * groundOffset_ * kRadiansPerDegree) * size_) / 2;
    // The angle and half-length are set before the suppression test because the pitch limit marks
    // and DrawCaps read them even when no line is drawn.
    groundAngle_ = pitch_ + 2.0 * groundOffset_;
    if (in_.suppressGroundLine) return;
    // The clamp stops the line at the horizon: with P = 60 and offset -22.5 the angle is 15, drawn
    // at 0.
    const double a = ::Limit(-89.0, groundAngle_, 0.0);
    dc_->SelectPen(whitePen_);
    Line(At(a, groundHalf_), At(a, -groundHalf_));
}

// ---- Pitch limit marks ----

void ADIBall::DrawPitchLimitMarks() {
    if (upperBound_ > upperLimit_) DrawPitchLimitMark(upperLimit_);
    // The lower mark is left out once the ground line reaches or passes it. This reads
    // groundAngle_, which DrawGroundLine sets.
    if (lowerBound_ < lowerLimit_ && groundAngle_ < lowerLimit_) DrawPitchLimitMark(lowerLimit_);
}

void ADIBall::DrawPitchLimitMark(double a) {
    // Left inner, left outer, right outer, right inner of the first (a + 2)
    // and the second (a - 2) set.
    const double m = m_, outer = 1.3 * m_;
    draw::Point first[4], second[4];
    const double offsets[4] = {m, outer, -outer, -m};
    for (int i = 0; i < 4; ++i) {
        first[i] = At(a + 2.0, offsets[i]);
        second[i] = At(a - 2.0, offsets[i]);
    }
    // These indices must follow the order of offsets above, where positive is left.
    enum { LeftInner, LeftOuter, RightOuter, RightInner };
    if (in_.greenLimitMarks) {
        dc_->SelectPen(greenPen_);
        // Green marks are two parallel bars on each side, 4 ball degrees apart; the amber ones
        // below join the same points diagonally into crosses.
        Line(first[LeftInner], first[LeftOuter]);
        Line(second[LeftInner], second[LeftOuter]);
        Line(first[RightInner], first[RightOuter]);
        Line(second[RightInner], second[RightOuter]);
        return;
    }
    dc_->SelectPen(amberPen_);
    Line(second[LeftInner], first[LeftOuter]);
    Line(second[LeftOuter], first[LeftInner]);
    Line(second[RightOuter], first[RightInner]);
    Line(second[RightInner], first[RightOuter]);
}

// ---- Chevrons ----

void ADIBall::DrawChevron(double e, double outer, double inner) {
    // The tips lie on the centre line and the arms end at angle e. With e = 85 and tips at 65 and
    // 75, the chevron points down to the horizon.
    const draw::Point p = At(outer, 0.0), r = At(inner, 0.0);
    const draw::Point q1 = At(e, e1_), q2 = At(e, -e1_);
    const draw::Point s1 = At(e, e2_), s2 = At(e, -e2_);
    Line(p, q1);
    Line(p, q2);
    Line(r, s1);
    Line(r, s2);
    Line(q1, s1);
    Line(q2, s2);
}

// The order matters: low speed or a failed radio height clears the latch even when the height has
// just set it. The latch is updated whether or not the chevrons show.
bool ADIBall::ChevronStep(bool& latch, double& step) const {
    if (in_.radioHeight > kLatchHeight) latch = true;
    if (in_.airspeed < kLatchSpeed) latch = false;
    if (!in_.radioNotFailed) latch = false;
    const bool low = in_.radioHeight < kLowHeight && latch;
    step = low ? -1.0 : 1.0;
    // These are ball degrees, so 20 means 10 degrees of pitch.
    return pitch_ >= (low ? -20.0 : 20.0);
}

// Each range is 37 wide, so the three angles keep their spacing of 10 while they move and reach
// their stops together.
void ADIBall::StepChevrons(double (&chevron)[3], double step) {
    chevron[0] = ::Limit(48.0, chevron[0] + step, 85.0);
    chevron[1] = ::Limit(38.0, chevron[1] + step, 75.0);
    chevron[2] = ::Limit(28.0, chevron[2] + step, 65.0);
}

void ADIBall::DrawChevrons() {
    dc_->SelectPen(redPen_);
    double step = 0.0;
    // This advances the latch and the angles by one step per call, so a second call in a frame
    // would double the speed. While hidden, the chevrons keep their last angles.
    if (ChevronStep(lowLatch_, step)) {
        StepChevrons(chevron_, step);
        DrawChevron(chevron_[0], chevron_[2], chevron_[1]);
    }
    if (pitch_ <= -20.0) DrawChevron(-90.0, -65.0, -75.0);
}

bool ADIBall::ChevronsSteady() const {
    // Working on copies keeps this query from advancing the animation. Exact comparison works
    // because a clamped angle equals its stop.
    bool latch = lowLatch_;
    double step = 0.0;
    if (!ChevronStep(latch, step)) return true;
    double next[3] = {chevron_[0], chevron_[1], chevron_[2]};
    StepChevrons(next, step);
    return next[0] == chevron_[0] && next[1] == chevron_[1] && next[2] == chevron_[2];
}

// ---- Caps ----

void ADIBall::DrawCaps() {
    const int h45 = Trunc(std::cos(45.0 * kRadiansPerDegree) * size_) / 2;
    const draw::Point left = At(pitch_ + 45.0, h45), right = At(pitch_ + 45.0, -h45);
    dc_->SelectBrush(skyBrush_);
    dc_->SelectPen(blackPen_);
    // The arc runs counter-clockwise, so right to left passes over the top. Swapping the points
    // would fill the rest of the ball instead.
    PaintRegion(&right, &left, skyBrush_.GetColour(), blackPen_.GetColour());
    dc_->SelectPen(cyanPen_);
    Line(left, right);
    if (!lowerCapOn_) return;
    // This is the clamp of DrawGroundLine, so the cap's edge falls on the ground line.
    const double a = ::Limit(-89.0, groundAngle_, 0.0);
    const draw::Point gl = At(a, groundHalf_), gr = At(a, -groundHalf_);
    dc_->SelectBrush(groundBrush_);
    dc_->SelectPen(blackPen_);
    PaintRegion(&gl, &gr, groundBrush_.GetColour(), blackPen_.GetColour());
    dc_->SelectPen(brownGreyPen_);
    Line(gl, gr);
}

// ---- Roll pointer and sideslip ----

void ADIBall::ComputePointerTriangle(int q, double o, draw::Point (&t)[3]) const {
    // The apex is one radius up from the centre, after a shift of o along the wings, and the base
    // lies q back inwards. With no roll and q = 10, the base corners are 6 either side, 10 below
    // the apex.
    const double c = cosRoll_, s = sinRoll_;
    const draw::Point b{Sum(cx_, Trunc(o * c)), Sum(cy_, -static_cast<long long>(Trunc(o * s)))};
    const draw::Point apex{Sum(b.x, -static_cast<long long>(Trunc(radius_ * s))),
                           Sum(b.y, -static_cast<long long>(Trunc(radius_ * c)))};
    const draw::Point mid{Sum(apex.x, Trunc(q * s)), Sum(apex.y, Trunc(q * c))};
    const int dx = Trunc(0.6 * q * c), dy = Trunc(0.6 * q * s);
    t[0] = apex;
    t[1] = draw::Point{Sum(mid.x, -dx), Sum(mid.y, dy)};
    t[2] = draw::Point{Sum(mid.x, dx), Sum(mid.y, -dy)};
}

void ADIBall::DrawRollPointerAndSideslip() {
    const draw::Pen previous = dc_->SelectPen(yellowPen_);
    ComputePointerTriangle(z_, 0.0, pointer_);
    Line(pointer_[0], pointer_[2]);
    Line(pointer_[2], pointer_[1]);
    Line(pointer_[1], pointer_[0]);
    dc_->SelectPen(previous);

    double v = in_.sideslip;
    // The negated test also catches NaN, for which every comparison is false.
    if (!(std::fabs(v) <= 180.0)) return;  // beyond 180, or not a number: none
    const draw::Pen before = dc_->SelectPen(std::fabs(v) >= 90.0 ? cyanPen_ : yellowPen_);
    // From 90 on, the index starts again from the middle in cyan: 100 becomes 10 and -100 becomes
    // -10.
    if (std::fabs(v) >= 90.0) v = v > 0.0 ? v - 90.0 : v + 90.0;
    const double o = v * 60.0;
    draw::Point inner[3], outer[3];
    // Both triangles share an apex, so their bases bound a bar under the pointer: for z_ = 10, at
    // depths 12 and 16.
    ComputePointerTriangle(Trunc(z_ * 1.2), o, inner);
    ComputePointerTriangle(Trunc(z_ * 1.6), o, outer);
    Line(inner[1], inner[2]);
    Line(inner[2], outer[2]);
    Line(outer[2], outer[1]);
    Line(outer[1], inner[1]);
    dc_->SelectPen(before);
}

// ---- Radio height ----

void ADIBall::DrawRadioHeight() {
    // Clearing first leaves GetRadioText empty on the early returns below.
    radioText_[0] = '\0';
    const bool failed = !in_.radioNotFailed;
    const double height = in_.radioHeight;
    // A failure skips the validity tests, so the red "RA" appears whatever the height holds.
    if (!failed && (!in_.radioValid || !std::isfinite(height))) return;
    if (!radioFont_) return;
    draw::Colour colour = Green;
    if (failed)
        colour = Red;
    else if (in_.belowMinimum || (height < kLowHeight && !in_.dhSet))
        colour = Amber;
    radioColour_ = colour;
    if (failed) {
        FormatText(radioText_, sizeof radioText_, "%s", "RA");
    } else {
        FormatText(radioText_, sizeof radioText_, "% 4d", ShownRadioHeight(height));
    }
    const double D = radius_ * std::sin(53.0 * kRadiansPerDegree);
    const int f = radioHeight_;
    dc_->SelectFont(radioFont_);
    dc_->SetTextColour(colour);
    dc_->SetBackgroundMode(draw::BackgroundMode::Transparent);
    auto place = [this](double distance, const char* text, int f14) {
        // Half the text width, estimated at f14 per character, is taken back along the rolled
        // baseline to centre the text: four characters at 10 move it 20.
        const double tw = static_cast<double>(std::strlen(text) * f14) / 2.0;
        const int x = Trunc(cx_ + distance * sinRoll_ - tw * cosRoll_);
        const int y = Trunc(cy_ + distance * cosRoll_ + tw * sinRoll_);
        dc_->TextOut(x, y, text);
    };
    place(D, radioText_, f / 14);
    if (in_.dhShown) place(0.85 * D, dhText_, f / 14);
    dc_->SetBackgroundMode(draw::BackgroundMode::Opaque);
}
