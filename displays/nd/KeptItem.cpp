#include "KeptItem.h"

#include "Canvas.h"
#include "Picture.h"

void KeptItem::SetOn(bool on) {
    on_ = on;
    if (on) return;
    kept_.Clear();
    last_.clear();
    same_ = 0;
}

void KeptItem::Draw(draw::Canvas* canvas, std::vector<std::int64_t>& key, const draw::Rect& area,
                    const std::function<void()>& paint) {
    const draw::Picture* picture = canvas ? canvas->GetPicture() : nullptr;
    if (!on_ || !picture) {
        paint();
        return;
    }
    const draw::Rect clip = canvas->GetClipRect();
    key.insert(key.end(), {reinterpret_cast<std::intptr_t>(picture), picture->Width(), picture->Height(), clip.left,
                           clip.top, clip.right, clip.bottom});
    if (key != last_) {
        last_.swap(key);
        kept_.Clear();
        refused_ = false;
        same_ = 0;
        paint();
        return;
    }
    if (!kept_.IsKept() && !refused_ && ++same_ >= 2) refused_ = !kept_.Record(*canvas, area, paint);
    if (kept_.IsKept()) kept_.Draw(*canvas);
    else paint();
}
