/*
 * Passes the item's display, scale and placed rectangle on to the row member, which does the
 * layout and drawing, so this class keeps no panel geometry itself.
 */
#include "Spoilers.h"

namespace {
const char kSourceIdent[] = "%Z% Spoilers KT-P-0001-03-1111 Spoilers.cpp $Revision: 1.1 $ ";
const char kHeaderIdent[] = "%Z% Spoilers KT-P-0001-03-1111 Spoilers.h $Revision: 1.1 $ ";
}  // namespace

Spoilers::Spoilers() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void Spoilers::Layout() {
    const draw::Rect r = GetRect();
    SpoilerRowGeometry g;
    g.display = display_;
    g.left = r.left;
    g.top = r.top;
    g.right = r.right;
    g.bottom = r.bottom;
    g.scale = scale_;
    row_.Layout(g);
}
