#include "KeptPixels.h"

#include <algorithm>

#include "Canvas.h"
#include "Picture.h"

void KeptPixels::Clear() {
    runs_.Clear();
    tiles_.Clear();
    kept_ = false;
}

bool KeptPixels::Record(draw::Canvas& canvas, const draw::Rect& area, const std::function<void()>& draw) {
    Clear();
    if (!runs_.Record(canvas, area, KeptRuns::Edges::kNotClipped, KeptRuns::Colours::kEach, draw)) return false;
    const draw::Picture* picture = canvas.GetPicture();
    clip_ = canvas.GetClipRect().Clipped(draw::Rect{0, 0, picture->Width(), picture->Height()});
    for (const KeptRuns::Run& r : runs_.GetRuns()) tiles_.Add(r.y, r.x, r.x + r.length);
    tiles_.Finish();
    kept_ = true;
    return true;
}

void KeptPixels::Draw(draw::Canvas& canvas) const {
    draw::Picture* picture = canvas.GetPicture();
    if (!kept_ || !picture || !picture->IsValid() || runs_.GetRuns().empty()) return;
    const draw::Rect clip = canvas.GetClipRect().Clipped(draw::Rect{0, 0, picture->Width(), picture->Height()});
    picture->BeginAccess();
    const std::uint64_t stamp = picture->NewWriteStamp();
    if (clip == clip_) {
        // The runs lie in the clip they were recorded in: copied whole, the
        // tiles they touch stamped a run of tiles at a time.
        tiles_.Stamp(*picture, stamp);
        CopyRuns(*picture);
        return;
    }
    runs_.PutBackClipped(*picture, clip, stamp);
}

bool KeptPixels::DrawInPlace(draw::Canvas& canvas) const {
    draw::Picture* picture = canvas.GetPicture();
    if (!kept_ || !picture || !picture->IsValid()) return false;
    const draw::Rect clip = canvas.GetClipRect().Clipped(draw::Rect{0, 0, picture->Width(), picture->Height()});
    if (clip != clip_) return false;
    if (runs_.GetRuns().empty()) return true;
    // Not stamped: a pixel of the runs differs from its kept one only where a
    // write since the last put back (the clear's refill, another item) took
    // it, and stamped its tile; copying the others changes nothing. Stamping
    // the put back would have the next clear refill the tiles, and this put
    // them back, at every frame.
    picture->BeginAccess();
    CopyRuns(*picture);
    return true;
}

void KeptPixels::CopyRuns(draw::Picture& picture) const {
    const std::vector<std::uint32_t>& pixels = runs_.GetPixels();
    for (const KeptRuns::Run& r : runs_.GetRuns()) {
        const std::uint32_t* from = pixels.data() + r.first;
        std::copy(from, from + r.length, picture.Row(r.y) + r.x);
    }
    const draw::Rect& bounds = tiles_.GetBounds();
    picture.EndAccessNoted(bounds.left, bounds.top, bounds.Width(), bounds.Height());
}

void KeptPixels::NoteRunsWritten(const draw::Picture& picture) const {
    if (!kept_ || runs_.GetRuns().empty()) return;
    tiles_.Stamp(picture, picture.NewWriteStamp());
}
