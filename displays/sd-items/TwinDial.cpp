#include "TwinDial.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "TextFunctions.h"
#include "TextItemAt.h"

using namespace DisplayColour;

namespace {
const char kSourceIdent[] = "%Z% TwinDial KT-P-0001-03-1149 TwinDial.cpp 1.2";
const char kHeaderIdent[] = "%Z% TwinDial KT-P-0001-03-1149 TwinDial.h 1.1";
}  // namespace

TwinDial::TwinDial() : BaseDisplayItem(kSourceIdent, kHeaderIdent), arc_(White) {}

void TwinDial::Initialise(const TwinDialSetUp& setUp) {
    FormatText(label_, kTextSize, "%s", setUp.label ? setUp.label : "");
    FormatText(units_, kTextSize, "%s", setUp.units ? setUp.units : "");
    const draw::Rect r = GetRect();
    const double centres[2] = {setUp.centre1, setUp.centre2};
    for (int i = 0; i < 2; ++i) {
        DisplayItemPlacement p;
        p.width = 20.0;
        p.height = 20.0;
        p.x = centres[i] - 10.0;
        p.y = 0.0;
        p.scale = scale_;
        p.originX = r.left;
        p.originY = r.top;
        p.display = display_;
        dial_[i].SetUp(setUp.dial);
        dial_[i].Initialise(p);
    }
}

void TwinDial::Layout() {
    labelPoint_ = PercentToPoint(50, 10);
    unitsPoint_ = PercentToPoint(50, 60);
}

void TwinDial::DrawDial(SemiCircle& dial, float value, int state) {
    if (state == 0)
        dial.DrawInvalid();
    else if (fixedArc_)
        dial.DrawColoured(value, state, arc_);
    else
        dial.Draw(value, state);
}

void TwinDial::Draw(const TwinDialValues& values) {
    if (!display_) return;
    DrawTextItemAt(*display_, labelPoint_, label_, White, DisplayItemFlag::Font213 | DisplayItemFlag::Centred);
    DrawTextItemAt(*display_, unitsPoint_, units_, Cyan, DisplayItemFlag::Font160 | DisplayItemFlag::Centred);
    DrawDial(dial_[0], values.value1, values.state1);
    DrawDial(dial_[1], values.value2, values.state2);
}

void TwinDial::DrawWithArcColour(const TwinDialValues& values, draw::Colour arc) {
    fixedArc_ = true;
    arc_ = arc;
    Draw(values);
}

void TwinDial::DrawClog(int dial, bool flag) {
    if ((dial == 0 || dial == 1) && flag) dial_[dial].DrawLabel("CLOG");
}
