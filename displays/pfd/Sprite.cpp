/*
 * Paints an item once into an off-screen picture and reduces the result to horizontal runs of
 * equal colour, which later frames copy back row by row. The picture is first filled with a marker
 * colour, so a pixel still showing it counts as untouched and is left out. Runs are stored in
 * target coordinates, so the replay needs clipping but no offset.
 */
#include "Sprite.h"

#include <algorithm>

#include "BaseDisplay.h"
#include "Canvas.h"
#include "Picture.h"

namespace {
// A colour no display uses: the pixels still showing it were not painted.
constexpr draw::Colour kUnpainted = 0x00010203;
}  // namespace

void Sprite::Record(BaseDisplay& display, const draw::Rect& box, const DrawFunction& draw) {
    runs_.clear();
    box_ = box;
    draw::Picture scratch(box.Width(), box.Height());
    // The old runs are already gone here, so a picture that can't be made leaves the sprite empty
    // and Draw does nothing.
    if (!scratch.IsValid()) return;
    scratch.Fill(kUnpainted);
    draw::Canvas canvas(&scratch);
    draw::Canvas* const target = display.GetDC();
    display.SetDC(&canvas);
    display.SelectBrush(0);
    // Moves the box's corner to the picture's origin: with box.left at 100, x 105 lands in column
    // 5.
    draw(-box.left, -box.top);
    display.SetDC(target);
    display.SelectBrush(0);
    const std::uint32_t unpainted = draw::Picture::ToPixel(kUnpainted);
    scratch.BeginAccess();
    for (int y = 0; y < scratch.Height(); ++y) {
        const std::uint32_t* row = scratch.Row(y);
        for (int x = 0; x < scratch.Width();) {
            const std::uint32_t p = row[x] & 0x00FFFFFFu;
            if (p == unpainted) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < scratch.Width() && (row[end] & 0x00FFFFFFu) == p) ++end;
            runs_.push_back(Run{box.left + x, box.top + y, end - x, p});
            x = end;
        }
    }
}

void Sprite::Draw(draw::Canvas* target) const {
    if (!target || runs_.empty()) return;
    draw::Picture* picture = target->GetPicture();
    if (!picture || !picture->IsValid()) return;
    const draw::Rect clip = target->GetClipRect();
    picture->BeginAccess();
    for (const Run& r : runs_) {
        if (r.y < clip.top || r.y >= clip.bottom) continue;
        // A run at 10 of length 5 with clip.left at 12 writes pixels 12 to 14.
        const int x0 = std::max(r.x, clip.left), x1 = std::min(r.x + r.length, clip.right);
        if (x1 <= x0) continue;
        std::uint32_t* row = picture->Row(r.y);
        std::fill(row + x0, row + x1, r.pixel);
    }
    const int left = std::max(box_.left, clip.left), top = std::max(box_.top, clip.top);
    const int right = std::min(box_.right, clip.right), bottom = std::min(box_.bottom, clip.bottom);
    picture->EndAccess(left, top, right - left, bottom - top);
}
