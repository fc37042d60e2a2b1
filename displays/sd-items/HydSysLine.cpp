/*
 * Lays out and draws one hydraulic system as a vertical column around a common axis. Layout places
 * the pump box, valve and triangles, then derives the connecting lines from their actual
 * positions, and fixes the reservoir scale and text points. The narrow-body mode and the junction
 * height are read there, so they must be set before it runs. Draw and DrawNarrow then colour the
 * same geometry from a record, one reading its colour bytes as letters and the other as flags,
 * while the bits set by ShowItem decide which optional parts appear.
 */
#include "HydSysLine.h"

#include <cmath>
#include <cstdio>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "TextItemAt.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% HydSysLine KT-P-0001-03-1118 HydSysLine.cpp 1.1";
const char kHeaderIdent[] = "%Z% HydSysLine KT-P-0001-03-1118 HydSysLine.h 1.1";

// The colour letters of the wide-body record.
draw::Colour LetterColour(char c) {
    // Any byte other than 'G' or 'W', zero included, gives amber, so a record in flag form would
    // come out amber throughout.
    switch (c) {
        case 'G': return Green;
        case 'W': return White;
        default: return Amber;
    }
}
// Any non-zero byte counts as green, even a letter that stands for another colour, so only records
// in flag form belong here.
draw::Colour Flag(std::uint8_t b) { return b ? Green : Amber; }
}  // namespace

HydSysLine::HydSysLine() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void HydSysLine::SetNarrowBody(std::uint8_t system) {
    narrow_ = 1;
    system_ = system;
}

void HydSysLine::ShowItem(int part) {
    // Each part is one bit, for example kRat (4) sets the value 16. Parts add up and numbers
    // outside the enumeration are ignored, which also keeps the shift in range.
    if (part >= kNoReservoir && part <= kMark17) parts_ |= 1u << part;
}

// The order of the end points matters for the stubs: DrawStub puts its slash at the second one.
void HydSysLine::PlaceLine(int i, int x0, int y0, int x1, int y1, bool vertical) {
    SystemLine::PixelPlacement p;
    p.scale = scale_;
    p.x0 = x0;
    p.y0 = y0;
    p.x1 = x1;
    p.y1 = y1;
    p.vertical = vertical ? 1 : 0;
    p.display = display_;
    line_[i].Initialise(p);
}

void HydSysLine::Layout() {
    const draw::Rect r = GetRect();
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    const int W = R - L, H = B - T;
    DisplayItemRectPlacement in;
    in.parentLeft = L;
    in.parentTop = T;
    in.parentRight = R;
    in.parentBottom = B;
    in.originX = L;
    in.originY = T;
    in.scale = scale_;
    in.display = display_;
    // The placement record is shared by all child items, so each call overwrites the five fields
    // that differ and keeps the parent rectangle, scale and display.
    auto place = [&in](BaseDisplayItem& item, double w, double h, double x, double y, bool centred) {
        in.width = w;
        in.height = h;
        in.x = x;
        in.y = y;
        in.centreHorizontally = centred ? 1 : 0;
        item.InitialiseInRect(in);
    };
    place(box_, 40, 10, 0, narrow_ ? (system_ == 0 ? 45 : 50) : 30, true);
    // The column axis, and the left side of the quantity marker 15 per cent of the width away from
    // it. For a width of 200 these are 100 and 70 from the left edge.
    x_ = L + W / 2;
    xl_ = x_ - W * 15 / 100;
    // A negative junction means none was set; the pump line then reaches the top and the
    // kSystemTop line shrinks to nothing.
    const int J = junctionY_ >= 0 ? junctionY_ : T;
    draw::Point boxTop, boxBottom;
    // The box must be placed before its edges are asked for; taking them from the box keeps the
    // lines attached to it when its height on the column changes.
    box_.GetTopCentre(boxTop);
    box_.GetBottomCentre(boxBottom);
    PlaceLine(kPumpUp, boxTop.x, boxTop.y, x_, J, true);
    PlaceLine(kSystemTop, x_, J, x_, T, true);
    place(valve_, 40, 10, 0, narrow_ ? 60 : 50, true);
    draw::Point valveTop, valveBottom;
    valve_.GetTopCentre(valveTop);
    valve_.GetBottomCentre(valveBottom);
    PlaceLine(kBoxToValve, boxBottom.x, boxBottom.y, valveTop.x, valveTop.y, true);
    PlaceLine(kValveSpan, x_, valveTop.y, x_, valveBottom.y, true);
    const int vb = valveBottom.y;
    const int ys = Sum(vb, ScaleLength(50));
    // Two alternatives below the valve: the full line down to the bottom for a column with a
    // reservoir, and a short stub of 50 scaled units for one without.
    PlaceLine(kValveToBottom, x_, vb, x_, B, true);
    PlaceLine(kValveStub, x_, vb, x_, ys, true);
    // The stubs reach 30 scaled units beyond the column's own rectangle on either side.
    const int out = ScaleLength(30);
    PlaceLine(kLowerLeftStub, x_, ys, L - out, ys, false);
    PlaceLine(kUpperLeftStub, x_, T, L - out, T, false);
    PlaceLine(kLowerRightStub, x_, ys, R + out, ys, false);
    PlaceLine(kUpperRightStub, x_, T, R + out, T, false);
    slash_ = W * 5 / 100;
    inset_ = ScaleLength(5);

    elecText_ = draw::Point{L - W * 25 / 100, T + H * 8 / 100};
    elecOvht_ = draw::Point{elecText_.x, Sum(elecText_.y, ScaleLength(20))};
    ratText_ = draw::Point{x_ + W * 30 / 100, T + H * 8 / 100};
    ratSpeed_ = draw::Point{ratText_.x, Sum(ratText_.y, ScaleLength(25))};
    rpmText_ = draw::Point{ratText_.x, Sum(ratSpeed_.y, ScaleLength(25))};

    place(elecTriangle_, 14, 5, 30, 8, false);
    elecTriangle_.SetDirection(SystemTriangle::kRight);
    place(ratTriangle_, 14, 5, 50, 8, false);
    ratTriangle_.SetDirection(SystemTriangle::kLeft);
    // Covers the same stretch as kValveStub, but is the one used by the wide body, where it takes
    // the reservoir colour.
    PlaceLine(kStubLevel, x_, ys, x_, vb, true);
    draw::Point elecLeft;
    elecTriangle_.GetLeftCentre(elecLeft);
    // The electric pump joins the axis at the height of its triangle, so the triangle has to be
    // placed first.
    const int yj = elecLeft.y;
    PlaceLine(kElecJunction, x_, yj, x_, T, true);
    PlaceLine(kElecConnection, elecLeft.x, yj, x_, yj, false);

    reservoirTop_ = Sum(vb, ScaleLength(2));
    PlaceLine(kReservoirLine, x_, reservoirTop_, x_, B, true);
    // The height in pixels that stands for a full scale in QuantityPixels.
    span_ = static_cast<double>(B) - reservoirTop_;
    const int bandWidth = W * 10 / 100, bandHeight = W * 30 / 100;
    // With 200 pixels between reservoir top and bottom, the green band starts 174 above the bottom
    // on the narrow body and 110 on the wide body. DrawReservoir replaces the vertical limits of
    // both bands with values from the record and keeps only their left and right sides.
    const int greenTop = B - (B - reservoirTop_) * (narrow_ ? 87 : 55) / 100;
    greenBand_ = draw::Rect{x_, greenTop, x_ + bandWidth, greenTop + bandHeight};
    amberBand_ = draw::Rect{x_, B - bandHeight, x_ + bandWidth, B};
    loAir_ = draw::Point{x_ + W * 15 / 100, T + H * 85 / 100};
    press_ = draw::Point{loAir_.x, T + H * 90 / 100};
    xx_ = draw::Point{x_ - W * 40 / 100, loAir_.y};
    slope_ = ScaleLength(10);
    tickLength_ = ScaleLength(10);
    GetRect();
}

int HydSysLine::QuantityPixels(float quantity, float fullScale) const {
    // The negated comparison also catches a full scale that is not a number, and a zero scale
    // never reaches the division.
    if (!(fullScale >= 1.0f) || !std::isfinite(fullScale) || !std::isfinite(quantity)) return 0;
    // A quantity of 6 on a full scale of 24 with a span of 200 gives 50 pixels. The result is not
    // limited to the span, so a quantity above full scale lies above the reservoir.
    const double px = static_cast<double>(quantity) / fullScale * span_;
    return displaymath::Trunc(px);
}

void HydSysLine::Text(const draw::Point& p, const char* text, draw::Colour colour, std::uint16_t flags) {
    DrawTextItemAt(*display_, p, text, colour, flags);
}

// Outlines the contents from the level y down to the bottom. The right side is left open because
// the reservoir line runs there, and the extra slanted line rises to the left from the level.
void HydSysLine::DrawMarker(int y, draw::Colour colour) {
    const int B = bottom_, w = thinLineWidth_;
    display_->DrawLine(xl_, y, xl_, B, w, colour);
    display_->DrawLine(xl_, y, x_, y, w, colour);
    display_->DrawLine(xl_, B, x_, B, w, colour);
    display_->DrawLine(xl_, Sum(y, -slope_), x_, y, w, colour);
}

void HydSysLine::DrawReservoir(const HydSdRecord& r) {
    const int B = bottom_;
    const float full = r.scale[0];
    // Entry 4 of the scale is the lower limit: it colours the line here and gives the top of the
    // amber band below. A quantity that is not a number fails the comparison and gives amber.
    line_[kReservoirLine].Draw(r.quantity >= r.scale[4] ? White : Amber);
    // Scale values are the block's: far off the scale they end at the 32-bit range, not past it.
    const auto Above = [&](float q) { return Sum(B, -static_cast<long long>(QuantityPixels(q, full))); };
    // Entry 1 is the upper end of the green band and entry 2 its length downwards. With a full
    // scale of 20, a span of 200 and entries 15 and 5, it runs from 150 to 100 pixels above the
    // bottom.
    const int greenTop = Above(r.scale[1]);
    display_->DrawRectangle(draw::Rect{greenBand_.left, greenTop, greenBand_.right,
                                       Sum(greenTop, QuantityPixels(r.scale[2], full))},
                            thinLineWidth_, Green);
    display_->DrawRectangle(draw::Rect{amberBand_.left, Above(r.scale[4]), amberBand_.right, B},
                            thinLineWidth_, Amber);
    DrawMarker(Above(r.quantity), LetterColour(r.quantityColour));
    // Low air pressure takes precedence over overheat because "PRESS" and "OVHT" use the same text
    // position.
    if (!r.airOk) {
        Text(loAir_, "LO AIR", Amber, DisplayItemFlag::Font160);
        Text(press_, "PRESS", Amber, DisplayItemFlag::Font160);
    } else if (r.overheat) {
        Text(press_, "OVHT", Amber, DisplayItemFlag::Font160);
    }
    if (Shown(kMark17)) {
        const int y17 = B - QuantityPixels(17.0f, full);
        const int x1 = Sum(x_, tickLength_);
        if (r.below17Litres) {
            display_->DrawLine(x_, y17 - 2, x1, y17 - 2, thinLineWidth_, Amber);
            display_->DrawLine(x_, y17 + 2, x1, y17 + 2, thinLineWidth_, Amber);
        } else {
            display_->DrawLine(x_, y17, x1, y17, thinLineWidth_, White);
        }
    }
}

void HydSysLine::DrawPumpBox(bool on, bool low, draw::Colour colour) {
    const draw::Rect b = box_.GetRect();
    const int w = thinLineWidth_;
    // Low pressure matters only while the pump is on. A pump that is off gets the amber cross bar
    // whatever the low flag says, and the colour passed in is used only for a pump that is on and
    // not low.
    if (on && low) {
        const int h = display_->GetFontHeight(DisplayFont::Main);
        // Raising the text by half the font height centres it vertically in the box.
        display_->DrawCentredText(draw::Point{box_.GetCentreX(), box_.GetCentreY() - h / 2}, "LO", Black, Amber,
                                  DisplayFont::Main);
        display_->DrawRectangle(b, w, Amber);
    } else if (on) {
        display_->DrawRectangle(b, w, colour);
        const int cx = box_.GetCentreX();
        display_->DrawLine(cx, b.top, cx, b.bottom, w, colour);
    } else {
        display_->DrawRectangle(b, w, Amber);
        const int cy = box_.GetCentreY();
        display_->DrawLine(b.left + inset_, cy, b.right - inset_, cy, w, Amber);
    }
}

// A stub and the slash at its far end.
void HydSysLine::DrawStub(int line, draw::Colour colour) {
    // Relies on Layout having given the outer end as the second point; the slash rises from lower
    // left to upper right through it.
    line_[line].Draw(colour);
    int x0, y0, x1, y1;
    line_[line].GetPoints(x0, y0, x1, y1);
    display_->DrawLine(x1 - slash_, y1 + slash_, x1 + slash_, y1 - slash_, thinLineWidth_, colour);
}

void HydSysLine::DrawElecPump(const HydSdRecord& r) {
    const bool a = r.elecRunning, b = r.spare57, c = r.elecPushButtonOut, d = r.elecFaultLatched,
               e = r.elecEngaged;
    // The label and the overheat text are decided independently of the triangle, so they also
    // appear in the case below that draws no triangle.
    Text(elecText_, "ELEC", c || (e && b) ? Amber : White, DisplayItemFlag::Font160);
    if (d) Text(elecOvht_, "OVHT", Amber, DisplayItemFlag::Font160);
    // The first matching case wins, so a push button that is out hides the running state. The
    // connection to the column is drawn only in the two cases with a filled triangle, both of
    // which need the pump running.
    if (c) {
        elecTriangle_.SetDirection(SystemTriangle::kRight);
        elecTriangle_.Draw(Amber);
    } else if (a && b) {
        elecTriangle_.SetDirection(SystemTriangle::kRightFilled);
        elecTriangle_.Draw(Amber);
        line_[kElecConnection].Draw(Amber);
    } else if (!a) {
        // Engaged but not running: no triangle is drawn at all.
        if (e) return;
        elecTriangle_.SetDirection(SystemTriangle::kRight);
        elecTriangle_.Draw(White);
    } else {
        // The direction is kept by the triangle between calls, so each case sets it again before
        // drawing.
        elecTriangle_.SetDirection(SystemTriangle::kRightFilled);
        elecTriangle_.Draw(Green);
        line_[kElecConnection].Draw(Green);
    }
}

void HydSysLine::DrawRat(const HydSdRecord& r) {
    draw::Colour text = White, triangle = White;
    int kind = SystemTriangle::kLeft;
    // The narrow body ignores the status and keeps a white label with an open white triangle.
    if (!narrow_) {
        switch (r.ratStatus) {
            case 0: break;
            case 1: kind = SystemTriangle::kLeftFilled; triangle = Green; break;
            // Status 2 turns only the label amber; status 3 also fills the triangle in amber, and
            // an unknown status leaves it open but amber.
            case 2: text = Amber; break;
            case 3: text = Amber; kind = SystemTriangle::kLeftFilled; triangle = Amber; break;
            default: text = Amber; triangle = Amber; break;
        }
    }
    Text(ratText_, "RAT", text, DisplayItemFlag::Font160);
    ratTriangle_.SetDirection(kind);
    ratTriangle_.Draw(triangle);
    if (!narrow_ && r.ratSpeed >= 100) {
        Text(rpmText_, "RPM", Cyan, DisplayItemFlag::Font160);
        // Twelve bytes hold the longest 32-bit integer, sign and terminator included.
        char speed[12];
        std::snprintf(speed, sizeof speed, "%d", r.ratSpeed);
        // Limits the text to four characters; a shorter one such as "950" already ends before this
        // position.
        speed[4] = '\0';
        Text(ratSpeed_, speed, Green, DisplayItemFlag::Font160);
    }
}

void HydSysLine::Draw(const HydSdRecord& r, bool withReservoir) {
    if (!CanDraw()) return;
    // The reservoir comes first because the kStubLevel line, drawn next, overlaps the upper part
    // of its line and must stay on top.
    if (withReservoir) DrawReservoir(r);
    const draw::Colour level = LetterColour(r.reservoirColour), pressure = LetterColour(r.systemColour);
    line_[kStubLevel].Draw(level);
    if (Shown(kLeftStubs)) {
        DrawStub(kLowerLeftStub, level);
        DrawStub(kUpperLeftStub, pressure);
    }
    if (Shown(kRightStubs)) {
        DrawStub(kLowerRightStub, level);
        DrawStub(kUpperRightStub, pressure);
    }
    valve_.DrawPositionDefault(r.fireValveOpen ? 0 : 4);
    line_[kBoxToValve].Draw(LetterColour(r.valveColour));
    DrawPumpBox(r.engPumpIn, r.engPumpLow, LetterColour(r.engPumpDeliveryColour));
    line_[kPumpUp].Draw(LetterColour(r.engPumpColour));
    if (Shown(kElecPump)) DrawElecPump(r);
    if (Shown(kRat)) DrawRat(r);
    // Drawn last so that the system colour covers the pump line where both run along the axis
    // above the electric pump's joint. It is drawn even if that pump is not shown.
    line_[kElecJunction].Draw(pressure);
}

void HydSysLine::DrawNarrowLevel(const HydSdRecord& r) {
    // Status 2 replaces the marker and both bands with the "XX".
    if (r.quantityStatus == 2) {
        Text(xx_, "XX", Amber, DisplayItemFlag::Font213);
        return;
    }
    draw::Colour c = Amber;
    if (r.quantityStatus == 1) c = Flag(r.reservoirColour);
    if (r.quantityStatus == 3) c = Red;
    // Here the quantity is a percentage and 100 lies at the top of the green band, not at the
    // reservoir top.
    const double sn = static_cast<double>(bottom_) - greenBand_.top;
    // A quantity that is not finite counts as 0, and others are held within 200 either way, which
    // bounds the marker's distance from the bottom.
    const double level = std::isfinite(r.quantity) ? std::fmax(-200.0, std::fmin(200.0, r.quantity)) : 0.0;
    // With the green band's top 174 pixels above the bottom, a quantity of 50 gives 87, and the
    // marker is drawn 2 pixels higher, at 89.
    const int px = displaymath::Trunc(level / 100.0 * sn);
    DrawMarker(bottom_ - px - 2, c);
    display_->DrawRectangle(greenBand_, thinLineWidth_, Green);
    display_->DrawRectangle(amberBand_, thinLineWidth_, Amber);
}

void HydSysLine::DrawNarrow(const HydSdRecord& r, bool valveShown) {
    if (!CanDraw()) return;
    // The pressurised flag colours the pump box and the stubs, as well as the line that stands in
    // for the valve when it is not shown.
    const draw::Colour p = Flag(r.pressurised);
    line_[kPumpUp].Draw(Flag(r.engPumpColour));
    line_[kSystemTop].Draw(Flag(r.systemColour));
    DrawPumpBox(r.engPumpIn, r.engPumpLow, p);
    line_[kBoxToValve].Draw(Flag(r.valveColour));
    if (valveShown)
        valve_.DrawPositionDefault(r.fireValveOpen ? 0 : 4);
    else
        line_[kValveSpan].Draw(p);
    if (Shown(kLeftStubs)) {
        DrawStub(kLowerLeftStub, p);
        DrawStub(kUpperLeftStub, p);
    }
    if (Shown(kRightStubs)) {
        DrawStub(kLowerRightStub, p);
        DrawStub(kUpperRightStub, p);
    }
    if (Shown(kRat)) DrawRat(r);
    if (Shown(kElecPump)) {
        const bool running = r.spare1[0], on = r.spare1[1];
        // On and running gives a filled green triangle, on but not running an open white one. When
        // off it is amber, and still filled if running.
        const draw::Colour text = on ? White : Amber, triangle = on ? (running ? Green : White) : Amber;
        Text(elecText_, "ELEC", text, DisplayItemFlag::Font160);
        elecTriangle_.SetDirection(running ? SystemTriangle::kRightFilled : SystemTriangle::kRight);
        elecTriangle_.Draw(triangle);
    }
    // A column without a reservoir ends here, so the air pressure and overheat texts are left out
    // too.
    if (Shown(kNoReservoir)) {
        line_[kValveStub].Draw(p);
        return;
    }
    // The same byte is used twice: it makes this line white or amber, and DrawNarrowLevel uses it
    // for a green or amber marker when the quantity status is 1.
    line_[kValveToBottom].Draw(r.reservoirColour ? White : Amber);
    DrawNarrowLevel(r);
    if (!r.airOk) {
        Text(loAir_, "LO AIR", Amber, DisplayItemFlag::Font160);
        Text(press_, "PRESS", Amber, DisplayItemFlag::Font160);
    } else if (r.overheat) {
        Text(press_, "OVHT", Amber, DisplayItemFlag::Font160);
    }
}
