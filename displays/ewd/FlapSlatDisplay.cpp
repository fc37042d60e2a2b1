/*
 * Draws the slat/flap picture from one record. Layout fixes the wing corners and the far ends of
 * the two tracks, and SlatPoint and FlapPoint turn a travel in percent into a point on them.
 * Update draws target marks, wing, detent dots, configuration text, letters and finally the moving
 * surfaces. DrawLetters also leaves behind the two text flags from which the next Update chooses
 * the surface colours.
 */
#include "FlapSlatDisplay.h"

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "GaugeGeometry.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
const char kSourceIdent[] = "%Z% FlapSlatDisplay KT-P-0001-03-1141 FlapSlatDisplay.cpp 1.3";
const char kHeaderIdent[] = "%Z% FlapSlatDisplay KT-P-0001-03-1141 FlapSlatDisplay.h 1.1";
const char kTablesIdent[] = "%Z% Z26Lfi KT-P-0001-03-1141 Z26Lfi.cpp 1.1";
bool identsRegistered = false;

// Some bits outrank others in DrawLetters: alpha lock hides slats locked, flap relief hides flaps
// locked, and each of these hides the amber letter.
constexpr std::uint8_t kFlapAmber = 0x01;
constexpr std::uint8_t kSlatAmber = 0x02;
constexpr std::uint8_t kFlapRelief = 0x04;
constexpr std::uint8_t kSlatsLocked = 0x08;
constexpr std::uint8_t kFlapsLocked = 0x10;
constexpr std::uint8_t kAlphaLock = 0x20;

// Slat and flap targets (travel %) of the configuration codes; -1 none.
struct Target {
    int code;
    int slat;
    int flap;
};
// Codes are matched by value, so their order is free. Code 16 shares the slat travel of code 2 but
// adds 40% flap. A code listed here but not in ConfigText would get its target marks together with
// the " XX" text.
constexpr Target kTargets[] = {{1, 0, 0}, {2, 40, 0}, {16, 40, 40}, {3, 70, 60}, {4, 100, 80}, {5, 100, 100}};

const char* ConfigText(int code) {
    switch (code) {
        case 1: return " 0 ";
        case 2: return " 1 ";
        case 3: return " 2 ";
        case 4: return " 3 ";
        case 5: return "FULL";
        case 16: return "1+F";
        default: return nullptr;
    }
}
}  // namespace

FlapSlatDisplay::FlapSlatDisplay() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void FlapSlatDisplay::RegisterIdents() {
    RegisterClassIdents(identsRegistered, "FlapSlatDisplay", {kSourceIdent, kHeaderIdent, kTablesIdent});
}

int FlapSlatDisplay::GetSlatTarget(int code) const {
    for (const Target& t : kTargets)
        if (t.code == code) return t.slat;
    return -1;
}

int FlapSlatDisplay::GetFlapTarget(int code) const {
    for (const Target& t : kTargets)
        if (t.code == code) return t.flap;
    return -1;
}

void FlapSlatDisplay::Layout() {
    const draw::Rect r = GetRect();
    a_ = PercentToPoint(40, 7);
    b_ = PercentToPoint(48, 7);
    c_ = PercentToPoint(38, 25);
    d_ = PercentToPoint(50, 28);
    wing_[0] = draw::Rect{a_.x, a_.y, b_.x, b_.y};
    wing_[1] = draw::Rect{c_.x, c_.y, d_.x, d_.y};
    wing_[2] = draw::Rect{a_.x, a_.y, c_.x, c_.y};
    wing_[3] = draw::Rect{b_.x, b_.y, d_.x, d_.y};
    // The two edges run in opposite senses, the left one upwards from C to A and the right one
    // downwards from B to D. DrawSurface therefore negates the left one only.
    leftEdge_ = draw::Point{a_.x - c_.x, a_.y - c_.y};
    rightEdge_ = draw::Point{d_.x - b_.x, d_.y - b_.y};
    configAnchor_ = PercentToPoint(38, 42);
    fAnchor_ = PercentToPoint(85, 0);
    sAnchor_ = PercentToPoint(10, 0);
    slatEnd_ = draw::Point{Sum(r.left, ScaleLength(40)), Sum(r.bottom, -ScaleLength(40))};
    flapEnd_ = draw::Point{Sum(r.right, -ScaleLength(15)), Sum(r.bottom, -ScaleLength(40))};
    dotOffset_ = ScaleLength(10);
}

// Linear between A at 0 and slatEnd_ at 100, and beyond that end above 100, which DrawSurface
// uses. With A at x 300 and the end at x 100, a travel of 50 gives 300 - 100 = 200. The
// differences are taken in double, so they cannot overflow an int.
draw::Point FlapSlatDisplay::SlatPoint(double t) const {
    const double f = t / 100.0;
    return draw::Point{Sum(a_.x, -static_cast<long long>(Trunc(f * (static_cast<double>(a_.x) - slatEnd_.x)))),
                       Sum(a_.y, Trunc(f * (static_cast<double>(slatEnd_.y) - a_.y)))};
}

draw::Point FlapSlatDisplay::FlapPoint(double t) const {
    const double f = t / 100.0;
    return draw::Point{Sum(b_.x, Trunc(f * (static_cast<double>(flapEnd_.x) - b_.x))),
                       Sum(b_.y, Trunc(f * (static_cast<double>(flapEnd_.y) - b_.y)))};
}

void FlapSlatDisplay::DrawTarget(const draw::Point& p) {
    const int y = Sum(p.y, ScaleLength(28));
    // The width follows the scale, but the height is a fixed 2 units either side of y.
    display_->DrawFilledRectangle(
        draw::Rect{Sum(p.x, -ScaleLength(4)), Sum(y, -2), Sum(p.x, ScaleLength(4)), Sum(y, 2)}, Cyan);
}

void FlapSlatDisplay::DrawDot(const draw::Point& p) {
    const int h = ScaleLength(3);
    const int y = Sum(p.y, dotOffset_);
    display_->FillRect(draw::Rect{Sum(p.x, -h), Sum(y, -h), Sum(p.x, h), Sum(y, h)}, White);
}

void FlapSlatDisplay::Update(const FlapSlatRecord& record) {
    // The text flags are the ones DrawLetters set in the previous drawn frame, as it runs further
    // down. A lock flag therefore changes the text in its own frame and the surface colour in the
    // next. Both flags start false, so the first frame is amber.
    flapColour_ = flapTextOk_ && record.flapDataValid ? Green : Amber;
    slatColour_ = slatTextOk_ && record.slatDataValid ? Green : Amber;
    record_ = record;
    if (!display_) return;
    const int code = record_.configuration;
    const int slatTarget = GetSlatTarget(code);
    const int flapTarget = GetFlapTarget(code);
    // A target of 0 is valid, hence the test against -1 by sign. The mark goes only when the
    // surface is in position and the configuration is reached: code 3 shows marks at slat 70 and
    // flap 60 until then.
    if (slatTarget >= 0 && !(record_.slatsInPosition && record_.configurationReached)) DrawTarget(SlatPoint(slatTarget));
    if (flapTarget >= 0 && !(record_.flapsInPosition && record_.configurationReached)) DrawTarget(FlapPoint(flapTarget));
    for (const draw::Rect& line : wing_) display_->DrawLine(line, thinLineWidth_, Grey);

    // Does not look at configurationReached, so a target mark can still show while the dots, the
    // configuration text and the letters are hidden.
    const bool clean = code == 1 && record_.flapsInPosition && record_.slatsInPosition;
    if (!clean) {
        // These are the non-zero travels of kTargets written out again, so a changed detent has to
        // be changed in both places.
        for (double t : {40.0, 70.0, 100.0}) DrawDot(SlatPoint(t));
        for (double t : {40.0, 60.0, 80.0, 100.0}) DrawDot(FlapPoint(t));
        if (const char* text = ConfigText(code)) {
            const bool set = record_.configurationReached && record_.flapsInPosition && record_.slatsInPosition;
            display_->DrawText(configAnchor_, text, Black, set ? Green : Cyan, 213);
        } else {
            display_->DrawText(configAnchor_, " XX", Black, Amber, 213);
        }
    }
    DrawLetters();
    // The record holds angles in degrees; the tables turn them into the percent travel that the
    // track points need.
    const double flapTravel = tables_.FlapTravel(record_.flapAngle);
    const double slatTravel = tables_.SlatTravel(record_.slatAngle);
    DrawSurface(true, slatTravel);
    DrawSurface(false, flapTravel);
}

void FlapSlatDisplay::DrawLetters() {
    const std::uint8_t flags = record_.flags;
    const bool clean = record_.configuration == 1 && record_.flapsInPosition && record_.slatsInPosition;
    DisplayTextItem item;
    item.background = Black;
    item.flags = 0x11;
    bool flashing = false;
    // Set even when the clean configuration hides the letters, because the surface colour depends
    // on it. With flags 0x28 alpha lock wins over slats locked, and this stays true.
    slatTextOk_ = true;
    if (flags & kAlphaLock) {
        item.text = "A LOCKED";
        item.colour = Green;
        flashing = true;
    } else if (flags & kSlatsLocked) {
        item.text = "S LOCKED";
        item.colour = Amber;
        slatTextOk_ = false;
    } else {
        item.text = "   S";
        item.colour = flags & kSlatAmber ? Amber : White;
    }
    item.x = sAnchor_.x;
    item.y = sAnchor_.y;
    // The flasher is read by a text that flashes.
    auto dim = [] { return GetSlowFlasher() != 0; };
    if (!clean) display_->DrawTextItemFlashing(item, flashing && dim());

    // The item and this variable are reused for the flap text, which would otherwise flash along
    // with "A LOCKED".
    flashing = false;
    flapTextOk_ = true;
    if (flags & kFlapRelief) {
        item.text = "F RELIEF";
        item.colour = Green;
        flashing = true;
    } else if (flags & kFlapsLocked) {
        item.text = "F LOCKED";
        item.colour = Amber;
        flapTextOk_ = false;
    } else {
        item.text = "F";
        item.colour = flags & kFlapAmber ? Amber : White;
    }
    item.x = fAnchor_.x;
    item.y = fAnchor_.y;
    if (!clean) display_->DrawTextItemFlashing(item, flashing && dim());
}

void FlapSlatDisplay::DrawSurface(bool slats, double travel) {
    const draw::Colour colour = slats ? slatColour_ : flapColour_;
    const int w = thinLineWidth_;
    // Written as a negated test so that a travel that is not a number also becomes 0. Below 1% no
    // track line is drawn, only the symbol at its rest place.
    if (!(travel >= 1.0)) travel = 0.0;
    if (travel >= 1.0) {
        const draw::Point start = slats ? a_ : b_;
        const draw::Point end = slats ? SlatPoint(travel) : FlapPoint(travel);
        display_->DrawLine(start.x, start.y, end.x, end.y, w, colour);
    }
    // The limits keep the symbol from shrinking at the ends of the track. Slats always span 14%:
    // travel 0 gives 0 to 14, 40 gives 33 to 47 and 100 gives 93 to 107. Flaps span at least 9%: 0
    // gives 0 to 10, 60 gives 56 to 65 and 100 gives 96 to 105.
    const double t1 = slats ? gauge::Held(0.0, travel - 7.0, 93.0) : gauge::Held(0.0, travel - 4.0, 96.0);
    const double t2 = slats ? gauge::Held(14.0, travel + 7.0, 107.0) : gauge::Held(10.0, travel + 5.0, 110.0);
    const draw::Point p1 = slats ? SlatPoint(t1) : FlapPoint(t1);
    const draw::Point p2 = slats ? SlatPoint(t2) : FlapPoint(t2);
    // Slats move the leading edge of the wing section, flaps its trailing edge.
    const draw::Point shift = slats ? draw::Point{-leftEdge_.x, -leftEdge_.y} : rightEdge_;
    // Shifting by the wing edge gives the symbol's lower side. At travel 0 the slat symbol starts
    // on A and C, and the flap symbol on B and D, so both lie against the wing section.
    const draw::Point q1{Sum(p1.x, shift.x), Sum(p1.y, shift.y)};
    const draw::Point q2{Sum(p2.x, shift.x), Sum(p2.y, shift.y)};
    display_->DrawLine(p1.x, p1.y, p2.x, p2.y, w, colour);
    display_->DrawLine(q1.x, q1.y, q2.x, q2.y, w, colour);
    display_->DrawLine(p1.x, p1.y, q1.x, q1.y, w, colour);
    display_->DrawLine(p2.x, p2.y, q2.x, q2.y, w, colour);
}
