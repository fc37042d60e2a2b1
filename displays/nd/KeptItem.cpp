#include "KeptItem.h"

#include <algorithm>

#include "Canvas.h"
#include "Picture.h"

KeptItem::Place KeptItem::PlaceOf(const draw::Canvas& canvas) {
    const draw::Picture* picture = canvas.GetPicture();
    const draw::Rect clip = canvas.GetClipRect();
    return Place{reinterpret_cast<std::intptr_t>(picture), picture->Width(), picture->Height(),
                 clip.left, clip.top, clip.right, clip.bottom};
}

void KeptItem::SetOn(bool on) {
    on_ = on;
    if (on) return;
    // Pixels left in place are noted as written by the next Prepare, so that
    // its clear takes them; until then the runs are kept.
    if (inPlace_) droppedPicture_ = lastPlace_[0];
    dropped_ = dropped_ || inPlace_;
    inPlace_ = prepared_ = false;
    if (!dropped_) kept_.Clear();
    last_.clear();
    lastPlace_ = {};
    same_ = 0;
    waited_ = firstWait_;
    uses_ = 0;
    recorded_ = refused_ = false;
}

void KeptItem::Prepare(draw::Canvas* canvas, const std::vector<std::int64_t>& key) {
    prepared_ = false;
    const draw::Picture* picture = canvas ? canvas->GetPicture() : nullptr;
    if (!picture) return;
    const Place place = PlaceOf(*canvas);
    if (dropped_) {
        if (place[0] == droppedPicture_) kept_.NoteRunsWritten(*picture);
        kept_.Clear();
        dropped_ = false;
    }
    if (!on_) return;
    prepared_ = kept_.IsKept() && place == lastPlace_ && key == last_;
    preparedPlace_ = place;
    if (!prepared_ && inPlace_) {
        // The key or the place changes: the pixels left in place are the
        // clear's to take.
        if (place[0] == lastPlace_[0]) kept_.NoteRunsWritten(*picture);
        inPlace_ = false;
    }
}

void KeptItem::Draw(draw::Canvas* canvas, const std::vector<std::int64_t>& key, const draw::Rect& area,
                    const std::function<void()>& paint) {
    const draw::Picture* picture = canvas ? canvas->GetPicture() : nullptr;
    const bool prepared = prepared_;
    prepared_ = false;
    if (!on_ || !picture) {
        paint();
        return;
    }
    const Place place = PlaceOf(*canvas);
    if (place != lastPlace_ || key != last_) {
        // A key that changes after its Prepare said it stays would leave the
        // pixels in place behind: Prepare is given Draw's key and canvas.
        inPlace_ = false;
        if (recorded_) waited_ = uses_ < kPaidUses ? std::min(2 * waited_, kMostWaited) : firstWait_;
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
        inPlace_ = prepared && place == preparedPlace_ && kept_.DrawInPlace(*canvas);
        if (!inPlace_) kept_.Draw(*canvas);
        ++uses_;
    } else {
        inPlace_ = false;
        paint();
    }
}
