/*
 * Fills a rectangle with repeated copies of a terrain pattern. SetBitmapId only notes the id and
 * Load fetches the picture, so Blit paints nothing until Load has succeeded for the current id.
 */
#include "BitMapItem.h"

#include "Canvas.h"
#include "Picture.h"
#include "TerrainPatterns.h"

namespace {
const char kSourceIdent[] = "%Z% BitMapItem KT-P-0001-03-1180 BitMapItem.cpp 1.1";
const char kHeaderIdent[] = "%Z% BitMapItem KT-P-0001-03-1180 BitMapItem.h 1.1";
// Far-off rectangles are not tiled.
constexpr long long kMaxSide = 20000;
}  // namespace

BitMapItem::BitMapItem() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

BitMapItem::BitMapItem(const char* cppIdent, const char* headerIdent) : BaseDisplayItem(cppIdent, headerIdent) {}

void BitMapItem::SetBitmapId(int id) {
    id_ = id;
    loaded_ = false;
}

void BitMapItem::Load() {
    if (loaded_ || id_ == 0) return;
    picture_ = TerrainPatterns::Get(id_);
    // loaded_ stays false here, so the next Load tries again.
    if (!picture_) return;
    width_ = picture_->Width();
    height_ = picture_->Height();
    source_ = {0, 0, width_, height_};
    loaded_ = true;
}

int BitMapItem::Blit(const draw::Rect& r) {
    if (!target_ || !loaded_ || width_ <= 0 || height_ <= 0) return 0;
    // Widened before subtracting, as extreme int edges could overflow.
    const long long w = static_cast<long long>(r.right) - r.left, h = static_cast<long long>(r.bottom) - r.top;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return 0;
    int painted = 0;
    for (long long y = 0; y < h; y += height_)
        for (long long x = 0; x < w; x += width_) {
            // The last column and row are cut to fit: a width of 20 with an 8-pixel pattern gives
            // 8, 8 and 4.
            const int tw = static_cast<int>(w - x < width_ ? w - x : width_);
            const int th = static_cast<int>(h - y < height_ ? h - y : height_);
            painted |= target_->BitBlt(static_cast<int>(r.left + x), static_cast<int>(r.top + y), tw, th, *picture_, 0, 0);
        }
    return painted;
}
