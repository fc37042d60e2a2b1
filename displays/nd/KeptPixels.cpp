#include "KeptPixels.h"

#include <algorithm>

#include "Canvas.h"
#include "Picture.h"

void KeptPixels::Clear() {
    runs_.Clear();
    notes_.clear();
    bounds_ = draw::Rect{};
    kept_ = false;
}

void KeptPixels::MakeNotes() {
    notes_.clear();
    constexpr int kTile = draw::Picture::kWriteTile;
    std::vector<bool> columns;
    const std::vector<KeptRuns::Run>& runs = runs_.GetRuns();
    int left = bounds_.right, top = bounds_.bottom, right = bounds_.left, bottom = bounds_.top;
    for (std::size_t i = 0; i < runs.size();) {
        // The runs of one band of tiles (the runs go down the rows).
        const int band = runs[i].y / kTile;
        columns.assign(static_cast<std::size_t>(clip_.right / kTile + 1), false);
        std::size_t j = i;
        for (; j < runs.size() && runs[j].y / kTile == band; ++j) {
            const KeptRuns::Run& r = runs[j];
            for (int c = r.x / kTile; c <= (r.x + r.length - 1) / kTile; ++c) columns[static_cast<std::size_t>(c)] = true;
            left = std::min(left, static_cast<int>(r.x));
            right = std::max(right, static_cast<int>(r.x + r.length));
            top = std::min(top, static_cast<int>(r.y));
            bottom = std::max(bottom, static_cast<int>(r.y) + 1);
        }
        for (std::size_t c = 0; c < columns.size();) {
            if (!columns[c]) {
                ++c;
                continue;
            }
            std::size_t e = c;
            while (e < columns.size() && columns[e]) ++e;
            notes_.push_back(Note{band * kTile, static_cast<std::int32_t>(c) * kTile,
                                  static_cast<std::int32_t>(e - 1) * kTile + 1});
            c = e;
        }
        i = j;
    }
    bounds_ = draw::Rect{left, top, right, bottom};
}

bool KeptPixels::Record(draw::Canvas& canvas, const draw::Rect& area, const std::function<void()>& draw) {
    Clear();
    if (!runs_.Record(canvas, area, KeptRuns::Edges::kNotClipped, KeptRuns::Colours::kEach, draw)) return false;
    const draw::Picture* picture = canvas.GetPicture();
    clip_ = canvas.GetClipRect().Clipped(draw::Rect{0, 0, picture->Width(), picture->Height()});
    bounds_ = runs_.GetArea();
    MakeNotes();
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
        // tiles they touch stamped band by band.
        const std::vector<std::uint32_t>& pixels = runs_.GetPixels();
        for (const KeptRuns::Run& r : runs_.GetRuns()) {
            const std::uint32_t* from = pixels.data() + r.first;
            std::copy(from, from + r.length, picture->Row(r.y) + r.x);
        }
        for (const Note& n : notes_) picture->NoteSpan(n.y, n.left, n.right, stamp);
        picture->EndAccessNoted(bounds_.left, bounds_.top, bounds_.Width(), bounds_.Height());
        return;
    }
    runs_.PutBackClipped(*picture, clip, stamp);
}
