#include "Z15WingOutline.h"

#include "WingOutlineLines.h"

namespace {
const char kSourceIdent[] = "%Z% Z15WingOutline KT-P-0001-03-4108 Z15WingOutline.cpp 1.1";
const char kHeaderIdent[] = "%Z% Z15WingOutline KT-P-0001-03-4108 Z15WingOutline.h 1.1";

// Per cent of the item: the tank from x 20 to 80 and y 68 to 77, the
// partitions at a third and two thirds of it, the tips 15 further out and
// 2 higher.
constexpr double kLeft = 20, kRight = 80, kTop = 68, kBottom = 77, kTip = 15, kRise = 2;
constexpr double kThird = (kRight - kLeft) / 3.0;
constexpr wingoutline::PercentLine kPoints[Z15WingOutline::kLines] = {
    {kLeft, kTop, kRight, kTop},
    {kLeft, kBottom, kRight, kBottom},
    {kLeft + kThird, kBottom, kLeft + kThird, kTop},
    {kLeft + 2 * kThird, kBottom, kLeft + 2 * kThird, kTop},
    {kLeft - kTip, kTop - kRise, kLeft - kTip, kBottom - kRise},
    {kRight + kTip, kTop - kRise, kRight + kTip, kBottom - kRise},
    {kLeft - kTip, kTop - kRise, kLeft, kTop},
    {kLeft - kTip, kBottom - kRise, kLeft, kBottom},
    {kRight + kTip, kTop - kRise, kRight, kTop},
    {kRight + kTip, kBottom - kRise, kRight, kBottom},
};
}  // namespace

Z15WingOutline::Z15WingOutline() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void Z15WingOutline::Layout() { wingoutline::Place(*this, kPoints, line_); }

void Z15WingOutline::DrawOutline() { wingoutline::Draw(display_, line_, thinLineWidth_); }
