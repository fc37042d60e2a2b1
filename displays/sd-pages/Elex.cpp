/*
 * Fixes the geometry of the page when Initialise runs; these steps place items and draw nothing.
 * Initialise stores the display and scale, turns the head placement into a base placement and
 * hands it to Layout, which runs the virtual steps. Boxes and plates use page coordinates, 100
 * units across, while small gaps are scaled units through S. Later steps read anchors back from
 * items already placed, so their order matters.
 */
#include "Elex.h"

#include <cmath>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
using namespace sdplace;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
// Shared by all Elex objects, and separate from the flag of the same name in ElexAc.cpp.
bool identsRegistered = false;
}  // namespace

Elex::Elex() = default;
Elex::~Elex() = default;

void Elex::RegisterIdents() {
    RegisterClassIdents(identsRegistered, "Elex",
                        {"%Z% Elex KT-P-0023-01-1002 Elex.cpp 1.2", "%Z% Elex KT-P-0023-01-1002 ElexDc.h 1.2",
                         "%Z% Elex KT-P-0023-01-1002 ElexDcInit.cpp 1.3",
                         "%Z% Elex KT-P-0023-01-1002 ElexDcUpdate.cpp 1.4"});
    title_.RegisterIdents();
    battery_[0].RegisterIdents();
    line_[0].RegisterIdents();
    bus_[0].RegisterIdents();
    tr_[0].RegisterIdents();
}

// Scaled units to whole pixels, cut and not rounded: at scale 0.5, S(35) is 17.5 and gives 17.
int Elex::S(double n) const { return Trunc(n * scale_); }

// n indexes line_ directly, without the clamping that GetLine does, so it must lie in 0 to kLines
// - 1.
void Elex::SetLine(int n, draw::Point a, draw::Point b, bool vertical) {
    PixelLine(line_[n], scale_, display_, a, b, vertical);
}

void Elex::PlaceBox(SystemBox& box, const DisplayItemPlacement& base, double x, double y, double w, double h,
                    const char* title) {
    Place(box, base, x, y, w, h);
    SystemBox::SetUpRecord r;
    r.font = DisplayFont::Main;
    r.valueColumn = 25.0;
    r.unitsColumn = 65.0;
    r.title = title;
    r.rowCode = 1;
    r.unitsColour = Cyan;
    r.units[0] = "V";
    r.units[1] = "Hz";
    box.SetUp(r);
}

void Elex::Initialise(const DisplayHeadPlacement& placement) {
    // Stored before Layout runs, because S needs the scale, and the plates, lines and text
    // measurements need the display.
    display_ = placement.display;
    block_ = placement.block;
    scale_ = placement.scale;
    DisplayItemPlacement base;
    usable_ = PagePlacement(placement, base);
    // Without a usable placement no step runs and the items keep their initial state.
    if (!usable_) return;
    // Through the virtual table: a second layout's steps take effect.
    Layout(base);
}

// Every step through the virtual table, so that a derived layout's own steps act.
void Elex::Layout(const DisplayItemPlacement& base) {
    generatorRow_ = 62;
    PlaceTitle(base);
    PlaceBatteries(base);
    PlaceBuses(base);
    PlaceTrs(base);
    PlaceStaticInverter(base);
    PlaceGenerators(base);
    // Reads apuReferenceY_, which PlaceGenerators sets.
    PlaceApuGenTriangle(base);
    PlaceEssTr(base);
    PlaceIdgTexts(0);
    PlaceIdgTexts(1);
    PlaceExtBoxes(base);
    PlaceEmerGen(base);
    // Follows the boxes, plates and triangles, from whose anchors the lines take their ends.
    PlaceLines(base);
    dcShed_ = Bottom(bus_[kDcEss]);
    acShed_ = Bottom(bus_[kAcEss]);
    // Takes x from the AC ESS plate and y from the DC ESS plate. With the AC ESS anchor at x 300
    // and "VRY" 24 pixels wide, the note starts at 276. Widening to long long before the minus
    // keeps the negation from overflowing an int.
    landRecovery_ = {Sum(Bottom(bus_[kAcEss]).x, -static_cast<long long>(display_->GetTextWidth(DisplayFont::Small, "VRY"))),
                     Sum(Bottom(bus_[kDcEss]).y, display_->GetTextHeight(DisplayFont::Small, "LND RCVRY "))};
    PlaceGalleyText(base);
}

void Elex::PlaceTitle(const DisplayItemPlacement& base) { Place(title_, base, 0, 0, 100, 10); }

void Elex::PlaceBatteries(const DisplayItemPlacement& base) {
    battery_[0].SetTitle("BAT 1");
    Place(battery_[0], base, 20, 1, 13.7, 13.7);
    battery_[1].SetTitle("BAT 2");
    Place(battery_[1], base, 66, 1, 13.7, 13.7);
}

void Elex::PlaceBuses(const DisplayItemPlacement& base) {
    // The rows must stay in the order of enum Bus, because the loop index goes straight into bus_.
    const struct {
        const char* name;
        double x, y;
    } plates[kBuses] = {{"    DC 1    ", 12, 17}, {"    DC 2    ", 88, 17}, {"  DC BAT   ", 50, 7},
                        {"  DC ESS   ", 50, 24},  {" AC ESS  ", 50, 50},    {"    AC 1   ", 12, 50},
                        {"    AC 2   ", 88, 50}};
    for (int i = 0; i < kBuses; ++i) {
        ElexBus::BusNamePlacement p;
        p.name = plates[i].name;
        p.x = plates[i].x;
        p.y = plates[i].y;
        p.centre = 1;
        p.scale = base.scale;
        p.originX = base.originX;
        p.originY = base.originY;
        p.display = display_;
        bus_[i].SetName(p);
    }
}

void Elex::PlaceTrs(const DisplayItemPlacement& base) {
    tr_[kTr1].SetTitle("TR 1");
    Place(tr_[kTr1], base, 5.15, 30, 13.7, 13.7);
    tr_[kTr2].SetTitle("TR 2");
    Place(tr_[kTr2], base, 81.15, 30, 13.7, 13.7);
}

void Elex::PlaceStaticInverter(const DisplayItemPlacement& base) {
    Place(inverterTriangle_, base, 46, 55, 4, 3);
    inverterTriangle_.SetDirection(SystemTriangle::kDown);
    inverterTriangle_.SetLabels("STAT", "INV");
}

void Elex::PlaceGenerators(const DisplayItemPlacement& base) {
    const double row = generatorRow_;
    Place(generator_[kGen1], base, 4, row, 16, 17);
    generator_[kGen1].SetUp("GEN 1");
    Place(generator_[kApuGen], base, 42, row, 16, 17);
    generator_[kApuGen].SetUp("APU GEN");
    Place(generator_[kGen2], base, 80, row, 16, 17);
    generator_[kGen2].SetUp("GEN 2");
    // This extra item gets a place but no title, and GetGenerator, which clamps to kGens - 1, does
    // not reach it.
    Place(generator_[kGens], base, 0, 0, 16, 17);
    apuReferenceY_ = row;
}

void Elex::PlaceApuGenTriangle(const DisplayItemPlacement& base) {
    // Centred on x 50 with a gap of one unit above APU GEN: for row 62 the top is 58.2 and the
    // foot 61.
    Place(apuTriangle_, base, 50 - 1.4, apuReferenceY_ - 1 - 2.8, 2.8, 2.8);
    apuTriangle_.SetDirection(SystemTriangle::kUp);
}

void Elex::PlaceEssTr(const DisplayItemPlacement& base) {
    tr_[kEssTr].SetTitle("ESS TR");
    Place(tr_[kEssTr], base, 29, 33.5, 13.7, 13.7);
    Place(essTriangle_, base, 44, 28.5, 2.8, 2.8);
    essTriangle_.SetDirection(SystemTriangle::kUp);
    const int left = Sum(Right(tr_[kEssTr]).x, -static_cast<long long>(S(2)));
    const int top = Top(tr_[kEssTr]).y;
    bracket_ = draw::Rect{left, top, Sum(left, S(40)), Sum(top, S(35))};
}

// The two sides are only roughly mirrored. At scale 1, a left edge at 100 puts points 0 to 3 of
// side 0 at x 102, 137, 250 and 210; a left edge at 480 puts those of side 1 at 480, 515, 380 and
// 425.
void Elex::PlaceIdgTexts(int side) {
    Generator& gen = generator_[side ? kGen2 : kGen1];
    // GEN 1 sets both text rows for both sides, which keeps them level; points 4 and 5 follow the
    // bottom of their own generator.
    const int b = Bottom(generator_[kGen1]).y;
    const int row1 = Sum(b, S(4)), row2 = Sum(b, S(35));
    const int l = Left(gen).x, bx = Bottom(gen).x;
    const int genBottom = Bottom(gen).y;
    draw::Point* p = idg_[side ? 1 : 0];
    if (side == 0) {
        p[0] = {Sum(l, S(2)), row1};
        p[1] = {Sum(p[0].x, S(35)), row1};
        p[2] = {Sum(l, S(150)), row1};
        p[3] = {Sum(p[2].x, -static_cast<long long>(S(40))), row1};
        p[5] = {Sum(bx, S(160)), Sum(genBottom, S(40))};
        p[4] = {Sum(p[5].x, -static_cast<long long>(S(50))), p[5].y};
        p[6] = {p[0].x, row2};
    } else {
        p[0] = {l, row1};
        p[1] = {Sum(l, S(35)), row1};
        p[2] = {Sum(l, -static_cast<long long>(S(100))), row1};
        p[3] = {Sum(p[2].x, S(45)), row1};
        p[5] = {Sum(bx, -static_cast<long long>(S(180))), Sum(genBottom, S(40))};
        p[4] = {Sum(p[5].x, S(50)), p[5].y};
        p[6] = {l, row2};
    }
}

void Elex::PlaceExtBoxes(const DisplayItemPlacement& base) {
    PlaceBox(ext_, base, 63, 62, 12, 12, "EXT");
    PlaceBox(inverter_, base, 63, 62, 12, 12, "STAT INV");
}

void Elex::PlaceEmerGen(const DisplayItemPlacement& base) {
    emer_.SetOffset(1, S(30));
    PlaceBox(emer_, base, 53, 33.5, 22, 12, "EMER GEN");
    Place(emerTriangle_, base, 53, 39.5, 2.8, 2.8);
    emerTriangle_.SetDirection(SystemTriangle::kDown);
    const int left = Sum(Left(emer_).x, -static_cast<long long>(S(2)));
    const int bottom = Sum(Bottom(emer_).y, S(2));
    // Overhangs the frame by 2 units at the left and bottom: at scale 1, a left edge at 318 and a
    // bottom at 273 give left 316, top 215, right 356, bottom 275.
    emerSubBox_ = draw::Rect{left, Sum(bottom, -static_cast<long long>(S(60))), Sum(left, S(40)), bottom};
}

void Elex::PlaceGalleyText(const DisplayItemPlacement&) {
    const draw::Point r = Right(generator_[kGen1]);
    galley_ = {Sum(r.x, S(20)), r.y};
    galleyShed_ = {galley_.x, Sum(galley_.y, S(40))};
}

void Elex::PlaceLines(const DisplayItemPlacement&) {
    ElexBus& bat = bus_[kDcBat];
    const draw::Point batLeft = Left(bat), batRight = Right(bat);
    // This is 4/15 of the plate's width. Multiplying first loses less to integer division: a width
    // of 100 gives 26, where 100 / 15 * 4 would give 24.
    const int quarter = (batRight.x - batLeft.x) * 4 / 15;
    const int xa = Sum(batLeft.x, quarter), xb = Sum(batRight.x, -static_cast<long long>(quarter));
    const int yb = Bottom(bat).y;
    ElexBus &ac1 = bus_[kAc1], &ac2 = bus_[kAc2];
    // Halfway from the plate's middle to its right edge: 72 and 123 give 97. For AC 2 the
    // difference is negative, and as division cuts towards zero, its tap lies equally far to the
    // left.
    const int xt1 = Sum(Top(ac1).x, (Right(ac1).x - Top(ac1).x) / 2);
    // Row of the tie between the two sides. Some lines use yt1 and others yt2, so they join only
    // while both sides share the same rows, as here with plates at 50 and generators at 62.
    const int yt1 = Sum(Bottom(ac1).y, (Top(generator_[kGen1]).y - Bottom(ac1).y) / 2);
    const int xt2 = Sum(Top(ac2).x, (Left(ac2).x - Top(ac2).x) / 2);
    const int yt2 = Sum(Bottom(ac2).y, (Top(generator_[kGen2]).y - Bottom(ac2).y) / 2);
    const int xg = Top(generator_[kApuGen]).x, xe = Top(ext_).x;
    const int ye = Sum(Left(emer_).y, -static_cast<long long>(S(30)));
    const int xs = Sum(Top(tr_[kEssTr]).x, S(94));
    const int dc1y = Right(bus_[kDc1]).y, dc2y = Left(bus_[kDc2]).y;
    const int acEssTop = Top(bus_[kAcEss]).y;

    SetLine(0, Bottom(bus_[kDc1]), Top(tr_[kTr1]), true);
    SetLine(1, Top(ac1), Bottom(tr_[kTr1]), true);
    SetLine(2, Bottom(ac1), Top(generator_[kGen1]), true);
    SetLine(3, Bottom(bus_[kDc2]), Top(tr_[kTr2]), true);
    SetLine(4, Top(ac2), Bottom(tr_[kTr2]), true);
    SetLine(5, Bottom(ac2), Top(generator_[kGen2]), true);
    SetLine(6, Right(bus_[kDc1]), {Bottom(bat).x, dc1y}, false);
    SetLine(7, Left(bus_[kDc2]), {Bottom(bat).x, dc2y}, false);
    SetLine(8, Right(ac1), Left(bus_[kAcEss]), false);
    SetLine(9, Left(ac2), Right(bus_[kAcEss]), false);
    SetLine(12, batLeft, {Right(battery_[0]).x, batLeft.y}, false);
    SetLine(13, batRight, {Left(battery_[1]).x, batRight.y}, false);
    SetLine(14, Bottom(bat), {Bottom(bat).x, dc1y}, true);
    const draw::Point essFoot = Bottom(essTriangle_);
    SetLine(17, {essFoot.x, Top(tr_[kEssTr]).y}, essFoot, true);
    SetLine(19, {xa, dc1y}, {xa, Top(bus_[kDcEss]).y}, true);
    SetLine(21, {xt1, yt1}, {xt2, yt1}, false);
    SetLine(22, {xt1, yt1}, {Bottom(ac1).x, yt1}, false);
    SetLine(23, {xt2, yt2}, {Bottom(ac2).x, yt2}, false);
    SetLine(24, {xt1, yt1}, {xt1, Bottom(ac1).y}, true);
    SetLine(25, {xt2, yt2}, {xt2, Bottom(ac2).y}, true);
    SetLine(26, Top(generator_[kApuGen]), {xg, yt2}, true);
    SetLine(29, essFoot, {essFoot.x, acEssTop}, true);
    SetLine(30, Bottom(emerTriangle_), {Bottom(emerTriangle_).x, acEssTop}, true);
    SetLine(32, Top(ext_), {xe, yt1}, true);
    SetLine(33, {xa, yb}, {xa, dc1y}, true);
    SetLine(34, {xb, yb}, {xb, dc2y}, true);
    SetLine(35, {xa, dc1y}, Right(bus_[kDc1]), false);
    SetLine(36, {xb, dc2y}, Left(bus_[kDc2]), false);
    SetLine(37, {xs, ye}, {Left(emer_).x, ye}, false);
    SetLine(38, {xt1, yt1}, {xg, yt1}, false);
    SetLine(39, {xg, yt1}, {xe, yt1}, false);
    SetLine(40, {xe, yt1}, {xt2, yt1}, false);
    SetLine(41, {xt1, yt1}, {Bottom(ac1).x, yt1}, false);
    SetLine(42, {xt2, yt1}, {Bottom(ac2).x, yt1}, false);
}
