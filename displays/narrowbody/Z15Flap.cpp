/*
 * Draws slat and flap position as triangular pointers moving along two curved tracks, joined to a
 * wing symbol by chords. Angles become percent of travel, and lookup tables turn the percent into
 * a track angle and a pointer angle. Layout computes origins, dots and zero tips; Update redraws
 * the symbol, then targets, actual pointers and chords in that order, because DrawPointer leaves
 * its tip and track end in members that DrawChords reads. The last pointer drawn for a surface
 * before its chords must therefore be the actual one.
 */
#include "Z15Flap.h"

#include <cmath>
#include <cstdlib>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "FiniteField.h"
#include "FlasherReads.h"
#include "GaugeGeometry.h"
#include "LimitFunctions.h"
#include "Table.h"
#include "TextItemAt.h"
#include "Z15Lfi.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% Z15Flap KT-P-0001-03-4104 Z15Flap.cpp 1.2";
const char kHeaderIdent[] = "%Z% Z15Flap KT-P-0001-03-4104 Z15Flap.h 1.2";

// Detents in degrees, none smaller than the one before it. The slats have 22 degrees at both the
// second and the third, so those two dots coincide; Update therefore fills slat dots 0, 1 and 3,
// and DrawChords counts at most two slat dots.
const double kFlapDetents[Z15Flap::kDetents] = {10.0, 15.0, 20.0, 40.0};
const double kSlatDetents[Z15Flap::kDetents] = {18.0, 22.0, 22.0, 27.0};

// A pointer angle the drawing can use: not a number as retracted, the rest
// held to a little beyond the full travel.
double Usable(double angle, double travel) { return FiniteLimited(-travel, 2.0 * travel, angle); }
}  // namespace

Z15Flap::Z15Flap() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {
    for (int k = 0; k < kDetents; ++k) {
        // Percent of full travel, the unit in which the tables are read: flap 15 of 40 degrees
        // gives 37.5, slat 18 of 27 about 66.7.
        detent_[kFlap][k] = kFlapDetents[k] / travel_[kFlap] * 100.0;
        detent_[kSlat][k] = kSlatDetents[k] / travel_[kSlat] * 100.0;
    }
    pointerTable_[kFlap] = std::make_unique<Table>(Z15Lfi::FlapTravel(), Z15Lfi::FlapPointer());
    trackTable_[kFlap] = std::make_unique<Table>(Z15Lfi::FlapTravel(), Z15Lfi::FlapTrack());
    pointerTable_[kSlat] = std::make_unique<Table>(Z15Lfi::SlatTravel(), Z15Lfi::SlatPointer());
    trackTable_[kSlat] = std::make_unique<Table>(Z15Lfi::SlatTravel(), Z15Lfi::SlatTrack());
}

Z15Flap::~Z15Flap() = default;

void Z15Flap::RegisterIdents() {
    BaseDisplayItem::RegisterIdents();
    RegisterRevision(Z15Lfi::kIdent);
}

draw::Point Z15Flap::TrackPoint(int surface, double percent) {
    const int s = surface & 1;
    return gauge::AtAngle(origin_[s].x, origin_[s].y, trackRadius_, trackTable_[s]->Lookup(percent));
}

void Z15Flap::Layout() {
    origin_[kFlap] = PercentToPoint(67, 72);
    origin_[kSlat] = PercentToPoint(35, 72);
    trackRadius_ = ScaleLength(83);
    pointerLength_ = ScaleLength(25);
    flapLabel_ = PercentToPoint(50, 12);
    slatLabel_ = PercentToPoint(20, 12);
    fLabel_ = PercentToPoint(80, 12);
    textPoint_ = PercentToPoint(50, 50);
    const int h = ScaleLength(3);
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < kDetents; ++k) {
            // TrackPoint reads origin_ and trackRadius_, so both have to be set before this loop.
            const draw::Point p = TrackPoint(s, detent_[s][k]);
            dot_[s][k] = draw::Rect{Sum(p.x, -h), Sum(p.y, -h), Sum(p.x, h), Sum(p.y, h)};
            dotRightBottom_[s][k] = draw::Point{dot_[s][k].right, dot_[s][k].bottom};
            dotLeftBottom_[s][k] = draw::Point{dot_[s][k].left, dot_[s][k].bottom};
        }
    // The zero-position tips and the symbol's corners, without drawing.
    for (int s = 0; s < 2; ++s) {
        const draw::Point t = TrackPoint(s, 0.0);
        const double a = pointerTable_[s]->Lookup(0.0);
        corner_[s][0] = gauge::AtAngle(t.x, t.y, pointerLength_, a);
        corner_[s][1] = gauge::AtAngle(t.x, t.y, pointerLength_, s == kFlap ? a - 40.0 : a + 40.0);
        // Tip and zero tip start out equal, so GetFlapTip and GetSlatTip give the retracted
        // position until a pointer is drawn.
        zeroTip_[s] = tip_[s] = corner_[s][0];
        trackEnd_[s] = draw::Point{t.x, Sum(dot_[s][0].top, -1)};
    }
}

void Z15Flap::Line(const draw::Point& a, const draw::Point& b, draw::Colour colour) {
    display_->DrawLine(a.x, a.y, b.x, b.y, thinLineWidth_, colour);
}

void Z15Flap::DrawPointer(int surface, double angle, draw::Colour colour) {
    const int s = surface & 1;
    angle = Usable(angle, travel_[s]);
    const double p = angle / travel_[s] * 100.0;
    const draw::Point t = TrackPoint(s, p);
    const double a = pointerTable_[s]->Lookup(p);
    draw::Point q1 = gauge::AtAngle(t.x, t.y, pointerLength_, a);
    // Both corners lie one pointer length from the track point and 40 degrees apart, so the
    // pointer is an isosceles triangle; flap and slat pointers open to opposite sides.
    draw::Point q2 = gauge::AtAngle(t.x, t.y, pointerLength_, s == kFlap ? a - 40.0 : a + 40.0);
    Line(t, q1, colour);
    Line(q1, q2, colour);
    Line(q2, t, colour);
    // The track end decides how many dots DrawChords counts as passed. Up to 5 degrees it is held
    // just above the first dot, so none counts; beyond that it follows the tip.
    if (angle > 5.0)
        trackEnd_[s] = q1;
    else
        trackEnd_[s].y = Sum(dot_[s][0].top, -1);
    // A pointer at zero also renews the corners of the wing symbol and the point where the chords
    // start.
    if (angle < 0.001) {
        corner_[s][0] = q1;
        corner_[s][1] = q2;
        zeroTip_[s] = q1;
    }
    tip_[s] = q1;
}

void Z15Flap::DrawSymbol() {
    // These calls matter for what they store as well: the zero corners that the outline below
    // joins, and a tip and track end at zero that stand until Update draws the real pointers.
    DrawPointer(kSlat, 0.0, Black);
    DrawPointer(kFlap, 0.0, Black);
    const draw::Point &s1 = corner_[kSlat][0], &s2 = corner_[kSlat][1];
    const draw::Point &f1 = corner_[kFlap][0], &f2 = corner_[kFlap][1];
    Line(s2, f2, LightGrey);
    Line(f2, f1, LightGrey);
    Line(f1, s1, LightGrey);
    Line(s1, s2, LightGrey);
    // The filled body is a rectangle between the first corners of both surfaces, with a triangle
    // at each end reaching out to the second corners.
    display_->FillRect(draw::Rect{s1.x, s2.y, f1.x, s1.y}, Grey);
    display_->DrawFilledTriangle(draw::Rect{f1.x, s2.y, f2.x, s1.y}, 2, Grey);
    display_->DrawFilledTriangle(draw::Rect{s2.x, s2.y, s1.x, s1.y}, 3, Grey);
}

void Z15Flap::DrawChords(int surface, draw::Colour colour) {
    const int s = surface & 1;
    const int y = trackEnd_[s].y;
    // Chords between the dots passed, then a line from the last passed dot to the tip.
    const int maxChords = s == kFlap ? 3 : 2;
    // Screen y grows downwards, so a dot is passed once the track end is below its top. The last
    // dot is left out of the count. With two dots passed, the lines run from the zero tip to dot
    // 0, on to dot 1 and then to the pointer tip.
    int passed = 0;
    while (passed < maxChords && y > dot_[s][passed].top) ++passed;
    if (passed == 0) {
        Line(zeroTip_[s], tip_[s], colour);
        return;
    }
    for (int k = 0; k < passed; ++k) {
        const draw::Point& from = k == 0 ? zeroTip_[s] : (s == kFlap ? dotLeftBottom_[s][k - 1] : dotRightBottom_[s][k - 1]);
        Line(from, dotRightBottom_[s][k], colour);
    }
    Line(dotRightBottom_[s][passed - 1], tip_[s], colour);
}

// The first matching bit wins, in the order flap relief, alpha lock, slat lock, flap lock: bits 40
// give "A LOCKED", not "S LOCKED". Without such a bit the configuration code selects the text,
// green for the first group of codes and cyan for the second. A code in neither gives null, and
// Update then draws no text.
const char* Z15Flap::ConfigurationText(const Z15FlapRecord& r, draw::Colour& colour, bool& flashing) {
    flashing = false;
    if (r.bits & 4) {
        colour = Amber;
        return "F RELIEF";
    }
    if (r.bits & 32) {
        colour = Cyan;
        flashing = true;
        return "A LOCKED";
    }
    if (r.bits & 8) {
        colour = Amber;
        return "S LOCKED";
    }
    if (r.bits & 16) {
        colour = Amber;
        return "F LOCKED";
    }
    colour = Green;
    switch (r.configuration) {
        case 2: return " 1";
        case 3: return " 2";
        case 4: return " 3";
        case 5: return "FULL";
        case 16: return "1+F";
        case 30: return "2 A";
        default: break;
    }
    colour = Cyan;
    switch (r.configuration) {
        case 10: return " 0";
        case 12: return " 1";
        case 13: return " 2";
        case 14: return " 3";
        case 15: return "FULL";
        default: return nullptr;
    }
}

void Z15Flap::Update(const Z15FlapRecord& r) {
    if (!display_) return;
    DrawSymbol();
    const draw::Colour flapColour = (r.bits & (4 | 16 | 1)) ? Amber : Green;
    // Alpha lock is tested first and keeps the slats green even with a slat fault or lock: bits 34
    // give green, bits 2 alone amber.
    const draw::Colour slatColour = (r.bits & 32) ? Green : ((r.bits & (8 | 2)) ? Amber : Green);
    const double flap = Usable(r.flapAngle, travel_[kFlap]);
    const double slat = Usable(r.slatAngle, travel_[kSlat]);
    // With both surfaces below 0.1 degrees, the symbol and two zero pointers are the whole
    // picture; dots, targets, chords, labels and text are skipped.
    if (flap < 0.1 && slat < 0.1) {
        DrawPointer(kFlap, 0.0, flapColour);
        DrawPointer(kSlat, 0.0, slatColour);
        return;
    }
    for (int k = 0; k < kDetents; ++k) display_->FillRect(dot_[kFlap][k], White);
    for (int k : {0, 1, 3}) display_->FillRect(dot_[kSlat][k], White);
    // A target shows when it is finite and at least 1 degree from the actual position: flap 10
    // with target 10.5 draws none. The blue pointer has to precede the actual one, which then
    // overwrites the tip and track end for the chords.
    if (std::isfinite(r.flapTarget) && std::fabs(r.flapTarget - flap) >= 1.0) DrawPointer(kFlap, r.flapTarget, Blue);
    if (std::isfinite(r.slatTarget) && std::fabs(r.slatTarget - slat) >= 1.0) DrawPointer(kSlat, r.slatTarget, Blue);
    DrawPointer(kFlap, flap, flapColour);
    DrawPointer(kSlat, slat, slatColour);
    DrawChords(kFlap, flapColour);
    DrawChords(kSlat, slatColour);

    constexpr std::uint16_t kLabel = DisplayItemFlag::Centred | DisplayItemFlag::Font160;
    DrawTextItemAt(*display_, flapLabel_, "FLAP", (r.bits & 1) ? Amber : ((r.rest & 0xFF) ? White : Cyan), kLabel);
    DrawTextItemAt(*display_, slatLabel_, "S", (r.bits & 2) ? Amber : Green, kLabel);
    DrawTextItemAt(*display_, fLabel_, "F", (r.bits & 1) ? Amber : Green, kLabel);

    draw::Colour colour = Green;
    bool flashing = false;
    const char* text = ConfigurationText(r, colour, flashing);
    if (!text) return;
    if (flashing) {
        // The record's flasher phase shows here alone.
        FlasherReads::Note(FlasherReads::kOneSecond);
        if (r.slowFlasher) colour = BaseDisplay::DimColour(colour);
    }
    gauge::Text(*display_, textPoint_, text, colour, DisplayItemFlag::Centred | DisplayItemFlag::Font213, White);
}
