#include "Z15FuelXfr.h"

#include "BaseDisplay.h"
#include "DisplayMath.h"
#include "LimitFunctions.h"

using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% Z15FuelXfr KT-P-0001-03-4107 Z15FuelXfr.cpp 1.1";
const char kHeaderIdent[] = "%Z% Z15FuelXfr KT-P-0001-03-4107 Z15FuelXfr.h 1.1";
}  // namespace

Z15FuelXfr::Z15FuelXfr() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void Z15FuelXfr::SetLengthFactor(int factor) {
    factor_ = LimitInt(0, factor, 100);
    if (display_) Layout();
}

void Z15FuelXfr::Layout() {
    rect_ = GetRect();
    const long long w = static_cast<long long>(rect_.right) - rect_.left;
    const int h = LimitInt(-1000000, static_cast<std::int32_t>(w / 2), 1000000);
    const int length = LimitInt(-1000000, static_cast<std::int32_t>(Limit(-1e6, static_cast<double>(w) * factor_, 1e6)), 1000000);
    const int y = Sum(rect_.top, h);
    bar_[0] = draw::Rect{rect_.right, y, Sum(rect_.right, length), y};
    bar_[1] = draw::Rect{rect_.left, y, Sum(rect_.left, -length), y};
    bar_[2] = draw::Rect{Sum(rect_.left, h), rect_.bottom, Sum(rect_.left, h), Sum(rect_.bottom, length)};
}

void Z15FuelXfr::DrawOpen(draw::Colour colour) {
    if (!display_) return;
    display_->DrawEllipse(rect_, thinLineWidth_, colour);
    display_->DrawLine(bar_[side_ == 0 ? 0 : 1], thinLineWidth_, colour);
}

void Z15FuelXfr::DrawClosed(draw::Colour colour) {
    if (!display_) return;
    display_->DrawEllipse(rect_, thinLineWidth_, colour);
    display_->DrawLine(bar_[2], thinLineWidth_, colour);
}
