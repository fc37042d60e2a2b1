#include "KeptDrawing.h"

#include <algorithm>
#include <cstring>

#include "Canvas.h"
#include "Picture.h"

namespace {
// Colours no display draws in.
constexpr std::uint32_t kUnder[2] = {0x00010203, 0x00FCFDFE};
}  // namespace

void KeptDrawing::Clear() {
    runs_.clear();
    pixels_.clear();
    tiles_.Clear();
    area_ = draw::Rect{};
    kept_ = false;
}

bool KeptDrawing::Record(draw::Canvas& canvas, const draw::Rect& area, const std::function<void()>& draw) {
    Clear();
    draw::Picture* picture = canvas.GetPicture();
    if (!picture || !picture->IsValid()) return false;
    const draw::Rect clip = canvas.GetClipRect();
    const draw::Rect a = area.Clipped(clip).Clipped(draw::Rect{0, 0, picture->Width(), picture->Height()});
    if (a.IsEmpty()) return false;
    const std::size_t width = static_cast<std::size_t>(a.Width()), height = static_cast<std::size_t>(a.Height());
    saved_.resize(width * height);
    first_.resize(width * height);
    auto copy = [&](std::vector<std::uint32_t>& to) {
        for (std::size_t y = 0; y < height; ++y)
            std::memcpy(to.data() + y * width, picture->Row(a.top + static_cast<int>(y)) + a.left, width * 4);
    };
    auto fill = [&](std::uint32_t pixel) {
        for (std::size_t y = 0; y < height; ++y) {
            std::uint32_t* row = picture->Row(a.top + static_cast<int>(y)) + a.left;
            std::fill(row, row + width, pixel);
        }
        picture->EndAccess(a.left, a.top, a.Width(), a.Height());
    };
    picture->BeginAccess();
    copy(saved_);
    canvas.SetClipRect(a);
    fill(kUnder[0]);
    draw();
    picture->BeginAccess();
    copy(first_);
    fill(kUnder[1]);
    draw();
    canvas.SetClipRect(clip);
    picture->BeginAccess();
    // A pixel is painted when it shows its drawing over either colour; it is
    // kept when it shows the same over both.
    bool same = true;
    for (std::size_t y = 0; y < height && same; ++y) {
        const std::uint32_t* over0 = first_.data() + y * width;
        const std::uint32_t* over1 = picture->Row(a.top + static_cast<int>(y)) + a.left;
        const bool edgeRow = y == 0 || y + 1 == height;
        for (std::size_t x = 0; x < width;) {
            const std::uint32_t p = over0[x], q = over1[x];
            if ((p & 0x00FFFFFFu) == kUnder[0] && (q & 0x00FFFFFFu) == kUnder[1]) {
                ++x;
                continue;
            }
            if (p != q || edgeRow || x == 0 || x + 1 == width) {
                same = false;
                break;
            }
            // The painted pixels that follow, up to the first unpainted one.
            const std::uint32_t first = static_cast<std::uint32_t>(pixels_.size());
            std::size_t end = x;
            while (end < width) {
                const std::uint32_t u = over0[end], v = over1[end];
                if ((u & 0x00FFFFFFu) == kUnder[0] && (v & 0x00FFFFFFu) == kUnder[1]) break;
                if (u != v || end + 1 == width) {
                    same = false;
                    break;
                }
                pixels_.push_back(u);
                ++end;
            }
            if (!same) break;
            runs_.push_back(Run{a.left + static_cast<std::int32_t>(x), a.top + static_cast<std::int32_t>(y),
                                static_cast<std::int32_t>(end - x), first});
            x = end;
        }
    }
    for (std::size_t y = 0; y < height; ++y)
        std::memcpy(picture->Row(a.top + static_cast<int>(y)) + a.left, saved_.data() + y * width, width * 4);
    picture->EndAccess(a.left, a.top, a.Width(), a.Height());
    if (!same) {
        runs_.clear();
        pixels_.clear();
        return false;
    }
    area_ = a;
    kept_ = true;
    for (const Run& r : runs_) tiles_.Add(r.y, r.x, r.x + r.length);
    tiles_.Finish();
    return true;
}

void KeptDrawing::Draw(draw::Canvas& canvas) const {
    draw::Picture* picture = canvas.GetPicture();
    if (!kept_ || !picture || !picture->IsValid() || runs_.empty()) return;
    const draw::Rect clip = canvas.GetClipRect();
    picture->BeginAccess();
    const std::uint64_t stamp = picture->NewWriteStamp();
    // All of it in the clip: the runs copied whole, and the tiles they
    // touch stamped a run of tiles at a time.
    const draw::Rect& bounds = tiles_.GetBounds();
    if (clip.left <= bounds.left && clip.top <= bounds.top && clip.right >= bounds.right &&
        clip.bottom >= bounds.bottom && bounds.right <= picture->Width() && bounds.bottom <= picture->Height()) {
        for (const Run& r : runs_)
            std::memcpy(picture->Row(r.y) + r.x, pixels_.data() + r.first,
                        static_cast<std::size_t>(r.length) * sizeof(std::uint32_t));
        tiles_.Stamp(*picture, stamp);
        picture->EndAccessNoted(bounds.left, bounds.top, bounds.Width(), bounds.Height());
        return;
    }
    int left = clip.right, top = clip.bottom, right = clip.left, bottom = clip.top;
    for (const Run& r : runs_) {
        if (r.y < clip.top || r.y >= clip.bottom) continue;
        const int x0 = std::max(r.x, clip.left), x1 = std::min(r.x + r.length, clip.right);
        if (x1 <= x0) continue;
        std::memcpy(picture->Row(r.y) + x0, pixels_.data() + r.first + (x0 - r.x),
                    static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t));
        picture->NoteSpan(r.y, x0, x1, stamp);
        left = std::min(left, x0);
        right = std::max(right, x1);
        top = std::min(top, static_cast<int>(r.y));
        bottom = std::max(bottom, static_cast<int>(r.y) + 1);
    }
    picture->EndAccessNoted(left, top, right - left, bottom - top);
}
