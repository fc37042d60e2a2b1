#include "KeptMask.h"

#include <algorithm>
#include <cstring>

#include "Canvas.h"
#include "Picture.h"
#include "PixelRuns.h"

namespace {
// Colours no display draws in.
constexpr std::uint32_t kUnder[2] = {0x00010203, 0x00FCFDFE};
}  // namespace

void KeptMask::Clear() {
    runs_.clear();
    stamps_.clear();
    area_ = draw::Rect{};
    clip_ = draw::Rect{};
    picture_ = nullptr;
    pictureWidth_ = pictureHeight_ = 0;
    kept_ = false;
}

bool KeptMask::Record(draw::Canvas& canvas, const draw::Rect& wanted, const std::function<void()>& draw) {
    Clear();
    draw::Picture* picture = canvas.GetPicture();
    if (!picture || !picture->IsValid()) return false;
    const draw::Rect clip = canvas.GetClipRect();
    const draw::Rect area = wanted.Clipped(clip).Clipped(draw::Rect{0, 0, picture->Width(), picture->Height()});
    if (area.IsEmpty()) return false;
    // Where the clip or the picture cuts the area nothing is drawn beyond, so
    // a drawing may reach that edge.
    const bool openLeft = area.left == wanted.left, openRight = area.right == wanted.right;
    const bool openTop = area.top == wanted.top, openBottom = area.bottom == wanted.bottom;
    const std::size_t width = static_cast<std::size_t>(area.Width()), height = static_cast<std::size_t>(area.Height());
    saved_.resize(width * height);
    first_.resize(width * height);
    auto copy = [&](std::vector<std::uint32_t>& to) {
        for (std::size_t y = 0; y < height; ++y)
            std::memcpy(to.data() + y * width, picture->Row(area.top + static_cast<int>(y)) + area.left, width * 4);
    };
    auto fill = [&](std::uint32_t pixel) {
        for (std::size_t y = 0; y < height; ++y) {
            std::uint32_t* row = picture->Row(area.top + static_cast<int>(y)) + area.left;
            std::fill(row, row + width, pixel);
        }
        picture->EndAccess(area.left, area.top, area.Width(), area.Height());
    };
    picture->BeginAccess();
    copy(saved_);
    canvas.SetClipRect(area);
    fill(kUnder[0]);
    draw();
    picture->BeginAccess();
    copy(first_);
    fill(kUnder[1]);
    draw();
    canvas.SetClipRect(clip);
    picture->BeginAccess();
    // A pixel is painted when it shows the drawing over either colour; the
    // drawing is kept when every painted pixel shows one same colour over both.
    bool same = true, any = false;
    std::uint32_t colour = 0;
    for (std::size_t y = 0; y < height && same; ++y) {
        const std::uint32_t* over0 = first_.data() + y * width;
        const std::uint32_t* over1 = picture->Row(area.top + static_cast<int>(y)) + area.left;
        const bool edgeRow = (openTop && y == 0) || (openBottom && y + 1 == height);
        for (std::size_t x = 0; x < width && same;) {
            auto unpainted = [&](std::size_t i) {
                return (over0[i] & 0x00FFFFFFu) == kUnder[0] && (over1[i] & 0x00FFFFFFu) == kUnder[1];
            };
            if (unpainted(x)) {
                ++x;
                continue;
            }
            std::size_t end = x;
            while (end < width && !unpainted(end)) {
                // The alpha byte, which no display shows, is the one the drawing
                // leaves once its shapes are cached: that of the second drawing.
                const std::uint32_t p = over1[end];
                if (((p ^ over0[end]) & 0x00FFFFFFu) != 0 || (any && p != colour) || edgeRow || (openLeft && end == 0) ||
                    (openRight && end + 1 == width)) {
                    same = false;
                    break;
                }
                colour = p;
                any = true;
                ++end;
            }
            if (same)
                runs_.push_back(Run{area.left + static_cast<std::int32_t>(x), area.top + static_cast<std::int32_t>(y),
                                    static_cast<std::int32_t>(end - x)});
            x = end;
        }
    }
    for (std::size_t y = 0; y < height; ++y)
        std::memcpy(picture->Row(area.top + static_cast<int>(y)) + area.left, saved_.data() + y * width, width * 4);
    picture->EndAccess(area.left, area.top, area.Width(), area.Height());
    if (!same || !any) {
        runs_.clear();
        return false;
    }
    pixel_ = colour;
    // The rows whose pixels span the same write tiles, stamped as one.
    for (const Run& r : runs_) {
        const int right = r.x + r.length;
        draw::Rect* last = stamps_.empty() ? nullptr : &stamps_.back();
        if (last && last->bottom == r.y + 1) {
            last->left = std::min(last->left, static_cast<int>(r.x));
            last->right = std::max(last->right, right);
            continue;
        }
        constexpr int kTile = draw::Picture::kWriteTile;
        if (last && last->bottom == r.y && last->left / kTile == r.x / kTile &&
            (last->right - 1) / kTile == (right - 1) / kTile) {
            last->bottom = r.y + 1;
            continue;
        }
        stamps_.push_back(draw::Rect{r.x, r.y, right, r.y + 1});
    }
    area_ = area;
    bounds_ = draw::Rect{};
    for (const draw::Rect& s : stamps_) bounds_ = bounds_.Joined(s);
    clip_ = clip;
    picture_ = picture;
    pictureWidth_ = picture->Width();
    pictureHeight_ = picture->Height();
    kept_ = true;
    return true;
}

bool KeptMask::Draw(draw::Canvas& canvas) const {
    const draw::Picture* picture = canvas.GetPicture();
    if (!kept_ || picture != picture_ || !picture || !picture->IsValid() || picture->Width() != pictureWidth_ ||
        picture->Height() != pictureHeight_ || canvas.GetClipRect() != clip_)
        return false;
    picture->BeginAccess();
    for (const Run& r : runs_) draw::FillPixels(picture->Row(r.y) + r.x, r.length, pixel_);
    for (const draw::Rect& s : stamps_) picture->NoteWrite(s);
    picture->EndAccessNoted(bounds_.left, bounds_.top, bounds_.Width(), bounds_.Height());
    return true;
}
