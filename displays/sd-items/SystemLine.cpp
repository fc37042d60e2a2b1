#include "SystemLine.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "FiniteField.h"

using namespace DisplayColour;
using displaymath::Sum;
using displaymath::Trunc;

namespace {
const char kSourceIdent[] = "%Z% SystemLine KT-P-0001-03-1903 SystemLine.cpp 1.4";
const char kHeaderIdent[] = "%Z% SystemLine KT-P-0001-03-1903 SystemLine.h 1.2";
constexpr double kReferenceSide = 800.0;

int PercentToPixel(double percent, double scale, int origin) {
    return Sum(Trunc(percent / 100.0 * kReferenceSide * scale), origin);
}
}  // namespace

SystemLine::SystemLine() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void SystemLine::Place(double scale, int x0, int y0, int x1, int y1, std::uint8_t vertical, BaseDisplay* display) {
    // A scale that is no number places nothing that draws.
    scale_ = std::isfinite(scale) && scale > 0.0 ? scale : 0.0;
    x0_ = x0;
    y0_ = y0;
    x1_ = x1;
    y1_ = y1;
    vertical_ = vertical ? 1 : 0;
    if (vertical_)
        x1_ = x0_;
    else
        y1_ = y0_;
    display_ = display;
    SetLineWidths(scale_);
    if (scale_ > 0.75) {
        arrowDepth_ = 20;
        arrowHalfWidth_ = 18;
    } else if (scale_ > 0.5) {
        arrowDepth_ = 12;
        arrowHalfWidth_ = 8;
    } else {
        arrowDepth_ = 8;
        arrowHalfWidth_ = 5;
    }
}

void SystemLine::Initialise(const PixelPlacement& p) { Place(p.scale, p.x0, p.y0, p.x1, p.y1, p.vertical, p.display); }

void SystemLine::InitialiseOffset(const OffsetPlacement& p) {
    Place(p.scale, Sum(p.x0, p.offsetX), Sum(p.y0, p.offsetY), Sum(p.x1, p.offsetX), Sum(p.y1, p.offsetY),
          p.vertical, p.display);
}

void SystemLine::InitialisePercent(const PercentPlacement& p) {
    const double s = FiniteOr(p.scale);
    Place(p.scale, PercentToPixel(p.x0, s, p.originX), PercentToPixel(p.y0, s, p.originY),
          PercentToPixel(p.x1, s, p.originX), PercentToPixel(p.y1, s, p.originY), p.vertical, p.display);
}

void SystemLine::SetPoints(int x0, int y0, int x1, int y1) {
    x0_ = x0;
    y0_ = y0;
    x1_ = x1;
    y1_ = y1;
}

void SystemLine::GetPoints(int& x0, int& y0, int& x1, int& y1) const {
    x0 = x0_;
    y0 = y0_;
    x1 = x1_;
    y1 = y1_;
}

void SystemLine::DrawSegment(int width, draw::Colour colour) {
    display_->DrawLine(draw::Rect{x0_, y0_, x1_, y1_}, width, colour);
}

void SystemLine::Draw(draw::Colour colour) {
    if (CanDraw()) DrawSegment(thinLineWidth_, colour);
}

void SystemLine::DrawIf(draw::Colour colour, bool flag) {
    if (flag) Draw(colour);
}

void SystemLine::DrawIfMask(draw::Colour colour, std::uint32_t word, std::uint32_t mask) {
    const std::uint32_t m = mask & 0xFFFFu;
    if ((word & m) == m) Draw(colour);
}

void SystemLine::DrawThickIf(draw::Colour colour, bool show, bool thick) {
    if (show && CanDraw()) DrawSegment(thick ? thickLineWidth_ : thinLineWidth_, colour);
}

void SystemLine::DrawState(int state) {
    switch (state) {
        case 1: Draw(Green); break;
        case 2: Draw(Black); break;
        case 3: Draw(Red); break;
        case 5: Draw(Amber); break;
        default: Draw(Magenta); break;
    }
}

void SystemLine::DrawArrowUp(draw::Colour colour) {
    if (!CanDraw() || !vertical_) return;
    DrawSegment(thinLineWidth_, colour);
    display_->DrawChevronUp(x1_, y0_ < y1_ ? y0_ : y1_, thinLineWidth_, arrowDepth_, arrowHalfWidth_, colour);
}

void SystemLine::DrawArrowDown(draw::Colour colour) {
    if (!CanDraw() || !vertical_) return;
    DrawSegment(thinLineWidth_, colour);
    display_->DrawChevronDown(x1_, y0_ > y1_ ? y0_ : y1_, thinLineWidth_, arrowDepth_, arrowHalfWidth_, colour);
}

void SystemLine::DrawArrowLeft(draw::Colour colour) {
    if (!CanDraw() || vertical_) return;
    DrawSegment(thinLineWidth_, colour);
    display_->DrawChevronLeft(x0_ < x1_ ? x0_ : x1_, y1_, thinLineWidth_, arrowDepth_, arrowHalfWidth_, colour);
}

void SystemLine::DrawArrowRight(draw::Colour colour) {
    if (!CanDraw() || vertical_) return;
    DrawSegment(thinLineWidth_, colour);
    display_->DrawChevronRight(x0_ > x1_ ? x0_ : x1_, y1_, thinLineWidth_, arrowDepth_, arrowHalfWidth_, colour);
}
