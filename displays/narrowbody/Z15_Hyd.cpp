// The narrow-body HYD page: its idents, placement and paint.
#include "Z15_Hyd.h"

#include <cstring>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "DuRecord.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
using namespace sdplace;
using F = Z15_Hyd::Fields;

namespace {
bool identsRegistered = false;
constexpr double kLineX[Z15_Hyd::kSystems] = {5, 40, 75};
constexpr double kPressureX[Z15_Hyd::kSystems] = {7.5, 42, 76.5};
constexpr double kTriangleX[Z15_Hyd::kSystems] = {10.5, 45.5, 80.5};
const char* const kNames[Z15_Hyd::kSystems] = {"GREEN", "BLUE", "YELLOW"};
constexpr int kBluePump = 0, kYellowPump = 1;

void PlaceText(SdText& t, const DisplayItemPlacement& base, double x, double y, const char* text, bool centred) {
    Place(t, base, x, y, 2, 2);
    t.SetText(text, true, centred, false, false);
}
}  // namespace

Z15_Hyd::Z15_Hyd() = default;
Z15_Hyd::~Z15_Hyd() = default;

void Z15_Hyd::ReportVersion() {
    RegisterClassIdents(identsRegistered, "Z15_Hyd",
                        {"%Z% Z15_Hyd KT-P-0001-03-2518 Z15_Hyd.cpp 1.2",
                         "%Z% Z15_Hyd KT-P-0001-03-2518 Z15_HydInit.cpp 1.2",
                         "%Z% Z15_Hyd KT-P-0001-03-2518 Z15_HydUpdate.cpp 1.3",
                         "%Z% Z15_Hyd KT-P-0001-03-2518 Z15_Hyd.h 1.1"});
    title_.RegisterIdents();
    line_[0].RegisterIdents();
    ptu_.RegisterIdents();
}

// Rounds first and cuts off afterwards, so 1.1 bar (15.95 PSI) rounds to 20 and is shown, while 1
// bar (14.5 PSI) rounds to 10 and shows 0. 200 bar is 2900.8 PSI and shows 2900.
float Z15_Hyd::ShownPressure(float bar) {
    const double psi = static_cast<double>(bar) * kPsiPerBar;
    const double shown = 10.0 * displaymath::Trunc(psi / 10.0 + 0.5);
    return shown < 20.0 ? 0.0f : static_cast<float>(shown);
}

// The bytes are ranked, the second before the third before the first: with the first and third
// both set the result is 3. With none set it is 4.
int Z15_Hyd::PtuMode(const unsigned char* d) {
    if (d[F::kPtu + 1]) return 2;
    if (d[F::kPtu + 2]) return 3;
    if (d[F::kPtu]) return 1;
    return 4;
}

void Z15_Hyd::Initialise(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    block_ = placement.block;
    DisplayItemPlacement base;
    usable_ = PagePlacement(placement, base);
    if (!usable_) return;
    data_ = static_cast<const unsigned char*>(block_) + DuRecord::kSd + SdDuRecord::kPageArea;
    Place(title_, base, 27, 0, 100, 10);
    Place(ptu_, base, 12.9, 25, 69.3, 4);
    // The PTU symbol is placed before the system lines because its left anchor gives the height of
    // the junction on the green and yellow lines; the blue line gets none.
    const int row = Left(ptu_).y;
    for (int s = 0; s < kSystems; ++s) {
        line_[s].SetNarrowBody(s == kBlue ? 1 : 0);
        if (s != kBlue) line_[s].SetJunctionY(row);
        Place(line_[s], base, kLineX[s], 14, 15, 70);
    }
    for (int s = 0; s < kSystems; ++s) {
        Place(pressure_[s], base, kPressureX[s], 18, 10, 10);
        pressure_[s].SetFormat(false, true, true);
    }
    for (int s = 0; s < kSystems; ++s) {
        // The name sits 60 line units above the top of its line, in the line's own scale, so the
        // line must have been placed already.
        const draw::Point top = Top(line_[s]);
        name_[s] = draw::Point{top.x, displaymath::Sum(top.y, -static_cast<long long>(line_[s].ScaleLength(60)))};
    }
    PlaceText(psi_[0], base, 33, 18.5, "PSI", false);
    PlaceText(psi_[1], base, 66, 18.5, "PSI", false);
    PlaceText(engine_[0], base, 18, 53, "1", true);
    PlaceText(engine_[1], base, 76, 53, "2", true);
    PlaceText(pumpText_[kBluePump][0], base, 59, 42, "ELEC", true);
    PlaceText(pumpText_[kBluePump][1], base, 59, 46, "OVHT", true);
    PlaceText(pumpText_[kYellowPump][0], base, 94, 39, "ELEC", true);
    PlaceText(pumpText_[kYellowPump][1], base, 94, 43, "OVHT", true);
    PlaceText(rat_, base, 34, 39, "RAT", true);
    Place(yellowSide_, base, 84, 39, 4, 4);
    // Only a starting direction: Update sets it again before each draw.
    yellowSide_.SetDirection(SystemTriangle::kLeft);
    Place(ratTriangle_, base, 42.5, 39, 4, 4);
    ratTriangle_.SetDirection(SystemTriangle::kRight);
    for (int s = 0; s < kSystems; ++s) Place(systemTriangle_[s], base, kTriangleX[s], 10.2, 4, 4);
}

void Z15_Hyd::Update() {
    if (!usable_) return;
    const unsigned char* d = data_;
    HydSdRecord r[kSystems];
    // Copies the records out of the raw page bytes, since reading them through a cast pointer
    // would need suitable alignment. They lie one after another in the order green, blue, yellow.
    for (int s = 0; s < kSystems; ++s)
        std::memcpy(&r[s], d + F::kSystemRecords + sizeof(HydSdRecord) * static_cast<std::size_t>(s), sizeof r[s]);
    title_.DrawTitle("HYD", true);
    // The flag is true for the two lines that were given a junction in Initialise.
    line_[kGreen].DrawNarrow(r[kGreen], true);
    line_[kBlue].DrawNarrow(r[kBlue], false);
    line_[kYellow].DrawNarrow(r[kYellow], true);
    for (int s = 0; s < kSystems; ++s) pressure_[s].Draw(ShownPressure(r[s].pressure), r[s].pressureStatus);
    for (int s = 0; s < kSystems; ++s)
        display_->DrawCentredText(name_[s], kNames[s], Black, r[s].pressurised ? White : Amber, DisplayFont::Main);
    for (SdText& t : psi_) t.Draw(Cyan);
    for (int e = 0; e < 2; ++e) engine_[e].Draw(d[F::kEngineNormal + e] ? White : Amber);
    DrawPump(kBluePump, d + F::kBluePump);
    DrawPump(kYellowPump, d + F::kYellowPump);
    // This byte of the yellow record picks the form: zero draws the unfilled triangle in white
    // whatever the pressure, any other value the filled one, green or amber by the yellow system's
    // pressurised flag.
    if (!r[kYellow].spare1[0]) {
        yellowSide_.SetDirection(SystemTriangle::kLeft);
        yellowSide_.Draw(White);
    } else {
        yellowSide_.SetDirection(SystemTriangle::kLeftFilled);
        yellowSide_.Draw(r[kYellow].pressurised ? Green : Amber);
    }
    DrawRat(d);
    for (int s = 0; s < kSystems; ++s) {
        systemTriangle_[s].SetDirection(r[s].pressurised ? SystemTriangle::kUpFilled : SystemTriangle::kUp);
        systemTriangle_[s].Draw(r[s].pressurised ? Green : Amber);
    }
    ptu_.Draw(PtuMode(d));
}

// Bytes of one pump: spare, overheat, pump normal.
void Z15_Hyd::DrawPump(int pump, const unsigned char* bytes) {
    SdText* t = pumpText_[pump & 1];
    // The normal byte is tested first: while it is zero only ELEC is drawn, in amber, and the
    // overheat byte is not looked at. Once it is set, an overheat draws both texts in amber, and
    // without one ELEC stands alone in white.
    if (!bytes[2]) {
        t[0].Draw(Amber);
    } else if (!bytes[1]) {
        t[0].Draw(White);
    } else {
        t[0].Draw(Amber);
        t[1].Draw(Amber);
    }
}

// The label does not depend on the data. Deployed outranks shown, and the abnormal byte counts
// only when deployed; with neither deployed nor shown set there is no triangle.
void Z15_Hyd::DrawRat(const unsigned char* d) {
    rat_.Draw(White);
    if (d[F::kRatDeployed]) {
        ratTriangle_.SetDirection(SystemTriangle::kRightFilled);
        ratTriangle_.Draw(d[F::kRatAbnormal] ? Amber : Green);
    } else if (d[F::kRatShown]) {
        ratTriangle_.SetDirection(SystemTriangle::kRight);
        ratTriangle_.Draw(White);
    }
}
