/*
 * Feeds the Z15Vs indicator its own scale table, range, symbol sizes and mark rows through
 * overrides, and leaves the drawing of a tick to DrawTick. The table exists between
 * CreateScaleTable and DeleteScaleTable, and ComputeGraduations has to fill marks_ before
 * DrawGraduations reads them.
 */
#include "Z26Vs.h"

#include "BaseDisplay.h"
#include "Table.h"
#include "Z26VsLfi.h"

namespace {
const char kSourceIdent[] = "%Z% Z26Vs KT-P-0001-03-1135 Z26Vs.cpp 1.2";
const char kHeaderIdent[] = "%Z% Z26Vs KT-P-0001-03-1135 Z26Vs.h 1.1";

// +2000 .. -2000 in steps of 500, top to bottom; the middle one is 0.
constexpr double kMarkValues[Z26Vs::kMarkPoints] = {2000, 1500, 1000, 500, 0, -500, -1000, -1500, -2000};
// Marks in drawing order, none at 0.
constexpr int kDrawOrder[8] = {0, 8, 1, 7, 2, 6, 3, 5};
}  // namespace

Z26Vs::Z26Vs() : Z15Vs(kSourceIdent, kHeaderIdent) {}

// Inside a destructor the virtual call stops at this class, so an override further down would not
// run here.
Z26Vs::~Z26Vs() { DeleteScaleTable(); }

const char* Z26Vs::GetTableIdent() { return Z26VsLfi::kIdent; }

void Z26Vs::CreateScaleTable() { table_ = std::make_unique<Table>(Z26VsLfi::Axis(), Z26VsLfi::Data()); }

// Without a table the answer is 0 percent, not a null dereference.
double Z26Vs::ScalePercent(double feetPerMinute) { return table_ ? table_->Lookup(feetPerMinute) : 0.0; }

void Z26Vs::DeleteScaleTable() { table_.reset(); }

void Z26Vs::SetUpRange() {
    range_ = 3000.0;
    needleTipInset_ = ScaleLength(5);
    triangleInset_ = ScaleLength(8);
    tickStart_ = ScaleLength(2);
    tickEnd_ = ScaleLength(7);
}

void Z26Vs::ComputeGraduations() {
    for (int i = 0; i < kMarkPoints; ++i) marks_[i] = draw::Point{bounds_.left, PointerRow(kMarkValues[i])};
}

void Z26Vs::DrawGraduations() {
    for (int i : kDrawOrder) DrawTick(marks_[i]);
}
