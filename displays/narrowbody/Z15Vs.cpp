/*
 * Turns a vertical speed in metres per second into rows on a non-linear scale and paints the
 * scale, needle, digits and TCAS marks from them. Layout prepares the geometry, the lookup table
 * and the graduation points, and has to run before the first Update. Update converts the record's
 * fields into members once per frame, and the drawing methods read those members rather than the
 * record. PointerRow is the one mapping from speed to row, shared by graduations, needle and
 * advisory boundary, so they line up with each other.
 */
#include "Z15Vs.h"

#include <cmath>

#include "BaseDisplay.h"
#include "Canvas.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "LimitFunctions.h"
#include "Table.h"
#include "TextFunctions.h"
#include "Z15VsLfi.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
const char kSourceIdent[] = "%Z% Z15Vs KT-P-0023 Z15Vs.cpp 1.3";
const char kHeaderIdent[] = "%Z% Z15Vs KT-P-0023 Z15Vs.h 1.1";

// Values of the narrow-body graduation points, top to bottom.
constexpr double kGraduationValues[Z15Vs::kGraduations] = {6000,  4000,  2000,  1500,  1000,  500,  0,
                                                           -500, -1000, -1500, -2000, -4000, -6000};
}  // namespace

Z15Vs::Z15Vs() : Z15Vs(kSourceIdent, kHeaderIdent) {}

Z15Vs::Z15Vs(const char* cppIdent, const char* headerIdent) : BaseDisplayItem(cppIdent, headerIdent) {}

// The destructor stays in this file because the header only forward-declares Table, and destroying
// the unique_ptr needs the full type.
Z15Vs::~Z15Vs() { table_.reset(); }

void Z15Vs::RegisterIdents() {
    BaseDisplayItem::RegisterIdents();
    RegisterRevision(GetTableIdent());
}

// ---- Scale operations ----

const char* Z15Vs::GetTableIdent() { return Z15VsLfi::kIdent; }

void Z15Vs::CreateScaleTable() { table_ = std::make_unique<Table>(Z15VsLfi::Axis(), Z15VsLfi::Data()); }

// Expects a magnitude, since the table starts at 0. Without a table it returns 0, which puts every
// speed on the centre row.
double Z15Vs::ScalePercent(double feetPerMinute) { return table_ ? table_->Lookup(feetPerMinute) : 0.0; }

void Z15Vs::DeleteScaleTable() { table_.reset(); }

void Z15Vs::SetUpRange() {
    range_ = 6000.0;
    needleTipInset_ = ScaleLength(10);
    triangleInset_ = ScaleLength(20);
    tickStart_ = ScaleLength(12);
    tickEnd_ = ScaleLength(20);
}

void Z15Vs::ComputeGraduations() {
    for (int i = 0; i < kGraduations; ++i) graduation_[i] = draw::Point{rect_.left, PointerRow(kGraduationValues[i])};
}

void Z15Vs::DrawTick(const draw::Point& p) {
    display_->DrawLine(Sum(p.x, tickStart_), p.y, Sum(p.x, tickEnd_), p.y, thinLineWidth_, White);
}

void Z15Vs::DrawGraduations() {
    // "6", "2", "1" and a blank at 0 with their ticks; ticks alone between.
    static const struct {
        int index;
        const char* label;
    } kMarks[] = {{0, "6"}, {12, "6"}, {2, "2"},  {10, "2"}, {4, "1"}, {8, "1"}, {6, " "},
                  {1, nullptr}, {11, nullptr}, {3, nullptr}, {9, nullptr}, {5, nullptr}, {7, nullptr}};
    for (const auto& m : kMarks) {
        const draw::Point& p = graduation_[m.index];
        if (m.label)
            display_->DrawTextXY(Sum(p.x, 1), Sum(p.y, -(height160_ / 2)), m.label, Grey, White, 160);
        DrawTick(p);
    }
}

// ---- Layout and frame ----

int Z15Vs::PointerRow(double v) {
    // The table holds only magnitudes, so the sign is taken off for the lookup and put back on the
    // offset. Rows grow downwards, hence the negated offset: with a centre of 300 and a half
    // height of 200, 1500 ft/min gives 48 percent and row 204, and -1500 gives row 396.
    const double sign = v < 0.0 ? -1.0 : 1.0;
    const double percent = ScalePercent(std::fabs(v));
    return Sum(verticalCentre_, -static_cast<long long>(Trunc(halfHeight_ * percent / 100.0 * sign)));
}

// The order matters: SetUpRange supplies the insets for the cut-offs, and the table, half height
// and centre must be ready before ComputeGraduations calls PointerRow. A repeated call replaces
// the old table.
void Z15Vs::Layout() {
    rect_ = GetRect();
    SetUpRange();
    CreateScaleTable();
    CopyText(flagText_, "V/S", sizeof flagText_);
    halfHeight_ = (rect_.bottom - rect_.top) / 2;
    verticalCentre_ = GetCentreY();
    ComputeGraduations();
    aboveAnchor_ = draw::Point{Sum(rect_.left, ScaleLength(5)), Sum(rect_.top, -ScaleLength(30))};
    belowAnchor_ = draw::Point{Sum(rect_.left, ScaleLength(5)), Sum(rect_.bottom, ScaleLength(20))};
    const int cut = ScaleLength(100);
    topCutOff_ = draw::Rect{Sum(rect_.left, triangleInset_), rect_.top, rect_.right, Sum(rect_.top, cut)};
    bottomCutOff_ = draw::Rect{Sum(rect_.left, triangleInset_), Sum(rect_.bottom, -cut), rect_.right, rect_.bottom};
    if (display_) {
        height213_ = display_->GetTextHeight(213, "99");
        height160_ = display_->GetTextHeight(160, "99");
    }
    halfWidth_ = (rect_.right - rect_.left) / 2;
    eighth_ = halfWidth_ / 4;
    tcasAnchor_ = draw::Point{Sum(rect_.left, -ScaleLength(20)), Sum(verticalCentre_, ScaleLength(50))};
    tcasStep_ = height160_;
    raStrip_ = draw::Rect{rect_.right, rect_.top, Sum(rect_.right, ScaleLength(22)), rect_.bottom};
    // The shape with a margin the triangles' edges never reach.
    const draw::Rect shape = raStrip_.Joined(topCutOff_).Joined(bottomCutOff_);
    shapeArea_ = draw::Rect{Sum(shape.left, -4), Sum(shape.top, -4), Sum(shape.right, 4), Sum(shape.bottom, 4)};
    shape_.Clear();
    shapeTried_ = false;
}

// DrawNeedle has to come before DrawDigits, which reads needle_. A speed that is not valid ends
// the frame after the flag and the black shape, so needle_ then keeps its rectangle from an
// earlier frame.
void Z15Vs::Update(const PfdDuRecord& record) {
    if (!display_) return;
    const float vs = record.verticalSpeed.value;
    raw_ = vs * kFeetPerMinutePerMetrePerSecond;
    clamped_ = ::Limit(-range_, raw_, range_);
    status_ = record.verticalSpeed.status;
    // A value that is not a number is shown as not available.
    valid_ = status_ != 2 && std::isfinite(vs);
    raLimit_ = record.tcas268.f * kFeetPerMinutePerMetrePerSecond;
    raSense_ = record.tcas266 != 0;
    raActive_ = record.tcas265 != 0 && std::isfinite(raLimit_);
    tcasFlag_ = record.tcas264 != 0;

    display_->FillRect(rect_, Grey);
    if (!valid_) {
        display_->DrawTextXY(Sum(rect_.left, ScaleLength(5)), verticalCentre_, flagText_, Black, Red, 213);
        DrawScaleShape();
        return;
    }
    DrawGraduations();
    DrawNeedle();
    if (raActive_)
        DrawRaZones();
    else
        DrawScaleShape();
    if (tcasFlag_) DrawTcasFlag();
    DrawDigits();
}

void Z15Vs::DrawScaleShape() {
    draw::Canvas* dc = display_->GetDC();
    bool kept = dc && shape_.Draw(*dc);
    // Recording is tried once per layout; if it fails, the parts are painted directly instead.
    if (!kept && dc && !shapeTried_) {
        shapeTried_ = true;
        kept = shape_.Record(*dc, shapeArea_, [this] { DrawScaleShapeParts(); }) && shape_.Draw(*dc);
    }
    if (!kept) {
        DrawScaleShapeParts();
        return;
    }
    // What the parts leave selected.
    display_->SelectPen(0, 1, Black);
    display_->SelectBrush(Black);
}

void Z15Vs::DrawScaleShapeParts() {
    display_->FillRect(raStrip_, Black);
    display_->DrawFilledTriangle(topCutOff_, 3, Black);
    display_->DrawFilledTriangle(bottomCutOff_, 1, Black);
}

void Z15Vs::DrawNeedle() {
    const int tipY = PointerRow(clamped_);
    const int tipX = Sum(rect_.left, needleTipInset_);
    const int rootX = raActive_ ? Sum(rect_.right, -eighth_) : rect_.right;
    // The root moves half as far from the centre as the tip, which makes the needle appear to
    // turn: centre 300 and tip 204 give root 252. The signed division truncates toward zero, so
    // climbs and descents stay symmetrical.
    const int rootY = Sum(verticalCentre_, (static_cast<long long>(tipY) - verticalCentre_) / 2);
    needle_ = draw::Rect{rootX, rootY, tipX, tipY};
    draw::Colour colour = (status_ == 3 || status_ == 5) ? Amber : Green;
    if (raActive_) colour = White;
    display_->DrawLine(rootX, rootY, tipX, tipY, thickLineWidth_, colour);
}

void Z15Vs::DrawRaZones() {
    const int x0 = Sum(rect_.right, -eighth_), x1 = Sum(x0, halfWidth_);
    // Same halving as the needle root, so at a speed equal to the limit, within the range, the
    // root meets the boundary between green and red.
    const int boundary = Sum(verticalCentre_, (static_cast<long long>(PointerRow(raLimit_)) - verticalCentre_) / 2);
    const draw::Rect upper{x0, rect_.top, x1, boundary}, lower{x0, boundary, x1, rect_.bottom};
    display_->FillRect(raSense_ ? upper : lower, Green);
    display_->FillRect(raSense_ ? lower : upper, Red);
    // The wedge between boundary and centre row is visible only where it lies on the red zone; a
    // limit on the centre row needs none.
    if (boundary < verticalCentre_)
        display_->DrawFilledTriangle(draw::Rect{x0, boundary, Sum(x1, -1), verticalCentre_}, 3, Green);
    else if (boundary > verticalCentre_)
        display_->DrawFilledTriangle(draw::Rect{x0, verticalCentre_, Sum(x1, -1), boundary}, 1, Green);
}

void Z15Vs::DrawTcasFlag() {
    static const char* const kLetters[4] = {"T", "C", "A", "S"};
    for (int i = 0; i < 4; ++i)
        display_->DrawTextXY(tcasAnchor_.x, Sum(tcasAnchor_.y, static_cast<long long>(i) * tcasStep_), kLetters[i],
                             Black, Red, 160);
}

void Z15Vs::DrawDigits() {
    draw::Colour colour = Red;
    bool boxed = false;
    switch (status_) {
        case 1: colour = Green; break;
        case 3: colour = Amber; boxed = true; break;
        case 4: colour = Green; boxed = true; break;
        case 5: colour = Amber; break;
        default: break;
    }
    if (raActive_ && (raSense_ ? clamped_ < raLimit_ : clamped_ > raLimit_)) colour = Red;
    if (std::fabs(clamped_) < 200.0) return;
    char text[6];
    // Hundreds of ft/min, rounded: 1500 gives 15.02 + 0.5 and prints 15. The divisor 99.9 moves
    // the step slightly below the half, so 1249 already prints 13.
    FormatText(text, sizeof text, "%02d", Trunc(std::fabs(raw_) / 99.9 + 0.5));
    if (std::fabs(raw_) > range_) {
        const draw::Point& p = raw_ > 0.0 ? aboveAnchor_ : belowAnchor_;
        display_->DrawTextXY(p.x, p.y, text, Black, Green, 213);
        return;
    }
    DisplayTextItem item;
    item.x = needle_.right;
    // Above zero the text sits one text height over the tip, below zero it starts at the tip, so
    // it keeps to the side away from the needle.
    item.y = clamped_ > 0.0 ? Sum(needle_.bottom, -height160_) : needle_.bottom;
    item.text = text;
    item.background = Black;
    item.colour = colour;
    item.flags = boxed ? 0x24 : 0x20;
    item.lineColour = Amber;
    display_->DrawTextItem(item);
}
