/*
 * Lays out and draws a stem with a crossbar. Layout caches the geometry and has to run before
 * Draw, which takes only the x.
 */
#include "PfdCrs.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% PfdCrs KT-P-0001-03-1172 PfdCrs.cpp 1.1";
const char kHeaderIdent[] = "%Z% PfdCrs KT-P-0001-03-1172 PfdCrs.h 1.1";
}  // namespace

PfdCrs::PfdCrs() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void PfdCrs::Layout() {
    rect_ = GetRect();
    const long long height = static_cast<long long>(rect_.bottom) - rect_.top;
    // The bar sits 30 percent up from the bottom: a height of 200 puts it 60 pixels above
    // rect_.bottom.
    crossbarY_ = Sum(rect_.bottom, -(height * 30 / 100));
    halfWidth_ = displaymath::ClampToInt((static_cast<long long>(rect_.right) - rect_.left) / 2);
}

void PfdCrs::Draw(int x) {
    if (!display_) return;
    display_->DrawLine(x, rect_.top, x, rect_.bottom, thickLineWidth_, DisplayColour::Magenta);
    display_->DrawLine(Sum(x, -halfWidth_), crossbarY_, Sum(x, halfWidth_), crossbarY_, thickLineWidth_,
                       DisplayColour::Magenta);
}
