/*
 * Records a drawing once as runs of pixels and copies them back on later frames. Record fills the
 * runs and their tiles together; Draw relies on both describing the same pixels and does nothing
 * until a recording has succeeded.
 */
#include "KeptDrawing.h"

#include <cstring>

#include "Canvas.h"
#include "Picture.h"

void KeptDrawing::Clear() {
    runs_.Clear();
    tiles_.Clear();
    kept_ = false;
}

bool KeptDrawing::Record(draw::Canvas& canvas, const draw::Rect& area, const std::function<void()>& draw) {
    Clear();
    // A refused recording leaves kept_ false from the Clear above, so nothing of an earlier
    // drawing can be put back.
    if (!runs_.Record(canvas, area, KeptRuns::Edges::kAll, KeptRuns::Colours::kEach, draw)) return false;
    kept_ = true;
    for (const KeptRuns::Run& r : runs_.GetRuns()) tiles_.Add(r.y, r.x, r.x + r.length);
    // Finish follows the last Add and comes before Draw asks for the bounds or stamps the tiles.
    tiles_.Finish();
    return true;
}

void KeptDrawing::Draw(draw::Canvas& canvas) const {
    draw::Picture* picture = canvas.GetPicture();
    if (!kept_ || !picture || !picture->IsValid() || runs_.GetRuns().empty()) return;
    const draw::Rect clip = canvas.GetClipRect();
    picture->BeginAccess();
    const std::uint64_t stamp = picture->NewWriteStamp();
    // All of it in the clip: the runs copied whole, and the tiles they
    // touch stamped a run of tiles at a time.
    const draw::Rect& bounds = tiles_.GetBounds();
    if (clip.left <= bounds.left && clip.top <= bounds.top && clip.right >= bounds.right &&
        clip.bottom >= bounds.bottom && bounds.right <= picture->Width() && bounds.bottom <= picture->Height()) {
        const std::vector<std::uint32_t>& pixels = runs_.GetPixels();
        for (const KeptRuns::Run& r : runs_.GetRuns())
            std::memcpy(picture->Row(r.y) + r.x, pixels.data() + r.first,
                        static_cast<std::size_t>(r.length) * sizeof(std::uint32_t));
        tiles_.Stamp(*picture, stamp);
        picture->EndAccessNoted(bounds.left, bounds.top, bounds.Width(), bounds.Height());
        return;
    }
    // Some run may cross the clip here, so whole-row copies would write outside it.
    runs_.PutBackClipped(*picture, clip, stamp);
}
