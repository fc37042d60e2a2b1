#include "ShownView.h"

#include <algorithm>
#include <cstring>

#include "Picture.h"

void ShownView::Take(const draw::Picture& picture, const draw::Rect& view) {
    view_ = {std::max(0, view.left), std::max(0, view.top), std::min(picture.Width(), view.right),
             std::min(picture.Height(), view.bottom)};
    if (view_.left >= view_.right || view_.top >= view_.bottom) {
        view_ = {};
        pixels_.clear();
        return;
    }
    const std::size_t width = static_cast<std::size_t>(view_.Width());
    pixels_.resize(width * static_cast<std::size_t>(view_.Height()));
    picture.BeginAccess();
    for (int y = view_.top; y < view_.bottom; ++y)
        std::memcpy(&pixels_[static_cast<std::size_t>(y - view_.top) * width], picture.Row(y) + view_.left, width * 4);
}

draw::Rect ShownView::Update(const draw::Picture& picture, const draw::Rect& rect) {
    const draw::Rect r{std::max(rect.left, view_.left), std::max(rect.top, view_.top),
                       std::min(rect.right, view_.right), std::min(rect.bottom, view_.bottom)};
    // Not within what is kept: all of it is news.
    if (r.left != rect.left || r.top != rect.top || r.right != rect.right || r.bottom != rect.bottom) return rect;
    if (r.left >= r.right || r.top >= r.bottom) return {};
    const std::size_t width = static_cast<std::size_t>(view_.Width());
    const std::size_t bytes = static_cast<std::size_t>(r.Width()) * 4;
    picture.BeginAccess();
    int first = -1, last = -1, left = r.right, right = r.left;
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint32_t* kept = &pixels_[static_cast<std::size_t>(y - view_.top) * width + (r.left - view_.left)];
        const std::uint32_t* now = picture.Row(y) + r.left;
        if (std::memcmp(kept, now, bytes) == 0) continue;
        int l = 0;
        while (kept[l] == now[l]) ++l;
        int e = r.Width();
        while (kept[e - 1] == now[e - 1]) --e;
        left = std::min(left, r.left + l);
        right = std::max(right, r.left + e);
        std::memcpy(kept, now, bytes);
        if (first < 0) first = y;
        last = y;
    }
    if (first < 0) return {};
    return {left, first, right, last + 1};
}
