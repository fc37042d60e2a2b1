/*
 * Places the items of the AC page and sets up their titles, units and directions, leaving the
 * painting to Update. Initialise places the bus plates first, then the sources, then the lines,
 * and last the note anchors, because each stage reads anchors from earlier ones. Most feed lines
 * come from a table of percent coordinates that has to agree with the numbers in PlaceSources.
 * Three lines near AC ESS are instead measured in pixels from the placed items.
 */
#include "ElexAc.h"

#include <cmath>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
using namespace sdplace;
using displaymath::Sum;

namespace {
bool identsRegistered = false;


// Shared by both external power boxes, EMER GEN and STAT INV. The units, V in row 0 and Hz in row
// 1, must match the row order that VoltsAndHertz fills.
void SetUpSourceBox(SystemBox& box, const char* title) {
    SystemBox::SetUpRecord r;
    r.font = DisplayFont::Small;
    r.valueColumn = 25.0;
    r.unitsColumn = 65.0;
    r.title = title;
    r.rowCode = 1;
    r.unitsColour = Cyan;
    r.units[0] = "V";
    r.units[1] = "Hz";
    box.SetUp(r);
}

// Percent lines, in the order of the feed-line word's bits 0..16.
struct PercentLine {
    // Index into line_, which from bit 12 on is no longer the bit number.
    int line;
    double x0, y0, x1, y1;
    bool vertical;
};
constexpr PercentLine kPercentLines[] = {
    {0, 32.5, 66, 32.5, 27, true}, {1, 66.5, 66, 66.5, 27, true}, {2, 15, 50, 15, 35, true},
    {3, 85, 50, 85, 35, true},     {4, 50, 56, 50, 27, true},     {5, 15, 35, 15, 27, true},
    {6, 85, 35, 85, 27, true},     {7, 50, 18, 50, 14, true},     {8, 15, 27, 15, 14, true},
    {9, 85, 27, 85, 14, true},     {10, 15, 14, 50, 14, false},   {11, 85, 14, 50, 14, false},
    {13, 15, 27, 32.5, 27, false}, {14, 32.5, 27, 50, 27, false}, {15, 50, 27, 66.5, 27, false},
    {16, 66.5, 27, 85, 27, false}, {17, 50, 14, 50, 7.5, true},
};
}  // namespace

ElexAc::ElexAc() = default;
ElexAc::~ElexAc() = default;

void ElexAc::ReportVersion() {
    RegisterClassIdents(identsRegistered, "ElexAc",
                        {"%Z% ElexAc KT-P-0001-03-1002 ElexAc.cpp 1.2", "%Z% ElexAc KT-P-0001-03-1002 ElexAc.h 1.1",
                         "%Z% ElexAc KT-P-0001-03-1002 ElexAcInit.cpp 1.3",
                         "%Z% ElexAc KT-P-0001-03-1002 ElexAcUpdate.cpp 1.4"});
    title_.RegisterIdents();
    generator_[0].RegisterIdents();
    line_[0].RegisterIdents();
    bus_[0].RegisterIdents();
    tr_[0].RegisterIdents();
    extBox_[0].RegisterIdents();
}

void ElexAc::Initialise(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    block_ = placement.block;
    const double s = placement.scale;
    DisplayItemPlacement base;
    usable_ = sdplace::PagePlacement(placement, base);
    // An unusable placement leaves everything unplaced, and Update then returns at once.
    if (!usable_) return;
    Place(title_, base, 0, 0, 100, 10);

    const struct {
        const char* name;
        double x, y;
    } plates[kBuses] = {{"     AC 1     ", 15, 35}, {"     AC 2     ", 85, 35}, {"     AC ESS     ", 50, 18}};
    for (int i = 0; i < kBuses; ++i) {
        ElexBus::BusNamePlacement p;
        p.name = plates[i].name;
        p.x = plates[i].x;
        p.y = plates[i].y;
        p.centre = 1;
        p.scale = s;
        p.originX = placement.left;
        p.originY = placement.top;
        p.display = display_;
        bus_[i].SetName(p);
    }
    // Must come before PlaceLines, which reads the group triangles, and before galley_, which
    // reads APU GEN and the IDG status row.
    PlaceSources(base);
    PlaceLines(base);

    const draw::Point essRight = Right(bus_[kAcEss]);
    const draw::Point essLeft = Left(bus_[kAcEss]);
    shed_ = essRight;
    // The trailing blank is measured but not drawn, which leaves a gap of one blank between the
    // note and the plate.
    landRecovery_ = draw::Point{
        Sum(essLeft.x, -static_cast<long long>(display_->GetTextWidth(DisplayFont::Small, "LND RCVRY "))), essLeft.y};
    galley_ = draw::Point{Bottom(generator_[2]).x, Sum(idg_[0].status.y, generator_[0].ScaleLength(5))};
}

void ElexAc::PlaceSources(const DisplayItemPlacement& base) {
    Place(generator_[0], base, 7, 50, 16, 20);
    generator_[0].SetUp("GEN 1");
    Place(generator_[2], base, 42, 60, 16, 20);
    generator_[2].SetUpWithFont("APU GEN", DisplayFont::Small);
    Place(generator_[1], base, 77, 50, 16, 20);
    generator_[1].SetUp("GEN 2");

    const struct {
        double x, y;
        const char* first;
        const char* second;
    } trs[kTrs] = {{20, 31.5, "TR 1", nullptr}, {77, 31.5, "TR 2", nullptr}, {48.5, 4.5, "ESS TR", nullptr},
                   {90, 31.5, "TR", "APU"}};
    // The rows follow enum Tr; a row without a second text gets a single label.
    for (int i = 0; i < kTrs; ++i) {
        Place(tr_[i], base, trs[i].x, trs[i].y, 3, 3);
        tr_[i].SetDirection(SystemTriangle::kUp);
        if (trs[i].second)
            tr_[i].SetLabelsPlaced(trs[i].first, trs[i].second, true);
        else
            tr_[i].SetLabelPlaced(trs[i].first, true);
    }

    Place(extBox_[kExternalB], base, 27, 70, 12, 12);
    SetUpSourceBox(extBox_[kExternalB], "EXT B");
    Place(extBox_[kExternalA], base, 61, 70, 12, 12);
    SetUpSourceBox(extBox_[kExternalA], "EXT A");
    // These two and the APU triangle get no direction here, so they keep the one SystemTriangle
    // starts with.
    Place(extTriangle_[kExternalB], base, 31, 66, 3, 3);
    Place(extTriangle_[kExternalA], base, 65, 66, 3, 3);
    Place(apuTriangle_, base, 48.5, 56, 3, 3);

    // IDG anchors under GEN 1 and GEN 2.
    for (int side = 0; side < 2; ++side) {
        const draw::Point b = Bottom(generator_[side]);
        // Both sides scale through GEN 1, so equal offsets give equal pixels. At a scale of 1, a
        // bottom at 420 puts the status at 517.
        auto s = [this](double n) { return generator_[0].ScaleLength(n); };
        idg_[side].label = {b.x, Sum(b.y, s(7))};
        idg_[side].temperature = {b.x, Sum(b.y, s(37))};
        idg_[side].degree = {Sum(b.x, s(40)), Sum(b.y, s(37))};
        idg_[side].status = {b.x, Sum(b.y, s(97))};
    }

    Place(groupBox_[kEmer], base, 20, 5, 15, 12);
    SetUpSourceBox(groupBox_[kEmer], "EMER GEN");
    // Half a unit right of the box, whose edge is at 35. Its middle, 9.5 + 1.5 = 11, is also the
    // box's middle, 5 + 6.
    Place(groupTriangle_[kEmer], base, 20 + 15 + 0.5, 9.5, 3, 3);
    groupTriangle_[kEmer].SetDirection(SystemTriangle::kRight);
    Place(groupBox_[kInverter], base, 65, 5, 15, 12);
    SetUpSourceBox(groupBox_[kInverter], "STAT INV");
    Place(groupTriangle_[kInverter], base, 65 - 3 - 0.5, 9.5, 3, 3);
    groupTriangle_[kInverter].SetDirection(SystemTriangle::kLeft);
    for (int g = 0; g < kGroups; ++g) {
        const draw::Point l = Left(groupBox_[g]);
        // Used by DrawGroup in place of the box when the source is not loaded.
        groupLabel_[g] = {l.x, Sum(l.y, -static_cast<long long>(groupBox_[g].ScaleLength(9)))};
    }
}

void ElexAc::PlaceLines(const DisplayItemPlacement& base) {
    for (const PercentLine& l : kPercentLines) {
        SystemLine::PercentPlacement p;
        p.vertical = l.vertical ? 1 : 0;
        p.x0 = l.x0;
        p.y0 = l.y0;
        p.x1 = l.x1;
        p.y1 = l.y1;
        p.scale = base.scale;
        p.originX = base.originX;
        p.originY = base.originY;
        p.display = display_;
        line_[l.line].InitialisePercent(p);
    }
    auto pixels = [this, &base](int n, draw::Point a, draw::Point b, bool vertical) {
        PixelLine(line_[n], base.scale, display_, a, b, vertical);
    };
    const draw::Point essTop = Top(bus_[kAcEss]);
    const draw::Point emer = Right(groupTriangle_[kEmer]);
    pixels(19, emer, {essTop.x, emer.y}, false);
    const draw::Point inverter = Left(groupTriangle_[kInverter]);
    pixels(20, inverter, {essTop.x, inverter.y}, false);
    pixels(18, essTop, {essTop.x, emer.y}, true);
}
