/*
 * Ties a strip bitmap, its memory canvas and a drum record together, so that Draw has just a value
 * to hand to the display. SetBitmap must succeed with a non-null display before Draw copies
 * anything.
 */
#include "AltTapeTextItem.h"

#include "AltTapeBitmaps.h"
#include "BaseDisplay.h"

AltTapeTextItem::AltTapeTextItem() {
    // The record points at this object's own window_, so SetWindow takes effect without touching
    // the record; a member-wise copy would point at the other object's window.
    record_.window = &window_;
}

bool AltTapeTextItem::SetBitmap(int resource, BaseDisplay* display) {
    resource_ = resource;
    idSet_ = true;
    display_ = display;
    displaySet_ = display != nullptr;
    loaded_ = AltTapeBitmaps::Load(resource, bitmap_);
    memory_.SelectPicture(loaded_ ? &bitmap_ : nullptr);
    width_ = loaded_ ? bitmap_.Width() : 0;
    height_ = loaded_ ? bitmap_.Height() : 0;
    record_.source = loaded_ ? &memory_ : nullptr;
    record_.bitmap = loaded_ ? &bitmap_ : nullptr;
    return loaded_;
}

void AltTapeTextItem::SetDrum(double origin, double span, int pixelsPerUnit, bool vertical, double rollWindow,
                              double step) {
    record_.origin = origin;
    record_.span = span;
    record_.pixelsPerUnit = pixelsPerUnit;
    record_.vertical = vertical;
    record_.rollWindow = rollWindow;
    record_.step = step;
}

void AltTapeTextItem::SetWindow(const draw::Rect& window) { window_ = window; }

bool AltTapeTextItem::Draw(double value) {
    if (!loaded_ || !display_) return false;
    return display_->BlitDrumDigit(value, record_);
}

void AltTapeTextItem::Recolour(draw::Colour colour) {
    if (loaded_) AltTapeBitmaps::Recolour(bitmap_, colour);
}
