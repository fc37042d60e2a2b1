// The ENGINE page: its idents and its layout.
#include "DisplayEng.h"

#include "ConfigControl.h"
#include "DisplayColours.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
using namespace sdplace;

namespace {
// Works out where everything on the page goes; nothing is painted here. Initialise first places
// the items in per cent of the reference square, then derives the dashes, valve lines, covers and
// text points from the rectangles those items received. The second half therefore depends on the
// first, and an item moved in the tables takes its attached lines and points along. If the
// placement fails, usable_ stays false and none of this is set.
bool identsRegistered = false;
// Rows of the page, per cent of the reference square.
constexpr double kN2Row = 3, kFuelRow = 10, kQuantityRow = 18, kPressureRow = 32, kTemperatureRow = 48,
                 kVibRow = 56, kBottomRow = 75;

// The third mark mirrors the first about -180: a start of -90 gives marks at -90, -180 and 90, and
// -91 gives -91, -180 and 91. Only the first mark's colour varies between dials.
SemiCircleSetUp DialSetUp(double maximum, double start, draw::Colour firstMark, bool tenths) {
    SemiCircleSetUp s;
    s.maximum = maximum;
    s.minimum = 0.0;
    s.startAngle = start;
    s.marks[0] = {start, true, firstMark};
    s.marks[1] = {-180.0, true, White};
    s.marks[2] = {-start, true, White};
    s.formatCentred = true;
    s.formatTenths = tenths;
    s.pointer = true;
    return s;
}
}  // namespace

DisplayEng::DisplayEng() = default;
DisplayEng::~DisplayEng() = default;

void DisplayEng::ReportVersion() {
    RegisterClassIdents(identsRegistered, "DisplayEng",
                        {"%Z% DisplayEng KT-P-0001-03-1525 DisplayFuel.cpp 1.4",
                         "%Z% DisplayEng KT-P-0001-03-1525 DisplayEngInit.cpp 1.6",
                         "%Z% DisplayEng KT-P-0001-03-1525 DisplayEngUpdate.cpp 1.7",
                         "%Z% DisplayEng KT-P-0001-03-1525 DisplayEng.h 1.3"});
    title_.RegisterIdents();
}

void DisplayEng::Initialise(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    block_ = placement.block;
    DisplayItemPlacement base;
    usable_ = PagePlacement(placement, base);
    if (!usable_) return;
    Place(title_, base, 0, 0, 100, 10);
    const double columns[2] = {20, 70};
    for (int i = 0; i < 2; ++i) {
        Place(n2_[i], base, columns[i], kN2Row, 10, 1);
        Place(fuelUsed_[i], base, columns[i], kFuelRow, 10, 10);
        // The rows come to 48, 56, 61 and 66. The three VIB captions below sit 2 above their
        // values, at 54, 59 and 64, so the two sets must move together.
        const double rows[kValueRows] = {kTemperatureRow, kVibRow, kVibRow + 5, kVibRow + 10};
        for (int k = 0; k < kValueRows; ++k) {
            Place(value_[k][i], base, columns[i], rows[k], 10, 10);
            value_[k][i].SetFormat(true, true, true);
        }
        Place(valve_[i], base, columns[i] + 2, kBottomRow, 6, 6);
    }
    // Entry k fills caption_[k], so the order must agree with the caption enumerators, such as
    // kN2Caption used below.
    const struct {
        double x, y, w;
        const char *label, *unit;
        bool white;
    } captions[kCaptions] = {{40, kN2Row - 2, 20, "N2", "%", false},
                             {40, kFuelRow - 2, 20, "F.USED", "KG", false},
                             {35, kTemperatureRow - 1, 30, " ", "&C", false},
                             {35, kVibRow - 2, 30, "VIB", "N1", true},
                             {35, kVibRow + 3, 30, " ", "N2", true},
                             {35, kVibRow + 8, 30, " ", "N3", true}};
    for (int k = 0; k < kCaptions; ++k) {
        Place(caption_[k], base, captions[k].x, captions[k].y, captions[k].w, 8);
        caption_[k].SetLabels(captions[k].label, captions[k].unit);
        if (captions[k].white) caption_[k].SetColours(White, White);
    }
    const struct {
        TwinDial* dial;
        double row, maximum, start;
        const char *label, *units;
        draw::Colour firstMark;
        bool tenths, red;
    } dials[3] = {{&oilQuantity_, kQuantityRow, 25, -90, "OIL", "QTY", White, true, false},
                  {&oilPressure_, kPressureRow, 250, -91, "   ", "PSI", Red, false, true},
                  {&nacelle_, kBottomRow, 500, -90, "NAC", "&C", White, true, false}};
    for (const auto& d : dials) {
        Place(*d.dial, base, 0, d.row, 100, 10);
        // A fresh record for each dial keeps the red arc of the oil pressure from carrying over to
        // the next one.
        TwinDialSetUp s;
        s.label = d.label;
        s.units = d.units;
        s.dial = DialSetUp(d.maximum, d.start, d.firstMark, d.tenths);
        // The arc spans 20 degrees and takes in that dial's first mark at -91.
        if (d.red) {
            s.dial.redStart = -105.0;
            s.dial.redEnd = -85.0;
        }
        d.dial->Initialise(s);
    }

    // Lengths at the page's scale.
    const auto S = [this](double n) { return title_.ScaleLength(n); };
    // Dashes from the N2 caption's edges, at each caption's height.
    const draw::Rect n2 = caption_[kN2Caption].GetRect();
    const int in = S(5), out = S(40);
    for (int k = 0; k < kCaptions; ++k) {
        const int y = caption_[k].GetCentreY();
        // Runs from 5 to 40 units outside the edge: at scale 1 with the left edge at 400, from 395
        // to 360.
        dash_[k][0] = draw::Rect{n2.left - in, y, n2.left - out, y};
        dash_[k][1] = draw::Rect{n2.right + in, y, n2.right + out, y};
    }
    const draw::Point n2Top = Top(caption_[kN2Caption]);
    for (int i = 0; i < 2; ++i) {
        const draw::Point top = Top(valve_[i]), bottom = Bottom(valve_[i]);
        valveLine_[i][0] = draw::Rect{top.x, top.y, top.x, top.y - S(20)};
        valveLine_[i][1] = draw::Rect{bottom.x, bottom.y, bottom.x, bottom.y + S(16)};
        // Two units below the end of the lower valve line, which stops at 16.
        pressure_[i] = draw::Point{bottom.x, bottom.y + S(18)};
        // The igniter points lie 30 above the valve, 10 beyond the end of its upper line.
        igniter_[i][0] = draw::Point{top.x - S(22), top.y - S(30)};
        igniter_[i][1] = draw::Point{top.x + S(8), top.y - S(30)};
    }
    // Either engine's height would do, since both valves share one row.
    psiPoint_ = draw::Point{n2Top.x, pressure_[1].y};
    ignPoint_ = draw::Point{n2Top.x, Top(valve_[1]).y - S(5)};
    const draw::Rect nac = nacelle_.GetRect();
    // Both covers measure 110 by 70 units and reach from 40 above the dial's bottom edge to 30
    // below it.
    cover_[0] = draw::Rect{nac.left + S(170), nac.bottom - S(40), nac.left + S(280),
                           nac.bottom + S(30)};
    cover_[1] = draw::Rect{nac.right - S(230), nac.bottom - S(40),
                           nac.right - S(120), nac.bottom + S(30)};
    zeroPoint_ = draw::Point{nac.left + S(100), nac.bottom - S(10)};
    maxPoint_ = draw::Point{nac.right - S(120), nac.bottom - S(10)};
    // Both widths are taken from an N2 item, which has been placed by now.
    thin_ = n2_[1].GetThinLineWidth();
    thick_ = n2_[1].GetThickLineWidth();
}
