/*
 * Widens pixel runs to whole tiles in Add, sorts and joins them in Finish, and marks the resulting
 * spans on a picture in Stamp, which leaves them as they are for further use.
 */
#include "RunTiles.h"

#include <algorithm>

#include "Picture.h"

namespace {
constexpr int kTile = draw::Picture::kWriteTile;
}  // namespace

void RunTiles::Clear() {
    spans_.clear();
    bounds_ = draw::Rect{};
    empty_ = true;
}

void RunTiles::Add(int y, int left, int right) {
    if (right <= left || y < 0 || left < 0) return;
    if (empty_) {
        bounds_ = draw::Rect{left, y, right, y + 1};
        empty_ = false;
    } else {
        bounds_ = draw::Rect{std::min(bounds_.left, left), std::min(bounds_.top, y), std::max(bounds_.right, right),
                             std::max(bounds_.bottom, y + 1)};
    }
    // Both ends round outward to tile edges: with tiles of 8 pixels, [5, 17) would become [0, 24),
    // the right end being taken from the last pixel, 16.
    spans_.push_back(Span{y / kTile * kTile, left / kTile * kTile, (right - 1) / kTile * kTile + kTile});
}

void RunTiles::Finish() {
    std::sort(spans_.begin(), spans_.end(),
              [](const Span& p, const Span& q) { return p.y != q.y ? p.y < q.y : p.left < q.left; });
    std::size_t kept = 0;
    for (const Span& s : spans_) {
        // Spans that overlap or merely touch are joined in place, which relies on the sorted
        // order.
        if (kept > 0 && spans_[kept - 1].y == s.y && s.left <= spans_[kept - 1].right)
            spans_[kept - 1].right = std::max(spans_[kept - 1].right, s.right);
        else
            spans_[kept++] = s;
    }
    spans_.resize(kept);
}

void RunTiles::Stamp(const draw::Picture& picture, std::uint64_t stamp) const {
    const int width = picture.Width(), height = picture.Height();
    for (const Span& s : spans_) {
        // The last tile may reach past the picture's edge, so its span is cut to the width.
        const int right = std::min(s.right, width);
        if (s.y < height && right > s.left) picture.NoteSpan(s.y, s.left, right, stamp);
    }
}
