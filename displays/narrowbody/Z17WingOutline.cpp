#include "Z17WingOutline.h"

#include "WingOutlineLines.h"

namespace {
const char kSourceIdent[] = "%Z% Z17WingOutline KT-P-0001-03-4109 Z17WingOutline.cpp 1.1";
const char kHeaderIdent[] = "%Z% Z17WingOutline KT-P-0001-03-4109 Z17WingOutline.h 1.1";

// Per cent of the item, from an offset of 5: the trailing edge at 60 - 5,
// the leading edge at 42 - 5 over the centre part and 5 and 10 lower over
// the outer parts; the inner partitions slant 3 outwards at the trailing edge.
constexpr double kOffset = 5;
constexpr double kTrailing = 60 - kOffset, kCentre = 42 - kOffset, kInner = kCentre + 5, kTip = kCentre + 10;
constexpr wingoutline::PercentLine kPoints[Z17WingOutline::kLines] = {
    {5, kTrailing, 95, kTrailing},
    {5, kTrailing, 5, kTip},
    {95, kTrailing, 95, kTip},
    {20, kTrailing, 20, kInner},
    {37, kTrailing, 40, kCentre},
    {63, kTrailing, 60, kCentre},
    {80, kTrailing, 80, kInner},
    {5, kTip, 20, kInner},
    {20, kInner, 40, kCentre},
    {40, kCentre, 60, kCentre},
    {60, kCentre, 80, kInner},
    {80, kInner, 95, kTip},
};
}  // namespace

Z17WingOutline::Z17WingOutline() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void Z17WingOutline::Layout() { wingoutline::Place(*this, kPoints, line_); }

void Z17WingOutline::DrawOutline() { wingoutline::Draw(display_, line_, thinLineWidth_); }
