/*
 * Draws one valve as a needle on a dial that is larger than the item itself, with a side label and
 * an optional "MAN". Layout sizes the dial first and then derives the duct, mask, pivot and mark
 * from the dial's own points. Both public draw calls end in DrawValve and differ in the needle
 * colour and in whether the label can be left out.
 */
#include "SdOutFlow.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "TextFunctions.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% SdOutFlow KT-P-0001-03-1168 SdOutFlow.cpp 1.2";
const char kHeaderIdent[] = "%Z% SdOutFlow KT-P-0001-03-1168 SdOutFlow.h 1.1";
}  // namespace

SdOutFlow::SdOutFlow() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void SdOutFlow::Layout() {
    const draw::Rect r = GetRect();
    DisplayItemPlacement p = placement_;
    p.width = placement_.width * 1.5;
    p.height = placement_.height * 1.5;
    p.y = placement_.y + placement_.height * 0.25;
    dial_.Initialise(p);
    dial_.SetType(5, 0.0, 10.0);
    for (double v : {0.0, 2.5, 5.0, 7.5}) dial_.AddTick(v, false, 10.0, White);
    dial_.SetThickArc();
    dial_.SetThickTicks();
    const auto Text = [this](SdText& t, double y, const char* text) {
        DisplayItemPlacement c = placement_;
        c.width = placement_.width * 0.05;
        c.height = placement_.height * 0.05;
        c.x = placement_.x + placement_.width * 0.475;
        c.y = placement_.y + placement_.height * y / 100.0;
        t.Initialise(c);
        t.SetText(text, true, true, false, false);
    };
    // Negative percentages put both texts above the item. The label takes text_, so a side set
    // before Layout is kept; until SetSide runs it reads "---".
    Text(label_, -20, text_);
    Text(man_, -45, "MAN");
    const draw::Point c = dial_.GetCentre();
    duct_ = draw::Rect{c.x, c.y, r.right, c.y};
    mask_ = draw::Rect{r.left, c.y, r.right, c.y};
    const int s6 = ScaleLength(6);
    pivot_ = draw::Rect{c.x - s6, c.y - s6, c.x + s6, c.y + s6};
    draw::Point top;
    dial_.GetTopCentre(top);
    mark_ = draw::Rect{top.x - s6, top.y - s6, top.x + s6, top.y + s6};
}

void SdOutFlow::SetSide(int aft) {
    side_ = aft != 0 ? 1 : 0;
    // Either word with its terminator fills the four bytes exactly.
    CopyText(text_, side_ ? "AFT" : "FWD", sizeof text_);
    label_.SetText(text_, true, true, false, false);
    man_.SetText("MAN", true, true, false, false);
}

void SdOutFlow::DrawValve(float opening, bool showMan, bool showLabel, draw::Colour needle) {
    if (!display_ || !(scale_ > 0.0)) return;
    // The black line goes first because it lies at the same height as the duct; drawn later it
    // would wipe out the duct and cut through the pivot.
    display_->DrawLine(mask_, thickLineWidth_, Black);
    // The fraction is scaled to the dial's 0 to 10: 0.25 gives 2.5, and 1.2 is held at 10.
    const double v = std::isfinite(opening) ? std::fmax(0.0, std::fmin(10.0, opening * 10.0)) : 0.0;
    dial_.DrawFollowing(v, White, needle);
    if (showLabel) label_.Draw(White);
    if (showMan) man_.Draw(Green);
    display_->DrawLine(duct_, thinLineWidth_, White);
    display_->DrawEllipse(pivot_, thinLineWidth_, White);
    display_->DrawEllipse(mark_, thickLineWidth_, Amber);
}

void SdOutFlow::DrawWithMan(float opening, bool showMan) { DrawValve(opening, showMan, true, Green); }

void SdOutFlow::DrawNarrowBody(float opening, bool showMan, bool showLabel, bool normal) {
    DrawValve(opening, showMan, showLabel, normal ? Green : Amber);
}
