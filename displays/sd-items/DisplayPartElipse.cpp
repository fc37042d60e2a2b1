/*
 * Draws one arc of the ellipse that fills the item's rectangle: Layout stores the corners, and
 * Draw picks two of them by part number as the arc's start and end.
 */
#include "DisplayPartElipse.h"

#include "BaseDisplay.h"

namespace {
const char kSourceIdent[] = "%Z% DisplayPartElipse KT-P-0001-03-1151 DisplayPartElipse.cpp 1.1";
const char kHeaderIdent[] = "%Z% DisplayPartElipse KT-P-0001-03-1151 DisplayPartElipse.h 1.1";
}  // namespace

DisplayPartElipse::DisplayPartElipse() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void DisplayPartElipse::Layout() {
    const draw::Rect r = GetRect();
    topLeft_ = {r.left, r.top};
    topRight_ = {r.right, r.top};
    bottomLeft_ = {r.left, r.bottom};
    bottomRight_ = {r.right, r.bottom};
}

void DisplayPartElipse::Draw(unsigned part, draw::Colour colour) {
    if (!display_ || !(scale_ > 0.0)) return;
    // The two tables are read as pairs, and swapping a pair would draw the complementary arc.
    const draw::Point* const from[5] = {&topRight_, &bottomRight_, &topLeft_, &bottomLeft_, &topLeft_};
    const draw::Point* const to[5] = {&bottomLeft_, &topLeft_, &topRight_, &bottomRight_, &bottomLeft_};
    // Larger part numbers share the last entry, which also keeps the index inside the tables.
    const unsigned k = part > 4 ? 4 : part;
    display_->DrawArc(GetRect(), *from[k], *to[k], thickLineWidth_, colour);
}
