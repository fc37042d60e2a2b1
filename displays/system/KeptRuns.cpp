#include "KeptRuns.h"

#include <algorithm>
#include <cstring>

#include "Canvas.h"
#include "Picture.h"

namespace {
// Colours no display draws in.
constexpr std::uint32_t kUnder[2] = {0x00010203, 0x00FCFDFE};
constexpr std::uint32_t kColourBits = 0x00FFFFFFu;
}  // namespace

void KeptRuns::Clear() {
    runs_.clear();
    pixels_.clear();
    colour_ = 0;
    area_ = draw::Rect{};
}

bool KeptRuns::Record(draw::Canvas& canvas, const draw::Rect& wanted, Edges edges, Colours colours,
                      const std::function<void()>& draw) {
    Clear();
    draw::Picture* picture = canvas.GetPicture();
    if (!picture || !picture->IsValid()) return false;
    const draw::Rect clip = canvas.GetClipRect();
    const draw::Rect whole{0, 0, picture->Width(), picture->Height()};
    const draw::Rect a = wanted.Clipped(clip).Clipped(whole);
    if (a.IsEmpty()) return false;
    bool openLeft = true, openRight = true, openTop = true, openBottom = true;
    if (edges == Edges::kNotClipped) {
        // An edge the clip cuts as well stops the drawing there in any case.
        const draw::Rect c = clip.Clipped(whole);
        openLeft = a.left > c.left;
        openRight = a.right < c.right;
        openTop = a.top > c.top;
        openBottom = a.bottom < c.bottom;
    } else if (edges == Edges::kNotCut) {
        // Where the clip or the picture cuts the area nothing is drawn beyond.
        openLeft = a.left == wanted.left;
        openRight = a.right == wanted.right;
        openTop = a.top == wanted.top;
        openBottom = a.bottom == wanted.bottom;
    }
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
    // A pixel is painted when it shows its drawing over either colour.
    const bool each = colours == Colours::kEach;
    bool same = true, any = false;
    std::uint32_t colour = 0;
    for (std::size_t y = 0; y < height && same; ++y) {
        const std::uint32_t* over0 = first_.data() + y * width;
        const std::uint32_t* over1 = picture->Row(a.top + static_cast<int>(y)) + a.left;
        const bool edgeRow = (y == 0 && openTop) || (y + 1 == height && openBottom);
        auto unpainted = [&](std::size_t i) {
            return (over0[i] & kColourBits) == kUnder[0] && (over1[i] & kColourBits) == kUnder[1];
        };
        for (std::size_t x = 0; x < width && same;) {
            if (unpainted(x)) {
                ++x;
                continue;
            }
            // The painted pixels that follow, up to the first unpainted one.
            const std::uint32_t first = static_cast<std::uint32_t>(pixels_.size());
            std::size_t end = x;
            while (end < width && !unpainted(end)) {
                const std::uint32_t u = over0[end], v = over1[end];
                // The unused alpha byte aside: a shape's first drawing through
                // Cairo leaves it set, the cached ones clear.
                const bool differs = ((u ^ v) & kColourBits) != 0 || (!each && any && v != colour);
                if (differs || edgeRow || (end == 0 && openLeft) || (end + 1 == width && openRight)) {
                    same = false;
                    break;
                }
                if (each) pixels_.push_back(v);
                colour = v;
                any = true;
                ++end;
            }
            if (same)
                runs_.push_back(Run{a.left + static_cast<std::int32_t>(x), a.top + static_cast<std::int32_t>(y),
                                    static_cast<std::int32_t>(end - x), first});
            x = end;
        }
    }
    for (std::size_t y = 0; y < height; ++y)
        std::memcpy(picture->Row(a.top + static_cast<int>(y)) + a.left, saved_.data() + y * width, width * 4);
    picture->EndAccess(a.left, a.top, a.Width(), a.Height());
    if (!same || (!each && !any)) {
        Clear();
        return false;
    }
    if (!each) colour_ = colour;
    area_ = a;
    return true;
}

void KeptRuns::PutBackClipped(draw::Picture& picture, const draw::Rect& clip, std::uint64_t stamp) const {
    int left = clip.right, top = clip.bottom, right = clip.left, bottom = clip.top;
    for (const Run& r : runs_) {
        if (r.y < clip.top || r.y >= clip.bottom) continue;
        const int x0 = std::max(r.x, clip.left), x1 = std::min(r.x + r.length, clip.right);
        if (x1 <= x0) continue;
        std::memcpy(picture.Row(r.y) + x0, pixels_.data() + r.first + (x0 - r.x),
                    static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t));
        picture.NoteSpan(r.y, x0, x1, stamp);
        left = std::min(left, x0);
        right = std::max(right, x1);
        top = std::min(top, static_cast<int>(r.y));
        bottom = std::max(bottom, static_cast<int>(r.y) + 1);
    }
    picture.EndAccessNoted(left, top, right - left, bottom - top);
}
