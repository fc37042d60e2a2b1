/*
 * Draws a hull rectangle with valves on its edges and texts for the two systems, all driven by
 * single bytes of a raw record. Layout computes the geometry of all four valves, with every flap
 * position worked out in advance, so drawing just picks a flap by index. The narrow-body flag
 * selects positions in Layout and the third valve in Draw, so it must be set before Layout runs.
 * The hull is drawn before the valves because each valve blanks its own stretch of the outline.
 */
#include "SdPressOutline.h"
#include <cstring>

#include "BaseDisplay.h"
#include "DisplayColours.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% SdPressOutline KT-P-0001-03-1167 SdPressOutline.cpp 1.2";
const char kHeaderIdent[] = "%Z% SdPressOutline KT-P-0001-03-1167 SdPressOutline.h 1.1";

// CAB PRESS bytes of the SD record.
constexpr std::size_t kInletOpen = 102, kInletNormal = 103, kOutletOpen = 105, kOutletNormal = 106,
                      kOutletPartly = 107, kVentNormal = 108, kGndCoolOpen = 109, kSafetyOpen = 110,
                      kSys1Active = 111, kSys1Fault = 112, kSys2Active = 113, kSys2Fault = 114, kMode = 88;
}  // namespace

SdPressOutline::SdPressOutline() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

// Computes one valve's frame, label, side walls, flap positions and pivot. The rows of g follow
// ValveIndex, and their numbers are percentages of the hull, so 100 puts a frame outside the right
// or bottom edge and -2 outside the left one.
void SdPressOutline::LayoutValve(Valve& v, int index) {
    struct Geometry {
        double w, h, x, y, narrowX, narrowY;
        const char* label;
        double labelX, labelY, narrowLabelX;
        bool centred;
    } const g[kValves] = {{10, 4, 15, 100, 40, 100, "OUTLET", 13, 82, 35, false},
                          {2, 25, 100, 25, 100, 30, "SAFETY", 100, 8, 100, true},
                          {2, 25, -2, 25, -2, 25, "GND COOL", 5, 8, 5, true},
                          {10, 4, 8, 100, 8, 100, "INLET", 12, 82, 12, true}};
    const Geometry& k = g[index];
    const draw::Point a = PercentToPoint(narrow_ ? k.narrowX : k.x, narrow_ ? k.narrowY : k.y);
    // The cast drops the fraction: a height of 333 pixels at 4 percent gives 13.
    const int w = static_cast<int>(widthPixels_ * k.w / 100.0), h = static_cast<int>(heightPixels_ * k.h / 100.0);
    v.frame = draw::Rect{a.x, a.y, a.x + w, a.y + h};
    const draw::Rect& f = v.frame;
    DisplayItemPlacement t = placement_;
    t.width = placement_.width * 0.05;
    t.height = placement_.height * 0.05;
    t.x = placement_.x + placement_.width * (narrow_ ? k.narrowLabelX : k.labelX) / 100.0;
    t.y = placement_.y + placement_.height * k.labelY / 100.0;
    v.label.Initialise(t);
    v.label.SetText(k.label, true, k.centred, false, false);
    const auto S = [this](double n) { return ScaleLength(n); };
    const int s4 = S(4);
    draw::Point pivot;
    // Each case chooses the two walls that stay visible and the corner on which the flap turns.
    // kClosed lies along the frame's outer edge and kOpen swings away from the hull.
    switch (index) {
        case kOutlet:
            v.sides[0] = {f.left, f.top, f.left, f.bottom};
            v.sides[1] = {f.right, f.top, f.right, f.bottom};
            pivot = {f.left, f.bottom};
            v.flap[kClosed] = {f.left, f.bottom, f.right, f.bottom};
            v.flap[kOpen] = {pivot.x, pivot.y, pivot.x, pivot.y + S(narrow_ ? 60 : 80)};
            // Halfway position: the flap slants from the pivot to twice the frame height below the
            // frame. This is the one valve that sets kPartly; in the others that entry keeps its
            // default, so they must not be drawn with it.
            v.flap[kPartly] = {pivot.x, pivot.y, f.right, f.bottom + 2 * h};
            v.partly = true;
            break;
        case kSafety:
            v.sides[0] = {f.left, f.top, f.right, f.top};
            v.sides[1] = {f.left, f.bottom, f.right, f.bottom};
            pivot = {f.right, f.top};
            v.flap[kClosed] = {f.right, f.top, f.right, f.bottom};
            // The open flap reaches three frame widths outward: a frame 8 pixels wide gives a tip
            // 24 pixels beyond it. The next case mirrors this on the left.
            v.flap[kOpen] = {pivot.x, pivot.y, f.right + 3 * w, f.bottom};
            break;
        case kGndCool:
            v.sides[0] = {(f.left + f.right) / 2, f.top, f.left, f.top};
            v.sides[1] = {f.left, f.bottom, f.right, f.bottom};
            pivot = {f.left, f.top};
            v.flap[kClosed] = {f.left, f.top, f.left, f.bottom};
            v.flap[kOpen] = {pivot.x, pivot.y, f.left - 3 * w, f.bottom};
            break;
        default:
            v.sides[0] = {f.left, f.top, f.left, f.bottom};
            v.sides[1] = {f.right, f.top, f.right, f.bottom};
            pivot = {f.right, f.bottom};
            v.flap[kClosed] = {f.left, f.bottom, f.right, f.bottom};
            v.flap[kOpen] = {f.right, (f.top + f.bottom) / 2, f.right, (f.top + f.bottom) / 2 + S(60)};
            break;
    }
    v.pivot = draw::Rect{pivot.x - s4, pivot.y - s4, pivot.x + s4, pivot.y + s4};
}

void SdPressOutline::Layout() {
    GetRect();
    for (int v = 0; v < kValves; ++v) LayoutValve(valve_[v], v);
    const auto Text = [this](SdText& t, double x, double y, double size, const char* text) {
        DisplayItemPlacement p = placement_;
        p.width = placement_.width * size / 100.0;
        p.height = placement_.height * size / 100.0;
        p.x = placement_.x + placement_.width * x / 100.0;
        p.y = placement_.y + placement_.height * y / 100.0;
        t.Initialise(p);
        t.SetText(text, true, false, false, false);
    };
    Text(vent_, narrow_ ? 22 : 15, narrow_ ? 65 : 72, 5, "VENT");
    Text(system_[0], 30, narrow_ ? 15 : 10, 2, "SYS 1");
    Text(system_[1], 60, narrow_ ? 15 : 10, 2, "SYS 2");
    Text(man_, 45, 5, 2, "MAN");
}

void SdPressOutline::DrawValve(Valve& v, draw::Colour label, int flap) {
    v.label.Draw(label);
    // One edge of the frame lies on the hull's outline, so drawing it in black opens a gap there.
    // The walls, flap and pivot must follow, or the black would cover them.
    display_->DrawRectangle(v.frame, thinLineWidth_, Black);
    for (const draw::Rect& s : v.sides) display_->DrawLine(s, thinLineWidth_, White);
    display_->DrawLine(v.flap[flap], thinLineWidth_, Green);
    display_->DrawEllipse(v.pivot, thinLineWidth_, White);
}

// The record must extend at least through byte 114, the highest one read; its length can't be
// checked here. Any non-zero byte counts as set.
void SdPressOutline::Draw(const unsigned char* d) {
    if (!display_ || !(scale_ > 0.0) || !d) return;
    display_->DrawRectangle(GetRect(), thinLineWidth_, White);
    // If both systems are marked active, system 1 alone is drawn green. A system neither active
    // nor faulty gets no text.
    if (d[kSys1Active])
        system_[0].Draw(Green);
    else if (d[kSys2Active])
        system_[1].Draw(Green);
    std::int32_t mode;
    // The copy avoids reading an int through a byte pointer that may not be aligned. The four
    // bytes are taken in the machine's own byte order.
    std::memcpy(&mode, d + kMode, 4);
    if (narrow_ && mode == 0) man_.Draw(Green);
    // Faults come after the active system so that amber replaces green on the same text. Both can
    // show at once.
    if (d[kSys1Fault]) system_[0].Draw(Amber);
    if (d[kSys2Fault]) system_[1].Draw(Amber);
    vent_.Draw(d[kVentNormal] ? White : Amber);
    // Label and flap come from separate bytes, so an open valve can still have a white label. Open
    // wins when the open and partly bytes are both set.
    DrawValve(valve_[kOutlet], d[kOutletNormal] ? White : Amber,
              d[kOutletOpen] ? kOpen : (d[kOutletPartly] ? kPartly : kClosed));
    DrawValve(valve_[kSafety], d[kSafetyOpen] ? Amber : White, d[kSafetyOpen] ? kOpen : kClosed);
    if (narrow_)
        DrawValve(valve_[kInlet], d[kInletNormal] ? White : Amber, d[kInletOpen] ? kOpen : kClosed);
    else
        DrawValve(valve_[kGndCool], White, d[kGndCoolOpen] ? kOpen : kClosed);
}
