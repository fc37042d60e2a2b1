/*
 * Paints the heading scale and sets its symbols on it with HeadingToX, the one mapping from
 * degrees to pixels for track, selected heading and course. Layout works out pixel sizes and
 * measures the texts beforehand. Draw copies the record's values into members, lets Tape paint the
 * scale and adds the symbols, later ones covering earlier ones. DrawSelectedHeading and DrawCourse
 * read those members and turn to a three-digit text when their value lies off the scale.
 */
#include "HdgTape.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "NavGeogFcns.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
// Degrees across the full width, so 25 to each side of the centre. Layout and HeadingToX must use
// the same figure, or the symbols drift away from the ticks.
constexpr double kRange = 50.0;
}  // namespace

HdgTape::HdgTape() = default;

void HdgTape::Layout() {
    rect_ = GetRect();
    Tape::Layout();
    SetScale(TapeScale{kRange, 10.0, 5.0, -900.0, 900.0, 0.0, 40.0, 20.0, 0.0, 3});
    SetTicksTop();
    SetBackgroundColour(Grey);
    SetMajorColour(White);
    SetMinorColour(White);
    SetNumberColour(White);
    // The two zones lie outside the rectangle, one at each end. Draw blackens them to cut off
    // whatever reached past the ends.
    const int zone = ScaleLength(20);
    leftZone_ = draw::Rect{Sum(rect_.left, -zone), rect_.top, rect_.left, rect_.bottom};
    rightZone_ = draw::Rect{rect_.right, rect_.top, Sum(rect_.right, zone), rect_.bottom};
    triangleHeight_ = ScaleLength(24);
    triangleHalf_ = ScaleLength(12);
    diamondHalf_ = ScaleLength(10);
    diamondY_ = Sum(rect_.bottom, -ScaleLength(30));
    if (display_) {
        height99_ = display_->GetTextHeight(213, "99");
        width888_ = display_->GetTextWidth(160, "888");
        height888_ = display_->GetTextHeight(160, "888");
    }
    DisplayItemRectPlacement bar;
    bar.parentLeft = rect_.left;
    bar.parentTop = rect_.top;
    bar.parentRight = rect_.right;
    bar.parentBottom = rect_.bottom;
    bar.width = 5.0;
    bar.height = 70.0;
    bar.x = 0.0;
    bar.y = 20.0;
    bar.scale = scale_;
    bar.originX = rect_.left;
    bar.originY = rect_.top;
    bar.display = display_;
    courseBar_.InitialiseInRect(bar);
}

// Folds both angles into -180 to 180 and then their difference, so the shorter way round is used:
// heading 350 and value 10 become -10 and 10, a difference of 20, which lands 20/50 of the width
// right of the centre. Callers tell the off-scale codes by x >= 0, so the tape must stand at
// non-negative x.
int HdgTape::HeadingToX(double heading, double value) const {
    if (heading > 180.0) heading -= 360.0;
    if (value > 180.0) value -= 360.0;
    double d = value - heading;
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    const int x = Sum(Trunc(d / kRange * width_), rect_.left, width_ / 2);
    if (x < rect_.left) return kLeftOfScale;
    if (x > rect_.right) return kRightOfScale;
    return x;
}

void HdgTape::Draw(const PfdDuRecord& record) {
    if (!display_) return;
    selectedHeading_ = record.selectedHeading;
    course_ = record.ils.course;
    const float heading = record.heading.value;
    if (record.heading.status == 1 && std::isfinite(heading)) {
        heading_ = heading;
        drift_ = record.drift;
        Tape::Draw(heading_);
        // A NaN drift fails this comparison too, so it shows no diamond.
        if (drift_ <= 360.0) {
            const int x = HeadingToX(heading_, heading_ + drift_);
            if (x >= 0) display_->DrawDiamond(x, diamondY_, thickLineWidth_, diamondHalf_, diamondHalf_, Green);
        }
        draw::Point top;
        GetTopCentre(top);
        display_->DrawLine(top.x, Sum(top.y, -ScaleLength(15)), top.x, Sum(top.y, ScaleLength(15)), ScaleLength(10),
                           Yellow);
        // The zones are blackened after the tape and the diamond but before the selected heading
        // and course, whose off-scale box reaches into them and would otherwise be wiped out.
        display_->FillRect(leftZone_, Black);
        display_->FillRect(rightZone_, Black);
        if (record.selectedHeadingShown) DrawSelectedHeading(heading_);
        if (record.landingSystem == 1) DrawCourse(heading_);
        return;
    }
    DrawFlag();
    // Without a valid heading the symbols are placed as if it were 0: a selected heading of 20
    // stands right of the centre, one of 90 becomes a text at the right end.
    heading_ = 0.0;
    if (record.selectedHeadingShown) DrawSelectedHeading(heading_);
    if (record.localizer.status == 1) DrawCourse(heading_);
}

void HdgTape::DrawSelectedHeading(double heading) {
    // Written as a negated range so that NaN is rejected along with values outside 0 to 360.
    if (!(selectedHeading_ >= 0.0 && selectedHeading_ <= 360.0)) return;
    const int x = HeadingToX(heading, selectedHeading_);
    if (x >= 0) {
        display_->DrawTriangleDown(x, rect_.top, 1, triangleHeight_, triangleHalf_, Cyan);
        return;
    }
    draw::Point p;
    if (x == kLeftOfScale) {
        GetLeftCentre(p);
    } else {
        GetRightCentre(p);
        // Moved left by the width of three digits, so the text ends at the scale's right end
        // instead of starting there.
        p.x = Sum(p.x, -width888_);
    }
    draw::Point top;
    GetTopCentre(top);
    FormatText(text_, kNumberSize, "%03d", Trunc(selectedHeading_));
    DisplayTextItem item;
    item.x = p.x;
    item.y = Sum(top.y, -height888_);
    item.text = text_;
    item.background = Black;
    item.colour = Cyan;
    item.flags = DisplayItemFlag::Font160;
    item.lineColour = White;
    display_->DrawTextItem(item);
}

void HdgTape::DrawCourse(double heading) {
    if (!(course_ >= 0.0 && course_ <= 360.0)) return;
    const int x = HeadingToX(heading, course_);
    if (x >= 0) {
        courseBar_.Draw(x);
        return;
    }
    draw::Point p;
    if (x == kLeftOfScale)
        GetLeftCentre(p);
    else
        GetRightCentre(p);
    const int left = Sum(p.x, -ScaleLength(20)), top = Sum(p.y, -ScaleLength(2));
    const draw::Rect box{left, top, Sum(left, ScaleLength(38)), Sum(top, ScaleLength(25))};
    display_->FillRect(box, Black);
    FormatText(text_, kNumberSize, "%03d", Trunc(course_));
    DisplayTextItem item;
    item.x = p.x;
    item.y = p.y;
    item.text = text_;
    item.background = Black;
    item.colour = Magenta;
    item.flags = DisplayItemFlag::Centred | DisplayItemFlag::Font160;
    display_->DrawTextItem(item);
    // The outline comes last, so the text's black background cannot cut into it.
    display_->DrawRectangle(box, 1, Magenta);
}

void HdgTape::DrawScaleNumber(int x, int y, double value) {
    // The scale shows tens of degrees: 30 gives "03" and 350 gives "35". Multiples of three up to
    // 33 get the larger size, so 30 is large and 350 small.
    const int n = Trunc(Normalise360(value) / 10.0);
    display_->DrawTextAt(x, Sum(y, -(height99_ / 2)), scaleNumbers_.Of(n), background_, numberColour_, n % 3 == 0 && n <= 33 ? 240 : 160,
                         true);
}
