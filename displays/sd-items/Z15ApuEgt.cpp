/*
 * Draws an APU exhaust temperature dial from one record per update. Update stores the record,
 * turns a temperature that is not finite into status 2, then draws scale, needle, value, limit and
 * maximum in that order. The steps share record_, and the value step rounds the temperature in it,
 * so their order affects what is shown. The highest temperature at or above the limit stays in
 * memo_ across updates until it is reset or the item is laid out again.
 */
#include "Z15ApuEgt.h"

#include <cmath>
#include <cstdio>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "FiniteField.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% ApuEgt KT-P-0001-03-1122 ApuEgt.cpp 1.3";
const char kHeaderIdent[] = "%Z% Z15ApuEgt KT-P-0001-03-1122 Z15ApuEgt.h 1.2";

// The X and Y tables pair by index, 700 with 39 for instance, so an entry added to one needs its
// partner in the other.
constexpr double kEgtX[] = {0, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};
constexpr double kEgtY[] = {0, 10, 18, 25, 30, 39, 48, 55, 65, 65};
constexpr double kLimitX[] = {0, 300, 400, 500, 600, 700, 750, 800, 900, 1000, 1100};
constexpr double kLimitY[] = {270, 270, 260, 260, 250, 220, 195, 180, 160, 120, 100};
}  // namespace

Z15ApuEgt::Z15ApuEgt()
    : Z15ApuEgt(kSourceIdent, kHeaderIdent, {Of(kEgtX), Of(kEgtY), Of(kLimitX), Of(kLimitY)}) {}

// Lets a derived dial bring its own idents and tables while keeping this drawing.
Z15ApuEgt::Z15ApuEgt(const char* cppIdent, const char* headerIdent, const Tables& tables)
    : ApuEgt(cppIdent, headerIdent, tables) {}

void Z15ApuEgt::Layout() {
    ApuEgt::Layout();
    memo_ = 0.0;
}

void Z15ApuEgt::DrawScale() {
    ApuEgt::DrawScale();
    static constexpr double kTemperatures[] = {300, 700, 1000};
    static constexpr const char* kLabels[] = {"3", "7", "10"};
    DrawMarks(kTemperatures, kLabels, 3);
}

// Runs before the value is rounded, so 647 degrees points at 647 while the digits show 645.
// Temperatures outside 300 to 1200 rest at the nearer end; status 2 has no needle.
void Z15ApuEgt::DrawNeedle() {
    if (record_.status == 2) return;
    double egt = record_.egt;
    egt = egt < 300.0 ? 300.0 : (egt > 1200.0 ? 1200.0 : egt);
    const draw::Colour colour =
        record_.status == 3 ? Red : (record_.status == 4 || record_.status == 5 ? Amber : Green);
    draw::Point end;
    dial_.ValueToPoint(EgtToUnits(egt), end);
    display_->DrawLine(centre_.x, centre_.y, end.x, end.y, 3, colour);
}

void Z15ApuEgt::DrawValuePulse(bool pulse) {
    if (record_.status == 4) return;
    // The whole degrees as an int: a float of the rounded value may no longer fit one.
    const int egt = RoundDownTo(5, record_.egt);
    // Written back on purpose of the later steps: DrawMaximum then compares and keeps the rounded
    // value. Status 4 returns earlier and leaves the record unrounded.
    record_.egt = static_cast<float>(egt);
    if (record_.status == 2) {
        display_->DrawCentredText(valuePoint_, "XX", Black, Amber, DisplayFont::Main);
        return;
    }
    char text[16];
    std::snprintf(text, sizeof text, "% d", egt);
    DisplayTextItem t;
    t.x = valuePoint_.x;
    t.y = valuePoint_.y;
    t.text = text;
    t.background = Black;
    t.colour = record_.status == 3 ? Red : Green;
    t.flags = 0x11;
    t.lineColour = record_.status == 3 ? Red : White;
    display_->DrawTextItemFlashing(t, pulse && (record_.status == 3 || record_.status == 8));
}

void Z15ApuEgt::DrawLimit() {
    double limit = FiniteOr(record_.limit, 500.0);
    // A limit of 450 starts the red band at 500, and one of 1150 at 1100.
    limit = limit < 500.0 ? 500.0 : (limit > 1100.0 ? 1100.0 : limit);
    DrawDialSector(LimitAngle(limit), 100, Red);
}

void Z15ApuEgt::DrawMaximum() {
    const double egt = record_.egt;
    // A limit that is not a number fails this comparison, so the maximum stays as it was.
    if (egt >= record_.limit && egt >= memo_) memo_ = egt;
    if (!(memo_ >= 1.0)) return;
    const double u = EgtToUnits(memo_);
    draw::Point a, b;
    // The mark crosses the dial's edge: with a radius of 100 it runs from 94 to 110.
    dial_.ValueToPointAtRadius(u, a, radius_ - radius_ * 6 / 100);
    dial_.ValueToPointAtRadius(u, b, radius_ + radius_ * 10 / 100);
    display_->DrawLine(a.x, a.y, b.x, b.y, thinLineWidth_, Red);
}

void Z15ApuEgt::Update(const ApuEgtRecord& record, bool pulse) {
    record_ = record;
    // A temperature that is no number is shown as invalid data.
    if (!std::isfinite(record_.egt)) {
        record_.egt = 0.0f;
        record_.status = 2;
    }
    if (!CanDraw()) return;
    DrawScale();
    DrawNeedle();
    DrawValuePulse(pulse);
    DrawLimit();
    DrawMaximum();
}
