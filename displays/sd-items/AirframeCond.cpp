/*
 * Lays out and draws two variants of one cabin outline, each held in its own ZoneSet. Layout fills
 * both sets from the item's placement; Draw then uses the wide one and DrawThreeZones the narrow
 * one. The curved ends are made by drawing larger curves and blacking out the unwanted parts, so
 * the order of the drawing calls matters.
 */
#include "AirframeCond.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% AirframeCond KT-P-0001-03-1163 AirframeCond.cpp 1.2";
const char kHeaderIdent[] = "%Z% AirframeCond KT-P-0001-03-1163 AirframeCond.h 1.1";
const char* const kNames[AirframeCond::kZones] = {"CKPT", "FWD", "MID", "AFT"};
}  // namespace

AirframeCond::AirframeCond() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void AirframeCond::Layout() {
    LayoutSet(wide_, true);
    LayoutSet(narrow_, false);
}

void AirframeCond::LayoutSet(ZoneSet& s, bool wide) {
    const auto P = [this](double x, double y) { return PercentToPoint(x, y); };
    const auto S = [this](double n) { return ScaleLength(n); };
    const auto L = [&](double x0, double y0, double x1, double y1) {
        const draw::Point a = P(x0, y0), b = P(x1, y1);
        return draw::Rect{a.x, a.y, b.x, b.y};
    };
    const double end = wide ? 95 : 85;
    // Restarting the count lets Layout run again: the wide variant fills the five lines exactly,
    // so appending to an old count would run past the array.
    s.lineCount = 0;
    s.lines[s.lineCount++] = L(wide ? 17 : 20, 8, end, 8);
    s.lines[s.lineCount++] = L(8, 90, end, 90);
    if (wide) {
        s.lines[s.lineCount++] = L(22, 8, 22, 90);
        s.lines[s.lineCount++] = L(35, 65, 35, 90);
        s.lines[s.lineCount++] = L(72, 65, 72, 90);
    } else {
        s.lines[s.lineCount++] = L(30, 8, 30, 90);
        s.lines[s.lineCount++] = L(60, 30, 60, 90);
    }
    // Tail: the arc's upper and lower ends, its middle masked.
    const draw::Point tp = P(end, 8), tq = P(end, 90);
    // The box reaches 50 units left and 30 right of the body's end, so the From and To points, 30
    // in from its right edge, stand close to the ends of the two long lines.
    s.tailArc.left = tp.x - S(50);
    s.tailArc.right = s.tailArc.left + S(80);
    s.tailArc.top = tp.y - S(2);
    s.tailArc.bottom = tq.y + S(2);
    s.tailFrom = draw::Point{s.tailArc.right - S(30), s.tailArc.bottom};
    s.tailTo = draw::Point{s.tailArc.right - S(30), s.tailArc.top};
    // Keeps 30 units of the curve at the top and at the bottom; the 5 extra on the right cover the
    // stroke on the box edge.
    s.masks[0] = draw::Rect{tp.x, s.tailArc.top + S(30), s.tailArc.right + S(5), s.tailArc.bottom - S(30)};
    // Nose: the lower curve, and the upper-left part of an ellipse.
    const draw::Point n = P(9, 90), m = P(9, 40);
    s.noseArc.left = n.x - S(50);
    s.noseArc.right = s.noseArc.left + S(70);
    s.noseArc.top = m.y;
    s.noseArc.bottom = n.y;
    s.noseFrom = draw::Point{s.noseArc.right - S(30), m.y};
    s.noseTo = draw::Point{s.noseArc.right - S(30), n.y};
    const draw::Point e = P(8, 9), f = P(15, 45);
    s.ellipse = draw::Rect{e.x, e.y, e.x + S(150), e.y + S(100)};
    // Two fills leave the ellipse's upper-left part: this one clears to the right of f from 2
    // units below the top, the next clears downwards from 49 of the 100 units of height.
    s.masks[1] = draw::Rect{f.x + S(5), e.y + S(2), s.ellipse.right + S(5), s.ellipse.bottom + S(5)};
    s.masks[2] = draw::Rect{f.x - S(60), e.y + S(49), s.ellipse.right + S(5), s.ellipse.bottom + S(5)};

    s.zones = wide ? 4 : 3;
    // Row 0 is the wide body, row 1 the narrow, in percent of the placement. On an item 200 wide,
    // the wide FWD label starts 50 in and is 10 wide, its value 47 in and 20 wide.
    const double labelX[2][4] = {{10, 25, 50, 80}, {10, 40, 70, 70}};
    const double labelY = wide ? 25 : 40;
    const double valueX[2][4] = {{10, 23.5, 45, 75}, {18, 48, 78, 78}};
    const double valueY = wide ? 45 : 40;
    // AFT takes slot 2 here to match the third argument of DrawThreeZones. Slot 3 is laid out as
    // well, but the narrow zone count of 3 keeps it from being drawn.
    const char* const narrowNames[4] = {"CKPT", "FWD", "AFT", "MID"};
    for (int z = 0; z < kZones; ++z) {
        DisplayItemPlacement t = placement_;
        t.width = placement_.width * 0.05;
        t.height = placement_.height * 0.05;
        t.x = placement_.x + placement_.width * labelX[wide ? 0 : 1][z] / 100.0;
        t.y = placement_.y + placement_.height * labelY / 100.0;
        s.label[z].Initialise(t);
        s.label[z].SetText(wide ? kNames[z] : narrowNames[z], true, false, false, false);
        DisplayItemPlacement v = placement_;
        v.width = placement_.width * 0.10;
        v.height = placement_.height * 0.10;
        v.x = placement_.x + placement_.width * valueX[wide ? 0 : 1][z] / 100.0;
        v.y = placement_.y + placement_.height * valueY / 100.0;
        s.value[z].Initialise(v);
    }
}

void AirframeCond::DrawZoneOutline(ZoneSet& s) {
    display_->DrawLine(s.lines[0], thinLineWidth_, White);
    display_->DrawLine(s.lines[1], thinLineWidth_, White);
    display_->DrawArc(s.tailArc, s.tailFrom, s.tailTo, thinLineWidth_, White);
    display_->FillRect(s.masks[0], Black);
    display_->DrawArc(s.noseArc, s.noseFrom, s.noseTo, thinLineWidth_, White);
    display_->DrawEllipse(s.ellipse, thinLineWidth_, White);
    display_->FillRect(s.masks[1], Black);
    display_->FillRect(s.masks[2], Black);
    // Partitions and names come after the fills, which would otherwise black out whatever they
    // overlap.
    for (int k = 2; k < s.lineCount; ++k) display_->DrawLine(s.lines[k], thinLineWidth_, White);
    for (int z = 0; z < s.zones; ++z) s.label[z].Draw(White);
}

void AirframeCond::Draw(const float* t, bool invalid) {
    if (!display_ || !(scale_ > 0.0) || !t) return;
    DrawZoneOutline(wide_);
    for (int z = 0; z < kZones; ++z) {
        // Tested zone by zone, so one non-finite temperature marks just its own value and the
        // others still show numbers.
        if (invalid || !std::isfinite(t[z]))
            wide_.value[z].DrawValueStatus(0.0f, 2);
        else
            wide_.value[z].DrawValue(t[z]);
    }
}

void AirframeCond::DrawThreeZones(float cockpit, float forward, float aft) {
    if (!display_ || !(scale_ > 0.0)) return;
    DrawZoneOutline(narrow_);
    const float t[3] = {cockpit, forward, aft};
    for (int z = 0; z < 3; ++z) narrow_.value[z].DrawValue(t[z]);
}
