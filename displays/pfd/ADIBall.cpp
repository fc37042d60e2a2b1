// The ball itself: sky and ground, horizon and its heading scale, the pitch
// ladder with its labels, and the standby picture.
#include "ADIBall.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "Canvas.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "Font.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
const char kSourceIdent[] = "%Z% ADIBall KT2042 ADIBall.cpp 1.6";
const char kHeaderIdent[] = "%Z% ADI_BALL KT2042 ADIBall.h 1.2";
bool identsRegistered = false;

constexpr draw::Colour kBrownGrey = 0x00466482;
constexpr draw::Colour kSky = 0x00C97636;
constexpr double kFontTurnStep = 0.7;  // degrees of roll before the label fonts follow
}  // namespace

ADIBall::ADIBall(const AdiBallPlacement& p)
    : size_(p.size),
      cx_(p.centreX),
      cy_(p.centreY),
      m_(p.pitchLimitOffset),
      z_(p.rollPointerSize),
      labelHeight_(p.labelFontHeight),
      radioHeight_(p.radioFontHeight),
      e1_(p.chevronOuter),
      e2_(p.chevronInner) {
    RegisterClassIdents(identsRegistered, "ADI Ball Class", {kSourceIdent, kHeaderIdent});
    radius_ = size_ / 2;
    const int left = Sum(cx_, -(size_ / 2)), top = Sum(cy_, -(size_ / 2));
    square_ = draw::Rect{left, top, Sum(left, size_), Sum(top, size_)};
    // The spacing of the heading marks on the horizon: one fifth of the ball's size stands for ten
    // degrees.
    s5_ = size_ / 5;
    ComputeRowSpans();
    const int k = size_ <= 300 ? 1 : 2;
    whitePen_ = draw::Pen(draw::PenStyle::Solid, k, White);
    blackPen_ = draw::Pen(draw::PenStyle::Solid, 1, Black);
    cyanPen_ = draw::Pen(draw::PenStyle::Solid, k, Cyan);
    brownGreyPen_ = draw::Pen(draw::PenStyle::Solid, k, kBrownGrey);
    greenPen_ = draw::Pen(draw::PenStyle::Solid, k, Green);
    yellowPen_ = draw::Pen(draw::PenStyle::Solid, k, Yellow);
    amberPen_ = draw::Pen(draw::PenStyle::Solid, k, Amber);
    redPen_ = draw::Pen(draw::PenStyle::Solid, k, Red);
    skyBrush_ = draw::Brush(kSky);
    groundBrush_ = draw::Brush(Brown);
    // Half lengths of the ladder lines, each half of the one before in whole pixels: a size of 400
    // gives 50, 25 and 12.
    longHalf_ = (size_ / 2) / 4;
    mediumHalf_ = longHalf_ / 2;
    shortHalf_ = mediumHalf_ / 2;
    SetPitchLimits(30.0, -10.0);
}

ADIBall::~ADIBall() = default;

// ---- Geometry ----

void ADIBall::ComputeTrigonometry() {
    // At() works with these stored values, so they have to be computed again whenever roll_
    // changes, before anything is placed.
    cosRoll_ = std::cos(roll_ * kRadiansPerDegree);
    sinRoll_ = std::sin(roll_ * kRadiansPerDegree);
    cosPitch_ = std::cos(pitch_ * kRadiansPerDegree);
    sinPitch_ = std::sin(pitch_ * kRadiansPerDegree);
}

// Distance in pixels from the ball's centre to the line at ball angle a, seen as on a sphere and
// positive downwards. With radius 200 and pitch 30, the horizon (a = 0) lies 100 below the centre.
double ADIBall::D(double a) const { return radius_ * std::sin((pitch_ - a) * kRadiansPerDegree); }

// Turns a ball angle and a sideways offset into a screen point, rolled about the centre. Positive
// x is to the left: at zero roll the point is (cx_ - x, cy_ + d).
draw::Point ADIBall::At(double a, double x) const {
    const double d = D(a);
    return draw::Point{Trunc(cx_ + d * sinRoll_ - x * cosRoll_), Trunc(cy_ + d * cosRoll_ + x * sinRoll_)};
}

void ADIBall::Line(const draw::Point& a, const draw::Point& b) {
    dc_->MoveTo(a.x, a.y);
    dc_->LineTo(b.x, b.y);
}

// ---- Pictures ----

void ADIBall::SetInputsAndDraw(const AdiBallInput& input) {
    in_ = input;
    dc_ = input.dc;
    // Without a canvas the inputs are still stored, but nothing is drawn.
    if (!dc_) return;
    Draw();
}

void ADIBall::Draw() {
    UpdateGroundLine();
    // Sets the attitude and paints sky and ground, so the marks have to follow it or they would be
    // painted over.
    DrawSphere(in_.ballPitch, in_.roll);
    DrawGroundLine();
    DrawPitchLimitMarks();
    DrawChevrons();
    DrawCaps();
    DrawRollPointerAndSideslip();
    DrawRadioHeight();
}

void ADIBall::DrawStandby(double ballPitch, double roll, draw::Canvas* dc) {
    if (!dc) return;
    // Replaces the constructor's line lengths with standby ones: a radius of 200 gives 53, 26 and
    // 13.
    longHalf_ = Trunc(radius_ * 80.0 / 100.0) / 3;
    mediumHalf_ = longHalf_ / 2;
    shortHalf_ = mediumHalf_ / 2;
    dc_ = dc;
    // Starts from default inputs so that nothing of an earlier full picture, such as its selected
    // heading, carries over.
    in_ = AdiBallInput{};
    in_.ballPitch = ballPitch;
    in_.roll = roll;
    in_.dc = dc;
    DrawSphere(ballPitch, roll);
    // Half the ball's width at 45 degrees from its centre, so the line ends on the rim: a size of
    // 400 gives 141.
    const int h45 = Trunc(std::cos(45.0 * kRadiansPerDegree) * size_) / 2;
    dc_->SelectPen(brownGreyPen_);
    Line(At(pitch_ - 45.0, h45), At(pitch_ - 45.0, -h45));
    groundAngle_ = pitch_ - 45.0;
}

void ADIBall::DrawSphere(double ballPitch, double roll) {
    pitch_ = ballPitch;
    roll_ = roll;
    ComputeTrigonometry();
    DrawSkyAndGround();
    // The horizon's half length shrinks with pitch so that its ends stay on the rim: size 400 at
    // pitch 30 gives 173.
    DrawLadderLine(0.0, Trunc(std::cos(pitch_ * kRadiansPerDegree) * size_) / 2);
    DrawLadder();
    // The cyan edge 45 ball degrees above the attitude.
    const int h45 = Trunc(std::cos(45.0 * kRadiansPerDegree) * size_) / 2;
    dc_->SelectPen(cyanPen_);
    Line(At(pitch_ + 45.0, h45), At(pitch_ + 45.0, -h45));
}

void ADIBall::DrawSkyAndGround() {
    dc_->SelectPen(blackPen_);
    const double R = radius_;
    // The two points are where the horizon meets the rim. With radius 200, roll 0 and pitch 30
    // they are 173 to the right and left of the centre and 100 below it, in line with D(0).
    const double a = (roll_ - pitch_) * kRadiansPerDegree, b = (roll_ + pitch_) * kRadiansPerDegree;
    const draw::Point p1{Sum(cx_, Trunc(R * std::cos(a))), Sum(cy_, -static_cast<long long>(Trunc(R * std::sin(a))))};
    const draw::Point p2{Sum(cx_, -static_cast<long long>(Trunc(R * std::cos(b)))), Sum(cy_, Trunc(R * std::sin(b)))};
    dc_->SelectBrush(groundBrush_);
    PaintRegion(nullptr, nullptr, skyBrush_.GetColour(), blackPen_.GetColour(), &p2, &p1, groundBrush_.GetColour());
}

// ---- Ladder ----

int ADIBall::GetLadderHalfLength(int v) const {
    // v is in tenths of a ball degree, and two ball degrees make one labelled degree. So 200 is
    // the long line labelled 10, 100 the medium line for 5 and 50 the short one for 2.5, which the
    // standby ladder omits. Zero returns 0 because DrawSphere draws the horizon itself.
    const int magnitude = v < 0 ? -v : v;
    if (v != 0 && magnitude % 200 == 0 && v >= -600 && v <= 1000) return longHalf_;
    if (magnitude % 200 == 100 && v >= -500 && v <= 900) return mediumHalf_;
    if (magnitude % 100 == 50 && v >= -550 && v <= 850) return standbyLadder_ ? 0 : shortHalf_;
    return 0;
}

int ADIBall::UpperWindowBound(double P) {
    static const struct {
        double above;
        int bound;
    } kWindow[] = {{60, 100}, {55, 95}, {50, 90}, {45, 85}, {40, 80}, {35, 75}, {30, 70}, {25, 65}, {20, 60},
                   {15, 55},  {10, 50}, {5, 45},  {0, 40},  {-5, 35}, {-10, 30}, {-20, 25}, {-30, 20}};
    // The first row whose limit lies strictly below P wins, so the rows must stay in falling
    // order: 12 gives 50 and -15 gives 25.
    for (const auto& w : kWindow)
        if (P > w.above) return w.bound;
    return 0;  // also for a value that is not a number
}

void ADIBall::DrawLadder() {
    upperBound_ = UpperWindowBound(pitch_) + (standbyLadder_ ? 0 : 10);
    lowerBound_ = upperBound_ - 90;
    // Marks at or below the ground line's angle are left out, as are those from 65 ball degrees
    // up.
    const long long cutOff = static_cast<long long>(Trunc(groundAngle_)) * 10;
    // The bounds are multiples of 5, so steps of 50 tenths land on the ladder's marks. At pitch 12
    // the full ladder's window runs from -30 up to, but not including, 60.
    for (int v = lowerBound_ * 10; v < upperBound_ * 10; v += 50)
        if (v > cutOff && v < 650) DrawLadderLine(v / 10.0, GetLadderHalfLength(v));
}

void ADIBall::DrawLadderLine(double a, int L) {
    if (L < 1) return;
    dc_->SelectPen(whitePen_);
    Line(At(a, L), At(a, -L));
    // Long lines are recognised by their length, and they are the ones that get labels.
    if (L == longHalf_) DrawLabels(a, L);
    if (std::fabs(a) < 1.0) horizonY_ = Sum(cy_, Trunc(D(a)));
    // 20 ball degrees is the line labelled 10; its unrolled height is kept here, as the horizon's
    // is above.
    if (std::fabs(a - 20.0) < 0.01) tenDegreeY_ = Sum(cy_, Trunc(D(a)));
    if (a >= 0.0 && a <= 0.2) DrawHorizonHeadingScale(a, L);
}

void ADIBall::MakeFonts() {
    // Font escapement is in tenths of a degree, taken from whole degrees of roll and kept within
    // one turn: 12.6 gives 120 and 370 gives 100.
    fontEscapement_ = static_cast<int>(static_cast<long long>(Trunc(roll_)) * 10 % 3600);
    draw::FontDesc label = draw::PointFontDesc(labelHeight_, "Arial");
    label.escapement = fontEscapement_;
    draw::FontDesc radio = draw::PointFontDesc(radioHeight_, "Arial");
    radio.escapement = fontEscapement_;
    auto kept = std::find_if(turnedFonts_.begin(), turnedFonts_.end(),
                             [this](const TurnedFonts& f) { return f.escapement == fontEscapement_; });
    if (kept == turnedFonts_.end()) {
        // The list runs from least to most recently used, so the front entry is the one to drop
        // when it is full.
        if (turnedFonts_.size() >= kTurnedFontsKept) turnedFonts_.erase(turnedFonts_.begin());
        TurnedFonts made;
        made.escapement = fontEscapement_;
        made.label = std::make_unique<draw::Font>(label);
        made.radio = std::make_unique<draw::Font>(radio);
        turnedFonts_.push_back(std::move(made));
    } else {
        // Moves the entry found to the back and keeps the order of the others, so the line after
        // this block finds the wanted fonts at the end in either case.
        std::rotate(kept, kept + 1, turnedFonts_.end());
    }
    kept = turnedFonts_.end() - 1;
    // Borrowed pointers: turnedFonts_ owns the fonts, so an entry must not be dropped without
    // setting these anew.
    labelFont_ = kept->label.get();
    radioFont_ = kept->radio.get();
    fontRoll_ = roll_;
    ++fontsMade_;
}

void ADIBall::DrawLabels(double a, int L) {
    dc_->SetTextColour(White);
    // The label is half the ball angle without its sign: both 20 and -20 read "10".
    const char* text = labelTexts_.Of(Trunc(std::fabs(a) / 2.0));
    const int tw = static_cast<int>(std::strlen(text)) * (labelHeight_ / 12);
    // The turned fonts are the costly objects: made again only when the roll
    // has moved on, at most once a frame.
    if (!labelFont_ || !radioFont_ || std::fabs(roll_ - fontRoll_) > kFontTurnStep) MakeFonts();
    // Standby draws no label text, though the fonts have been brought up to date by then.
    if (standbyMode_) return;
    dc_->SelectFont(labelFont_);
    dc_->SelectPen(whitePen_);
    dc_->SetBackgroundMode(draw::BackgroundMode::Transparent);
    const int up = labelHeight_ / 10;
    // The left label is moved outwards by its estimated width so that it ends near the line; the
    // right one starts at the line's end.
    const draw::Point left = At(a, L + tw), right = At(a, -L);
    dc_->TextOut(left.x, Sum(left.y, -up), text);
    dc_->TextOut(right.x, Sum(right.y, -up), text);
    dc_->SetBackgroundMode(draw::BackgroundMode::Opaque);
}

void ADIBall::DrawTick(double a, double x, double height) {
    // A positive height hangs the tick below the line at a, a negative one raises it above.
    Line(At(a, x), At(a - height, x));
}

void ADIBall::DrawHorizonHeadingScale(double a, int L) {
    headingTickCount_ = 0;
    selectedTickShown_ = false;
    const double heading = in_.heading;
    if (!std::isfinite(heading)) return;
    dc_->SelectPen(whitePen_);
    const int n = L - 5;
    const double h = heading / 10.0;
    // The shift of the nearest lower ten-degree mark. With heading 125 and s5_ 80 it is -40, which
    // puts the 120 mark at x = 40, left of centre, and the 130 mark at -40, to the right.
    const double off = Trunc(s5_ * (std::trunc(h) - h));
    for (int side = 1; side >= -1; side -= 2)
        for (int j = 0; j <= 4; ++j) {
            const double x = static_cast<double>(s5_) * j * side - off;
            // Keeps the marks five pixels inside the ends of the horizon.
            if (x < -n || x > n) continue;
            DrawTick(a, x, 3.0);
            // Two passes of five give at most ten entries; the mark with j = 0 comes up in both.
            if (headingTickCount_ < 10) headingTicks_[headingTickCount_++] = static_cast<int>(x);
        }
    if (!in_.selectedHeadingMark || !std::isfinite(in_.selectedHeading)) return;
    dc_->SelectPen(cyanPen_);
    const double e = GetSignedAngleDifference(in_.selectedHeading, heading);
    // Same scale as the marks, s5_ pixels to ten degrees, with the sign turned because positive x
    // is to the left. A difference of 20 with s5_ 80 gives -160.
    const int x = Trunc(s5_ * (0.0 - e) * 0.1);
    const long long limit = 5LL * s5_;
    if (x > -limit && x < limit && x > -n && x < n) {
        DrawTick(a, x, -10.0);
        selectedTickShown_ = true;
        selectedTick_ = x;
    }
    // Puts the white pen back after the cyan mark for the lines that follow.
    dc_->SelectPen(whitePen_);
}
