#include "Z15FuelDisplaySd2.h"

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
using displaymath::Sum;
using sdplace::Place;

namespace {
bool initRegistered = false;
bool updateRegistered = false;
}  // namespace

Z15FuelDisplaySd2::Z15FuelDisplaySd2() = default;

void Z15FuelDisplaySd2::RegisterInitIdents() {
    RegisterClassIdents(initRegistered, "Z15FuelDisplaySd2 init",
                        {"%Z% Z15FuelDisplaySd2 KT-P-0001-03-2524 Z15FuelDisplaySd2Init.cpp 1.1"});
}

void Z15FuelDisplaySd2::RegisterUpdateIdents() {
    RegisterClassIdents(updateRegistered, "Z15FuelDisplaySd2 update",
                        {"%Z% Z15FuelDisplaySd2 KT-P-0001-03-2524 Z15FuelDisplaySd2Update.cpp 1.1"});
}

void Z15FuelDisplaySd2::Initialise(const DisplayHeadPlacement& placement) {
    offset_ = 5.0;
    rowOffset_ = 30.0;
    temperatureRow_ = 57 + offset_;
    Z15FuelDisplay::Initialise(placement);
    if (!usable_) return;
    // Group D: the outer wing pumps join the inner ones halfway up.
    const int ym = Sum(lv1_.y, static_cast<int>((static_cast<long long>(tp_[0].y) - lv1_.y) / 2));
    sdplace::PixelLine(groupD_[kD0], scale_, display_, tp_[1], {tp_[1].x, ym}, true);
    sdplace::PixelLine(groupD_[kD1], scale_, display_, {tp_[1].x, ym}, {tp_[0].x, ym}, false);
    sdplace::PixelLine(groupD_[kD2], scale_, display_, tp_[4], {tp_[4].x, ym}, true);
    sdplace::PixelLine(groupD_[kD3], scale_, display_, {tp_[4].x, ym}, {tp_[5].x, ym}, false);
    apuLabel_ = draw::Point{Sum(tp_[0].x, -Length(110)), Sum(lv1_.y, -Length(15))};
    Place(apuTriangle_, base_, 22, 23 + offset_, 4, 4);
    apuTriangle_.SetDirection(SystemTriangle::kLeft);
    bracketWidth_ = wing_.GetThickLineWidth();
}

void Z15FuelDisplaySd2::PlaceTitle() { Place(title_, base_, 2, 0, 100, 10); }
void Z15FuelDisplaySd2::PlaceOutline() { Place(wing_, base_, 0, offset_, 100, 100); }

void Z15FuelDisplaySd2::SetQuantityPoints() {
    const double y = 380 + rowOffset_;
    quantity_[0] = Units(100, y);
    quantity_[1] = Units(230, y);
    quantity_[2] = Units(400, 360 + rowOffset_);
    quantity_[3] = Units(570, y);
    quantity_[4] = Units(700, y);
}

void Z15FuelDisplaySd2::PlacePumps() {
    const double at[kPumps][2] = {{28, 37}, {34, 37}, {45, 35}, {55, 35}, {66, 37}, {72, 37}, {59, 35}};
    constexpr double kSide = 5;
    for (int k = 0; k < kPumps; ++k) Place(pump_[k], base_, at[k][0] - kSide / 2, at[k][1] + offset_, kSide, kSide);
}

void Z15FuelDisplaySd2::PlaceValves() {
    constexpr double kSide = 6;
    Place(valve_[4], base_, 27.9 - kSide / 2, 14 + offset_, kSide, kSide);
    Place(valve_[5], base_, 72.1 - kSide / 2, 14 + offset_, kSide, kSide);
    Place(valve_[1], base_, 50 - kSide / 2, 22 + offset_, kSide, kSide);
    Place(valve_[6], base_, 35 - kSide / 2, 26 + offset_, kSide, kSide);
}

void Z15FuelDisplaySd2::PlaceFeedLines() {
    // The risers start at the pump tops here; the cross-feed lines are as in the standard layout.
    LineBetween(kA0, tp_[0], {tp_[0].x, bv4_.y}, true);
    LineBetween(kB0, tp_[5], {tp_[5].x, bv4_.y}, true);
    LineBetween(kA1, tp_[2], {tp_[2].x, lv1_.y}, true);
    LineBetween(kB1, tp_[3], {tp_[3].x, rv1_.y}, true);
    const int stub = Length(14);
    sdplace::PixelLine(stub_[kEngine1Stub], scale_, display_, {tp_[0].x, tv4_.y}, {tp_[0].x, Sum(tv4_.y, -stub)}, true);
    sdplace::PixelLine(stub_[kEngine2Stub], scale_, display_, {tp_[5].x, tv4_.y}, {tp_[5].x, Sum(tv4_.y, -stub)}, true);
    sdplace::PixelLine(stub_[kCrossfeedLeft], scale_, display_, {tp_[2].x, lv1_.y}, lv1_, false);
    sdplace::PixelLine(stub_[kCrossfeedRight], scale_, display_, {tp_[3].x, rv1_.y}, rv1_, false);
}

void Z15FuelDisplaySd2::SetTextPoints() {
    const draw::Point tv5 = sdplace::Top(valve_[5]), tv1 = sdplace::Top(valve_[1]);
    engineNumber_[0] = draw::Point{Sum(tv4_.x, -Length(5)), Sum(tv4_.y, -Length(90))};
    engineNumber_[1] = draw::Point{Sum(tv5.x, -Length(5)), Sum(tv5.y, -Length(90))};
    fuelUsedHead_ = draw::Point{tv1.x, Sum(tv1.y, -Length(185))};
    onePlusTwo_ = draw::Point{tv1.x, Sum(tv1.y, -Length(150))};
    usedUnit_ = draw::Point{tv1.x, Sum(tv1.y, -Length(80))};
    const int fx = fuelUsedHead_.x, fy = fuelUsedHead_.y;
    bracket_[0] = draw::Rect{Sum(fx, -Length(70)), Sum(fy, Length(20)), Sum(fx, -Length(150)), Sum(fy, Length(30))};
    bracket_[1] = draw::Rect{Sum(fx, Length(70)), Sum(fy, Length(20)), Sum(fx, Length(150)), Sum(fy, Length(30))};
    fobText_ = Units(10, 650);
    fobUnit_ = Units(240, 655);
    flowLabel_ = Units(2, 590);
    flowSum_ = Units(30, 610);
    flowValue_ = Units(200, 610);
    flowUnit_ = Units(240, 610);
    unit_ = usedUnit_;
}

void Z15FuelDisplaySd2::PlaceFobValue() {
    Place(fob_, base_, 15, 81.25, 10, 2);
    fob_.SetFormat(false, true, false);
}

void Z15FuelDisplaySd2::SetFobFrame() {
    const int x0 = Sum(origin_.x, 2), y0 = Sum(origin_.y, Length(640));
    const int x1 = Sum(x0, Length(300)), y1 = Sum(y0, Length(50));
    frame_[0] = draw::Rect{x0, y0, x1, y1};
    frame_[1] = draw::Rect{Sum(x0, fob_.ScaleLength(130)), Sum(y0, fob_.ScaleLength(8)), Sum(x1, -fob_.ScaleLength(70)),
                           Sum(y1, -fob_.ScaleLength(5))};
}

void Z15FuelDisplaySd2::PlaceFuelUsed() {
    Place(fuelUsed_[0], base_, 23, 12, 10, 10);
    Place(fuelUsed_[1], base_, 67, 12, 10, 10);
    for (DisplaySdValue& v : fuelUsed_) v.SetFormat(false, true, true);
}

void Z15FuelDisplaySd2::Update(const Z15PageData& d) {
    if (!usable_) return;
    title_.DrawTitle("FUEL", true);
    wing_.DrawOutline();
    DrawQuantities(d);
    DrawPumps(d);
    DrawValves(d);
    for (int k : {kA0, kA1, kB0, kB1, kA2, kB2}) line_[k].Draw(Green);
    for (SystemLine& l : groupD_) l.Draw(Green);
    const std::int32_t crossfeed = d.Word(kCrossfeed);
    stub_[kCrossfeedLeft].DrawIf(Green, crossfeed != 4);
    stub_[kCrossfeedRight].DrawIf(Green, crossfeed != 4);
    stub_[kEngine1Stub].DrawIf(Green, d.Word(kLpValve) != 4);
    stub_[kEngine2Stub].DrawIf(Green, d.Word(kLpValve + 4) != 4);
    DrawFuelUsed(d);
    DrawTemperatures(d);
    Text(apuLabel_, "APU", White, kLabel);
    apuTriangle_.Draw(d.Word(kApuValve) != 0 ? White : Green);
    DrawFob(d);
    const bool kilograms = d.Byte(kKilograms) != 0;
    Text(flowLabel_, "F.FLOW", White, kSmall);
    Text(flowSum_, "1+2    :", White, kSmall);
    Text(flowUnit_, kilograms ? "KG/MIN" : "LB/MIN", Cyan, kSmall);
    if (d.Word(kFlowStatus) == 1) {
        EcamValueItem v;
        v.x = flowValue_.x;
        v.y = flowValue_.y;
        v.value = d.Float(kFlow);
        v.status = 1;
        v.flags = kSmall;
        v.lineColour = White;
        display_->DrawEcamValue(v);
    }
}

void Z15FuelDisplaySd2::DrawValves(const Z15PageData& d) {
    valve_[4].DrawPositionDefault(d.Word(kLpValve));
    valve_[5].DrawPositionDefault(d.Word(kLpValve + 4));
    valve_[1].DrawState(d.Word(kCrossfeed));
}

void Z15FuelDisplaySd2::DrawFuelUsed(const Z15PageData& d) {
    for (int e = 0; e < 2; ++e) {
        fuelUsed_[e].Draw(d.Float(kFuelUsed + 8 * e), d.Word(kFuelUsed + 4 + 8 * e));
        Text(engineNumber_[e], e == 0 ? "1" : "2", d.Byte(kRunning + e) ? White : Amber, kLabel);
    }
    Text(fuelUsedHead_, "F.USED", White, kCentredLabel);
    Text(onePlusTwo_, "1+2", White, kCentredLabel);
    Text(usedUnit_, d.Byte(kKilograms) ? "KG" : "LB", Cyan, DisplayItemFlag::Font160 | DisplayItemFlag::Centred);
    for (const draw::Rect& b : bracket_) display_->DrawLine(b, bracketWidth_, White);
}

void Z15FuelDisplaySd2::DrawFob(const Z15PageData& d) {
    Frame(frame_[0], 2, White);
    fob_.Draw(d.Float(kFob), d.Word(kFobStatus));
    Text(fobText_, "FOB   :", White, kLabel);
    Text(fobUnit_, d.Byte(kKilograms) ? "KG" : "LB", Cyan, kSmall);
    if (d.Word(kFobStatus) == 2) Frame(frame_[1], 1, Amber);
}
