/*
 * Chooses between a full fill and a partial refill by comparing this call with the record of the
 * previous one, then renews that record.
 */
#include "WrittenClear.h"

#include "Canvas.h"
#include "Picture.h"

void WrittenClear::Clear(BaseDisplay& display, const BaseDisplay::Rect& rect, BaseDisplay::Colour colour,
                         const draw::RowCover* cover) {
    draw::Canvas* canvas = display.GetDC();
    const draw::Picture* picture = canvas ? canvas->GetPicture() : nullptr;
    if (!picture) {
        display.FillRect(rect, colour);
        // With the record emptied, the next clear that has a picture fills in full.
        last_ = Last{};
        return;
    }
    const draw::Rect clip = canvas->GetClipRect();
    const draw::Rect area = rect.Clipped(clip);
    // The clipped area must match too: a wider clip exposes pixels the last clear never filled.
    if (writtenOnly_ && last_.picture == picture && last_.width == picture->Width() &&
        last_.height == picture->Height() && last_.rect == rect && last_.area == area)
        display.RefillWrittenSince(rect, colour, last_.stamp, cover);
    else
        display.FillRect(rect, colour);
    // The stamp is read after the fill, so the next refill starts from writes later than this
    // clear.
    last_ = Last{picture, picture->Width(), picture->Height(), rect, area, draw::Picture::Stamp()};
}
