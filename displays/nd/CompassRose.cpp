/*
 * Lays out and paints the compass card of a navigation display, then the heading symbols on it.
 * Layout derives tick, font and label sizes from the item's placement; Draw or SetHeading copies
 * centre and radius from the frame's record into members that the later drawing reads. The card is
 * first computed as lists of lines and labels and then painted from them, so the same lists can
 * serve as a key that tells whether pixels kept from an earlier frame still fit. Intermediate
 * labels come before Draw, because drawing the card empties their list.
 */
#include "CompassRose.h"

#include <cmath>
#include <cstdlib>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "FiniteField.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::ClampToInt;
using displaymath::Trunc;

namespace {
const char kSourceIdent[] = "%Z% KT-P-0001-02 KT-P-0001-02-1303 CompaseRose.cpp 1.10";
const char kHeaderIdent[] = "%Z% KT-P-0001-02 KT-P-0001-02-1303 CompassRose.h 1.2";
bool identsRegistered = false;
constexpr double kDegToRad = 0.017453292519943295;
constexpr const char* kMajorLabels[12] = {"0", "3", "6", "9", "12", "15", "18", "21", "24", "27", "30", "33"};

// Strictly between -180 and 360: a symbol that is drawn.
bool Shown(double value) { return value > -180.0 && value < 360.0; }
// fmod keeps the sign of its first operand, so -30 stays -30 and needs the added 360 to become
// 330. NaN and infinity give 0.
double Reduce360(double b) {
    if (!std::isfinite(b)) return 0.0;
    b = std::fmod(b, 360.0);
    return b < 0.0 ? b + 360.0 : b;
}
// The result runs from -180 up to but not including 180: 270 becomes -90, and 180 becomes -180.
double Reduce180(double b) {
    b = Reduce360(b);
    return b >= 180.0 ? b - 360.0 : b;
}
}  // namespace

CompassRose::CompassRose() : BaseDisplayItem(kSourceIdent, kHeaderIdent) { id_ = -1; }

void CompassRose::RegisterIdents() { RegisterClassIdents(identsRegistered, "CompassRose", {kSourceIdent, kHeaderIdent}); }

// Leaves fullRose_ as it is, and fullRose_ wins over arc_ in Layout. Draw later replaces arc_ with
// the record's value, so this setting counts for a Layout that runs before the first Draw.
void CompassRose::SetArcMode() { arc_ = 1; }

void CompassRose::SetFullRose() {
    fullRose_ = 1;
    arc_ = 0;
}

int CompassRose::GetRadius() const { return PercentToPixels(38.0); }

void CompassRose::Layout() {
    lubberLength_ = PercentToPixels(4.0);
    // The arc flag matters here only without the full rose: the line then starts at 13 percent of
    // the height instead of 10.
    lubberTop_ = PercentToPoint(50.0, !fullRose_ && arc_ ? 13.0 : 10.0).y;
    minorFont_ = DisplayFont::Small;
    if (fullRose_) {
        majorFont_ = DisplayFont::RotatedLarge;
        majorTick_ = PercentToPixels(7.0);
        labelOffset_ = PercentToPixels(20.0);
        markSize_ = ScaleLength(20.0);
    } else {
        majorFont_ = DisplayFont::Main;
        majorTick_ = PercentToPixels(2.0);
        labelOffset_ = PercentToPixels(8.0);
        markSize_ = ScaleLength(10.0);
    }
    // The added 1 keeps the short tick visible when the long one rounds down to 0 or 1 pixel; a
    // long tick of 15 gives 8.
    minorTick_ = majorTick_ / 2 + 1;
    thinWidth_ = thinLineWidth_;
    // Half the thin width plus 1, at most 10: a width of 1 gives 1, 4 gives 3, and 20 gives 11,
    // cut to 10.
    cardLineWidth_ = thinWidth_ / 2 + 1;
    if (cardLineWidth_ > 10) cardLineWidth_ = 10;
    DisplayItemPlacement p;
    p.width = 7.0;
    p.height = 4.0;
    p.x = 50.0;
    p.y = 2.0;
    p.scale = scale_;
    p.originX = left_;
    p.originY = top_;
    p.display = display_;
    tru_.Initialise(p);
}

// The radius is cut to whole pixels before the conversion. The y part is subtracted because screen
// y grows downwards, and the sums are made in 64 bits and then clamped so that a far centre cannot
// overflow an int.
draw::Point CompassRose::At(int cx, int cy, double radius, double bearingDegrees) const {
    draw::Point p;
    BaseDisplay::PolarToXY(p, Trunc(radius), bearingDegrees * kDegToRad);
    return draw::Point{ClampToInt(static_cast<long long>(cx) + p.x), ClampToInt(static_cast<long long>(cy) - p.y)};
}

void CompassRose::Draw(const CompassRoseRecord& record) {
    if (!display_) return;
    centreX_ = record.centreX;
    centreY_ = record.centreY;
    radius_ = record.radius;
    arc_ = record.arc;
    const bool arc = record.arc != 0;
    // A heading that is not finite becomes -401, just under the limit, so the card is laid out red
    // and without labels.
    const double heading = FiniteOr(record.heading, kInvalidHeading - 1.0);
    DrawCard(centreX_, centreY_, heading, arc);
    if (!arc) DrawDiagonalMarks();
    // Shown is false for NaN too, since both comparisons fail. The symbols follow the card so that
    // they lie on top of it.
    if (Shown(record.selectedHeading)) DrawSelectedHeading(record.selectedHeading, heading, arc);
    if (Shown(record.track)) DrawTrackDiamond(record.track, heading, arc);
    if (Shown(record.course)) DrawCourse(record.course, heading, arc);
    // Ends at the inner tip that DrawTrackDiamond stores in trackPoint_, so the diamond has to be
    // drawn first.
    if (record.showTrackLine)
        display_->DrawLine(centreX_, centreY_, trackPoint_.x, trackPoint_.y, 1, Green);
    if (record.showTru) tru_.DrawOutline();
}

// fullRose_ stays set afterwards, so later frames also get inward ticks. Layout is not run here:
// tick and label sizes remain those of the last Layout.
void CompassRose::SetHeading(const CompassRoseRecord& record) {
    if (!display_) return;
    fullRose_ = 1;
    centreX_ = record.centreX;
    centreY_ = record.centreY;
    radius_ = record.radius;
    DrawCard(centreX_, centreY_, FiniteOr(record.heading, kInvalidHeading - 1.0), false);
    DrawDiagonalMarks();
}

// Comparing x alone would also accept points at the bottom of the circle: bearing 180 has the
// centre's x, between the two ends. The y test keeps only the upper half.
bool CompassRose::InArcSector(const draw::Point& p, const draw::Point& left, const draw::Point& right) const {
    return p.x >= left.x && p.x <= right.x && p.y <= centreY_;
}

// Zeroing the layout size makes the next CardKey lay the card out again even when its inputs are
// unchanged.
void CompassRose::SetKeepCard(bool on) {
    card_.SetOn(on);
    cardLayoutSize_ = 0;
}

// Only fills the card members and draws nothing; PaintCard does the drawing from them. It reads
// radius_ and the sizes from Layout, so those must be set first.
void CompassRose::LayOutCard(int cx, int cy, double heading, bool arc) {
    const bool valid = heading > kInvalidHeading;
    cardColour_ = valid ? White : Red;
    const int R = radius_;
    cardArcEnd_ = At(cx, cy, R, -45.0);
    cardArcStart_ = At(cx, cy, R, 45.0);
    // The left end also serves as the limit in InArcSector, so moving it to x 0 drops the marks
    // whose point on the circle lies left of the surface.
    if (cardArcEnd_.x < 0) cardArcEnd_.x = 0;
    if (cardArcStart_.x < 0) cardArcStart_.x = 0;
    const draw::Point &arcLeft = cardArcEnd_, &arcRight = cardArcStart_;
    cardBox_ = draw::Rect{ClampToInt(static_cast<long long>(cx) - R), ClampToInt(static_cast<long long>(cy) - R),
                          ClampToInt(static_cast<long long>(cx) + R), ClampToInt(static_cast<long long>(cy) + R)};
    cardLines_.clear();
    cardLabels_.clear();
    for (int i = 0; i < 36; ++i) {
        // Bearing relative to the card top: at heading 90 the mark i = 9 gets 0 and stands at the
        // top, with label 9 / 3 = 3, the text "9".
        const double b = 10.0 * i - heading;
        const draw::Point onCircle = At(cx, cy, R, b);
        if (arc && !InArcSector(onCircle, arcLeft, arcRight)) continue;
        // The full rose has its ticks inside the circle, the other cards outside.
        const draw::Point inner = fullRose_ ? At(cx, cy, R - majorTick_, b) : At(cx, cy, R + majorTick_, b);
        cardLines_.push_back(draw::Rect{onCircle.x, onCircle.y, inner.x, inner.y});
        if (valid && i % 3 == 0) {
            draw::Point anchor;
            const double rotation = PlaceLabel(cx, cy, b, kMajorLabels[i / 3], majorFont_, anchor);
            // Stores the index of the line just added, so PaintCard can draw the label straight
            // after its own mark.
            cardLabels_.push_back(CardLabel{anchor.x, anchor.y, i / 3, static_cast<std::int32_t>(cardLines_.size() - 1), rotation});
        }
    }
    // Every second one of these falls on a 10-degree mark and is drawn over it.
    for (int i = 0; i < 72; ++i) {
        const double b = 5.0 * i - heading;
        const draw::Point onCircle = At(cx, cy, R, b);
        if (arc && !InArcSector(onCircle, arcLeft, arcRight)) continue;
        draw::Point a, e;
        if (fullRose_) {
            // On the full rose the short tick starts at the inner end of the long one: with ticks
            // of 30 and 16 it runs from radius - 30 to radius - 16.
            a = At(cx, cy, R - majorTick_, b);
            e = At(cx, cy, R - minorTick_, b);
        } else {
            a = onCircle;
            e = At(cx, cy, R + minorTick_, b);
        }
        cardLines_.push_back(draw::Rect{a.x, a.y, e.x, e.y});
    }
}

void CompassRose::PaintCard() const {
    // Without a kept card, DrawIntermediateLabels has already painted these itself; painting them
    // here as well would draw them twice.
    if (card_.IsOn()) PaintMinorLabels();
    if (arc_)
        display_->DrawArc(cardBox_, cardArcStart_, cardArcEnd_, 1, cardColour_);
    else if (!fullRose_)
        display_->DrawFullArcWidth(cardBox_, cardLineWidth_, cardColour_);
    // The graduations and labels in the order they were always drawn in: each
    // 10-degree mark with its label, then the 5-degree marks.
    std::size_t label = 0;
    for (const draw::Rect& line : cardLines_) {
        display_->DrawLine(line.left, line.top, line.right, line.bottom, cardLineWidth_, cardColour_);
        // The loop yields references into the vector, so the address difference is the line's
        // index. Labels are stored in rising order of that index, which lets one forward cursor
        // find them all.
        const std::size_t at = static_cast<std::size_t>(&line - cardLines_.data());
        while (label < cardLabels_.size() && static_cast<std::size_t>(cardLabels_[label].after) == at) {
            const CardLabel& l = cardLabels_[label++];
            display_->DrawRotatedText(l.x, l.y, kMajorLabels[l.label], majorFont_, White, l.rotation);
        }
    }
}

// Both paths empty the intermediate labels at the end, so a frame that lays out none does not show
// the last frame's. With keeping on, PaintCard is handed over as the way to paint the card afresh.
void CompassRose::DrawCard(int cx, int cy, double heading, bool arc) {
    if (!card_.IsOn()) {
        LayOutCard(cx, cy, heading, arc);
        PaintCard();
        minorLabels_.clear();
        return;
    }
    const draw::Rect area = CardKey(cx, cy, heading, arc);
    card_.Draw(display_->GetDC(), cardKey_, area, [this] { PaintCard(); });
    minorLabels_.clear();
}

// Makes the key that Draw will make again, so the record and the intermediate labels must be final
// by now. The members are set first because CardKey and LayOutCard read radius_ and arc_ from
// them.
void CompassRose::PrepareCard(const CompassRoseRecord& record) {
    if (!display_ || !card_.IsOn()) return;
    centreX_ = record.centreX;
    centreY_ = record.centreY;
    radius_ = record.radius;
    arc_ = record.arc;
    CardKey(centreX_, centreY_, FiniteOr(record.heading, kInvalidHeading - 1.0), record.arc != 0);
    card_.Prepare(display_->GetDC(), cardKey_);
}

draw::Rect CompassRose::CardKey(int cx, int cy, double heading, bool arc) {
    // What the card's pixels follow from: every line and label as the drawing
    // base places it (a text turns by whole degrees). A card laid out from
    // the inputs of the last lies as it lay.
    const std::array<double, 10> inputs{static_cast<double>(cx), static_cast<double>(cy), static_cast<double>(radius_),
                                        heading, static_cast<double>(arc), static_cast<double>(fullRose_),
                                        static_cast<double>(majorTick_), static_cast<double>(minorTick_),
                                        static_cast<double>(labelOffset_), static_cast<double>(cardLineWidth_)};
    // Exact comparison: a slightly different heading lays the card out again, yet the key may
    // still come out equal when every point falls on the same pixel. A further value that
    // LayOutCard comes to depend on has to join the inputs, or an outdated layout would be reused.
    if (inputs != layoutInputs_ || cardLayoutSize_ == 0) {
        LayOutCard(cx, cy, heading, arc);
        cardKey_.assign({arc_, fullRose_, cardLineWidth_, majorFont_, cardColour_, cardBox_.left, cardBox_.top,
                         cardBox_.right, cardBox_.bottom, cardArcStart_.x, cardArcStart_.y, cardArcEnd_.x,
                         cardArcEnd_.y});
        for (const draw::Rect& l : cardLines_) cardKey_.insert(cardKey_.end(), {l.left, l.top, l.right, l.bottom});
        for (const CardLabel& l : cardLabels_) cardKey_.insert(cardKey_.end(), {l.x, l.y, l.label, TurnDegrees(l), l.after});
        layoutInputs_ = inputs;
        cardLayoutSize_ = cardKey_.size();
    }
    // Cuts off the intermediate labels appended by the previous call and leaves the layout part,
    // to which this frame's are then added.
    cardKey_.resize(cardLayoutSize_);
    cardKey_.push_back(static_cast<std::int64_t>(minorLabels_.size()));
    for (const CardLabel& l : minorLabels_) cardKey_.insert(cardKey_.end(), {l.x, l.y, l.label, TurnDegrees(l)});
    // Outward ticks and labels lie beyond the circle's box, so the area is widened by the label
    // offset and 60 scaled units.
    const int margin = labelOffset_ + ScaleLength(60.0);
    return draw::Rect{cardBox_.left - margin, cardBox_.top - margin, cardBox_.right + margin, cardBox_.bottom + margin};
}

int CompassRose::TurnDegrees(const CardLabel& label) {
    // As the drawing base turns a text: by the whole degrees of its size.
    const double magnitude = std::fabs(label.rotation);
    // 359.7 gives 359 and 360 gives 0. A size of 361 or more, or NaN, gives -1 and is not
    // converted to int.
    return magnitude < 361.0 ? static_cast<int>(magnitude) % 360 : -1;
}

double CompassRose::PlaceLabel(int cx, int cy, double bearing, const char* text, int font, draw::Point& anchor) const {
    const int D = labelOffset_;
    int radius;
    // With an offset of 40, labels sit 10 pixels inside the circle on the full rose; otherwise
    // major ones sit 40 outside and the others 32.
    if (fullRose_)
        radius = radius_ - D / 4;
    else
        radius = font == majorFont_ ? radius_ + D : radius_ + D - D / 5;
    const int tens = std::atoi(text) / 10;
    // The anchor is set back from the bearing by an angle that grows with the font number and the
    // leading digit: for font 130, "9" is set back 1.0 degree, "15" 1.2 and "24" 1.3.
    const double offset = font / 130.0 + (tens == 1 ? 0.2 : (tens == 2 || tens == 3 ? 0.3 : 0.0));
    anchor = At(cx, cy, radius, bearing - offset);
    double rotation = bearing;
    // One step is enough for headings of 0 to 360, where a bearing is never below -360; -30
    // becomes 330.
    if (rotation < 0.0) rotation += 360.0;
    if (rotation > 360.0) rotation -= 360.0;
    return rotation;
}

// Clears the list before the heading test, so an invalid heading leaves no labels. At heading 90,
// i = 8 has bearing 350 and is kept, while i = 5 has 320 and falls outside the 35 degrees either
// side of the top; multiples of 3 belong to the major labels.
void CompassRose::DrawIntermediateLabels(int centreX, int centreY, double heading) {
    minorLabels_.clear();
    if (!display_ || !(heading > kInvalidHeading)) return;
    for (int i = 0; i < 36; ++i) {
        if (i % 3 == 0) continue;
        const double b = Reduce360(10.0 * i - heading);
        if (!(b < 35.0 || b > 325.0)) continue;
        char text[4];
        FormatText(text, sizeof text, "%02d", i);
        draw::Point anchor;
        const double rotation = PlaceLabel(centreX, centreY, b, text, minorFont_, anchor);
        minorLabels_.push_back(CardLabel{anchor.x, anchor.y, i, -1, rotation});
    }
    // A kept card draws them, first, with its own.
    if (!card_.IsOn()) PaintMinorLabels();
}

void CompassRose::PaintMinorLabels() const {
    for (const CardLabel& l : minorLabels_) {
        char text[4];
        FormatText(text, sizeof text, "%02d", l.label);
        display_->DrawRotatedText(l.x, l.y, text, minorFont_, White, l.rotation);
    }
}

void CompassRose::DrawIntermediateLabels(int centreX, int centreY, int radius, double heading) {
    // PlaceLabel reads radius_, which before this frame's Draw still holds the last frame's value.
    radius_ = radius;
    DrawIntermediateLabels(centreX, centreY, heading);
}

// Here e is heading minus value, so a negative e means the value lies to the right: heading 10 and
// value 80 give -70, written at bearing 30. Course and selected heading use different radii so
// that both fit on one side.
void CompassRose::DrawOffScaleValue(double value, double e, bool magenta) {
    char text[4];
    FormatText(text, sizeof text, "%03d", Trunc(value));
    const double radius = radius_ + ScaleLength(magenta ? 110.0 : 85.0);
    const bool right = e < 0.0;
    const draw::Point anchor = At(radius, right ? 30.0 : -35.0);
    display_->DrawRotatedText(anchor.x, anchor.y, text, minorFont_, magenta ? Magenta : Cyan, right ? 30.0 : 330.0);
}

void CompassRose::DrawSelectedHeading(double selected, double heading, bool arc) {
    const double d = selected - heading;
    if (arc) {
        const double e = Reduce180(heading - selected);
        if (e < -40.0 || e > 40.0) {
            DrawOffScaleValue(selected, e, false);
            return;
        }
    }
    // A triangle with its apex on the circle and its base s pixels outside: for a radius of 600, s
    // is 21 on the arc and 42 on the rose.
    const int s = radius_ / (arc ? 28 : 14);
    const double h = arc ? 1.8 : 3.0;
    const draw::Point apex = At(radius_, d);
    const draw::Point a = At(static_cast<double>(radius_) + s, d + h);
    const draw::Point b = At(static_cast<double>(radius_) + s, d - h);
    display_->DrawLine(apex.x, apex.y, a.x, a.y, 1, Cyan);
    display_->DrawLine(a.x, a.y, b.x, b.y, 1, Cyan);
    display_->DrawLine(b.x, b.y, apex.x, apex.y, 1, Cyan);
}

void CompassRose::DrawTrackDiamond(double track, double heading, bool arc) {
    const double d = track - heading;
    // The diamond lies inside the circle, two steps of s deep: a radius of 600 on the arc gives s
    // = 17 and an inner tip at 566.
    const int s = radius_ / (arc ? 34 : 20);
    const double h = arc ? 1.0 : 2.0;
    const draw::Point p0 = At(radius_, d);
    const draw::Point p1 = At(static_cast<double>(radius_) - s, d + h);
    const draw::Point p2 = At(static_cast<double>(radius_) - s, d - h);
    const draw::Point p3 = At(static_cast<double>(radius_) - 2.0 * s, d);
    display_->DrawThickLine(draw::Rect{p0.x, p0.y, p1.x, p1.y}, 2, Green);
    display_->DrawThickLine(draw::Rect{p0.x, p0.y, p2.x, p2.y}, 2, Green);
    display_->DrawThickLine(draw::Rect{p2.x, p2.y, p3.x, p3.y}, 2, Green);
    display_->DrawThickLine(draw::Rect{p1.x, p1.y, p3.x, p3.y}, 2, Green);
    trackPoint_ = p3;
}

void CompassRose::DrawCourse(double course, double heading, bool arc) {
    if (arc) {
        const double e = Reduce180(heading - course);
        if (e < -40.0 || e > 40.0) {
            DrawOffScaleValue(course, e, true);
            return;
        }
    }
    const double d = course - heading;
    // A radial line of 3 * s with a crossbar at s + 1: a radius of 600 on the arc gives s = 18, a
    // line from 600 to 654 and the bar at 619.
    const int s = radius_ / (arc ? 32 : 18);
    const double h = arc ? 1.0 : 2.0;
    const draw::Point inner = At(radius_, d);
    const draw::Point outer = At(static_cast<double>(radius_) + 3.0 * s, d);
    display_->DrawLine(inner.x, inner.y, outer.x, outer.y, thickLineWidth_, Magenta);
    const draw::Point a = At(static_cast<double>(radius_) + s + 1, d + h);
    const draw::Point b = At(static_cast<double>(radius_) + s + 1, d - h);
    display_->DrawLine(a.x, a.y, b.x, b.y, thickLineWidth_, Magenta);
}

void CompassRose::DrawDiagonalMarks() {
    const int r = fullRose_ ? radius_ - ScaleLength(5.0) : radius_;
    const int leg = 2 * markSize_;
    static constexpr struct {
        double bearing;
        int dx, dy, code;  // the legs' directions, and the triangle with its right angle there
    } kMarks[4] = {{45.0, 1, -1, 0}, {135.0, 1, 1, 2}, {225.0, -1, 1, 3}, {315.0, -1, -1, 1}};
    for (const auto& m : kMarks) {
        const draw::Point c = At(r, m.bearing);
        const int x2 = ClampToInt(static_cast<long long>(c.x) + static_cast<long long>(m.dx) * leg);
        const int y2 = ClampToInt(static_cast<long long>(c.y) + static_cast<long long>(m.dy) * leg);
        // Legs can run left or up, so the corners are sorted: a corner at (300, 100) with legs of
        // 20 to the right and up gives 300, 80, 320, 100.
        const draw::Rect rect{c.x < x2 ? c.x : x2, c.y < y2 ? c.y : y2, c.x < x2 ? x2 : c.x, c.y < y2 ? y2 : c.y};
        display_->DrawFilledTriangle(rect, m.code, White);
    }
}

// Uses the centre left by the last Draw or SetHeading and the top from Layout, so it follows both.
void CompassRose::DrawLubberLine() {
    if (!display_) return;
    display_->DrawLine(centreX_, lubberTop_, centreX_, ClampToInt(static_cast<long long>(lubberTop_) + lubberLength_),
                       thickLineWidth_, Amber);
}

void CompassRose::DrawAircraftSymbol() {
    if (!display_) return;
    const int x = centreX_, y = centreY_;
    // These lengths are plain pixels and do not follow the display's scale.
    display_->DrawLine(x, y + 32, x, y - 18, 4, Yellow);
    display_->DrawLine(x - 20, y, x + 20, y, 4, Yellow);
    display_->DrawLine(x - 10, y + 25, x + 10, y + 25, 4, Yellow);
}

void CompassRose::DrawInnerCircle(int divisor, std::uint8_t valid) {
    // The test on the divisor also prevents a division by zero. The valid flag only chooses the
    // colour; the circle is drawn either way.
    if (!display_ || divisor < 1) return;
    const int r = radius_ / divisor;
    const draw::Rect box{centreX_ - r, centreY_ - r, centreX_ + r, centreY_ + r};
    const draw::Point start{box.left, centreY_};
    display_->DrawDashedArc(box, start, start, 1, valid ? White : Red);
}
