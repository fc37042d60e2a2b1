/*
 * Changes the base ELEC page only where this layout differs. The placing overrides set new boxes,
 * then PlaceLines lets the base place its lines and replaces those that touch the moved items.
 * Painting stays with the base, which calls back into the two line-drawing overrides.
 */
#include "SdElexModB.h"

#include "ConfigControl.h"
#include "DisplayMath.h"
#include "SdPagePlacement.h"

using namespace sdplace;
using displaymath::Sum;

namespace {
bool identsRegistered = false;
}  // namespace

SdElexModB::SdElexModB() = default;

void SdElexModB::ReportVersion() {
    RegisterClassIdents(identsRegistered, "SdElexModB",
                        {"%Z% SdElexModB KT-P-0001-03-1531 SdElexModB.cpp 1.1",
                         "%Z% SdElexModB KT-P-0001-03-1531 SdElexModB.h 1.1",
                         "%Z% SdElexModB KT-P-0001-03-1531 SdElexModBInit.cpp 1.1",
                         "%Z% SdElexModB KT-P-0001-03-1531 SdElexModBUpdate.cpp 1.1"});
}

void SdElexModB::PlaceGenerators(const DisplayItemPlacement& base) {
    // Written as centre minus half the width: 12 - 8 with width 16 spans 4 to 20. Change both
    // together.
    Place(generator_[kGen1], base, 12 - 8, 60, 16, 18);
    generator_[kGen1].SetUp("GEN 1");
    Place(generator_[kApuGen], base, 35 - 8, 65, 16, 18);
    generator_[kApuGen].SetUp("APU GEN");
    Place(generator_[kGen2], base, 88 - 8, 60, 16, 18);
    generator_[kGen2].SetUp("GEN 2");
    Place(generator_[kGens], base, 0, 0, 16, 18);
    apuReferenceY_ = 65;
}

void SdElexModB::PlaceApuGenTriangle(const DisplayItemPlacement& base) { Elex::PlaceApuGenTriangle(base); }

void SdElexModB::PlaceExtBoxes(const DisplayItemPlacement& base) {
    // EXT PWR and STAT INV take the same place, so drawing both in one paint would overlay them.
    PlaceBox(ext_, base, 65 - 9, 65, 18, 12, "EXT PWR");
    PlaceBox(inverter_, base, 65 - 9, 65, 18, 12, "STAT INV");
    PlaceExtTriangle(base);
}

void SdElexModB::PlaceExtTriangle(const DisplayItemPlacement& base) {
    // Centred on the box's middle at 65. Its lower edge is 61.2 + 2.8 = 64, one unit above the
    // box.
    Place(extTriangle_, base, 65 - 1.4, 65 - 1 - 2.8, 2.8, 2.8);
    extTriangle_.SetDirection(SystemTriangle::kUp);
}

void SdElexModB::PlaceGalleyText(const DisplayItemPlacement& base) { Elex::PlaceGalleyText(base); }

void SdElexModB::PlaceLines(const DisplayItemPlacement& base) {
    // Must come first, or the base would overwrite the lines set below. The buses, generators,
    // triangles and EXT box must be placed by now, since their pixel positions are read here.
    Elex::PlaceLines(base);
    ElexBus &ac1 = bus_[kAc1], &ac2 = bus_[kAc2];
    const int yA = Sum(Bottom(ac1).y, (Top(generator_[kGen1]).y - Bottom(ac1).y) / 2);
    const int yB = Sum(Bottom(ac2).y, (Top(generator_[kGen2]).y - Bottom(ac2).y) / 2);
    const int x1 = Bottom(ac1).x, x2 = Bottom(ac2).x;
    const draw::Point centre = Top(apuTriangle_);
    const int xe = Top(ext_).x;
    SetLine(24, {x1, yA}, {x1, Bottom(ac1).y}, true);
    SetLine(25, {x2, yB}, {x2, Bottom(ac2).y}, true);
    SetLine(26, centre, {centre.x, yB}, true);
    SetLine(32, {xe, Top(extTriangle_).y}, {xe, yA}, true);
    SetLine(38, {x1, yA}, {centre.x, yA}, false);
    SetLine(39, {centre.x, yA}, {xe, yA}, false);
    SetLine(40, {xe, yA}, {x2, yA}, false);
    const int y43 = Sum(Right(tr_[kEssTr]).y, -static_cast<long long>(S(35)));
    SetLine(43, {Left(emerTriangle_).x, y43}, {Sum(Right(tr_[kEssTr]).x, S(40)), y43}, false);
}

void SdElexModB::DrawApuGenLines() { Elex::DrawApuGenLines(); }

void SdElexModB::DrawEssTrSupplyLine() {
    if (!essSupplying_) return;
    if (Field(kEssTrFromEmerGen))
        Line(43);
    else
        Elex::DrawEssTrSupplyLine();
}
