/*
 * Places a valve above a one-row value box and draws both, then joins them with a line. Layout
 * must have run first, because the line takes its ends from the positions the valve and the box
 * report. Status 2 replaces the titled box with a bare row text and frame.
 */
#include "ApuBleed.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% ApuBleed KT-P-0001-03-1124 ApuBleed.cpp 1.2";
const char kHeaderIdent[] = "%Z% ApuBleed KT-P-0001-03-1124 ApuBleed.h 1.1";
constexpr float kPsiPerPascal = 0.00014504f;
}  // namespace

ApuBleed::ApuBleed() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void ApuBleed::Layout() {
    top_ = PercentToPoint(50, 0);
    const DisplayItemPlacement& own = placement_;
    DisplayItemPlacement p = own;
    p.width = own.width;
    p.height = 10;
    p.y = own.y + own.height / 2 + 2;
    box_.Initialise(p);
    SystemBox::SetUpRecord r;
    r.font = DisplayFont::Main;
    r.valueColumn = 20.0;
    r.unitsColumn = 65.0;
    r.title = "BLEED";
    r.rowCode = 0;
    r.unitsColour = Cyan;
    r.units[0] = "PSI";
    box_.SetUp(r);
    p = own;
    p.width = p.height = 6;
    // Taking half of the size 6 off the centre x puts the valve on the item's vertical centre
    // line.
    p.x = own.x + own.width / 2 - 3;
    p.y = own.y + 3;
    valve_.Initialise(p);
    p = own;
    p.width = 4;
    p.height = 3;
    p.x = own.x + own.width / 2 - 2;
    p.y = own.y - 5;
    triangle_.Initialise(p);
}

void ApuBleed::Draw(bool valveOpen, float pressure, std::int32_t status) {
    if (!display_ || !(scale_ > 0.0)) return;
    valve_.DrawPositionDefault(valveOpen ? 0 : 1);
    if (status != 2) {
        // A pressure that is no number shows as 0.
        SystemBox::Values v;
        // Pascals become PSI only here, for display: 300000 Pa times 0.00014504 shows as about
        // 43.5.
        v.row[0] = {std::isfinite(pressure) ? static_cast<double>(pressure * kPsiPerPascal) : 0.0, White};
        box_.DrawTitled(White, White, v);
    } else {
        box_.DrawRowText(0, Black, "XX", Amber);
        box_.DrawFrame(Green);
    }
    draw::Point a, b;
    valve_.GetBottomCentre(a);
    box_.GetTopCentre(b);
    display_->DrawLine(a.x, a.y, b.x, b.y, thinLineWidth_, Green);
}
