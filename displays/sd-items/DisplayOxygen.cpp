/*
 * Shows the cockpit oxygen pressure in psi with its caption, unit and a low pressure warning.
 * Layout places the four child items inside this item's rectangle, and Update converts the
 * pressure and lets the state code choose what is drawn and in which colour.
 */
#include "DisplayOxygen.h"

#include <cmath>

#include "DisplayColours.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% DisplayOxygen KT-P-0001-03-11XX DisplayOxygen.cpp 1.2";
const char kHeaderIdent[] = "%Z% DisplayOxygen KT-P-0001-03-11XX DisplayOxygen.h 1.1";
}  // namespace

DisplayOxygen::DisplayOxygen() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void DisplayOxygen::Layout() {
    const draw::Rect r = GetRect();
    // Gives a child this item's rectangle as parent and its scale and display, so the children
    // follow when the item is laid out again.
    const auto In = [&](BaseDisplayItem& item, double x, double y) {
        DisplayItemRectPlacement p;
        p.parentLeft = r.left;
        p.parentTop = r.top;
        p.parentRight = r.right;
        p.parentBottom = r.bottom;
        p.x = x;
        p.y = y;
        p.scale = scale_;
        p.display = display_;
        p.originX = r.left;
        p.originY = r.top;
        item.InitialiseInRect(p);
    };
    In(caption_, 0, 0);
    caption_.SetText("CKPT OXY", true, false, false, false);
    In(value_, 0, 35);
    value_.SetFormat(false, true, false);
    In(unit_, 40, 42);
    unit_.SetText("PSI", false, false, false, false);
    In(warning_, 0, 70);
    warning_.SetText("REGUL LO PR", true, false, false, false);
}

void DisplayOxygen::Update(const OxygenData& data, bool alternate, bool boxed) {
    if (!display_ || !(scale_ > 0.0)) return;
    // Computed in double and narrowed only after the check: 10,000,000 Pa gives about 1450.4 psi.
    const double psi = static_cast<double>(data.pressure) * kPsiPerPascal;
    // A pressure that is no number shows no value.
    const float shown = std::isfinite(psi) && std::fabs(psi) < 3.0e38 ? static_cast<float>(psi) : NAN;
    value_.SetBox(boxed);
    const std::int32_t s = data.state;
    // These states draw the number with the alternate flag off; only state 8 passes the caller's
    // flag on. Any other state leaves the number out, but the caption and unit still appear.
    if (s == 1 || s == 3 || s == 4 || s == 5)
        value_.DrawAmber(shown, 1, false);
    else if (s == 8)
        value_.DrawAmber(shown, 1, alternate);
    // State 4 marks the caption amber, whereas state 3 leaves it white and adds the warning line.
    caption_.Draw(s == 4 ? Amber : White);
    if (s == 3) warning_.Draw(Amber);
    unit_.Draw(Cyan);
}
