/*
 * Draws one panel symbol from geometry handed over by its owner. Layout must come first: it stores
 * the display and works out the heights that the small drawing helpers share. Draw and
 * DrawSymmetric then choose among the same helpers, each with its own meaning of the state
 * numbers.
 */
#include "SpoilerPanel.h"

#include <cstdio>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "TextItemAt.h"

using namespace DisplayColour;
using displaymath::Trunc;

void SpoilerPanel::Layout(const SpoilerPanelGeometry& g) {
    g_ = g;
    const double s = g.scale;
    centreX_ = g.x + g.width / 2;
    top_ = g.y - g.height;
    depth_ = 2 * g.pen;
    halfWidth_ = g.pen;
    sizeCode_ = 50 * g.pen;
    DisplayItemPlacement p;
    p.width = p.height = 4.0;
    p.scale = s;
    p.originX = g.x + 1;
    p.originY = top_ - 1;
    p.display = g.display;
    triangle_.Initialise(p);
    triangle_.SetDirection(SystemTriangle::kUp);
    numberY_ = top_ - Trunc(5 * s);
    baseY_ = g.y - Trunc(10 * s);
    crossY_ = g.y - Trunc(40 * s);
}

void SpoilerPanel::BaseLine(std::uint32_t colour) {
    g_.display->DrawLine(g_.x + 1, baseY_, g_.x + g_.width - 1, baseY_, g_.pen, colour);
}

void SpoilerPanel::Triangle(std::uint32_t colour) {
    triangle_.SetDirection(SystemTriangle::kUp);
    triangle_.Draw(colour);
}

// The drawing base has no font of the size codes 50 to 150 and uses its main font.
void SpoilerPanel::Number(int n) {
    // Twelve bytes hold the longest 32-bit number, "-2147483648", and its terminator.
    char text[12];
    std::snprintf(text, sizeof text, "%d", n);
    g_.display->DrawCentredText(draw::Point{centreX_, numberY_}, text, Black, Amber, DisplayFont::Main);
}

void SpoilerPanel::Cross() {
    DrawTextItemAt(*g_.display, draw::Point{g_.x, crossY_}, "X", Amber, DisplayItemFlag::Font213);
}

void SpoilerPanel::Arrow() {
    g_.display->DrawLine(centreX_, baseY_, centreX_, top_, g_.pen, Green);
    g_.display->DrawChevronUp(centreX_, top_, g_.pen, depth_, halfWidth_, Green);
}

// States outside 0 to 3, negative ones included, end in the cross.
void SpoilerPanel::Draw(int state) {
    if (!g_.display) return;
    switch (static_cast<unsigned>(state)) {
        case 0: Triangle(Green); break;
        case 1: BaseLine(Green); break;
        case 2: Triangle(Amber); break;
        case 3: BaseLine(Amber); Number(g_.number); break;
        default: Cross(); break;
    }
}

// The base line appears in every state. State 0 adds the arrow, 3 the number and 4 an amber
// triangle over a green line; other states leave the line alone.
void SpoilerPanel::DrawSymmetric(int state, int k) {
    if (!g_.display) return;
    BaseLine(state == 3 ? Amber : Green);
    switch (state) {
        case 0: Arrow(); break;
        case 3: Number(k + 1); break;
        case 4: Triangle(Amber); break;
        default: break;
    }
}
