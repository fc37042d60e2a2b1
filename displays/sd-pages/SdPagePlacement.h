#pragma once
// What the SD pages share to place their items: the item placement of the
// page (scale, origin and drawing base of the unit), an item placed by per
// cent of the reference square, and the edge points of a placed item.
#include <cmath>
#include <cstdint>

#include "BaseDisplayHead.h"
#include "BaseDisplayItem.h"
#include "SystemLine.h"

namespace sdplace {
// False for a placement the page cannot draw with.
inline bool PagePlacement(const DisplayHeadPlacement& head, DisplayItemPlacement& base) {
    base = DisplayItemPlacement{};
    base.scale = head.scale;
    base.originX = head.left;
    base.originY = head.top;
    base.display = head.display;
    return std::isfinite(head.scale) && head.scale > 0.0 && head.display && head.block;
}

inline void Place(BaseDisplayItem& item, DisplayItemPlacement p, double x, double y, double w, double h) {
    p.x = x;
    p.y = y;
    p.width = w;
    p.height = h;
    item.Initialise(p);
}

// A label on black at a pixel point, with the flags of DisplayTextItem.
void DrawLabel(BaseDisplay* display, const draw::Point& at, const char* text, draw::Colour colour,
               std::uint16_t flags);

inline draw::Point Top(BaseDisplayItem& i) { draw::Point p; i.GetTopCentre(p); return p; }
inline draw::Point Bottom(BaseDisplayItem& i) { draw::Point p; i.GetBottomCentre(p); return p; }
inline draw::Point Left(BaseDisplayItem& i) { draw::Point p; i.GetLeftCentre(p); return p; }
inline draw::Point Right(BaseDisplayItem& i) { draw::Point p; i.GetRightCentre(p); return p; }
// A line between two pixel points; a vertical one keeps a's x, a horizontal one a's y.
inline void PixelLine(SystemLine& line, double scale, BaseDisplay* display, draw::Point a, draw::Point b,
                      bool vertical) {
    SystemLine::PixelPlacement p;
    p.scale = scale;
    p.x0 = a.x;
    p.y0 = a.y;
    p.x1 = b.x;
    p.y1 = b.y;
    p.vertical = vertical ? 1 : 0;
    p.display = display;
    line.Initialise(p);
}
}  // namespace sdplace
