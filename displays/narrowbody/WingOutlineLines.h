#pragma once
// The white lines of a wing outline item, given in per cent of the item:
// placed at its layout, drawn with its pen.
#include "BaseDisplay.h"
#include "BaseDisplayItem.h"
#include "DisplayColours.h"

namespace wingoutline {
struct PercentLine {
    double x0, y0, x1, y1;
};

template <int N>
void Place(const BaseDisplayItem& item, const PercentLine (&from)[N], draw::Rect (&to)[N]) {
    for (int k = 0; k < N; ++k) {
        const draw::Point a = item.PercentToPoint(from[k].x0, from[k].y0);
        const draw::Point b = item.PercentToPoint(from[k].x1, from[k].y1);
        to[k] = draw::Rect{a.x, a.y, b.x, b.y};
    }
}

template <int N>
void Draw(BaseDisplay* display, const draw::Rect (&lines)[N], int width) {
    if (!display) return;
    for (const draw::Rect& l : lines) display->DrawLine(l, width, DisplayColour::White);
}
}  // namespace wingoutline
