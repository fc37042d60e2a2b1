/*
 * Places one item of a display picture and gives derived items their geometry, line widths, dial
 * drawing and flashers. Initialise and InitialiseInRect both reduce a placement to percent sizes,
 * pixel offsets and an origin, then share FinishPlacement, which computes the rectangle and calls
 * Layout. GetRect is the one place where percentages become pixel edges, against a reference side
 * of 800 units times the scale. The drawing helpers use those stored edges and do nothing without
 * a drawing base. Dial sectors also need SetUpDial beforehand.
 */
#include "BaseDisplayItem.h"

#include <cmath>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "FlasherReads.h"
#include "LimitFunctions.h"
#include "GenericBlockMap.h"
#include "TextFunctions.h"

using namespace DisplayColour;
using displaymath::ClampToInt;
using displaymath::Trunc;

// Separate from the static block pointers of BaseDisplay and BaseDisplayHead; SetSharedBlock sets
// it for items.
void* BaseDisplayItem::block_ = nullptr;
// Shared by all items, so the slow flasher keeps its last phase when there is no block to read.
std::uint8_t BaseDisplayItem::lastSlowFlasher_ = 0;

namespace {
const char kSourceIdent[] = "%Z% BaseDisplayItem KT-P-0001-03-1011 BaseDisplayItem.cpp 1.3";
const char kHeaderIdent[] = "%Z% BaseDisplayItem KT-P-0001-03-1011 BaseDisplayItem.h 1.2";
bool baseIdentsRegistered = false;
constexpr double kReferenceSide = 800.0;
constexpr double kRadiansPerDegree = 0.017453292519943295;
}  // namespace

BaseDisplayItem::BaseDisplayItem() : BaseDisplayItem("--", "--") {}

BaseDisplayItem::BaseDisplayItem(const char* cppIdent, const char* headerIdent) {
    // A null ident is stored as an empty string, so RegisterIdents can pass both buffers on
    // without a check.
    CopyText(cppIdent_, cppIdent ? cppIdent : "", kIdentSize);
    CopyText(headerIdent_, headerIdent ? headerIdent : "", kIdentSize);
}

// ---- Virtual operations ----

void BaseDisplayItem::GetTopCentre(draw::Point& point) { point = draw::Point{left_ + (right_ - left_) / 2, top_}; }

// Like the other edge midpoints, this reads the stored edges without recomputing them, so it
// reflects the last GetRect or MoveTo.
void BaseDisplayItem::GetBottomCentre(draw::Point& point) {
    point = draw::Point{left_ + (right_ - left_) / 2, bottom_};
}

void BaseDisplayItem::GetLeftCentre(draw::Point& point) { point = draw::Point{left_, top_ + (bottom_ - top_) / 2}; }

void BaseDisplayItem::GetRightCentre(draw::Point& point) {
    point = draw::Point{right_, top_ + (bottom_ - top_) / 2};
}

void BaseDisplayItem::RegisterIdents() {
    RegisterClassIdents(baseIdentsRegistered, "BaseDisplayItem", {kSourceIdent, kHeaderIdent});
    RegisterRevision(cppIdent_);
    RegisterRevision(headerIdent_);
}

// Differs from StatusTextColour: status 2 is amber here but white there, and status 6 is black
// here but white there.
draw::Colour BaseDisplayItem::StatusColour(int status) {
    switch (status) {
        case 1: return Green;
        case 2:
        case 5: return Amber;
        case 3: return Red;
        default: return Black;
    }
}

// The qualified call runs this class's mapping even if a derived class replaces StatusColour.
draw::Colour BaseDisplayItem::StatusColour2(int status) { return BaseDisplayItem::StatusColour(status); }

void BaseDisplayItem::DrawOutline() { DrawRedOutline(); }

draw::Colour BaseDisplayItem::StatusTextColour(int status) {
    switch (status) {
        case 1:
        case 2:
        case 6: return White;
        case 3: return Red;
        case 5: return Amber;
        default: return Black;
    }
}

// ---- Placement ----

template <class Placement>
void BaseDisplayItem::FinishPlacement(const Placement& p) {
    // The origin has to be stored before GetRect, which adds it to the offsets. Layout comes last
    // so that a derived item finds edges, line widths and font code already set.
    originX_ = p.originX;
    originY_ = p.originY;
    SetLineWidths(p.scale);
    fontCode_ = 213;
    reserved_ = p.reserved;
    vertical_ = p.vertical;
    bounds_ = GetRect();
    Layout();
}

void BaseDisplayItem::Initialise(const DisplayItemPlacement& p) {
    placement_ = p;
    display_ = p.display;
    scale_ = ::Limit(0.0, p.scale, 1.0);
    widthPercent_ = p.width;
    heightPercent_ = p.height;
    // Positions are percentages of the reference side, not of a parent: x = 25 at scale 0.5 gives
    // 25 / 100 * 800 * 0.5 = 100 pixels from the origin.
    xOffset_ = Trunc(p.x / 100.0 * kReferenceSide * scale_);
    yOffset_ = Trunc(p.y / 100.0 * kReferenceSide * scale_);
    FinishPlacement(p);
}

void BaseDisplayItem::InitialiseInRect(const DisplayItemRectPlacement& p) {
    rectPlacement_ = p;
    display_ = p.display;
    scale_ = ::Limit(0.0, p.scale, 1.0);
    const double parentWidth = static_cast<double>(p.parentRight) - p.parentLeft;
    const double parentHeight = static_cast<double>(p.parentBottom) - p.parentTop;
    // The parent's size is turned into percent of the reference side through
    // the scale; at scale 0 the item has no size.
    if (scale_ > 0.0) {
        // Converting the parent's pixels to reference percent lets GetRect treat both kinds of
        // placement alike. A parent 400 pixels wide at scale 0.5 with p.width 50 gives 50 percent,
        // which GetRect turns into 200 pixels, half the parent.
        widthPercent_ = parentWidth / (kReferenceSide * scale_) * p.width;
        heightPercent_ = parentHeight / (kReferenceSide * scale_) * p.height;
    } else {
        widthPercent_ = 0.0;
        heightPercent_ = 0.0;
    }
    // Centring ignores p.x. With p.width 40 in a parent of 400 pixels the offset is (50 - 20) /
    // 100 * 400 = 120, leaving 120 pixels on either side of a 160-pixel item.
    xOffset_ = p.centreHorizontally ? Trunc((50.0 - p.width / 2.0) / 100.0 * parentWidth)
                                    : Trunc(p.x / 100.0 * parentWidth);
    yOffset_ = p.centreVertically ? Trunc((50.0 - p.height / 2.0) / 100.0 * parentHeight)
                                  : Trunc(p.y / 100.0 * parentHeight);
    FinishPlacement(p);
}

// Takes a new origin and scale but does not itself change the percent sizes, offsets or current
// edges, and it calls OnReposition rather than Layout. A later GetRect combines the new origin and
// scale with the old percentages.
void BaseDisplayItem::Reposition(const DisplayItemPlacement& p) {
    display_ = p.display;
    scale_ = ::Limit(0.0, p.scale, 1.0);
    originX_ = p.originX;
    originY_ = p.originY;
    repositionRect_ = draw::Rect{ClampToInt(static_cast<long long>(PercentToPixels(p.width)) + originX_),
                                 ClampToInt(static_cast<long long>(PercentToPixels(p.height)) + originY_),
                                 ClampToInt(static_cast<long long>(PercentToPixels(p.x)) + originX_),
                                 ClampToInt(static_cast<long long>(PercentToPixels(p.y)) + originY_)};
    SetLineWidths(p.scale);
    fontCode_ = 213;
    OnReposition();
}

// Moves the edges without touching offsets or origin, so the move lasts until the next GetRect.
// The size is the pixel size from the last GetRect.
void BaseDisplayItem::MoveTo(int x, int y) {
    left_ = x;
    top_ = y;
    right_ = ClampToInt(static_cast<long long>(x) + widthPixels_);
    bottom_ = ClampToInt(static_cast<long long>(y) + heightPixels_);
    centreX_ = ClampToInt(static_cast<long long>(x) + widthPixels_ / 2);
    centreY_ = ClampToInt(static_cast<long long>(y) + heightPixels_ / 2);
    bounds_ = draw::Rect{left_, top_, right_, bottom_};
}

// Has no effect on the edges until GetRect runs again.
void BaseDisplayItem::SetOffset(int x, int y) {
    xOffset_ = x;
    yOffset_ = y;
}

// ---- Geometry ----

draw::Rect BaseDisplayItem::GetRect() {
    // Recomputes and stores the whole geometry, so calling it is not a plain read. A width of 25
    // percent at scale 0.5 becomes 100 pixels.
    widthPixels_ = Trunc(widthPercent_ / 100.0 * kReferenceSide * scale_);
    heightPixels_ = Trunc(heightPercent_ / 100.0 * kReferenceSide * scale_);
    // Sums are formed in 64 bits and clamped, so extreme offsets stop at the integer limits
    // instead of overflowing.
    left_ = ClampToInt(static_cast<long long>(xOffset_) + originX_);
    top_ = ClampToInt(static_cast<long long>(yOffset_) + originY_);
    right_ = ClampToInt(static_cast<long long>(left_) + widthPixels_);
    bottom_ = ClampToInt(static_cast<long long>(top_) + heightPixels_);
    centreX_ = ClampToInt(static_cast<long long>(left_) + widthPixels_ / 2);
    centreY_ = ClampToInt(static_cast<long long>(top_) + heightPixels_ / 2);
    bounds_ = draw::Rect{left_, top_, right_, bottom_};
    return bounds_;
}

int BaseDisplayItem::GetCentreX() const {
    return ClampToInt(left_ + (static_cast<long long>(right_) - left_) / 2);
}

int BaseDisplayItem::GetCentreY() const { return ClampToInt(top_ + (static_cast<long long>(bottom_) - top_) / 2); }

int BaseDisplayItem::GetNinetyPercentY() const {
    return ClampToInt(top_ + (static_cast<long long>(bottom_) - top_) * 90 / 100);
}

// Returns a length, unlike GetNinetyPercentY, which adds the top edge and returns a coordinate.
int BaseDisplayItem::GetThreeQuarterHeight() const {
    return ClampToInt((static_cast<long long>(bottom_) - top_) * 75 / 100);
}

// The percentages are of the item itself. For an item 25 percent wide at scale 0.5, px = 50 lies
// 50 pixels from its left edge. It works from offset and origin, so a MoveTo does not shift the
// result.
draw::Point BaseDisplayItem::PercentToPoint(double px, double py) const {
    const long long x = static_cast<long long>(Trunc(px / 100.0 * widthPercent_ / 100.0 * scale_ * kReferenceSide)) +
                        xOffset_ + originX_;
    const long long y = static_cast<long long>(Trunc(py / 100.0 * heightPercent_ / 100.0 * scale_ * kReferenceSide)) +
                        yOffset_ + originY_;
    return draw::Point{ClampToInt(x), ClampToInt(y)};
}

// Adding 0.5 before truncating rounds a positive length to the nearest pixel: 20 at scale 0.63 is
// 12.6 and gives 13.
int BaseDisplayItem::ScaleLength(double length) const { return Trunc(length * scale_ + 0.5); }

int BaseDisplayItem::PercentToPixels(double percent) const {
    return Trunc(percent / 100.0 * scale_ * kReferenceSide);
}

// The offset is added after the percentage is taken: 25 percent of 200 with offset 10 gives 60.
int BaseDisplayItem::PercentOf(int value, double percent, int offset) {
    return ClampToInt(static_cast<long long>(offset) + Trunc(percent / 100.0 * value));
}

int BaseDisplayItem::RoundDownTo(int step, float value) { return RoundDownToDouble(step, value); }

int BaseDisplayItem::RoundDownToDouble(int step, double value) {
    // Guards the division below. Otherwise the whole steps in the value are counted: step 20 and
    // value 57 give 2 * 20 = 40.
    if (step == 0) return 0;
    return ClampToInt(static_cast<long long>(step) * Trunc(value / step));
}

// The limits are exclusive: a scale of exactly 0.8 gets widths 2 and 5, and exactly 0.5 gets 1 and
// 3.
void BaseDisplayItem::SetLineWidths(double scale) {
    if (scale > 0.8) {
        thinLineWidth_ = 3;
        thickLineWidth_ = 10;
    } else if (scale > 0.5) {
        thinLineWidth_ = 2;
        thickLineWidth_ = 5;
    } else {
        thinLineWidth_ = 1;
        thickLineWidth_ = 3;
    }
}

// ---- Drawing helpers ----

void BaseDisplayItem::DrawItemText(const draw::Point& point, const char* text, draw::Colour colour) {
    if (display_) display_->DrawText(point, text, Black, colour, 213);
}

void BaseDisplayItem::DrawGreenText(const draw::Point& point, const char* text) { DrawItemText(point, text, Green); }
void BaseDisplayItem::DrawWhiteText(const draw::Point& point, const char* text) { DrawItemText(point, text, White); }
void BaseDisplayItem::DrawAmberText(const draw::Point& point, const char* text) { DrawItemText(point, text, Amber); }
void BaseDisplayItem::DrawCyanText(const draw::Point& point, const char* text) { DrawItemText(point, text, Cyan); }

void BaseDisplayItem::DrawOutlineColour(draw::Colour colour) {
    if (!display_) return;
    // GetRect refreshes the stored edges as a side effect, whereas FillBlack uses bounds_ as it
    // stands.
    display_->DrawRectangle(GetRect(), 1, colour);
}

void BaseDisplayItem::DrawRedOutline() { DrawOutlineColour(Red); }

void BaseDisplayItem::FillBlack() {
    if (display_) display_->FillRect(bounds_, Black);
}

void BaseDisplayItem::DrawEdgeMarks() {
    if (!display_) return;
    draw::Point p;
    // Marks are placed through the midpoint getters, so they show the points a derived item
    // reports if it overrides them. Their 20-pixel length does not follow the scale.
    GetTopCentre(p);
    display_->DrawLine(p.x, p.y, p.x, p.y - 20, 1, Red);
    GetBottomCentre(p);
    display_->DrawLine(p.x, p.y, p.x, p.y + 20, 1, Red);
    GetLeftCentre(p);
    display_->DrawLine(p.x, p.y, p.x - 20, p.y, 1, Red);
    GetRightCentre(p);
    display_->DrawLine(p.x, p.y, p.x + 20, p.y, 1, Red);
}

// Only the tick length is scaled here; radius and centre are taken as pixels. The arcs' rectangles
// come from bounds_, so call this after the item is placed, and again if it moves. A tick length
// of 20 at scale 0.5 insets the inner rectangle by 10 pixels.
void BaseDisplayItem::SetUpDial(int tickLength, int radius, int centreX, int centreY) {
    dialTickLength_ = ScaleLength(tickLength);
    dialOuter_ = bounds_;
    dialInner_ = draw::Rect{bounds_.left + dialTickLength_, bounds_.top + dialTickLength_,
                            bounds_.right - dialTickLength_, bounds_.bottom - dialTickLength_};
    dialRadius_ = radius;
    dialCentreX_ = centreX;
    dialCentreY_ = centreY;
}

void BaseDisplayItem::DrawDialSector(double startDegrees, double endDegrees, draw::Colour colour) {
    // A non-finite angle would have no usable pixel position, so the whole sector is skipped.
    if (!display_ || !std::isfinite(startDegrees) || !std::isfinite(endDegrees)) return;
    const int r = dialRadius_;
    const int ri = ClampToInt(static_cast<long long>(dialRadius_) - dialTickLength_);
    // PolarToXY yields an offset from the centre, so the dial centre is added here, in 64 bits.
    auto polar = [this](int radius, double degrees) {
        draw::Point p;
        BaseDisplay::PolarToXY(p, radius, degrees * kRadiansPerDegree);
        return draw::Point{ClampToInt(static_cast<long long>(dialCentreX_) + p.x),
                           ClampToInt(static_cast<long long>(dialCentreY_) + p.y)};
    };
    const draw::Point p1 = polar(r, startDegrees), p2 = polar(r, endDegrees);
    const draw::Point q1 = polar(ri, startDegrees), q2 = polar(ri, endDegrees);
    // Ends on one ray would make the arcs whole circles: a band narrower than
    // a pixel (an APU EGT limit at the end of its scale) is its end line alone.
    if (p1.x != p2.x || p1.y != p2.y) {
        // The black arc clears the full thick band first. This matters at scale 0.5 or below,
        // where the coloured arc is only 1 pixel wide over a black band of 3. The end point is
        // passed first in all three calls; swapping a pair would draw the remaining part of the
        // circle instead.
        display_->DrawArc(dialOuter_, p2, p1, thickLineWidth_, Black);
        display_->DrawArc(dialOuter_, p2, p1, scale_ > 0.5 ? thickLineWidth_ : thinLineWidth_, colour);
        display_->DrawArc(dialInner_, q2, q1, thinLineWidth_, colour);
    }
    // The end lines join the outer and inner radius. They are drawn last and even when the arcs
    // are skipped, so a very narrow band stays visible.
    sectorEndLine1_ = draw::Rect{p1.x, p1.y, q1.x, q1.y};
    sectorEndLine2_ = draw::Rect{p2.x, p2.y, q2.x, q2.y};
    display_->DrawLine(sectorEndLine1_, thinLineWidth_, colour);
    display_->DrawLine(sectorEndLine2_, thinLineWidth_, colour);
}

// Centre, radius and rectangle come from the argument, so SetUpDial is not needed; only the thin
// line width is the item's. Angles are in degrees, and a null rectangle draws nothing.
void BaseDisplayItem::DrawArcSegment(const ItemArcSegment& arc) {
    if (!display_ || !arc.rect || !std::isfinite(arc.startAngle) || !std::isfinite(arc.endAngle)) return;
    draw::Point s, e;
    BaseDisplay::PolarToXY(s, arc.radius, arc.startAngle * kRadiansPerDegree);
    BaseDisplay::PolarToXY(e, arc.radius, arc.endAngle * kRadiansPerDegree);
    const draw::Point start{ClampToInt(static_cast<long long>(arc.centreX) + s.x),
                            ClampToInt(static_cast<long long>(arc.centreY) + s.y)};
    const draw::Point end{ClampToInt(static_cast<long long>(arc.centreX) + e.x),
                          ClampToInt(static_cast<long long>(arc.centreY) + e.y)};
    display_->DrawArc(*arc.rect, end, start, thinLineWidth_, arc.colour);
}

void BaseDisplayItem::DrawArcBetween(const ItemArcBetween& arc) {
    if (!display_ || !arc.rect) return;
    // Clockwise from the first point to the second is counter-clockwise from the second to the first.
    if (!arc.reversed)
        display_->DrawArc(*arc.rect, arc.start, arc.end, arc.width, arc.colour);
    else
        display_->DrawArc(*arc.rect, arc.end, arc.start, arc.width, arc.colour);
}

// ---- Flashers ----

void BaseDisplayItem::SetSharedBlock(void* block) { block_ = block; }

std::uint8_t BaseDisplayItem::GetSlowFlasher() {
    if (block_) lastSlowFlasher_ = FlasherReads::OneSecond(block_);
    return lastSlowFlasher_;
}

// Selector 1 picks the one-second flasher and any other value the half-second one. Without a block
// it returns 0, unlike GetSlowFlasher, and it leaves the remembered phase alone.
std::uint8_t BaseDisplayItem::GetFlasher(int selector) {
    if (!block_) return 0;
    return selector == 1 ? FlasherReads::OneSecond(block_) : FlasherReads::HalfSecond(block_);
}
