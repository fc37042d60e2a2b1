/*
 * Lays out the ELEC DC page once, so that each paint only has to draw from the record. Initialise
 * turns the fixed place tables into box, bus, line and note positions. Later stages read the pixel
 * positions the earlier ones produced, so boxes come first, then buses, then lines. Update, in
 * ElexDcUpdate.cpp, paints with these items and does nothing while usable_ is false.
 */
#include "ElexDc.h"

#include <cmath>
#include <cstring>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "SdPagePlacement.h"
#include "DuRecord.h"

using displaymath::Sum;
using namespace sdplace;
using displaymath::Trunc;

namespace {
bool identsRegistered = false;

struct BoxPlace {
    double x, y;
    const char* title;
};
// Indexed by the Battery enum, so the order here must follow kBat1, kBat2, kApuBat. Units are
// those of the title strip, which PlaceBoxes makes 100 wide.
constexpr BoxPlace kBatteryPlace[ElexDc::kBatteries] = {{17, 24, "BAT 1"}, {42, 24, "BAT 2"}, {69, 24, "APU"}};
constexpr BoxPlace kTrPlace[ElexDc::kTrs] = {
    {3.5, 65, "TR 1"}, {55.5, 65, "TR 2"}, {29.5, 65, "ESS TR"}, {81.5, 65, "APU TR"}};
// Each entry is the TR box of the same index moved 5 right and 15 down, for example 3.5, 65 to
// 8.5, 80. That is half a unit more than the box side of 14.5, so moving a TR means moving its
// supply too.
constexpr BoxPlace kSupplyPlace[ElexDc::kTrs] = {
    {8.5, 80, "AC 1"}, {60.5, 80, "AC 2"}, {34.5, 80, "AC ESS"}, {86.5, 80, "AC 2"}};
constexpr double kBoxSide = 14.5;
constexpr double kTriangleSide = 3.6;

}  // namespace

ElexDc::ElexDc() = default;
ElexDc::~ElexDc() = default;

void ElexDc::ReportVersion() {
    RegisterClassIdents(identsRegistered, "ElexDc",
                        {"%Z% ElexDc KT-P-0001-03-1002 ElexDc.cpp 1.2", "%Z% ElexDc KT-P-0001-03-1002 ElexDc.h 1.1",
                         "%Z% ElexDc KT-P-0001-03-1002 ElexDcInit.cpp 1.3",
                         "%Z% ElexDc KT-P-0001-03-1002 ElexDcUpdate.cpp 1.4"});
    title_.RegisterIdents();
    // The transformer-rectifiers are SdBattery items as well, so battery_[0] speaks for both
    // arrays.
    battery_[0].RegisterIdents();
    line_[0].RegisterIdents();
    bus_[0].RegisterIdents();
    supply_[0].RegisterIdents();
}

void ElexDc::Initialise(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    block_ = placement.block;
    const double s = placement.scale;
    DisplayItemPlacement base;
    // A refused placement leaves the items unplaced, and the false flag then keeps Update from
    // touching the record or drawing.
    usable_ = sdplace::PagePlacement(placement, base);
    if (!usable_) return;
    PlaceBoxes(base);
    PlaceBuses(s, placement.top);
    PlaceLines(s);

    const draw::Point essLeft = Left(bus_[kDcEss]);
    const draw::Point essBottom = Bottom(bus_[kDcEss]);
    // SHED starts at the lower left corner of the DC ESS plate. LND RCVRY starts further left by
    // the width of "VRY" and one text height lower, so the two notes don't share a line.
    shed_ = draw::Point{essLeft.x, essBottom.y};
    landRecovery_ = draw::Point{Sum(essLeft.x, -static_cast<long long>(display_->GetTextWidth(DisplayFont::Small, "VRY"))),
                                Sum(essBottom.y, display_->GetTextHeight(DisplayFont::Small, "LND RCVRY "))};
}

void ElexDc::PlaceBoxes(const DisplayItemPlacement& base) {
    DisplayItemPlacement p = base;
    p.width = p.height = kBoxSide;
    for (int i = 0; i < kTrs; ++i) {
        p.x = kTrPlace[i].x;
        p.y = kTrPlace[i].y;
        tr_[i].SetTitle(kTrPlace[i].title);
        tr_[i].Initialise(p);
    }
    for (int i = 0; i < kBatteries; ++i) {
        p.x = kBatteryPlace[i].x;
        p.y = kBatteryPlace[i].y;
        battery_[i].SetTitle(kBatteryPlace[i].title);
        battery_[i].Initialise(p);
    }
    // The same placement is reused for every group, so position and size must both be reset before
    // the title and again before the triangles.
    p.x = p.y = 0.0;
    p.width = 100.0;
    p.height = 10.0;
    title_.Initialise(p);
    p.width = p.height = kTriangleSide;
    for (int i = 0; i < kTrs; ++i) {
        p.x = kSupplyPlace[i].x;
        p.y = kSupplyPlace[i].y;
        supply_[i].Initialise(p);
        supply_[i].SetDirection(SystemTriangle::kUp);
        supply_[i].SetLabelPlaced(kSupplyPlace[i].title, false);
    }
}

// Centres come from two sources: x is taken from boxes already placed in pixels, while y is a
// design value still to be scaled. With top 10 and scale 0.5, a y of 390 gives 10 + 195 = 205.
void ElexDc::PlaceBuses(double scale, int top) {
    struct Plate {
        const char* name;
        int width;
        int x;
        int y;
    };
    const int essX = Top(tr_[kEssTr]).x;
    const Plate plates[kBuses] = {
        {"DC 1", 130, Top(tr_[kTr1]).x, 390},
        {"DC 2", 130, Top(tr_[kTr2]).x, 390},
        {"DC ESS", 190, essX, 390},
        {"DC BAT", 190, essX, 100},
        {"DC APU", 145, Right(battery_[kApuBat]).x, 100},
    };
    for (int i = 0; i < kBuses; ++i) {
        ElexBus::BusBoxPlacement p;
        p.name = plates[i].name;
        p.scale = scale;
        p.display = display_;
        p.width = plates[i].width;
        p.height = 35;
        p.centreX = plates[i].x;
        p.centreY = Sum(top, Trunc(plates[i].y * scale));
        bus_[i].Initialise(p);
    }
}

void ElexDc::PlaceLines(double scale) {
    // Callers pass end points already in pixels. Number 12 is never set here and must not be
    // drawn.
    auto set = [&](int n, draw::Point a, draw::Point b, bool vertical) {
        PixelLine(line_[n], scale, display_, a, b, vertical);
    };
    // Three quarters across BAT 1 and the APU battery, one quarter across BAT 2.
    auto threeQuarters = [](BaseDisplayItem& box) {
        const int right = Right(box).x;
        return Sum(right, -static_cast<long long>((right - Top(box).x) / 2));
    };
    const int xb1 = threeQuarters(battery_[kBat1]);
    const int left2 = Left(battery_[kBat2]).x;
    const int xb2 = Sum(left2, (Top(battery_[kBat2]).x - left2) / 2);
    const int xa = threeQuarters(battery_[kApuBat]);
    ElexBus& bat = bus_[kDcBat];
    set(0, Top(tr_[kTr1]), Bottom(bus_[kDc1]), true);
    set(1, Top(tr_[kTr2]), Bottom(bus_[kDc2]), true);
    set(2, Top(tr_[kEssTr]), Bottom(bus_[kDcEss]), true);
    set(3, Top(tr_[kApuTr]), Bottom(bus_[kDcApu]), true);
    set(4, Top(bus_[kDc1]), Left(bat), true);
    set(5, Top(bus_[kDc2]), Right(bat), true);
    set(6, Top(bus_[kDcEss]), Bottom(bat), true);
    set(7, {xb1, Bottom(bat).y}, Top(battery_[kBat1]), true);
    set(8, {xb2, Bottom(bat).y}, Top(battery_[kBat2]), true);
    set(9, {xb1, Bottom(battery_[kBat1]).y}, Top(bus_[kDcEss]), true);
    set(10, {xb2, Bottom(battery_[kBat2]).y}, Top(bus_[kDcEss]), true);
    set(11, {xa, Bottom(bus_[kDcApu]).y}, Top(battery_[kApuBat]), true);
    set(13, {Top(bus_[kDc1]).x, Left(bat).y}, Left(bat), false);
    set(14, {Top(bus_[kDc2]).x, Right(bat).y}, Right(bat), false);
}
