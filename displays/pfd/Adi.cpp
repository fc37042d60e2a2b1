/*
 * Draws the attitude area in layers: the ball, black masks over its sides, the bank scale and
 * aircraft symbol, then the guidance symbols. Layout turns the item's rectangle into pixel
 * positions, scale factors and prerecorded sprites, so it has to run before Draw; until then there
 * is no ball and Draw returns at once. Draw hands one record down through the layer methods, and a
 * failed attitude replaces them all with a flag. The yaw bar's counter and the last path vector
 * are kept between frames, so a picture can depend on the frames before it.
 */
#include "Adi.h"

#include <cmath>

#include "BaseDisplay.h"
#include "Canvas.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "LimitFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
const char kSourceIdent[] = "%Z% Adi KT-P-0001-03-1132 Adi.cpp 1.9";
const char kHeaderIdent[] = "%Z% Adi KT-P-0001-03-1132 Adi.h 1.2";

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr float kAttitudeLimit = 39.0f;
// Commands of 90 or above mean that there is nothing to show. The bars test for less-than, so a
// value that is not a number hides them too.
constexpr float kNoCommand = 90.0f;

// Bank scale: the arc's corners on each side, the ticks (angle, long) and the limit marks.
constexpr double kArcAngles[7] = {0, 5, 10, 15, 20, 25, 29};
constexpr struct {
    double angle;
    bool longTick;
} kTicks[8] = {{9.5, false}, {19.5, false}, {29.5, true}, {46.5, true},
               {-8.5, false}, {-18.5, false}, {-29.5, true}, {-43.5, true}};
constexpr double kBankLimit = 67.0;
}  // namespace

Adi::Adi() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

Adi::~Adi() { ball_.reset(); }

draw::Point Adi::Polar(double degrees, int radius) const {
    draw::Point p;
    BaseDisplay::PolarToXY(p, radius, (degrees + 180.0) * kRadiansPerDegree);
    return draw::Point{Sum(cx_, p.x), Sum(cy_, p.y)};
}

void Adi::Layout() {
    yellowPen_ = draw::Pen(draw::PenStyle::Solid, 2, Yellow);
    blackPen_ = draw::Pen(draw::PenStyle::Solid, 1, Black);
    blackBrush_ = draw::Brush(Black);
    greenPen_ = draw::Pen(draw::PenStyle::Solid, 2, Green);

    const draw::Rect rect = GetRect();
    w_ = rect.Width();
    cx_ = GetCentreX();
    cy_ = GetCentreY();
    AdiBallPlacement placement{w_, cx_, cy_, S(39), S(30), S(170), S(250), S(60), S(35)};
    ball_ = std::make_unique<ADIBall>(placement);

    const int half = w_ / 2;
    // Four per cent of the width is masked on either side. With w_ = 500, half is 250 and inset
    // 20, so L_ is cx_ - 230 and R_ is cx_ + 230.
    const int inset = Trunc(4.0 / 100.0 * w_);
    T_ = Sum(cy_, -half);
    B_ = Sum(cy_, half);
    L_ = Sum(cx_, -half, inset);
    R_ = Sum(cx_, half, -inset);
    leftMask_ = draw::Rect{Sum(cx_, -half), T_, L_, B_};
    rightMask_ = draw::Rect{R_, T_, Sum(cx_, half, 4), B_};
    const int s65 = S(65);
    bracket_ = draw::Rect{Sum(L_, s65), Sum(T_, s65), Sum(R_, -s65), Sum(B_, -s65)};
    fdPitchScale_ = w_ / 100.0;
    fdRollScale_ = w_ / 140.0;
    pathLateralScale_ = w_ / 60.0;
    stickYScale_ = (static_cast<double>(bracket_.bottom) - bracket_.top) / 99.0;
    stickXScale_ = (static_cast<double>(bracket_.right) - bracket_.left) / 99.0;

    for (int i = 0; i < 7; ++i) {
        arc_[0][i] = Polar(kArcAngles[i], half);
        arc_[1][i] = Polar(-kArcAngles[i], half);
    }
    for (int i = 0; i < 8; ++i) {
        tickInner_[i] = Polar(kTicks[i].angle, half);
        tickOuter_[i] = Polar(kTicks[i].angle, Sum(half, kTicks[i].longTick ? S(16) : S(10)));
    }
    // +67 + 1.5, +67 - 1.5, -67 + 1.5, -67 - 1.5.
    const double limits[4] = {kBankLimit + 1.5, kBankLimit - 1.5, -kBankLimit + 1.5, -kBankLimit - 1.5};
    // Even entries hold the +1.5 edge and odd entries the -1.5 edge of a mark; DrawBankScaleLines
    // relies on this pairing.
    for (int i = 0; i < 4; ++i) {
        limitInner_[i] = Polar(limits[i], half);
        limitOuter_[i] = Polar(limits[i], Sum(half, S(20)));
    }
    ball_->SetPitchLimits(30.0, -15.0);

    // The bank scale does not move: it is drawn once for each colour of the limit marks.
    if (display_) {
        const int reach = Sum(half, S(20), thickLineWidth_ + 2);
        const draw::Rect box{Sum(cx_, -reach), Sum(cy_, -reach), Sum(cx_, reach), Sum(cy_, reach / 2)};
        for (int green = 0; green < 2; ++green)
            bankScale_[green].Record(*display_, box, [this, green](int dx, int dy) {
                DrawBankScaleLines(green != 0, dx, dy);
            });
        // Nor does the aircraft symbol.
        const int o = S(210);
        const draw::Rect symbol{Sum(cx_, -o), Sum(cy_, -o / 4), Sum(cx_, o), Sum(cy_, o / 4)};
        aircraftSymbol_.Record(*display_, symbol, [this](int dx, int dy) { DrawAircraftSymbolAt(dx, dy); });
    }
}

void Adi::DrawLine(int x0, int y0, int x1, int y1, int width, draw::Colour colour) {
    display_->DrawLine(x0, y0, x1, y1, width, colour);
}

// ---- Frame ----

// An attitude that is not a number is a failed attitude.
bool Adi::ShowsAttitude(const PfdDuRecord& r) {
    const float pitch = r.pitch.value, roll = r.roll.value;
    return r.pitch.status != 4 && std::isfinite(pitch) && std::isfinite(roll) && std::fabs(pitch) < kAttitudeLimit;
}

// Has to agree with Draw's early exits: without a display, a ball or a usable attitude, the fills
// announced by AddCover do not take place.
bool Adi::Covers(const PfdDuRecord& record) const { return display_ && ball_ && ShowsAttitude(record); }

void Adi::AddCover(draw::RowCover& cover) const {
    if (!display_ || !ball_) return;
    ball_->AddSkyCover(display_->GetDC(), cover);
    // The black masks either side of the ball (DrawBallLayer).
    display_->AddFillCover(leftMask_, cover);
    display_->AddFillCover(rightMask_, cover);
}

void Adi::Draw(const PfdDuRecord& r) {
    if (!display_ || !ball_) return;
    // Noted before anything can change the counter, so that IsSteady can compare the two. On a
    // flag frame they stay equal, since DrawGuidance is not reached.
    yawCounterBefore_ = yawCounter_;
    valid_ = ShowsAttitude(r);
    if (!valid_) {
        DrawAttFlag(r.fdPitch);
        return;
    }
    // The ball and its masks come first, as they would paint over whatever was drawn before them.
    // DrawPathVector later asks the ball for its horizon, after the ball has taken in this record.
    DrawBallLayer(r);
    DrawAircraftSymbol();
    if (r.pitch.status == 5)
        display_->DrawTransparentText(Sum(L_, S(65), S(70)), Sum(T_, S(65)), "CHECK ATT", Amber, 213);
    DrawGuidance(r);
    // The path vector gives way to the bars, the yaw bar and the stick indicator, and is hidden on
    // the ground. The path director, heading mark, FD flag and no-guidance bits do not stop it.
    const std::uint16_t g = r.guidance;
    if (r.flightPathVector && !r.ground && !(g & (kFdBars | kBarsAlways | kYawBar | kSideStick)))
        DrawPathVector(r.flightPathAngle, r.drift);
}

void Adi::DrawAttFlag(float fdPitch) {
    DisplayTextItem item;
    item.x = Sum(cx_, -S(20));
    item.y = Sum(cy_, -S(20));
    item.text = "ATT";
    item.background = Black;
    item.colour = Red;
    item.flags = DisplayItemFlag::Font213;
    display_->DrawTextItem(item);
    if (fdPitch > 98.0f) DrawFdFlag();
}

void Adi::DrawFdFlag() { display_->DrawTransparentText(Sum(L_, S(65)), Sum(T_, S(65)), "FD", Red, 213); }

void Adi::DrawBallLayer(const PfdDuRecord& r) {
    AdiBallInput in{};
    // The ball is fed twice the pitch, here and in DrawStandby: 10 degrees goes in as 20.
    in.ballPitch = 2.0 * r.pitch.value;
    in.roll = r.roll.value;
    in.heading = r.heading.value;
    in.dc = display_->GetDC();
    in.radioHeight = r.radioAltitude.value;
    in.sideslip = r.sideslip;
    in.selectedHeading = r.selectedHeading;
    in.airspeed = r.airspeed.value;
    in.radioNotFailed = r.radioAltitude.status == 1 || r.radioAltitude.status == 2;
    in.radioValid = r.radioAltitude.status == 1;
    in.greenLimitMarks = r.roll.status == 1;
    in.selectedHeadingMark = (r.guidance & kHeadingMark) != 0;
    in.suppressGroundLine = r.ground;
    in.dhShown = r.dhReached;
    in.belowMinimum = r.belowMinimum;
    in.dhSet = r.dhEntered;
    ball_->SetInputsAndDraw(in);
    // Filled after the ball, to cover what it painted outside L_ and R_, and before the bank
    // scale, whose marks may reach over the masks.
    display_->FillRect(leftMask_, Black);
    display_->FillRect(rightMask_, Black);
    DrawBankScale(r.roll.status == 1);
    draw::Point top;
    GetTopCentre(top);
    display_->DrawTriangleDown(top.x, top.y, thinLineWidth_, S(20), S(20), Yellow);
}

void Adi::DrawBankScale(bool green) { bankScale_[green ? 1 : 0].Draw(display_->GetDC()); }

void Adi::DrawBankScaleLines(bool green, int dx, int dy) {
    const int w = thickLineWidth_;
    auto line = [this, w, dx, dy](const draw::Point& a, const draw::Point& b, draw::Colour colour) {
        DrawLine(Sum(a.x, dx), Sum(a.y, dy), Sum(b.x, dx), Sum(b.y, dy), w, colour);
    };
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 6; ++i) line(arc_[side][i], arc_[side][i + 1], White);
    for (int i = 0; i < 8; ++i) line(tickInner_[i], tickOuter_[i], White);
    for (int side = 0; side < 2; ++side) {
        const int plus = 2 * side, minus = 2 * side + 1;
        if (green) {
            line(limitInner_[plus], limitOuter_[plus], Green);
            line(limitInner_[minus], limitOuter_[minus], Green);
        } else {
            // Joining the outer end of one edge to the inner end of the other crosses the lines,
            // so an amber mark is an X where a green one is two separate strokes.
            line(limitOuter_[plus], limitInner_[minus], Amber);
            line(limitOuter_[minus], limitInner_[plus], Amber);
        }
    }
}

void Adi::DrawAircraftSymbol() { aircraftSymbol_.Draw(display_->GetDC()); }

// Runs during Layout's recording, not per frame. If S left lengths unscaled, o would be 195, i
// 100, e 6 and h 36: the wings span 100 to 195 pixels either side and their inner ends turn down
// to y + 30, inside the recorded box.
void Adi::DrawAircraftSymbolAt(int dx, int dy) {
    draw::Canvas* dc = display_->GetDC();
    if (!dc) return;
    const int s12 = S(12);
    const int e = s12 / 2, o = S(210) - S(15), i = S(210) - S(110), h = S(110) / 3;
    const int x = Sum(cx_, dx), y = Sum(cy_, dy);
    const draw::Pen previousPen = dc->SelectPen(blackPen_);
    const draw::Brush previousBrush = dc->SelectBrush(blackBrush_);
    dc->Rectangle(x - o, y - e, x - i, y + e);
    dc->Rectangle(x - i - s12, y - e, x - i, y - e + h);
    dc->Rectangle(x + i, y - e, x + o, y + e);
    dc->Rectangle(x + i, y - e, x + i + s12, y - e + h);
    dc->Rectangle(x - e, y - e, x + e, y + e);
    dc->SelectPen(yellowPen_);
    const draw::Point left[7] = {{x - o, y - e},           {x - i, y - e},           {x - i, y - e + h},
                                 {x - i - s12, y - e + h}, {x - i - s12, y + e},     {x - o, y + e},
                                 {x - o, y - e}};
    const draw::Point right[7] = {{x + o, y - e},           {x + i, y - e},           {x + i, y - e + h},
                                  {x + i + s12, y - e + h}, {x + i + s12, y + e},     {x + o, y + e},
                                  {x + o, y - e}};
    const draw::Point centre[5] = {{x + e, y - e}, {x + e, y + e}, {x - e, y + e}, {x - e, y - e}, {x + e, y - e}};
    dc->Polyline(left, 7);
    dc->Polyline(right, 7);
    dc->Polyline(centre, 5);
    dc->SelectPen(previousPen);
    dc->SelectBrush(previousBrush);
}

// ---- Guidance ----

void Adi::DrawGuidance(const PfdDuRecord& r) {
    const std::uint16_t g = r.guidance;
    // The bits are tried in order of precedence: no guidance beats the FD flag, which beats the
    // unconditional bars. These exits leave yawCounter_ alone, so a yaw bar slide-in is paused,
    // not restarted.
    if (g & kNoGuidance) return;
    if (g & kFdFlag) {
        DrawFdFlag();
        return;
    }
    if (g & kBarsAlways) {
        DrawFdBars(r.fdPitch, r.fdRoll);
        return;
    }
    // The heading mark bit hides the bars and the director, though not the yaw bar or the stick.
    if (!(g & kHeadingMark)) {
        if (g & kFdBars)
            DrawFdBars(r.fdPitch, r.fdRoll);
        else if (g & kPathDirector)
            DrawPathDirector(r.fdPitch, r.fdRoll, r.roll.value);
    }
    // A frame that gets here without the yaw bar bit winds the counter back to 20, so the bar
    // slides in afresh when it next appears.
    if (g & kYawBar)
        DrawYawBar(r.yawBar);
    else
        yawCounter_ = 20;
    if (g & kSideStick) DrawSideStick(r.stickOrFms1, r.stickOrFms2);
}

void Adi::DrawFdBars(float pitch, float roll) {
    draw::Canvas* dc = display_->GetDC();
    if (!dc) return;
    const draw::Pen previous = dc->SelectPen(greenPen_);
    const int bar = S(200);
    if (pitch < kNoCommand) {
        // Screen y grows downwards, so the command is negated: with w_ = 500 the scale is 5, and a
        // pitch of 10 puts the bar 50 pixels above cy_.
        pitchBarY_ = Sum(cy_, Trunc((0.0 - pitch) * fdPitchScale_));
        const int x = Sum(cx_, -(bar / 2));
        dc->MoveTo(x, pitchBarY_);
        dc->LineTo(Sum(x, bar), pitchBarY_);
    }
    if (roll < kNoCommand) {
        rollBarX_ = LimitInt(Sum(L_, 3), Sum(cx_, Trunc(roll * fdRollScale_)), Sum(R_, -3));
        const int y = Sum(cy_, -(bar / 2));
        dc->MoveTo(rollBarX_, y);
        dc->LineTo(rollBarX_, Sum(y, bar));
    }
    dc->SelectPen(previous);
}

// Offsets the director from the path vector by pitchCommand pixels along the rolled vertical. A
// command of 20 goes 20 pixels up at zero roll and 20 to the left at a roll of 90. Draw runs this
// before DrawPathVector, so pathVector_ is the point stored in an earlier frame.
void Adi::DrawPathDirector(float pitchCommand, float rollCommand, float roll) {
    const double radians = roll * kRadiansPerDegree;
    const int X = Sum(pathVector_.x, Trunc(-pitchCommand * std::sin(radians)));
    const int Y = Sum(pathVector_.y, Trunc(-pitchCommand * std::cos(radians)));
    const float c = rollCommand;
    if (!(c >= -89.0f && c <= 89.0f)) return;
    directorBase_ = draw::Point{LimitInt(bracket_.left, X, bracket_.right), LimitInt(bracket_.top, Y, bracket_.bottom)};
    // With S(180) = 180 the main line reaches 90 pixels both ways. The short strokes leave it at
    // 63 and end at 90, turned 3 degrees either way, which makes an open fork at both ends.
    const int r1 = S(180) / 2, r2 = S(180) * 7 / 20;
    auto v = [](double degrees, int r) {
        const double a = degrees * kRadiansPerDegree;
        return draw::Point{Trunc(r * std::cos(a)), Trunc(r * std::sin(a))};
    };
    const draw::Point b = directorBase_;
    auto plus = [&b](const draw::Point& p) { return draw::Point{Sum(b.x, p.x), Sum(b.y, p.y)}; };
    auto minus = [&b](const draw::Point& p) { return draw::Point{Sum(b.x, -static_cast<long long>(p.x)),
                                                                 Sum(b.y, -static_cast<long long>(p.y))}; };
    const int w = thickLineWidth_;
    auto line = [this, w](const draw::Point& p, const draw::Point& q) { DrawLine(p.x, p.y, q.x, q.y, w, Green); };
    line(plus(v(c, r1)), minus(v(c, r1)));
    line(plus(v(c, r2)), plus(v(c + 3.0, r1)));
    line(plus(v(c, r2)), plus(v(c - 3.0, r1)));
    line(minus(v(c, r2)), minus(v(c + 3.0, r1)));
    line(minus(v(c, r2)), minus(v(c - 3.0, r1)));
}

void Adi::DrawYawBar(float command) {
    // Runs the slide-in. After a reset to 20 the first frame gives 19, so t is 0.95 and a command
    // of 0 is drawn as 28.5; twenty frames in, t is 0 and the command stands alone. The counter
    // then rests at 0, which lets IsSteady come true.
    yawCounter_ = LimitInt(0, yawCounter_ - 1, 20);
    const double t = yawCounter_ / 20.0;
    const double v = t * 30.0 + (1.0 - t) * command;
    // Tested after the countdown, so the slide-in goes on while there is no command to draw.
    if (!(command < kNoCommand)) return;
    yawBarX_ = LimitInt(Sum(L_, 3), Sum(cx_, Trunc(v * fdRollScale_)), Sum(R_, -3));
    const int top = Sum(cy_, -(S(12) / 2), S(10));
    display_->DrawRectangle(draw::Rect{Sum(yawBarX_, -S(5)), top, Sum(yawBarX_, S(5)), Sum(top, S(100))},
                            thickLineWidth_, Green);
}

void Adi::DrawSideStick(std::uint16_t pitch, std::uint16_t roll) {
    // A pitch value of 111 or more hides the box and the cross together; 100 to 110 are still
    // drawn, held at the box's lower edge by the limit below.
    if (pitch >= 111) return;
    const int w = thickLineWidth_, n = S(40);
    const draw::Rect& b = bracket_;
    DrawLine(b.left, b.top, Sum(b.left, n), b.top, w, White);
    DrawLine(b.left, b.top, b.left, Sum(b.top, n), w, White);
    DrawLine(b.right, b.top, Sum(b.right, -n), b.top, w, White);
    DrawLine(b.right, b.top, b.right, Sum(b.top, n), w, White);
    DrawLine(b.left, b.bottom, Sum(b.left, n), b.bottom, w, White);
    DrawLine(b.left, b.bottom, b.left, Sum(b.bottom, -n), w, White);
    DrawLine(b.right, b.bottom, Sum(b.right, -n), b.bottom, w, White);
    DrawLine(b.right, b.bottom, b.right, Sum(b.bottom, -n), w, White);
    const int y = LimitInt(b.top, Sum(b.top, Trunc(pitch * stickYScale_)), b.bottom);
    const int x = LimitInt(b.left, Sum(b.left, Trunc(roll * stickXScale_)), b.right);
    stickCross_ = draw::Point{x, y};
    const int a = S(6), c = S(28);
    DrawLine(x - c, y - a, x - a, y - a, w, White);
    DrawLine(x - a, y - a, x - a, y - c, w, White);
    DrawLine(x + a, y - a, x + a, y - c, w, White);
    DrawLine(x + a, y - a, x + c, y - a, w, White);
    DrawLine(x + a, y + a, x + c, y + a, w, White);
    DrawLine(x + a, y + a, x + a, y + c, w, White);
    DrawLine(x - a, y + a, x - a, y + c, w, White);
    DrawLine(x - a, y + a, x - c, y + a, w, White);
}

void Adi::DrawPathVector(float angle, float driftAngle) {
    if (!std::isfinite(angle) || !std::isfinite(driftAngle)) return;
    const double fpa = LimitFloatValue(-30.0, angle, 30.0);
    const double drift = LimitFloatValue(-45.0, driftAngle, 45.0);
    // The pixels per degree come from the ball's own ladder, so the symbol agrees with it. With
    // the horizon at 300 and ten degrees at 200, an angle of -3 gives y = 330.
    const int h0 = ball_->GetHorizonY(), h10 = ball_->GetTenDegreeY();
    int y = Sum(h0, Trunc(fpa * (static_cast<double>(h10) - h0) / 10.0));
    int x = Sum(cx_, Trunc(drift * pathLateralScale_));
    // Stored before the limits below, so the path director starts from the unlimited point and
    // applies bracket_ itself.
    pathVector_ = draw::Point{x, y};
    const int s130 = S(130), s150 = S(150);
    // Near the top and bottom the symbol may move S(150) sideways; in the middle band it may go
    // out to L_ and R_.
    if (y < cy_ - s130) {
        y = LimitInt(T_, y, cy_ - s130);
        x = LimitInt(cx_ - s150, x, cx_ + s150);
    } else if (y < cy_ + s130) {
        y = LimitInt(cy_ - s130, y, cy_ + s130);
        x = LimitInt(L_, x, R_);
    } else {
        y = LimitInt(cy_ + s130, y, B_);
        x = LimitInt(cx_ - s150, x, cx_ + s150);
    }
    const int r = S(12), wing = S(8), w = thickLineWidth_;
    display_->DrawFullArcWidth(draw::Rect{x - r, y - r, x + r, y + r}, w, Green);
    DrawLine(x - r, y, x - r - wing, y, w, Green);
    DrawLine(x + r, y, x + r + wing, y, w, Green);
    DrawLine(x, y - r, x, y - 2 * r, w, Green);
}

// Needs Layout but no record, and draws neither masks nor symbols. Ladder and mode are set again
// on each call, before the ball draws.
void Adi::DrawStandby(double pitch, double roll) {
    if (!display_ || !ball_) return;
    ball_->SetStandbyLadder();
    ball_->SetStandbyMode();
    ball_->DrawStandby(2.0 * pitch, roll, display_->GetDC());
}
