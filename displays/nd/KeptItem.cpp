#include "KeptItem.h"

#include <algorithm>

#include "Canvas.h"
#include "Picture.h"

void KeptItem::SetOn(bool on) {
    on_ = on;
    if (on) return;
    kept_.Clear();
    last_.clear();
    lastPlace_ = {};
    same_ = 0;
    waited_ = 2;
    uses_ = 0;
    recorded_ = refused_ = false;
}

void KeptItem::Draw(draw::Canvas* canvas, const std::vector<std::int64_t>& key, const draw::Rect& area,
                    const std::function<void()>& paint) {
    const draw::Picture* picture = canvas ? canvas->GetPicture() : nullptr;
    if (!on_ || !picture) {
        paint();
        return;
    }
    const draw::Rect clip = canvas->GetClipRect();
    const std::array<std::int64_t, 7> place{reinterpret_cast<std::intptr_t>(picture), picture->Width(), picture->Height(),
                                            clip.left, clip.top, clip.right, clip.bottom};
    if (place != lastPlace_ || key != last_) {
        if (recorded_) waited_ = uses_ < kPaidUses ? std::min(2 * waited_, kMostWaited) : 2;
        last_ = key;
        lastPlace_ = place;
        kept_.Clear();
        recorded_ = refused_ = false;
        same_ = uses_ = 0;
        paint();
        return;
    }
    if (!recorded_ && ++same_ >= waited_) {
        recorded_ = true;
        refused_ = !kept_.Record(*canvas, area, paint);
    }
    if (kept_.IsKept()) {
        kept_.Draw(*canvas);
        ++uses_;
    } else {
        paint();
    }
}
