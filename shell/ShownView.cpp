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
}  // namespace

void ShownView::Take(const draw::Picture& picture, const draw::Rect& view) {
    view_ = {std::max(0, view.left), std::max(0, view.top), std::min(picture.Width(), view.right),
             std::min(picture.Height(), view.bottom)};
    stale_.Clear();
    updated_.clear();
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

void ShownView::Compare(const draw::Picture& picture, const draw::Rect& piece, draw::Rect& changed) {
    const std::size_t width = static_cast<std::size_t>(view_.Width());
    const std::size_t bytes = static_cast<std::size_t>(piece.Width()) * 4;
    int first = -1, last = -1, left = piece.right, right = piece.left;
    for (int y = piece.top; y < piece.bottom; ++y) {
        std::uint32_t* kept = &pixels_[static_cast<std::size_t>(y - view_.top) * width + (piece.left - view_.left)];
        const std::uint32_t* now = picture.Row(y) + piece.left;
        if (std::memcmp(kept, now, bytes) == 0) continue;
        int l = 0;
        while (kept[l] == now[l]) ++l;
        int e = piece.Width();
        while (kept[e - 1] == now[e - 1]) --e;
        left = std::min(left, piece.left + l);
        right = std::max(right, piece.left + e);
        std::memcpy(kept, now, bytes);
        if (first < 0) first = y;
        last = y;
    }
    if (first >= 0) changed = changed.Joined(draw::Rect{left, first, right, last + 1});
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
        Compare(picture, r, changed);
        return changed;
    }
    // Only what was written since the last pass, and what was stale, can differ.
    picture.WrittenSince(stamp_, r, parts_);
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
    for (const draw::Rect& part : parts_) Compare(picture, part, changed);
    updated_.push_back(r);
    return changed;
}

void ShownView::EndPass(const draw::Picture& picture) {
    if (!Tracks(picture) || view_.IsEmpty()) {
        updated_.clear();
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
    for (const draw::Rect& u : updated_) {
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
    stamp_ = draw::Picture::Stamp();
}
