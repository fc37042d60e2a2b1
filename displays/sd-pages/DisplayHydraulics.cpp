/*
 * Lays out and paints the hydraulic page: four system columns with labels, three pressures in psi,
 * flow triangles and engine digits. Initialise turns the placement into fixed positions once and
 * decides whether the page can be used at all. Update then copies the four system records out of
 * the block and paints from those copies, so it depends on Initialise having succeeded. The fourth
 * column has a record of its own but no pressure or triangle, and its label follows the first
 * system.
 */
#include "DisplayHydraulics.h"

#include <cmath>
#include <cstring>

#include "BaseDisplay.h"
#include "ConfigControl.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "DuRecord.h"
#include "SdHydFields.h"
#include "SdPagePlacement.h"

using namespace DisplayColour;
using namespace sdplace;
using namespace sdpage::hyd;

namespace {
bool identsRegistered = false;
constexpr double kColumnX[DisplayHydraulics::kColumns] = {5, 30, 55, 80};
constexpr double kPressureAt[DisplayHydraulics::kSystems][2] = {{7.5, 18}, {32, 15}, {57, 15}};
constexpr double kTriangleAt[DisplayHydraulics::kSystems][2] = {{10, 8}, {35, 6}, {60, 6}};
const char* const kLabels[DisplayHydraulics::kColumns] = {"GREEN", "BLUE", "YELLOW", "GREEN"};
// The column each label takes its colour from: both GREEN labels the green system's.
constexpr int kLabelSystem[DisplayHydraulics::kColumns] = {0, 1, 2, 0};
}  // namespace

void DisplayHydraulics::ReportVersion() {
    RegisterClassIdents(identsRegistered, "DisplayHydraulics",
                        {"%Z% DisplayHydraulics KT-P-0001-03-1002 DisplayHydraulics.cpp 1.1",
                         "%Z% DisplayHydraulics KT-P-0001-03-1002 DisplayHydraulicsInit.cpp 1.1",
                         "%Z% DisplayHydraulics KT-P-0001-03-1002 DisplayHydraulicsUpdate.cpp 1.2"});
    title_.RegisterIdents();
}

int DisplayHydraulics::ScaleLength(double length) const { return displaymath::Trunc(length * scale_); }

void DisplayHydraulics::Initialise(const DisplayHeadPlacement& placement) {
    display_ = placement.display;
    block_ = placement.block;
    scale_ = placement.scale;
    DisplayItemPlacement base;
    // PagePlacement both judges the placement and fills base, which all later Place calls build
    // on; when it fails, no item is placed and Update stays idle.
    usable_ = PagePlacement(placement, base);
    if (!usable_) return;
    Place(title_, base, 45, 0, 100, 10);
    for (int i = 0; i < kColumns; ++i) Place(column_[i], base, kColumnX[i], 20, 15, 65);
    // The four columns share one class, so the parts that differ are switched on here: the first
    // three have an electric pump, the last has the RAT and no reservoir.
    column_[0].ShowItem(HydSysLine::kRightStubs);
    column_[0].ShowItem(HydSysLine::kElecPump);
    column_[0].ShowItem(HydSysLine::kMark17);
    column_[1].ShowItem(HydSysLine::kElecPump);
    column_[2].ShowItem(HydSysLine::kElecPump);
    column_[3].ShowItem(HydSysLine::kNoReservoir);
    column_[3].ShowItem(HydSysLine::kLeftStubs);
    column_[3].ShowItem(HydSysLine::kRat);
    for (int i = 0; i < kSystems; ++i) {
        Place(pressure_[i], base, kPressureAt[i][0], kPressureAt[i][1], 10, 10);
        pressure_[i].SetFormat(false, true, true);
        Place(triangle_[i], base, kTriangleAt[i][0], kTriangleAt[i][1], 2, 2);
        triangle_[i].SetDirection(SystemTriangle::kUp);
    }
    Place(units_, base, 50, 12, 2, 2);
    units_.SetText("PSI", false, true, false, false);
    Place(engine_[0], base, 25, 55, 2, 2);
    Place(engine_[1], base, 75, 55, 2, 2);
    engine_[0].SetText("1", true, true, false, false);
    engine_[1].SetText("2", true, true, false, false);

    const int top = Top(pressure_[0]).y;
    // Spans the width of the first pressure only and reaches 30 scaled units down from its top.
    // Both edges are taken from the placed item, so pressure_[0] must be placed before this.
    clear_ = draw::Rect{Left(pressure_[0]).x, top, Right(pressure_[0]).x, displaymath::Sum(top, ScaleLength(30))};
    for (int i = 0; i < kColumns; ++i) {
        const draw::Point t = Top(column_[i]);
        // Screen y grows downwards, so the negative length lifts the label above its column. The
        // two middle labels stand higher: 90 units at scale 1 against 60 for the outer ones.
        label_[i] = draw::Point{t.x, displaymath::Sum(t.y, -ScaleLength(i == 1 || i == 2 ? 90 : 60))};
    }
}

int DisplayHydraulics::PressurePsi(float bar) {
    if (!std::isfinite(bar)) return 0;
    const float psi = bar * 14.504f;
    const double tens = std::trunc(static_cast<double>(psi) / 10.0 + 0.5);
    // The limit of 1e8 tens keeps the product with 10 at 1e9 or below, which fits a 32-bit int. It
    // also catches a product that overflowed to infinity.
    return 10 * displaymath::Trunc(std::fmax(-1e8, std::fmin(1e8, tens)));
}

void DisplayHydraulics::Update() {
    if (!usable_) return;
    const unsigned char* d = static_cast<const unsigned char*>(block_) + DuRecord::kSd;
    HydSdRecord r[kColumns];
    for (int i = 0; i < kColumns; ++i) std::memcpy(&r[i], d + Column(i), sizeof r[i]);
    title_.DrawTitle("HYD", true);
    for (int i = 0; i < kSystems; ++i) column_[i].Draw(r[i], true);
    column_[3].Draw(r[3], false);
    // Comes after the columns and before the pressures, so it wipes the column graphics behind the
    // first figure without touching the figure itself.
    display_->FillRect(clear_, Black);
    for (int i = 0; i < kSystems; ++i)
        pressure_[i].Draw(static_cast<float>(PressurePsi(r[i].pressure)), r[i].pressureStatus);
    // The label of column 3 takes its colour from record 0, so both GREEN labels change together.
    for (int i = 0; i < kColumns; ++i)
        DrawLabel(display_, label_[i], kLabels[i], r[kLabelSystem[i]].pressurised ? White : Amber,
                  DisplayItemFlag::Font213 | DisplayItemFlag::Centred);
    units_.Draw(Cyan);
    for (int i = 0; i < kSystems; ++i) triangle_[i].Draw(r[i].pressurised ? Green : Amber);
    engine_[0].Draw(d[kEngineRunning] ? White : Amber);
    engine_[1].Draw(d[kEngineRunning + 1] ? White : Amber);
}
