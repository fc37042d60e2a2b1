#include "TempCtl.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% TempCtl KT-P-0001-03-1162 TempCtl.cpp 1.2";
const char kHeaderIdent[] = "%Z% TempCtl KT-P-0001-03-1162 TempCtl.h 1.1";
}  // namespace

TempCtl::TempCtl() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void TempCtl::Layout() {
    const draw::Rect r = GetRect();
    dial_.PlaceInOwner(r, placement_.width, scale_, display_);
    dial_.SetType(1, 0.0, 100.0);
    dial_.SetArrowHead(30.0);

    DisplayItemPlacement v = placement_;
    v.width = placement_.width * 0.05;
    v.height = placement_.height * 0.05;
    v.x = placement_.x + (placement_.width - v.width) / 2;
    value_.Initialise(v);
    value_.SetFormat(false, false, true);

    const draw::Point c = dial_.GetCentre();
    duct_ = draw::Rect{c.x, c.y, r.left + (r.right - r.left) / 2, r.bottom};
    cold_ = draw::Point{r.left - ScaleLength(12), c.y - ScaleLength(10)};
    hot_ = draw::Point{r.right + ScaleLength(8), c.y - ScaleLength(10)};
    const draw::Rect d = dial_.GetRect();
    const int top = d.top;
    mark_ = draw::Rect{c.x, top, c.x, top - ScaleLength(8)};
}

void TempCtl::Draw(float temperature, float position, draw::Colour duct, bool invalid) {
    if (!display_ || !(scale_ > 0.0)) return;
    const bool noPosition = invalid || !std::isfinite(position);
    dial_.Draw(noPosition ? 0.0 : position, White, Green);
    if (showValue_) {
        if (invalid || !std::isfinite(temperature))
            value_.DrawValueStatus(0.0f, 2);
        else
            value_.DrawValue(temperature);
    }
    display_->DrawLine(duct_, thinLineWidth_, duct);
    display_->DrawLine(mark_, thinLineWidth_, White);
    if (showHot_) display_->DrawText(hot_, "H", Black, White, DisplayFont::Small);
    if (showCold_) display_->DrawText(cold_, "C", Black, White, DisplayFont::Small);
}
