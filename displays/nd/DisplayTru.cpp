/*
 * Draws the boxed TRU indication by overriding the item's outline drawing. Layout has to run
 * first, because the text position comes from the rectangle it stores.
 */
#include "DisplayTru.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"

namespace {
const char kSourceIdent[] = "%Z% DisplayTru KT-P-0001-03-1175 DisplayTru.cpp 1.1";
const char kHeaderIdent[] = "%Z% DisplayTru KT-P-0001-03-1175 DisplayTru.h 1.1";
}  // namespace

DisplayTru::DisplayTru() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void DisplayTru::Layout() { rect_ = GetRect(); }

void DisplayTru::DrawOutline() {
    if (!display_) return;
    DisplayTextItem item;
    // The text starts one pixel right of and below the item's corner.
    item.x = displaymath::Sum(rect_.left, 1);
    item.y = displaymath::Sum(rect_.top, 1);
    item.text = "TRU";
    item.background = DisplayColour::Black;
    item.colour = DisplayColour::Cyan;
    item.flags = DisplayItemFlag::Box | DisplayItemFlag::Font213;
    item.lineColour = DisplayColour::Cyan;
    display_->DrawTextItem(item);
}
