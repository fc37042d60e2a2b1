#include "KeptRuns.h"

#include <algorithm>
#include <cstring>

#include "Canvas.h"
#include "Picture.h"
#include "PixelRuns.h"

namespace {
// Colours no display draws in.
constexpr std::uint32_t kUnder[2] = {0x00010203, 0x00FCFDFE};
constexpr std::uint32_t kColourBits = 0x00FFFFFFu;

// The first pixel from x on (or width) that shows a drawing over either
// colour. Most of an area is left alone: it is passed eight pixels at a time,
// two to a word, one test to the eight, where a test of each pixel cost more
// than the two drawings.
std::size_t NextPainted(const std::uint32_t* over0, const std::uint32_t* over1, std::size_t x, std::size_t width) {
    constexpr std::uint64_t kColours = std::uint64_t{kColourBits} << 32 | kColourBits;
    constexpr std::uint64_t kUnder0 = std::uint64_t{kUnder[0]} << 32 | kUnder[0];
    constexpr std::uint64_t kUnder1 = std::uint64_t{kUnder[1]} << 32 | kUnder[1];
    auto differs = [](const std::uint32_t* at, std::uint64_t under) {
        std::uint64_t w;
        std::memcpy(&w, at, sizeof w);
        return w ^ under;
    };
    while (x + 8 <= width) {
        const std::uint64_t d = differs(over0 + x, kUnder0) | differs(over0 + x + 2, kUnder0) |
                                differs(over0 + x + 4, kUnder0) | differs(over0 + x + 6, kUnder0) |
                                differs(over1 + x, kUnder1) | differs(over1 + x + 2, kUnder1) |
                                differs(over1 + x + 4, kUnder1) | differs(over1 + x + 6, kUnder1);
        if ((d & kColours) != 0) break;
        x += 8;
    }
    while (x < width && (over0[x] & kColourBits) == kUnder[0] && (over1[x] & kColourBits) == kUnder[1]) ++x;
    return x;
}

// The area's pixels as they were and as the first drawing left them: the
// thread's recordings share them, as one is made at a time (one made within
// another's drawing has its own), so that a first recording does not pay for
// two new pictures' pages, nor each item keep them.
struct Copies {
    std::vector<std::uint32_t> before, drawn;
    bool inUse = false;
};
thread_local Copies sharedCopies;

class CopiesInUse {
public:
    CopiesInUse() : copies_(sharedCopies.inUse ? own_ : sharedCopies) { copies_.inUse = true; }
    ~CopiesInUse() { copies_.inUse = false; }
    CopiesInUse(const CopiesInUse&) = delete;
    CopiesInUse& operator=(const CopiesInUse&) = delete;
    Copies& Get() { return copies_; }

private:
    Copies own_;
    Copies& copies_;
};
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
    CopiesInUse copies;
    std::vector<std::uint32_t>& before = copies.Get().before;
    std::vector<std::uint32_t>& drawn = copies.Get().drawn;
    if (before.size() < width * height) {
        before.resize(width * height);
        drawn.resize(width * height);
    }
    auto copy = [&](std::vector<std::uint32_t>& to) {
        for (std::size_t y = 0; y < height; ++y)
            std::memcpy(to.data() + y * width, picture->Row(a.top + static_cast<int>(y)) + a.left, width * 4);
    };
    auto fill = [&](std::uint32_t pixel) {
        for (std::size_t y = 0; y < height; ++y)
            draw::FillPixels(picture->Row(a.top + static_cast<int>(y)) + a.left, a.Width(), pixel);
        picture->EndAccess(a.left, a.top, a.Width(), a.Height());
    };
    picture->BeginAccess();
    copy(before);
    canvas.SetClipRect(a);
    fill(kUnder[0]);
    draw();
    picture->BeginAccess();
    copy(drawn);
    fill(kUnder[1]);
    draw();
    canvas.SetClipRect(clip);
    picture->BeginAccess();
    // A pixel is painted when it shows its drawing over either colour.
    const bool each = colours == Colours::kEach;
    bool same = true, any = false;
    std::uint32_t colour = 0;
    for (std::size_t y = 0; y < height && same; ++y) {
        const std::uint32_t* over0 = drawn.data() + y * width;
        const std::uint32_t* over1 = picture->Row(a.top + static_cast<int>(y)) + a.left;
        const bool edgeRow = (y == 0 && openTop) || (y + 1 == height && openBottom);
        auto unpainted = [&](std::size_t i) {
            return (over0[i] & kColourBits) == kUnder[0] && (over1[i] & kColourBits) == kUnder[1];
        };
        for (std::size_t x = 0; same;) {
            x = NextPainted(over0, over1, x, width);
            if (x == width) break;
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
        std::memcpy(picture->Row(a.top + static_cast<int>(y)) + a.left, before.data() + y * width, width * 4);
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
