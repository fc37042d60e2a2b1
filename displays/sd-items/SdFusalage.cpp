/*
 * Draws a fuselage in side view for two body types from one set of laid-out parts. Layout places
 * the labels, readouts, lines and arcs of both bodies, and each draw call picks its own subset by
 * enum index. The tables in Layout must therefore keep the order of the enums. The picture is
 * built in layers, since black masks cut gaps into white shapes drawn before them.
 */
#include "SdFusalage.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% SdFusalage KT-P-0001-03-1169 SdFusalage.cpp 1.2";
const char kHeaderIdent[] = "%Z% SdFusalage KT-P-0001-03-1169 SdFusalage.h 1.1";
}  // namespace

SdFusalage::SdFusalage() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void SdFusalage::Layout() {
    // Places a child inside this item: x and y are percentages of its width and height, and size
    // scales both dimensions. With a width of 400, x = 30 and size = 5 give a child 20 wide, 120
    // from the item's x.
    const auto Child = [this](double x, double y, double size) {
        DisplayItemPlacement c = placement_;
        c.width = placement_.width * size / 100.0;
        c.height = placement_.height * size / 100.0;
        c.x = placement_.x + placement_.width * x / 100.0;
        c.y = placement_.y + placement_.height * y / 100.0;
        return c;
    };
    // In Label order. The last "AFT" shares its place with "MID", which works because no draw call
    // uses both.
    const struct {
        const char* text;
        double x;
    } labels[kLabels] = {{"CKPT", 10}, {"FWD", 30}, {"MID", 55}, {"AFT", 80}, {"AFT", 55}};
    for (int l = 0; l < kLabels; ++l) {
        label_[l].Initialise(Child(labels[l].x, 12, 5));
        label_[l].SetText(labels[l].text, true, false, false, false);
    }
    // In Readout order. kZone3 and kNarrowAftZone share a point in the same way.
    const double at[kReadouts][2] = {{10, 28}, {30, 28}, {50, 28}, {75, 28}, {50, 28}, {30, 60}, {75, 60}};
    for (int r = 0; r < kReadouts; ++r) {
        readout_[r].Initialise(Child(at[r][0], at[r][1], 10));
        if (r != kNarrowAftZone) readout_[r].SetFormat(false, true, false);
    }
    const double lines[kLines][4] = {{15, 8, 90, 8},  {15, 8, 70, 8},   {8, 50, 90, 50}, {8, 50, 70, 50},
                                     {27, 80, 50, 80}, {75, 80, 90, 80}, {27, 8, 27, 80}, {50, 30, 50, 80},
                                     {75, 30, 75, 80}, {27, 8, 27, 50},  {50, 30, 50, 50}, {8, 52, 90, 52},
                                     {8, 54, 90, 54}};
    for (int k = 0; k < kLines; ++k) {
        const draw::Point a = PercentToPoint(lines[k][0], lines[k][1]), b = PercentToPoint(lines[k][2], lines[k][3]);
        line_[k] = draw::Rect{a.x, a.y, b.x, b.y};
    }
    const auto S = [this](double n) { return ScaleLength(n); };
    // The box starts S(50) left of px and is S(80) wide, so the arc's ends, S(30) in from its
    // right side, fall at about px, where the outline's top and bottom lines stop. The mask covers
    // the bulge between the insets.
    const auto MakeTail = [&](double px, double qy, int inset, int widen) {
        Tail t;
        const draw::Point p = PercentToPoint(px, 8), q = PercentToPoint(px, qy);
        t.arc = draw::Rect{p.x - S(50), p.y, p.x - S(50) + S(80), q.y};
        t.from = draw::Point{t.arc.right - S(30), t.arc.bottom};
        t.to = draw::Point{t.arc.right - S(30), t.arc.top};
        t.mask = draw::Rect{p.x, t.arc.top + S(inset), t.arc.right + S(widen), t.arc.bottom - S(inset)};
        return t;
    };
    wideTail_ = MakeTail(90, 80, 30, 0);
    narrowTail_ = MakeTail(70, 50, 10, 10);
    const draw::Point n = PercentToPoint(9, 20), m = PercentToPoint(9, 50);
    nose_ = draw::Rect{n.x - S(50), m.y, n.x - S(50) + S(70), n.y};
    noseFrom_ = draw::Point{nose_.right - S(30), n.y};
    noseTo_ = draw::Point{nose_.right - S(30), m.y};
}

void SdFusalage::DrawLines(const int* lines, int count) {
    for (int k = 0; k < count; ++k) display_->DrawLine(line_[lines[k]], thinLineWidth_, White);
    // The masks run just below the floor line and must follow the white lines: in the wide body
    // they interrupt the walls that go on down to 80 percent.
    display_->DrawLine(line_[kMask1], thickLineWidth_, Black);
    display_->DrawLine(line_[kMask2], thickLineWidth_, Black);
}

void SdFusalage::DrawTail(const Tail& t) {
    display_->DrawArc(t.arc, t.from, t.to, thinLineWidth_, White);
    // This erases the middle of the tail arc and leaves its two ends, so it has to come after that
    // arc.
    display_->FillRect(t.mask, Black);
    display_->DrawArc(nose_, noseFrom_, noseTo_, thinLineWidth_, White);
}

void SdFusalage::DrawWideBody(const Zone* z) {
    if (!display_ || !(scale_ > 0.0) || !z) return;
    for (int l : {kCkpt, kMid, kFwd, kAft}) label_[l].Draw(White);
    const int lines[] = {kRoofWide, kFloorWide, kLowerForward, kLowerAft, kBulkheadWide, kForwardWall, kAftWall};
    DrawLines(lines, 7);
    DrawTail(wideTail_);
    // kNarrowAftZone sits between the cabin zones and the lower compartments in the enum, so z[4]
    // belongs to readout 5 and z[5] to readout 6. The caller must supply six entries.
    const int order[6] = {kZone1, kZone2, kZone3, kZone4, kForwardLower, kAftLower};
    for (int k = 0; k < 6; ++k) readout_[order[k]].Draw(z[k].temperature, z[k].state);
}

void SdFusalage::DrawNarrowBody(const Zone* z) {
    if (!display_ || !(scale_ > 0.0) || !z) return;
    for (int l : {kCkpt, kFwd, kNarrowAft}) label_[l].Draw(White);
    const int lines[] = {kRoofNarrow, kFloorNarrow, kBulkheadNarrow, kZoneWallNarrow};
    DrawLines(lines, 4);
    DrawTail(narrowTail_);
    readout_[kZone1].Draw(z[0].temperature, z[0].state);
    readout_[kZone2].Draw(z[1].temperature, z[1].state);
    // z[2] is passed over, so the array needs four entries although three are shown.
    readout_[kNarrowAftZone].Draw(z[3].temperature, z[3].state);
}
