#include "ShownView.h"

#include <algorithm>
#include <cstring>

#include "Picture.h"

namespace {
// The parts of `from` outside `cut`, appended to `out` (which may hold `from`:
// it is taken by value).
void AppendOutside(const draw::Rect from, const draw::Rect& cut, std::vector<draw::Rect>& out) {
    const draw::Rect inner = from.Clipped(cut);
    if (inner.IsEmpty()) {
        out.push_back(from);
        return;
    }
    if (from.top < inner.top) out.push_back({from.left, from.top, from.right, inner.top});
    if (inner.bottom < from.bottom) out.push_back({from.left, inner.bottom, from.right, from.bottom});
    if (from.left < inner.left) out.push_back({from.left, inner.top, inner.left, inner.bottom});
    if (inner.right < from.right) out.push_back({inner.right, inner.top, from.right, inner.bottom});
}

// The rectangle widened to whole write tiles, within `bounds`.
draw::Rect ToWholeTiles(const draw::Rect& r, const draw::Rect& bounds) {
    constexpr int kMask = draw::Picture::kWriteTile - 1;
    return draw::Rect{r.left & ~kMask, r.top & ~kMask, (r.right + kMask) & ~kMask, (r.bottom + kMask) & ~kMask}
        .Clipped(bounds);
}
}  // namespace

void ShownView::Take(const draw::Picture& picture, const draw::Rect& view) {
    view_ = {std::max(0, view.left), std::max(0, view.top), std::min(picture.Width(), view.right),
             std::min(picture.Height(), view.bottom)};
    stale_.Clear();
    updated_.clear();
    looked_.clear();
    if (view_.left >= view_.right || view_.top >= view_.bottom) {
        view_ = {};
        pixels_.clear();
        picture_ = nullptr;
        return;
    }
    const std::size_t width = static_cast<std::size_t>(view_.Width());
    pixels_.resize(width * static_cast<std::size_t>(view_.Height()));
    picture.BeginAccess();
    for (int y = view_.top; y < view_.bottom; ++y)
        std::memcpy(&pixels_[static_cast<std::size_t>(y - view_.top) * width], picture.Row(y) + view_.left, width * 4);
    picture_ = &picture;
    width_ = picture.Width();
    height_ = picture.Height();
    stamp_ = draw::Picture::Stamp();
}

bool ShownView::Tracks(const draw::Picture& picture) const {
    return picture_ == &picture && width_ == picture.Width() && height_ == picture.Height();
}

void ShownView::Compare(const draw::Picture& picture, const draw::Rect& part, const draw::Rect& inner,
                        draw::Rect& changed) {
    const std::size_t width = static_cast<std::size_t>(view_.Width());
    const int inLeft = std::max(part.left, inner.left), inRight = std::min(part.right, inner.right);
    const int inTop = std::max(part.top, inner.top), inBottom = std::min(part.bottom, inner.bottom);
    const bool whole = inLeft == part.left && inRight == part.right;
    auto differs = [](const std::uint32_t* kept, const std::uint32_t* now, int n) {
        return n > 0 && std::memcmp(kept, now, static_cast<std::size_t>(n) * 4) != 0;
    };
    // What differs outside the inner rectangle: the rows above and below it,
    // the columns left and right of it.
    draw::Rect outside[4];
    int first = -1, last = -1, left = inRight, right = inLeft;
    for (int y = part.top; y < part.bottom; ++y) {
        std::uint32_t* kept = &pixels_[static_cast<std::size_t>(y - view_.top) * width + (part.left - view_.left)];
        const std::uint32_t* now = picture.Row(y) + part.left;
        if (!differs(kept, now, part.Width())) continue;
        if (y < inTop || y >= inBottom || inLeft >= inRight) {
            draw::Rect& o = outside[y < inTop ? 0 : 1];
            o = o.Joined({part.left, y, part.right, y + 1});
            continue;
        }
        if (!whole) {
            // The columns outside are narrower than a tile: looked at pixel by pixel.
            bool outsideDiffers = false;
            for (int x = part.left; x < inLeft; ++x)
                if (kept[x - part.left] != now[x - part.left]) {
                    outside[2] = outside[2].Joined({part.left, y, inLeft, y + 1});
                    outsideDiffers = true;
                    break;
                }
            for (int x = inRight; x < part.right; ++x)
                if (kept[x - part.left] != now[x - part.left]) {
                    outside[3] = outside[3].Joined({inRight, y, part.right, y + 1});
                    outsideDiffers = true;
                    break;
                }
            kept += inLeft - part.left;
            now += inLeft - part.left;
            // The row differs: inside when not outside.
            if (outsideDiffers && !differs(kept, now, inRight - inLeft)) continue;
        }
        int l = 0;
        while (kept[l] == now[l]) ++l;
        int e = inRight - inLeft;
        while (kept[e - 1] == now[e - 1]) --e;
        left = std::min(left, inLeft + l);
        right = std::max(right, inLeft + e);
        std::memcpy(kept, now, static_cast<std::size_t>(inRight - inLeft) * 4);
        if (first < 0) first = y;
        last = y;
    }
    if (first >= 0) changed = changed.Joined(draw::Rect{left, first, right, last + 1});
    for (const draw::Rect& o : outside)
        if (!o.IsEmpty()) stale_.Add(o);
}

bool ShownView::Differs(const draw::Picture& picture, const draw::Rect& piece) const {
    const std::size_t width = static_cast<std::size_t>(view_.Width());
    const std::size_t bytes = static_cast<std::size_t>(piece.Width()) * 4;
    for (int y = piece.top; y < piece.bottom; ++y) {
        const std::uint32_t* kept =
            &pixels_[static_cast<std::size_t>(y - view_.top) * width + (piece.left - view_.left)];
        if (std::memcmp(kept, picture.Row(y) + piece.left, bytes) != 0) return true;
    }
    return false;
}

draw::Rect ShownView::Update(const draw::Picture& picture, const draw::Rect& rect) {
    const draw::Rect r{std::max(rect.left, view_.left), std::max(rect.top, view_.top),
                       std::min(rect.right, view_.right), std::min(rect.bottom, view_.bottom)};
    // Not within what is kept: all of it is news.
    if (r.left != rect.left || r.top != rect.top || r.right != rect.right || r.bottom != rect.bottom) return rect;
    if (r.left >= r.right || r.top >= r.bottom) return {};
    picture.BeginAccess();
    draw::Rect changed;
    if (!Tracks(picture)) {
        // Another picture than the one taken: every pixel compared.
        Compare(picture, r, r, changed);
        return changed;
    }
    // Only what was written since the last pass, and what was stale, can differ.
    // The write tiles the rectangle lies in are looked at whole: what differs
    // in them outside it is kept as stale here, not looked for again at the
    // end of the pass.
    const draw::Rect around = ToWholeTiles(r, view_);
    picture.WrittenSince(stamp_, around, parts_);
    const std::size_t written = parts_.size();
    for (int i = 0; i < stale_.Count(); ++i) {
        const draw::Rect s = stale_[i].Clipped(r);
        if (s.IsEmpty()) continue;
        pieces_.clear();
        pieces_.push_back(s);
        // What the written parts compare already is left out.
        for (const draw::Rect& part : parts_) {
            const std::size_t n = pieces_.size();
            for (std::size_t k = 0; k < n; ++k) AppendOutside(pieces_[k], part, pieces_);
            pieces_.erase(pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(n));
        }
        parts_.insert(parts_.end(), pieces_.begin(), pieces_.end());
    }
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        // The written parts over the whole tiles; the stale ones lie inside.
        Compare(picture, parts_[i], i < written ? r : parts_[i], changed);
    }
    updated_.push_back(r);
    looked_.push_back(around);
    return changed;
}

void ShownView::EndPass(const draw::Picture& picture) {
    if (!Tracks(picture) || view_.IsEmpty()) {
        updated_.clear();
        looked_.clear();
        return;
    }
    picture.BeginAccess();
    // A stale rectangle that some update covered whole is shown now.
    for (int i = 0; i < stale_.Count();) {
        const draw::Rect& s = stale_[i];
        const bool shown = std::any_of(updated_.begin(), updated_.end(), [&s](const draw::Rect& u) {
            return s.left >= u.left && s.top >= u.top && s.right <= u.right && s.bottom <= u.bottom;
        });
        if (!shown) {
            ++i;
            continue;
        }
        draw::DamageList rest;
        for (int k = 0; k < stale_.Count(); ++k)
            if (k != i) rest.Add(stale_[k]);
        stale_ = rest;
        i = 0;
    }
    // Written outside the updates: kept as stale where it differs. The view
    // outside them is looked at, not all that was written in it: most of
    // what a frame writes lies in its damage.
    pieces_.assign(1, view_);
    for (const draw::Rect& u : looked_) {
        const std::size_t n = pieces_.size();
        for (std::size_t k = 0; k < n; ++k) AppendOutside(pieces_[k], u, pieces_);
        pieces_.erase(pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(n));
        if (pieces_.empty()) break;
    }
    for (const draw::Rect& outside : pieces_) {
        picture.WrittenSince(stamp_, outside, parts_);
        for (const draw::Rect& part : parts_)
            if (Differs(picture, part)) stale_.Add(part);
    }
    updated_.clear();
    looked_.clear();
    stamp_ = draw::Picture::Stamp();
}
