/*
 * Draws the fuel page: tank quantities, pumps, valves, connecting lines, fuel on board, fuel used
 * and temperatures. Initialise stores the placement and then places the items in steps that build
 * on one another, as lines take their ends from the edges of placed pumps and valves. Update draws
 * them from the page data, choosing colours and symbols by the codes it finds there, and does
 * nothing while the placement is not usable. Coordinates come in two kinds: Place takes a box
 * relative to base_, while Units scales lengths from origin_.
 */
#include "Z15FuelDisplay.h"

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "LimitFunctions.h"
#include "SdPagePlacement.h"
#include "TextFunctions.h"
#include "TextItemAt.h"

using namespace DisplayColour;
using displaymath::Sum;
using sdplace::Place;

namespace {
// Two flags, because the two ident sets are registered by separate calls and one must not suppress
// the other.
bool initRegistered = false;
bool updateRegistered = false;
}  // namespace

Z15FuelDisplay::Z15FuelDisplay() = default;
Z15FuelDisplay::~Z15FuelDisplay() = default;

void Z15FuelDisplay::RegisterInitIdents() {
    RegisterClassIdents(initRegistered, "Z15FuelDisplay init",
                        {"%Z% Z15FuelDisplay KT-P-0001-03-2517 Z15FuelDisplayInit.cpp 1.2"});
}

void Z15FuelDisplay::RegisterUpdateIdents() {
    RegisterClassIdents(updateRegistered, "Z15FuelDisplay update",
                        {"%Z% Z15FuelDisplay KT-P-0001-03-2517 Z15FuelDisplayUpdate.cpp 1.2"});
}

draw::Point Z15FuelDisplay::Units(double x, double y) const {
    // At scale 2 the point (100, 555) lies 200 to the right of the origin and 1110 below it.
    return draw::Point{Sum(origin_.x, Length(x)), Sum(origin_.y, Length(y))};
}

int Z15FuelDisplay::Length(double units) const { return WholeInt(units * scale_); }

void Z15FuelDisplay::Text(const draw::Point& at, const char* text, draw::Colour colour, std::uint16_t flags) {
    DrawTextItemAt(*display_, at, text, colour, flags);
}

void Z15FuelDisplay::Frame(const draw::Rect& r, int width, draw::Colour colour) {
    display_->DrawLine(r.left, r.top, r.right, r.top, width, colour);
    display_->DrawLine(r.right, r.top, r.right, r.bottom, width, colour);
    display_->DrawLine(r.right, r.bottom, r.left, r.bottom, width, colour);
    display_->DrawLine(r.left, r.bottom, r.left, r.top, width, colour);
}

// Fixes the geometry of line k during Initialise; DrawLines later supplies the colour, so the line
// numbers used there and here have to agree.
void Z15FuelDisplay::LineBetween(int k, draw::Point a, draw::Point b, bool vertical) {
    sdplace::PixelLine(line_[Index(k, kLines)], scale_, display_, a, b, vertical);
}

void Z15FuelDisplay::Initialise(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    block_ = placement.block;
    scale_ = placement.scale;
    origin_ = draw::Point{placement.left, placement.top};
    usable_ = sdplace::PagePlacement(placement, base_);
    // The items stay unplaced in this case; Update tests the same flag and draws nothing.
    if (!usable_) return;
    PlaceTitle();
    PlaceOutline();
    SetQuantityPoints();
    PlacePumps();
    PlaceValves();
    // From here the order is binding: the anchors read the edges of placed pumps and valves, the
    // header lines need the anchors and set yWing_ and yCentre_, and the riser and feed lines use
    // all of these.
    PlaceAnchors();
    PlaceHeaderLines();
    PlaceRiserLines();
    PlaceFeedLines();
    SetTextPoints();
    PlaceFobValue();
    // Measures the box of the placed value, so PlaceFobValue has to come first.
    SetFobFrame();
    PlaceTemperatures();
    PlaceFuelUsed();
    PlaceTransferValves();
}

void Z15FuelDisplay::PlaceTitle() { Place(title_, base_, 45, 0, 100, 10); }
void Z15FuelDisplay::PlaceOutline() { Place(outline_, base_, 0, 0, 100, 100); }

void Z15FuelDisplay::SetQuantityPoints() {
    const double at[kTanks][2] = {{100, 555}, {250, 565}, {400, 565}, {550, 565}, {700, 555}};
    for (int i = 0; i < kTanks; ++i) quantity_[i] = Units(at[i][0], at[i][1]);
}

void Z15FuelDisplay::PlacePumps() {
    const double at[kPumps][2] = {{20, 54}, {30, 54}, {43.5, 58}, {56.5, 58}, {70, 54}, {80, 54}, {55, 58}};
    constexpr double kSide = 6.8;
    // In the table x is a centre but y a top edge: pump 0 at 20 with side 6.8 starts at 16.6 and
    // keeps its 54.
    for (int k = 0; k < kPumps; ++k) Place(pump_[k], base_, at[k][0] - kSide / 2, at[k][1], kSide, kSide);
}

void Z15FuelDisplay::PlaceValves() {
    constexpr double kSide = 7;
    // Valves 4 and 5 share their columns with pumps 0 and 5, so the lines between them run
    // straight up. They also share one height, which lets the top and bottom of valve 4 serve for
    // both sides in the line steps; moving one valve alone would break that.
    Place(valve_[4], base_, 20 - kSide / 2, 23, kSide, kSide);
    Place(valve_[5], base_, 80 - kSide / 2, 23, kSide, kSide);
    Place(valve_[1], base_, 50 - kSide / 2, 33, kSide, kSide);
    Place(valve_[6], base_, 35 - kSide / 2, 26, kSide, kSide);
}

void Z15FuelDisplay::PlaceAnchors() {
    for (int k = 0; k < kPumps; ++k) tp_[k] = sdplace::Top(pump_[k]);
    bv4_ = sdplace::Bottom(valve_[4]);
    tv4_ = sdplace::Top(valve_[4]);
    lv1_ = sdplace::Left(valve_[1]);
    rv1_ = sdplace::Right(valve_[1]);
    bv6_ = sdplace::Bottom(valve_[6]);
    tv6_ = sdplace::Top(valve_[6]);
}

void Z15FuelDisplay::PlaceHeaderLines() {
    // The header lines lie 30 units above the pump tops. Pumps 0 and 5 are placed at the same
    // height, so y1 equals y2, and yWing_, taken from the right side, holds for the left as well.
    const int y1 = Sum(tp_[0].y, -Length(30)), y2 = Sum(tp_[5].y, -Length(30)), y3 = Sum(tp_[2].y, -Length(30));
    LineBetween(kH1, {Sum(tp_[0].x, -Length(55)), y1}, {Sum(tp_[1].x, Length(80)), y1}, false);
    LineBetween(kH2, {Sum(tp_[5].x, Length(55)), y2}, {Sum(tp_[4].x, -Length(80)), y2}, false);
    LineBetween(kH3, {Sum(tp_[2].x, -Length(55)), y3}, {Sum(tp_[3].x, Length(55)), y3}, false);
    yWing_ = y2;
    yCentre_ = y3;
}

void Z15FuelDisplay::PlaceRiserLines() {
    LineBetween(kA0, {tp_[0].x, yWing_}, {tp_[0].x, bv4_.y}, true);
    LineBetween(kA1, {tp_[2].x, yCentre_}, {tp_[2].x, lv1_.y}, true);
    // Runs level with the left edge of valve 1 from the pump column at 43.5 to the one at 20. It
    // therefore crosses the column of valve 6 at 35, where kA3 comes down to meet it.
    LineBetween(kA2, {tp_[2].x, lv1_.y}, {tp_[0].x, lv1_.y}, false);
    LineBetween(kA3, bv6_, {bv6_.x, lv1_.y}, true);
    LineBetween(kB0, {tp_[5].x, yWing_}, {tp_[5].x, bv4_.y}, true);
    LineBetween(kB1, {tp_[3].x, yCentre_}, {tp_[3].x, rv1_.y}, true);
    LineBetween(kB2, {tp_[3].x, rv1_.y}, {tp_[5].x, rv1_.y}, false);
}

void Z15FuelDisplay::PlaceFeedLines() {
    const int stub = Length(20);
    LineBetween(kC0, tv6_, {tv6_.x, Sum(tv6_.y, -stub)}, true);
    // Line kC0 + 1 + k belongs to pump k, a numbering DrawLines relies on. Pumps 2 and 3 rise to
    // the centre header line, the other four to the wing ones.
    for (int k = 0; k < 6; ++k) {
        const bool centre = k == 2 || k == 3;
        LineBetween(kC0 + 1 + k, tp_[k], {tp_[k].x, centre ? yCentre_ : yWing_}, true);
    }
    LineBetween(kC0 + 7, {tp_[2].x, lv1_.y}, lv1_, false);
    LineBetween(kC0 + 8, {tp_[3].x, rv1_.y}, rv1_, false);
    LineBetween(kC0 + 9, {tp_[0].x, tv4_.y}, {tp_[0].x, Sum(tv4_.y, -stub)}, true);
    LineBetween(kC0 + 10, {tp_[5].x, tv4_.y}, {tp_[5].x, Sum(tv4_.y, -stub)}, true);
}

void Z15FuelDisplay::SetTextPoints() {
    fuelUsedLabel_[0] = Units(100, 80);
    fuelUsedLabel_[1] = Units(580, 80);
    engineNumber_[0] = Units(220, 80);
    engineNumber_[1] = Units(700, 80);
    fobLabel_ = Units(370, 100);
    left_ = Units(30, 350);
    right_ = Units(685, 350);
    centre_ = Units(370, 350);
    unit_ = Units(500, 10);
    apu_ = Units(250, 155);
}

void Z15FuelDisplay::PlaceFobValue() {
    Place(fob_, base_, 46, 20, 10, 2);
    fob_.SetFormat(false, true, true);
}

void Z15FuelDisplay::SetFobFrame() {
    const draw::Rect r = fob_.GetRect();
    // The outer frame stands off the value box by 20 at the sides and bottom and by 10 at the top.
    // The inner one is set in from it by 8, or 5 at the bottom, which leaves 12 at the sides, 2 at
    // the top and 15 at the bottom.
    const draw::Rect outer{Sum(r.left, -fob_.ScaleLength(20)), Sum(r.top, -fob_.ScaleLength(10)),
                           Sum(r.right, fob_.ScaleLength(20)), Sum(r.bottom, fob_.ScaleLength(20))};
    frame_[0] = outer;
    frame_[1] = draw::Rect{Sum(outer.left, fob_.ScaleLength(8)), Sum(outer.top, fob_.ScaleLength(8)),
                           Sum(outer.right, -fob_.ScaleLength(8)), Sum(outer.bottom, -fob_.ScaleLength(5))};
}

void Z15FuelDisplay::PlaceTemperatures() {
    // The 0 for index 2 just keeps the list in step with the tank numbers; the loop skips it.
    const double lefts[kTanks] = {8, 22, 0, 66, 80};
    for (int i = 0; i < kTanks; ++i) {
        if (i == 2) continue;  // the centre tank's temperature is not shown
        Place(temperature_[i], base_, lefts[i], temperatureRow_, 10, 10);
        temperature_[i].SetFormat(false, false, true);
    }
    Place(temperatureMark_[0], base_, 20, temperatureRow_, 10, 10);
    Place(temperatureMark_[1], base_, 80, temperatureRow_, 10, 10);
}

void Z15FuelDisplay::PlaceFuelUsed() {
    Place(fuelUsed_[0], base_, 14.8, 15, 10, 10);
    Place(fuelUsed_[1], base_, 74.8, 15, 10, 10);
    for (DisplaySdValue& v : fuelUsed_) v.SetFormat(false, true, true);
}

void Z15FuelDisplay::PlaceTransferValves() {
    for (int k = 0; k < 2; ++k) {
        transfer_[k].SetLengthFactor(6);
        // The division has to stay in floating point, since 2 / 3 in integers is 0. The left valve
        // starts at about 19.33, the right at about 78.83, both at height 64.5.
        Place(transfer_[k], base_, (k == 0 ? 20.0 : 79.5) - 2.0 / 3.0, 67.5 - 2 - 1, 2, 2);
        transfer_[k].SetSide(k);
    }
}

void Z15FuelDisplay::Update(const Z15PageData& d) {
    if (!usable_) return;
    title_.DrawTitle("FUEL", true);
    outline_.DrawOutline();
    DrawQuantities(d);
    DrawPumps(d);
    DrawValves(d);
    DrawLines(d);
    DrawFob(d);
    DrawFuelUsed(d);
    DrawLabels(d);
    DrawTemperatures(d);
    for (int k = 0; k < 2; ++k) DrawTransferValve(k, d);
}

void Z15FuelDisplay::DrawQuantities(const Z15PageData& d) {
    for (int i = 0; i < kTanks; ++i) {
        char text[16];
        // Each tank has a value followed by a status word, 8 bytes per pair: tank 3 has its value
        // at kQuantities + 24 and its status at kQuantities + 28. Status 5 adds the box flag to
        // the text.
        FormatText(text, sizeof text, "%d", BaseDisplayItem::RoundDownTo(10, d.Float(kQuantities + 8 * i)));
        DisplayTextItem t;
        t.x = quantity_[i].x;
        t.y = quantity_[i].y;
        t.text = text;
        t.colour = Green;
        t.lineColour = White;
        t.flags = kCentredLabel;
        if (d.Word(kQuantities + 4 + 8 * i) == 5) t.flags |= DisplayItemFlag::Box;
        display_->DrawTextItem(t);
    }
}

void Z15FuelDisplay::DrawPumps(const Z15PageData& d) {
    // Six pumps are drawn here; the seventh pump code is read in DrawLines, where it helps to
    // colour line kC0.
    for (int k = 0; k < 6; ++k) pump_[k].Draw(d.Word(kPumpCodes + 4 * k));
}

void Z15FuelDisplay::DrawValves(const Z15PageData& d) {
    valve_[4].DrawPositionDefault(d.Word(kLpValve));
    valve_[5].DrawPositionDefault(d.Word(kLpValve + 4));
    // Any code other than 0 is passed as 1, so unexpected codes look the same as 1.
    valve_[6].DrawPositionDefault(d.Word(kApuValve) == 0 ? 0 : 1);
    valve_[1].DrawState(d.Word(kCrossfeed));
}

void Z15FuelDisplay::DrawLines(const Z15PageData& d) {
    for (int k : {kH1, kH2, kH3}) line_[k].Draw(Cyan);
    for (int k : {kA0, kA1, kA2, kA3, kB0, kB1, kB2}) line_[k].Draw(Green);
    // Green needs valve code 0 together with a seventh pump code of 1; any other combination gives
    // amber.
    line_[kC0].Draw(d.Word(kApuValve) == 0 && d.Word(kPumpCodes + 4 * 6) == 1 ? Green : Amber);
    // The line of pump k depends on that pump's code being 1, and the two stubs beside valve 1 on
    // a crossfeed code of 3.
    for (int k = 0; k < 6; ++k) line_[kC0 + 1 + k].DrawIf(Green, d.Word(kPumpCodes + 4 * k) == 1);
    const bool crossfeedOpen = d.Word(kCrossfeed) == 3;
    line_[kC0 + 7].DrawIf(Green, crossfeedOpen);
    line_[kC0 + 8].DrawIf(Green, crossfeedOpen);
    line_[kC0 + 9].Draw(d.Byte(kLpOpen) ? Green : Amber);
    line_[kC0 + 10].Draw(d.Byte(kLpOpen + 1) ? Green : Amber);
}

void Z15FuelDisplay::DrawFob(const Z15PageData& d) {
    Frame(frame_[0], 2, White);
    const std::int32_t status = d.Word(kFobStatus);
    if (status != 2) {
        fob_.Draw(d.Float(kFob), status);
        Text(fobLabel_, "FOB", White, kLabel);
        return;
    }
    const draw::Rect r = fob_.GetRect();
    EcamValueItem v;
    v.x = r.left;
    v.y = r.top;
    v.value = d.Float(kFob);
    // Passed as 1 although the record says 2, so the number is drawn as a normal value; the amber
    // inner frame is what marks status 2.
    v.status = 1;
    v.flags = DisplayItemFlag::Font213;
    v.lineColour = White;
    display_->DrawEcamValue(v);
    Frame(frame_[1], 1, Amber);
}

void Z15FuelDisplay::DrawFuelUsed(const Z15PageData& d) {
    for (int e = 0; e < 2; ++e) {
        Text(fuelUsedLabel_[e], "F-USED", White, kLabel);
        Text(engineNumber_[e], e == 0 ? "1" : "2", d.Byte(kRunning + e) ? White : Amber, kLabel);
        // Value and status pairs lie 8 bytes apart, so the second engine's are at kFuelUsed + 8
        // and + 12, while the running flags are single bytes side by side.
        fuelUsed_[e].Draw(d.Float(kFuelUsed + 8 * e), d.Word(kFuelUsed + 4 + 8 * e));
    }
}

void Z15FuelDisplay::DrawLabels(const Z15PageData& d) {
    Text(left_, "LEFT", White, kLabel);
    Text(right_, "RIGHT", White, kLabel);
    Text(apu_, "APU", White, kLabel);
    Text(centre_, "CTR", White, kLabel);
    Text(unit_, d.Byte(kKilograms) ? "KG" : "LB", Cyan, DisplayItemFlag::Font160);
}

void Z15FuelDisplay::DrawTemperatures(const Z15PageData& d) {
    // Index 2 has to stay out of this list, because PlaceTemperatures places no item for it.
    for (int i : {0, 1, 3, 4}) SetTemperature(i, d.Float(kTemperatures + 8 * i), d.Word(kTemperatures + 4 + 8 * i));
    for (TextBox& mark : temperatureMark_) {
        const draw::Point at = mark.GetAnchor();
        // Centres the circle on half the font height: a height of 20 puts the centre 10 below the
        // anchor and gives radius 11.
        const int h = display_->GetFontHeight(160);
        const int radius = h / 2 + 1;
        display_->DrawCircle(at.x, Sum(at.y, h / 2), radius, 1, Cyan);
        Text(at, "C", Cyan, DisplayItemFlag::Font160 | DisplayItemFlag::Centred);
    }
}

void Z15FuelDisplay::SetTemperature(int index, float value, int status) {
    DisplaySdValue& t = temperature_[Index(index, kTanks)];
    // Statuses 1 and 8 are shown as 1, and 3 to 6 as 5; the rest, such as 0, 2 or 7, keep this 4.
    int shown = 4;
    switch (status) {
        case 1: case 8: shown = 1; break;
        case 3: case 4: case 5: case 6: shown = 5; break;
        default: break;
    }
    // Status 8 shares the shown code of 1 but goes through DrawAmber with the state of the fast
    // flasher, which sets it apart from a normal value.
    if (status == 8)
        t.DrawAmber(value, shown, BaseDisplay::GetFastFlasher() != 0);
    else
        t.Draw(value, shown);
}

void Z15FuelDisplay::DrawTransferValve(int index, const Z15PageData& d) {
    Z15FuelXfr& valve = transfer_[index & 1];
    // The same masked index picks the valve and its code word. Codes 1 and 2 draw the valve open
    // and 4 draws it closed, both in green; any other code, such as 0 or 3, draws it closed in
    // amber.
    const std::int32_t code = d.Word(kTransfer + 4 * (index & 1));
    if (code == 1 || code == 2)
        valve.DrawOpen(Green);
    else if (code == 4)
        valve.DrawClosed(Green);
    else
        valve.DrawClosed(Amber);
}
