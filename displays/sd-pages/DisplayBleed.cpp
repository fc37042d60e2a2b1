// The BLEED page: its idents and its placement parts.
#include "DisplayBleed.h"

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DuRecord.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
using namespace sdplace;

namespace {
bool identsRegistered = false;
// An item at 17 per cent for engine 1 stands at 77 for engine 2.
constexpr double kEngineX[2] = {0, 60};  // offset of engine 2's items from engine 1's, per cent
}  // namespace

DisplayBleed::DisplayBleed() = default;
DisplayBleed::~DisplayBleed() = default;

void DisplayBleed::ReportVersion() {
    RegisterClassIdents(identsRegistered, "DisplayBleed",
                        {"%Z% DisplayBleed KT-P-0001-03-1526 DisplayBleed.cpp 1.3",
                         "%Z% DisplayBleed KT-P-0001-03-1526 DisplayBleedInit.cpp 1.5",
                         "%Z% DisplayBleed KT-P-0001-03-1526 DisplayBleedUpdate.cpp 1.6",
                         "%Z% DisplayBleed KT-P-0001-03-1526 DisplayBleed.h 1.2"});
    title_.RegisterIdents();
}

// Takes unscaled page units, not the percentages that Place uses. The scaled offset loses its
// fraction before the origin is added: 550 at scale 0.75 is 412.5 and gives 412.
draw::Point DisplayBleed::At(double x, double y) const {
    return draw::Point{origin_.x + static_cast<int>(x * scale_), origin_.y + static_cast<int>(y * scale_)};
}

// Places everything once and derives the ducts from the placed items, so moving a valve or box
// moves its ducts too. A refused placement returns before page_, scale_ and origin_ are set.
// labelOffset_ and threeOutletTriangles_ are read here, so a later change has no effect on the
// layout until this runs again.
void DisplayBleed::Initialise(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    block_ = placement.block;
    DisplayItemPlacement base;
    usable_ = PagePlacement(placement, base);
    if (!usable_) return;
    page_ = static_cast<const unsigned char*>(block_) + DuRecord::kSd;
    scale_ = placement.scale;
    origin_ = draw::Point{placement.left, placement.top};
    // The two inner labels move apart evenly from 400: an offset of 80 would put them at 320 and
    // 480 before scaling.
    port_[0] = At(400 - labelOffset_, 660);
    port_[1] = At(160, 660);
    port_[2] = At(400 + labelOffset_, 660);
    port_[3] = At(640, 660);
    number_[0] = At(260, 550);
    number_[1] = At(540, 550);
    // The order matters. The title comes first because its ScaleLength serves the other steps. The
    // bleed boxes precede the cross-bleed lines, the cross-bleed valve precedes the APU duct, the
    // valves and packs precede their ducts, and the outlet triangles precede the ram air duct.
    // Swapping them would read positions not yet set.
    PlaceTitle(base);
    PlaceEngineValves(base);
    PlaceBleedBoxes(base);
    PlaceCrossBleed(base);
    PlacePackValves(base);
    PlaceEngineDucts(base);
    PlacePackValveDucts(base);
    PlaceApuValve(base);
    PlaceApuDuct(base);
    PlacePacks(base);
    PlacePackOutletDucts(base);
    PlaceOutletTriangles(base);
    PlaceGndTriangle(base);
    PlacePressurisedDucts(base);
    PlaceRamAir(base);
    const auto S = [this](double n) { return title_.ScaleLength(n); };
    const draw::Point apu = Bottom(apuValve_);
    apuPoint_ = draw::Point{apu.x, apu.y + S(10)};
    const int textHeight = display_->GetFontHeight(DisplayFont::Main);
    antiPoint_[0] = At(10, 300);
    antiPoint_[1] = At(710, 300);
    for (int s = 0; s < 2; ++s) icePoint_[s] = draw::Point{antiPoint_[s].x, antiPoint_[s].y + textHeight};
    // Each side has two triangles, the second 2 per cent lower and 2 further out: 5 then 3 on the
    // left, 92 then 94 on the right.
    const double antiX[2][2] = {{5, 3}, {92, 94}};
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 2; ++k) {
            Place(antiIce_[s][k], base, antiX[s][k], 46 + 2 * k, 4, 2);
            antiIce_[s][k].SetDirection(s == 0 ? SystemTriangle::kLeft : SystemTriangle::kRight);
        }
    thin_ = title_.GetThinLineWidth();
}

void DisplayBleed::PlaceTitle(const DisplayItemPlacement& p) { Place(title_, p, 0, 0, 100, 10); }

void DisplayBleed::PlaceEngineValves(const DisplayItemPlacement& p) {
    for (int e = 0; e < 2; ++e) {
        // Even indexes hold the valves that PlaceEngineDucts calls hp, odd ones the bleed valves:
        // engine 2 has 2 and 3. The hp valves do not use kEngineX because they mirror about the
        // middle, with centres at 28 and 72 per cent.
        Place(engineValve_[2 * e], p, e == 0 ? 25 : 69, 75, 6, 6);
        Place(engineValve_[2 * e + 1], p, 17 + kEngineX[e], 65, 6, 6);
    }
}

void DisplayBleed::PlaceBleedBoxes(const DisplayItemPlacement& p) {
    const auto S = [this](double n) { return title_.ScaleLength(n); };
    for (int e = 0; e < 2; ++e) {
        SystemBox& box = bleedBox_[e];
        Place(box, p, 15 + kEngineX[e], 50, 10, 10);
        SystemBox::SetUpRecord r;
        r.font = DisplayFont::Main;
        r.valueColumn = 50.0;
        r.unitsColumn = 90.0;
        r.title = "";
        r.rowCode = 1;
        r.unitsColour = Cyan;
        r.units[0] = r.units[1] = " ";
        box.SetUp(r);
        // The readings stand on the inner side of each box, right of engine 1's and left of engine
        // 2's, with the pressure point above the temperature point.
        const draw::Point side = e == 0 ? Right(box) : Left(box);
        const int x = e == 0 ? side.x + S(10) : side.x - S(50);
        psiPoint_[e] = draw::Point{x, side.y - S(30)};
        degreePoint_[e] = draw::Point{x, side.y + S(10)};
    }
}

void DisplayBleed::PlaceCrossBleed(const DisplayItemPlacement& p) {
    Place(crossValve_, p, 60, 43, 6, 6);
    const auto S = [this](double n) { return title_.ScaleLength(n); };
    const draw::Point l = Left(crossValve_), r = Right(crossValve_);
    const int box1 = Top(bleedBox_[0]).x, box2 = Top(bleedBox_[1]).x;
    // Stub and long line start at the same valve side. The stub is 10 scaled units long, and the
    // long one runs to the column of that side's bleed box.
    crossLine_[kLeftStub] = draw::Rect{l.x, l.y, l.x - S(10), l.y};
    crossLine_[kLeftLong] = draw::Rect{l.x, l.y, box1, l.y};
    crossLine_[kRightStub] = draw::Rect{r.x, r.y, r.x + S(10), r.y};
    crossLine_[kRightLong] = draw::Rect{r.x, r.y, box2, r.y};
}

void DisplayBleed::PlacePackValves(const DisplayItemPlacement& p) {
    for (int e = 0; e < 2; ++e) Place(packValve_[e], p, 17 + kEngineX[e], 32, 6, 6);
}

// kA and kB run straight down and up from the bleed valve. kD rises from the port to the hp
// valve's height, kE turns there towards the valve, and kF goes on from its far side to the bleed
// valve's column. kD and kE share the corner point, so the bend has no gap.
void DisplayBleed::PlaceEngineDucts(const DisplayItemPlacement& p) {
    for (int e = 0; e < 2; ++e) {
        DisplayValve& bleed = engineValve_[2 * e + 1];
        DisplayValve& hp = engineValve_[2 * e];
        SystemLine* l = engineLine_[e];
        const draw::Point bottom = Bottom(bleed), top = Top(bleed);
        const int yPort = At(0, 650).y;
        PixelLine(l[kA], p.scale, display_, bottom, draw::Point{bottom.x, yPort}, true);
        PixelLine(l[kB], p.scale, display_, top, draw::Point{top.x, Bottom(bleedBox_[e]).y}, true);
        const draw::Point port = At(e == 0 ? 320 : 480, 650);
        const int hpY = hp.GetCentreY();
        PixelLine(l[kD], p.scale, display_, port, draw::Point{port.x, hpY}, true);
        // Engine 1's port lies right of its hp valve and engine 2's left, so the side that faces
        // the port swaps.
        const draw::Point facing = e == 0 ? Right(hp) : Left(hp), other = e == 0 ? Left(hp) : Right(hp);
        PixelLine(l[kE], p.scale, display_, draw::Point{port.x, hpY}, facing, false);
        PixelLine(l[kF], p.scale, display_, other, draw::Point{top.x, other.y}, false);
    }
}

void DisplayBleed::PlacePackValveDucts(const DisplayItemPlacement& p) {
    for (int e = 0; e < 2; ++e) {
        const draw::Point top = Top(bleedBox_[e]);
        PixelLine(packValveLine_[e], p.scale, display_, top, draw::Point{top.x, Bottom(packValve_[e]).y}, true);
    }
}

void DisplayBleed::PlaceApuValve(const DisplayItemPlacement& p) { Place(apuValve_, p, 47, 60, 6, 6); }

// Ends at the cross-bleed valve's centre height, where the APU duct meets the cross-bleed line.
void DisplayBleed::PlaceApuDuct(const DisplayItemPlacement& p) {
    const draw::Point top = Top(apuValve_);
    PixelLine(apuDuct_, p.scale, display_, top, draw::Point{top.x, crossValve_.GetCentreY()}, true);
}

void DisplayBleed::PlacePacks(const DisplayItemPlacement& p) {
    for (int e = 0; e < 2; ++e) Place(pack_[e], p, 12 + kEngineX[e], 12, 16, 20);
}

// Two risers leave the pack columns and a horizontal line joins their upper ends, so the third
// entry of outletLine_ belongs to no single pack.
void DisplayBleed::PlacePackOutletDucts(const DisplayItemPlacement& p) {
    const int x[2] = {Top(pack_[0]).x, Top(pack_[1]).x};
    const int y80 = At(0, 80).y, y50 = At(0, 50).y;
    for (int e = 0; e < 2; ++e)
        PixelLine(outletLine_[e], p.scale, display_, draw::Point{x[e], y80}, draw::Point{x[e], y50}, true);
    PixelLine(outletLine_[2], p.scale, display_, draw::Point{x[0], y50}, draw::Point{x[1], y50}, false);
}

void DisplayBleed::PlaceOutletTriangles(const DisplayItemPlacement& p) {
    const int count = threeOutletTriangles_ ? 3 : 4;
    for (int k = 0; k < count; ++k) {
        // The 1.5 is half the triangle's width, so the first part of each sum is its centre: 30,
        // 50 and 70 per cent for three, or 27.5, 42.5, 57.5 and 72.5 for four. With three, the
        // fourth triangle is not placed.
        if (threeOutletTriangles_)
            Place(outletTriangle_[k], p, 30 + 20 * k - 1.5, 2, 3, 3);
        else
            Place(outletTriangle_[k], p, 12.5 + 15 * (k + 1) - 1.5, 3, 3, 3);
        outletTriangle_[k].SetDirection(SystemTriangle::kUp);
    }
}

void DisplayBleed::PlaceGndTriangle(const DisplayItemPlacement& p) {
    Place(gndTriangle_, p, 40, 46, 3, 3);
    gndTriangle_.SetDirection(SystemTriangle::kUp);
    const draw::Point b = Bottom(gndTriangle_);
    gndPoint_ = draw::Point{b.x, b.y + title_.ScaleLength(10)};
}

// Covers the same stretch as packValveLine_, between bleed box and pack valve, but is laid from
// the valve down to the box.
void DisplayBleed::PlacePressurisedDucts(const DisplayItemPlacement& p) {
    for (int e = 0; e < 2; ++e) {
        const draw::Point bottom = Bottom(packValve_[e]);
        PixelLine(pressurisedLine_[e], p.scale, display_, bottom, draw::Point{bottom.x, Top(bleedBox_[e]).y}, true);
    }
}

void DisplayBleed::PlaceRamAir(const DisplayItemPlacement& p) {
    Place(ramAirValve_, p, 47, 14, 6, 6);
    const draw::Point top = Top(ramAirValve_);
    // Only the height comes from the first outlet triangle; the duct stays in the ram air valve's
    // own column.
    PixelLine(ramAirDuct_, p.scale, display_, top, draw::Point{top.x, Bottom(outletTriangle_[0]).y}, true);
    const draw::Point b = Bottom(ramAirValve_);
    ramAirPoint_ = draw::Point{b.x, b.y + title_.ScaleLength(10)};
}
