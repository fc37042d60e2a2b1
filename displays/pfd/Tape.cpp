/*
 * Draws a moving scale by mapping values to pixels around a fixed reference point, where the
 * current value stands. Layout measures the rectangle, and the tick-side and SetScale calls derive
 * positions and pixel steps from those sizes, so Layout has to run before them. Draw stores the
 * range and first graduation in members, which the overridable graduation methods then read. On a
 * vertical tape the graduations may run past both ends; the end masks, painted by separate calls
 * after Draw, hide that overrun.
 */
#include "Tape.h"

#include <cmath>
#include <cstring>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
const char kSourceIdent[] = "%Z% Tape KT-P-0001-03-1020 Tape.cpp 1.4";
const char kHeaderIdent[] = "%Z% Tape KT-P-0001-03-1020 Tape.h 1.1";
bool tapeIdentsRegistered = false;

// No tape draws more graduations than this in one frame, whatever its scale.
constexpr int kMaxSteps = 1000;
}  // namespace

Tape::Tape() : Tape(kSourceIdent, kHeaderIdent) {}

// With withDefaults false, the colours, limits and name font are not set here, which leaves them
// to the derived class.
Tape::Tape(const char* cppIdent, const char* headerIdent, bool withDefaults)
    : BaseDisplayItem(cppIdent, headerIdent) {
    if (withDefaults) SetDefaults();
}

void Tape::SetDefaults() {
    background_ = LightGrey;
    majorColour_ = Red;
    minorColour_ = Blue;
    numberColour_ = Green;
    minimum_ = -100000.0;
    maximum_ = 100000.0;
    numberTextHeight_ = 10;
    nameFont_ = 240;
}

void Tape::RegisterIdents() {
    RegisterClassIdents(tapeIdentsRegistered, "Tape", {kSourceIdent, kHeaderIdent});
    BaseDisplayItem::RegisterIdents();
}

// ---- Set-up ----

void Tape::Layout() {
    rect_ = GetRect();
    scaleRect_ = rect_;
    width_ = rect_.Width();
    height_ = rect_.Height();
    verticalTape_ = vertical_ != 0;
    const draw::Rect& r = rect_;
    if (verticalTape_) {
        // The end zones are wider than the tape, to take in ticks and numbers that stick out at
        // the sides. A tape 400 pixels high gets zones of 100 pixels above and below.
        const int x0 = Sum(r.left, -(width_ / 7)), x1 = Sum(r.right, width_ / 10);
        upperZone_ = draw::Rect{x0, Sum(r.top, -(height_ / 4)), x1, r.top};
        lowerZone_ = draw::Rect{x0, r.bottom, x1, Sum(r.bottom, height_ / 4)};
    } else {
        upperZone_ = draw::Rect{Sum(r.left, -(width_ / 10)), r.top, r.left, r.bottom};
        lowerZone_ = draw::Rect{r.right, r.top, Sum(r.right, width_ / 10), r.bottom};
    }
    int textWidth = 0, textHeight = numberTextHeight_;
    if (display_) {
        // A name of fewer than two characters is measured as XXX, and that height then also
        // centres the scale's numbers. A longer name leaves numberTextHeight_ as it was.
        if (std::strlen(name_) < 2) {
            textWidth = display_->GetTextWidth(nameFont_, "XXX");
            textHeight = display_->GetTextHeight(nameFont_, "XXX");
            numberTextHeight_ = textHeight;
        } else {
            textWidth = display_->GetTextWidth(nameFont_, name_);
            textHeight = display_->GetTextHeight(nameFont_, name_);
        }
    }
    nameLabel_ = draw::Point{Sum(r.left, width_ / 2, -(textWidth / 2)), Sum(r.top, height_ / 2, -(textHeight / 2))};
}

// The caller's halfRange is overwritten from range. For a range of 100 over 400 pixels, one pixel
// is 0.25 units, a major step of 20 is 80 pixels, a minor step of 10 is 40, and five majors fit
// the range.
void Tape::SetScale(const TapeScale& scale) {
    tapeScale_ = scale;
    tapeScale_.halfRange = tapeScale_.range / 2.0;
    const int cross = verticalTape_ ? width_ : height_;
    const int length = verticalTape_ ? height_ : width_;
    longTick_ = Trunc(cross * tapeScale_.longTickPercent / 100.0);
    shortTick_ = Trunc(cross * tapeScale_.shortTickPercent / 100.0);
    unitsPerPixel_ = length > 0 ? tapeScale_.range / length : 1.0;
    // Later code divides by this value, so it must be positive and finite. The negated comparison
    // also catches NaN.
    if (!(unitsPerPixel_ > 0.0) || !std::isfinite(unitsPerPixel_)) unitsPerPixel_ = 1.0;
    pixelsPerMajor_ = Trunc(tapeScale_.majorStep / unitsPerPixel_);
    pixelsPerMinor_ = Trunc(tapeScale_.minorStep / unitsPerPixel_);
    majorsPerRange_ = tapeScale_.majorStep > 0.0 ? Trunc(tapeScale_.range / tapeScale_.majorStep) : 0;
    if (majorsPerRange_ > kMaxSteps) majorsPerRange_ = kMaxSteps;
}

// The ticks grow rightwards from the left edge and the numbers start just beyond the right one.
// The reference is at half height, so the current value is shown there.
void Tape::SetTicksLeft() {
    tickSide_ = kTicksLeft;
    reference_ = draw::Point{scaleRect_.left, Sum(scaleRect_.top, height_ / 2)};
    tickBaseX_ = scaleRect_.left;
    numberX_ = Sum(scaleRect_.right, width_ / 20);
}

void Tape::SetTicksRight() {
    tickSide_ = kTicksRight;
    reference_ = draw::Point{scaleRect_.right, Sum(scaleRect_.top, height_ / 2)};
    tickBaseX_ = scaleRect_.right;
    numberX_ = Sum(scaleRect_.left, width_ / 20);
}

// Only the reference point is set: a horizontal tape works out its tick positions from it in Draw.
void Tape::SetTicksTop() {
    tickSide_ = kTicksTop;
    reference_ = draw::Point{Sum(scaleRect_.left, width_ / 2), scaleRect_.top};
}

void Tape::SetTicksBottom() {
    tickSide_ = kTicksBottom;
    reference_ = draw::Point{Sum(scaleRect_.left, width_ / 2), scaleRect_.bottom};
}

void Tape::SetLimits(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
}

// A colour not listed here turns into Red instead of leaving the old one in place.
void Tape::SetNumberColour(draw::Colour colour) {
    switch (colour) {
        case Blue:
        case Cyan:
        case White:
        case Magenta:
        case Amber:
        case Red:
        case Green:
        case Yellow: numberColour_ = colour; break;
        default: numberColour_ = Red; break;
    }
}

void Tape::SetName(const char* name) { CopyText(name_, name ? name : "", kNameSize); }

// ---- Drawing ----

void Tape::DrawBackground() {
    if (display_) display_->FillRect(scaleRect_, background_);
}

// Must name the same rectangle as DrawBackground, or the cover would claim pixels that are not
// filled.
void Tape::AddBackgroundCover(draw::RowCover& cover) const {
    if (display_) display_->AddFillCover(scaleRect_, cover);
}

// Matches the two rectangles filled by MaskUpperEnd and MaskLowerEnd, and has to change with them.
void Tape::AddEndMaskCover(draw::RowCover& cover) const {
    if (!display_) return;
    display_->AddFillCover(upperZone_, cover);
    display_->AddFillCover(lowerZone_, cover);
}

// Callers loop from 0 up to and including the result, so -1 means no pass at all, while 0 still
// means one. A zero, negative or NaN step gives -1.
int Tape::StepsTo(double from, double to, double step) const {
    if (!(step > 0.0)) return -1;
    const int n = Trunc((to - from) / step);
    return n > kMaxSteps ? kMaxSteps : n;
}

// The drawn range is one minor step wider at each end, so that graduations slide in from under the
// masks instead of popping up. With a range of 100, steps of 20 and 10 and 0.25 units per pixel,
// value 155 gives 105 to 205, drawn from 95 to 215. The first graduation is 100, and lies 220
// pixels below the reference.
Tape::Scale Tape::ScaleAt(double value) const {
    Scale s{};
    s.low = value - tapeScale_.halfRange;
    s.high = value + tapeScale_.halfRange;
    s.drawnHigh = s.high + tapeScale_.minorStep;
    s.drawnLow = s.low - tapeScale_.minorStep;
    // The high end is cut first, because the low end is then held between minimum_ and that
    // result.
    s.drawnHigh = ::Limit(s.drawnLow, s.drawnHigh, maximum_);
    s.drawnLow = ::Limit(minimum_, s.drawnLow, s.drawnHigh);
    if (tapeScale_.majorStep > 0.0) {
        s.firstGraduation = std::trunc(s.low / tapeScale_.majorStep) * tapeScale_.majorStep;
        s.firstY = Sum(reference_.y, Trunc((value - s.firstGraduation) / unitsPerPixel_));
    }
    return s;
}

void Tape::Draw(double value) {
    if (!display_) return;
    // The background is filled before the value is checked, so a non-finite value shows an empty
    // scale and leaves the stored range of the last good frame.
    DrawBackground();
    if (!std::isfinite(value)) return;
    value_ = value;
    const Scale scale = ScaleAt(value);
    low_ = scale.low;
    high_ = scale.high;
    drawnHigh_ = scale.drawnHigh;
    drawnLow_ = scale.drawnLow;
    // Without a major step there is nothing to place, and the horizontal branch below would divide
    // by zero.
    if (!(tapeScale_.majorStep > 0.0)) return;

    if (verticalTape_) {
        firstGraduation_ = scale.firstGraduation;
        firstGraduationPoint_ = draw::Point{reference_.x, scale.firstY};
        if (firstGraduation_ >= tapeScale_.referenceTickMinimum)
            DrawTick(firstGraduationPoint_.y, longTick_, majorColour_);
        DrawMajorGraduations(true);
        DrawMinorGraduations();
        return;
    }

    // A horizontal tape starts near the middle and works outwards: value 155 with a step of 20
    // starts at 140, 60 pixels left of the reference at 0.25 units per pixel. Each side runs
    // through a full range of steps, and the edge tests drop those outside.
    firstGraduation_ = std::trunc(value / tapeScale_.majorStep) * tapeScale_.majorStep;
    const int x0 = Sum(reference_.x, -static_cast<long long>(Trunc((value - firstGraduation_) / unitsPerPixel_)));
    firstGraduationPoint_ = draw::Point{x0, reference_.y};
    DrawTick(x0, longTick_, majorColour_);
    const int numberY = Sum(reference_.y, longTick_, ScaleLength(4));
    for (int i = 0; i <= majorsPerRange_; ++i) {
        const int x = Sum(x0, static_cast<long long>(i) * pixelsPerMajor_);
        if (x < scaleRect_.right) {
            DrawTick(x, longTick_, majorColour_);
            DrawScaleNumber(x, numberY, firstGraduation_ + i * tapeScale_.majorStep);
        }
    }
    for (int i = 0; i <= majorsPerRange_; ++i) {
        const int x = Sum(x0, -static_cast<long long>(i) * pixelsPerMajor_);
        if (x > scaleRect_.left) {
            DrawTick(x, longTick_, majorColour_);
            DrawScaleNumber(x, numberY, firstGraduation_ - i * tapeScale_.majorStep);
        }
    }
    for (int i = 0; i <= majorsPerRange_; ++i) {
        // Each major step gets one minor tick, a minor step beyond it: with steps of 80 and 40
        // pixels they fall at 40, 120 and 200 on both sides.
        const long long along = static_cast<long long>(i) * pixelsPerMajor_ + pixelsPerMinor_;
        const int right = Sum(x0, along), left = Sum(x0, -along);
        if (right < scaleRect_.right) DrawTick(right, shortTick_, minorColour_);
        if (left > scaleRect_.left) DrawTick(left, shortTick_, minorColour_);
    }
}

void Tape::DrawMajorGraduations(bool) {
    const int n = StepsTo(firstGraduation_, drawnHigh_, tapeScale_.majorStep);
    for (int i = 0; i <= n; ++i) {
        const int y = Sum(firstGraduationPoint_.y, -static_cast<long long>(i) * pixelsPerMajor_);
        const double v = firstGraduation_ + i * tapeScale_.majorStep;
        // Skips instead of stopping, since the first graduation may lie below the drawn range
        // while later ones are inside it.
        if (v < drawnLow_ || v > drawnHigh_) continue;
        DrawTick(y, longTick_, majorColour_);
        DrawScaleNumber(firstGraduationPoint_.x, y, v);
    }
}

// The first tick sits one minor step above the first graduation, so the last pass can go beyond
// drawnHigh_; the range test drops it.
void Tape::DrawMinorGraduations() {
    const int n = StepsTo(firstGraduation_, drawnHigh_, tapeScale_.minorStep);
    int k = 0;
    for (int i = 0; i <= n; ++i) {
        const int y = Sum(firstGraduationPoint_.y,
                          -(static_cast<long long>(i) * pixelsPerMinor_ + pixelsPerMinor_ + k));
        const double v = firstGraduation_ + tapeScale_.minorStep + i * tapeScale_.minorStep;
        if (v < drawnLow_ || v > drawnHigh_) continue;
        DrawTick(y, shortTick_, minorColour_);
        ++k;
    }
}

// The space flag keeps a column for the sign, and digits counts that column: with 4, 250 prints
// with a leading blank and -250 fills the same width. A count with no case, such as 2, shows
// dashes.
const char* Tape::FormatNumber(double value) {
    const int n = Trunc(value);
    switch (tapeScale_.digits) {
        case 1: numbers_.SetFormat("%01d"); break;
        case 3: numbers_.SetFormat("% 2d"); break;
        case 4: numbers_.SetFormat("% 3d"); break;
        case 5: numbers_.SetFormat("% 4d"); break;
        case 6: numbers_.SetFormat("% 5d"); break;
        default: return "----";
    }
    return numbers_.Of(n);
}

void Tape::DrawScaleNumber(int, int y, double value) {
    if (!display_) return;
    const int textY = Sum(y, -(numberTextHeight_ / 2));
    // Numbers are cut off where the masks could no longer cover them. The text hangs down from
    // textY, so the lower limit stops a tenth of the height early: on a tape 400 pixels high, 60
    // pixels below its end instead of 100.
    if (textY >= Sum(lowerZone_.bottom, -(height_ / 10)) || textY <= upperZone_.top) return;
    // The minimum itself gets no number, only values above it.
    if (!(value > tapeScale_.numberMinimum)) return;
    display_->DrawTextXY(numberX_, textY, FormatNumber(value), background_, numberColour_, 240);
}

// The position is a y on a vertical tape and an x on a horizontal one. Ticks run inwards from the
// side chosen by the SetTicks call.
void Tape::DrawTick(int at, int length, draw::Colour colour) {
    if (!display_) return;
    if (verticalTape_) {
        const int d = tickSide_ == kTicksLeft ? 1 : -1;
        display_->DrawLine(reference_.x, at, Sum(tickBaseX_, static_cast<long long>(d) * length), at, thinLineWidth_,
                           colour);
    } else {
        const int end = tickSide_ == kTicksTop ? Sum(reference_.y, length) : Sum(reference_.y, -length);
        display_->DrawLine(at, reference_.y, at, end, thinLineWidth_, colour);
    }
}

void Tape::DrawFlag() {
    if (!display_) return;
    // Filling the background first wipes the graduations, so the red name stands alone on the
    // scale.
    DrawBackground();
    DrawRedOutline();
    DisplayTextItem item;
    item.x = nameLabel_.x;
    item.y = nameLabel_.y;
    item.text = name_;
    item.background = Black;
    item.colour = Red;
    item.flags = DisplayItemFlag::Font213;
    item.lineColour = White;
    display_->DrawTextItem(item);
}

// Has to follow the graduations, since it paints over whatever ran past the upper end.
void Tape::MaskUpperEnd() {
    if (display_) display_->FillRect(upperZone_, Black);
}

void Tape::MaskLowerEnd() {
    if (display_) display_->FillRect(lowerZone_, Black);
}

void Tape::DrawLeftEdge(draw::Colour colour) {
    if (display_) display_->DrawLine(rect_.left, rect_.top, rect_.left, rect_.bottom, thinLineWidth_, colour);
}

void Tape::DrawRightEdge(draw::Colour colour) {
    if (display_) display_->DrawLine(rect_.right, rect_.top, rect_.right, rect_.bottom, thinLineWidth_, colour);
}

// The line overruns the right side by a fifth of the width: 14 pixels for a tape 70 wide.
void Tape::DrawTopEdge(draw::Colour colour) {
    if (display_)
        display_->DrawLine(rect_.left, rect_.top, Sum(rect_.right, width_ / 5), rect_.top, thinLineWidth_, colour);
}

void Tape::DrawBottomEdge(draw::Colour colour) {
    if (display_)
        display_->DrawLine(rect_.left, rect_.bottom, Sum(rect_.right, width_ / 5), rect_.bottom, thinLineWidth_,
                           colour);
}

// Larger values get a smaller y: at 0.25 units per pixel with 150 standing at the reference, 160
// lies 40 pixels above it. The result is not clamped to the tape, so callers must check for values
// off the scale.
int Tape::ValueToY(double value, double standing) const {
    return Sum(Trunc((standing - value) / unitsPerPixel_), reference_.y);
}
