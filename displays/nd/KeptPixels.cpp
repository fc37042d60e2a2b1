#include "KeptPixels.h"

#include <algorithm>
#include <cstring>

#include "Canvas.h"
#include "Picture.h"

namespace {
// Colours no display draws in.
constexpr std::uint32_t kUnder[2] = {0x00010203, 0x00FCFDFE};
constexpr std::uint32_t kColourBits = 0x00FFFFFFu;
}  // namespace

void KeptPixels::Clear() {
    runs_.clear();
    pixels_.clear();
    notes_.clear();
    bounds_ = draw::Rect{};
    kept_ = false;
}

void KeptPixels::MakeNotes() {
    notes_.clear();
    constexpr int kTile = draw::Picture::kWriteTile;
    std::vector<bool> columns;
    int left = bounds_.right, top = bounds_.bottom, right = bounds_.left, bottom = bounds_.top;
    for (std::size_t i = 0; i < runs_.size();) {
        // The runs of one band of tiles (the runs go down the rows).
        const int band = runs_[i].y / kTile;
        columns.assign(static_cast<std::size_t>(clip_.right / kTile + 1), false);
        std::size_t j = i;
        for (; j < runs_.size() && runs_[j].y / kTile == band; ++j) {
            const Run& r = runs_[j];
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
    draw::Picture* picture = canvas.GetPicture();
    if (!picture || !picture->IsValid()) return false;
    const draw::Rect clip = canvas.GetClipRect().Clipped(draw::Rect{0, 0, picture->Width(), picture->Height()});
    const draw::Rect a = area.Clipped(clip);
    if (a.IsEmpty()) return false;
    // An edge the clip cuts as well stops the drawing there in any case.
    const bool openLeft = a.left > clip.left, openRight = a.right < clip.right;
    const bool openTop = a.top > clip.top, openBottom = a.bottom < clip.bottom;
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
    const draw::Rect before = canvas.GetClipRect();
    picture->BeginAccess();
    copy(saved_);
    canvas.SetClipRect(a);
    fill(kUnder[0]);
    draw();
    picture->BeginAccess();
    copy(first_);
    fill(kUnder[1]);
    draw();
    canvas.SetClipRect(before);
    picture->BeginAccess();
    // A pixel is painted when it shows its drawing over either colour; it is
    // kept when it shows the same over both.
    bool same = true;
    for (std::size_t y = 0; y < height && same; ++y) {
        const std::uint32_t* over0 = first_.data() + y * width;
        const std::uint32_t* over1 = picture->Row(a.top + static_cast<int>(y)) + a.left;
        const bool edgeRow = (y == 0 && openTop) || (y + 1 == height && openBottom);
        for (std::size_t x = 0; x < width;) {
            if ((over0[x] & kColourBits) == kUnder[0] && (over1[x] & kColourBits) == kUnder[1]) {
                ++x;
                continue;
            }
            if (edgeRow || (x == 0 && openLeft)) {
                same = false;
                break;
            }
            // The painted pixels that follow, up to the first unpainted one.
            const std::uint32_t first = static_cast<std::uint32_t>(pixels_.size());
            std::size_t end = x;
            while (end < width) {
                const std::uint32_t u = over0[end], v = over1[end];
                if ((u & kColourBits) == kUnder[0] && (v & kColourBits) == kUnder[1]) break;
                if (u != v || (end + 1 == width && openRight)) {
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
        Clear();
        return false;
    }
    clip_ = clip;
    bounds_ = a;
    MakeNotes();
    kept_ = true;
    return true;
}

void KeptPixels::Draw(draw::Canvas& canvas) const {
    draw::Picture* picture = canvas.GetPicture();
    if (!kept_ || !picture || !picture->IsValid() || runs_.empty()) return;
    const draw::Rect clip = canvas.GetClipRect().Clipped(draw::Rect{0, 0, picture->Width(), picture->Height()});
    picture->BeginAccess();
    const std::uint64_t stamp = picture->NewWriteStamp();
    if (clip == clip_) {
        // The runs lie in the clip they were recorded in: copied whole, the
        // tiles they touch stamped band by band.
        for (const Run& r : runs_) {
            const std::uint32_t* from = pixels_.data() + r.first;
            std::copy(from, from + r.length, picture->Row(r.y) + r.x);
        }
        for (const Note& n : notes_) picture->NoteSpan(n.y, n.left, n.right, stamp);
        picture->EndAccessNoted(bounds_.left, bounds_.top, bounds_.Width(), bounds_.Height());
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
