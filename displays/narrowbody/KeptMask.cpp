/*
 * Records a one-colour drawing as pixel runs and later repeats it by filling them straight into
 * the picture. Record also joins the runs into rectangles for noting writes, and Draw replays both
 * as long as the picture, its size and the clip are unchanged.
 */
#include "KeptMask.h"

#include <algorithm>

#include "Canvas.h"
#include "Picture.h"
#include "PixelRuns.h"

void KeptMask::Clear() {
    runs_.Clear();
    stamps_.clear();
    clip_ = draw::Rect{};
    picture_ = nullptr;
    pictureWidth_ = pictureHeight_ = 0;
    kept_ = false;
}

bool KeptMask::Record(draw::Canvas& canvas, const draw::Rect& wanted, const std::function<void()>& draw) {
    // Cleared first, so a failed recording leaves nothing kept from an earlier one.
    Clear();
    // A drawing may reach an edge the clip or the picture cuts: nothing is
    // drawn beyond it.
    if (!runs_.Record(canvas, wanted, KeptRuns::Edges::kNotCut, KeptRuns::Colours::kOne, draw)) return false;
    const draw::Picture* picture = canvas.GetPicture();
    const draw::Rect clip = canvas.GetClipRect();
    pixel_ = runs_.GetColour();
    // The rows whose pixels span the same write tiles, stamped as one.
    for (const KeptRuns::Run& r : runs_.GetRuns()) {
        const int right = r.x + r.length;
        draw::Rect* last = stamps_.empty() ? nullptr : &stamps_.back();
        // Another run on the row last stamped widens that stamp, gap included.
        if (last && last->bottom == r.y + 1) {
            last->left = std::min(last->left, static_cast<int>(r.x));
            last->right = std::max(last->right, right);
            continue;
        }
        constexpr int kTile = draw::Picture::kWriteTile;
        // A run on the next row that begins and ends in the same tiles only adds its row. The
        // right edge is exclusive, hence the - 1.
        if (last && last->bottom == r.y && last->left / kTile == r.x / kTile &&
            (last->right - 1) / kTile == (right - 1) / kTile) {
            last->bottom = r.y + 1;
            continue;
        }
        stamps_.push_back(draw::Rect{r.x, r.y, right, r.y + 1});
    }
    bounds_ = draw::Rect{};
    for (const draw::Rect& s : stamps_) bounds_ = bounds_.Joined(s);
    clip_ = clip;
    picture_ = picture;
    pictureWidth_ = picture->Width();
    pictureHeight_ = picture->Height();
    kept_ = true;
    return true;
}

bool KeptMask::Draw(draw::Canvas& canvas) const {
    const draw::Picture* picture = canvas.GetPicture();
    // The runs are fixed pixel positions already cut to the old clip, so a change in any of these
    // makes them unusable.
    if (!kept_ || picture != picture_ || !picture || !picture->IsValid() || picture->Width() != pictureWidth_ ||
        picture->Height() != pictureHeight_ || canvas.GetClipRect() != clip_)
        return false;
    picture->BeginAccess();
    for (const KeptRuns::Run& r : runs_.GetRuns()) draw::FillPixels(picture->Row(r.y) + r.x, r.length, pixel_);
    for (const draw::Rect& s : stamps_) picture->NoteWrite(s);
    picture->EndAccessNoted(bounds_.left, bounds_.top, bounds_.Width(), bounds_.Height());
    return true;
}
