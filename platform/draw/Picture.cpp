#include "Picture.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>

#include <cstring>
#include <vector>

#include "PathResolver.h"
#include "RegularFile.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
// The formats of the system's pictures and of what it saves: the decoders of
// the others (TGA, PNM, GIF, PSD, HDR, PIC) are left out with what they could
// do with a damaged file.
#define STBI_ONLY_BMP
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace draw {

namespace {
// The most pixels one byte of a picture file can stand for: deflate's best
// ratio (1032 to 1) on the one-bit pixels of a PNG; the other formats pack
// fewer.
constexpr std::uint64_t kMaxPixelsPerByte = 8 * 1032;

// Whether the picture a file's header declares can be one: each side within
// the limit and no more pixels than the file's bytes can hold. A header of a
// few bytes may declare a huge picture, which decoding would allocate and
// fill for seconds before it is refused.
bool CanHold(int width, int height, std::uint64_t bytes) {
    if (width < 1 || height < 1 || width > Picture::kMaxSide || height > Picture::kMaxSide) return false;
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) <= bytes * kMaxPixelsPerByte;
}
// Whether every Huffman table of a JPEG file (stb's reading of one: a first
// marker D8 after fill bytes) codes at most 256 symbols. The decoder builds a
// table's code lengths without that check and writes past them for a table
// that claims more. The markers are walked as the decoder walks them: fill
// bytes and stray bytes between segments skipped, segments by their length,
// the tables of a DHT segment by their counts, coded data up to the next
// marker that is neither a stuffed byte nor a restart. Anything else is left
// to the decoder.
bool JpegTablesFit(const unsigned char* d, std::size_t size) {
    std::size_t at = 0;
    if (size < 2 || d[0] != 0xFF) return true;
    while (at < size && d[at] == 0xFF) ++at;
    if (at >= size || d[at] != 0xD8) return true;
    ++at;
    while (at < size) {
        if (d[at] != 0xFF) {
            ++at;
            continue;
        }
        while (at < size && d[at] == 0xFF) ++at;
        if (at >= size) break;
        const unsigned char marker = d[at++];
        if (marker == 0xD9) break;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
        if (at + 2 > size) break;
        const std::size_t length = static_cast<std::size_t>(d[at]) << 8 | d[at + 1];
        if (length < 2) break;
        if (marker == 0xC4) {
            // The decoder reads table after table while the length lasts.
            long long left = static_cast<long long>(length) - 2;
            std::size_t p = at + 2;
            // Past the end of the data it reads zeros.
            while (left > 0 && p < size) {
                if ((d[p] >> 4) > 1 || (d[p] & 15) > 3) return true;  // refused by the decoder
                std::size_t symbols = 0;
                for (std::size_t i = 1; i <= 16 && p + i < size; ++i) symbols += d[p + i];
                if (symbols > 256) return false;
                p += 17 + symbols;
                left -= 17 + static_cast<long long>(symbols);
            }
            if (left != 0) return true;  // refused by the decoder
            at = p;
            continue;
        }
        at += length;
        if (marker == 0xDA) {
            // Coded data: FF 00 is a stuffed FF, FF D0 to D7 a restart.
            while (at + 1 < size &&
                   !(d[at] == 0xFF && d[at + 1] != 0x00 && (d[at + 1] < 0xD0 || d[at + 1] > 0xD7)))
                ++at;
        }
    }
    return true;
}

}  // namespace

namespace {
std::atomic<std::uint64_t> g_stamps{0};

// The stamp in `count` entries from `first`, four to a step: a fill's rows
// of tiles are short, and the loop's own count and test cost as much as the
// stores.
void StampEntries(std::uint64_t* first, int count, std::uint64_t stamp) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        first[i] = stamp;
        first[i + 1] = stamp;
        first[i + 2] = stamp;
        first[i + 3] = stamp;
    }
    for (; i < count; ++i) first[i] = stamp;
}
}  // namespace

Picture::Picture(int width, int height) { Create(width, height); }

Picture::~Picture() { Release(); }

Picture::Picture(Picture&& other) noexcept { *this = std::move(other); }

Picture& Picture::operator=(Picture&& other) noexcept {
    if (this != &other) {
        Release();
        surface_ = other.surface_;
        data_ = other.data_;
        width_ = other.width_;
        height_ = other.height_;
        stride_ = other.stride_;
        tiles_ = std::move(other.tiles_);
        blocks_ = std::move(other.blocks_);
        blocksAcross_ = other.blocksAcross_;
        tilesAcross_ = other.tilesAcross_;
        other.surface_ = nullptr;
        other.data_ = nullptr;
        other.width_ = other.height_ = other.stride_ = 0;
        other.tiles_.clear();
        other.blocks_.clear();
        other.blocksAcross_ = 0;
        other.tilesAcross_ = 0;
        // Both hold other pixels than before at their address.
        NoteWhole();
        other.NoteWhole();
    }
    return *this;
}

bool Picture::Create(int width, int height) {
    Release();
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return false;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    surface_ = s;
    data_ = cairo_image_surface_get_data(s);
    stride_ = cairo_image_surface_get_stride(s);
    width_ = width;
    height_ = height;
    std::memset(data_, 0, static_cast<size_t>(stride_) * height_);
    cairo_surface_mark_dirty(s);
    tilesAcross_ = ((width - 1) >> kTileShift) + 1;
    const std::size_t tileRows = static_cast<std::size_t>(((height - 1) >> kTileShift) + 1);
    tiles_.assign(static_cast<std::size_t>(tilesAcross_) * tileRows, 0);
    blocksAcross_ = ((width - 1) >> kBlockShift) + 1;
    blocks_.assign(static_cast<std::size_t>(blocksAcross_) * static_cast<std::size_t>(((height - 1) >> kBlockShift) + 1), 0);
    NoteWhole();
    return true;
}

void Picture::Release() {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
    data_ = nullptr;
    width_ = height_ = stride_ = 0;
    tiles_.clear();
    blocks_.clear();
    tilesAcross_ = blocksAcross_ = 0;
    NoteWhole();
}

std::uint64_t Picture::Stamp() { return g_stamps.load(std::memory_order_relaxed); }

void Picture::NoteWhole() const {
    lastWrite_ = ++g_stamps;
    std::fill(tiles_.begin(), tiles_.end(), lastWrite_);
    std::fill(blocks_.begin(), blocks_.end(), lastWrite_);
}

void Picture::NoteWrite(const Rect& area) const {
    const int left = std::max(0, area.left), top = std::max(0, area.top);
    const int right = std::min(width_, area.right), bottom = std::min(height_, area.bottom);
    if (left >= right || top >= bottom) return;
    // The stamp and the tables held in locals: a store into a table could
    // otherwise be the member's, which would be read again after each one.
    const std::uint64_t stamp = ++g_stamps;
    lastWrite_ = stamp;
    const int tx0 = left >> kTileShift, tiles = ((right - 1) >> kTileShift) + 1 - tx0;
    std::uint64_t* tileRow =
        tiles_.data() + static_cast<std::size_t>(top >> kTileShift) * static_cast<std::size_t>(tilesAcross_) + tx0;
    for (int ty = top >> kTileShift; ty <= (bottom - 1) >> kTileShift; ++ty, tileRow += tilesAcross_)
        StampEntries(tileRow, tiles, stamp);
    const int bx0 = left >> kBlockShift, blocks = ((right - 1) >> kBlockShift) + 1 - bx0;
    std::uint64_t* blockRow =
        blocks_.data() + static_cast<std::size_t>(top >> kBlockShift) * static_cast<std::size_t>(blocksAcross_) + bx0;
    for (int by = top >> kBlockShift; by <= (bottom - 1) >> kBlockShift; ++by, blockRow += blocksAcross_)
        StampEntries(blockRow, blocks, stamp);
}

bool Picture::UnwrittenSince(std::uint64_t stamp, const Rect& area) const {
    if (lastWrite_ <= stamp) return true;
    const int left = std::max(0, area.left), top = std::max(0, area.top);
    const int right = std::min(width_, area.right), bottom = std::min(height_, area.bottom);
    if (left >= right || top >= bottom) return true;
    // Block by block; the tiles of a block only where it was written after the stamp.
    constexpr int kTilesPerBlock = 1 << (kBlockShift - kTileShift);
    const int lastTx = (right - 1) >> kTileShift, lastTy = (bottom - 1) >> kTileShift;
    for (int by = top >> kBlockShift; by <= (bottom - 1) >> kBlockShift; ++by) {
        const std::uint64_t* blocks =
            blocks_.data() + static_cast<std::size_t>(by) * static_cast<std::size_t>(blocksAcross_);
        for (int bx = left >> kBlockShift; bx <= (right - 1) >> kBlockShift; ++bx) {
            if (blocks[bx] <= stamp) continue;
            const int ty0 = std::max(top >> kTileShift, by * kTilesPerBlock);
            const int ty1 = std::min(lastTy, by * kTilesPerBlock + kTilesPerBlock - 1);
            const int tx0 = std::max(left >> kTileShift, bx * kTilesPerBlock);
            const int tx1 = std::min(lastTx, bx * kTilesPerBlock + kTilesPerBlock - 1);
            for (int ty = ty0; ty <= ty1; ++ty) {
                const std::uint64_t* row =
                    tiles_.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(tilesAcross_);
                for (int tx = tx0; tx <= tx1; ++tx)
                    if (row[tx] > stamp) return false;
            }
        }
    }
    return true;
}

void Picture::WrittenSince(std::uint64_t stamp, const Rect& area, std::vector<Rect>& parts) const {
    parts.clear();
    if (lastWrite_ <= stamp) return;
    const int left = std::max(0, area.left), top = std::max(0, area.top);
    const int right = std::min(width_, area.right), bottom = std::min(height_, area.bottom);
    if (left >= right || top >= bottom) return;
    constexpr int kTilesPerBlockShift = kBlockShift - kTileShift;
    const int firstTx = left >> kTileShift, lastTx = (right - 1) >> kTileShift;
    // The parts that end at the top of the tile row being looked at.
    std::size_t aboveBegin = 0, aboveEnd = 0;
    for (int ty = top >> kTileShift; ty <= (bottom - 1) >> kTileShift; ++ty) {
        const int rowTop = std::max(top, ty << kTileShift);
        const int rowBottom = std::min(bottom, (ty + 1) << kTileShift);
        const std::uint64_t* row = tiles_.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(tilesAcross_);
        const std::uint64_t* blocks = blocks_.data() + static_cast<std::size_t>(ty >> kTilesPerBlockShift) *
                                                           static_cast<std::size_t>(blocksAcross_);
        int tx = firstTx;
        while (tx <= lastTx) {
            if (blocks[tx >> kTilesPerBlockShift] <= stamp) {
                tx = ((tx >> kTilesPerBlockShift) + 1) << kTilesPerBlockShift;
                continue;
            }
            if (row[tx] <= stamp) {
                ++tx;
                continue;
            }
            const int start = tx;
            while (tx <= lastTx && row[tx] > stamp) ++tx;
            const int runLeft = std::max(left, start << kTileShift);
            const int runRight = std::min(right, tx << kTileShift);
            bool extended = false;
            for (std::size_t k = aboveBegin; k < aboveEnd && !extended; ++k) {
                Rect& above = parts[k];
                if (above.left == runLeft && above.right == runRight && above.bottom == rowTop) {
                    above.bottom = rowBottom;
                    extended = true;
                }
            }
            if (!extended) parts.push_back(Rect{runLeft, rowTop, runRight, rowBottom});
        }
        // The parts of the row above that this row did not extend are done:
        // moved before those that reach this row's bottom, which the next
        // row may extend (the new ones lie after the row above's).
        std::size_t done = aboveBegin;
        for (std::size_t k = aboveBegin; k < aboveEnd; ++k)
            if (parts[k].bottom != rowBottom) std::swap(parts[done++], parts[k]);
        aboveBegin = done;
        aboveEnd = parts.size();
    }
}

Rect Picture::WrittenBoundsSince(std::uint64_t stamp, const Rect& area) const {
    if (lastWrite_ <= stamp) return Rect{};
    const int left = std::max(0, area.left), top = std::max(0, area.top);
    const int right = std::min(width_, area.right), bottom = std::min(height_, area.bottom);
    if (left >= right || top >= bottom) return Rect{};
    constexpr int kTilesPerBlock = 1 << (kBlockShift - kTileShift);
    const int firstTx = left >> kTileShift, lastTx = (right - 1) >> kTileShift;
    const int firstTy = top >> kTileShift, lastTy = (bottom - 1) >> kTileShift;
    int minTx = lastTx + 1, maxTx = firstTx - 1, minTy = lastTy + 1, maxTy = firstTy - 1;
    for (int by = top >> kBlockShift; by <= (bottom - 1) >> kBlockShift; ++by) {
        const std::uint64_t* blocks =
            blocks_.data() + static_cast<std::size_t>(by) * static_cast<std::size_t>(blocksAcross_);
        const int ty0 = std::max(firstTy, by * kTilesPerBlock);
        const int ty1 = std::min(lastTy, by * kTilesPerBlock + kTilesPerBlock - 1);
        for (int bx = left >> kBlockShift; bx <= (right - 1) >> kBlockShift; ++bx) {
            if (blocks[bx] <= stamp) continue;
            const int tx0 = std::max(firstTx, bx * kTilesPerBlock);
            const int tx1 = std::min(lastTx, bx * kTilesPerBlock + kTilesPerBlock - 1);
            // Tiles already inside the bounds found need no look.
            if (tx0 >= minTx && tx1 <= maxTx && ty0 >= minTy && ty1 <= maxTy) continue;
            for (int ty = ty0; ty <= ty1; ++ty) {
                const std::uint64_t* row =
                    tiles_.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(tilesAcross_);
                for (int tx = tx0; tx <= tx1; ++tx) {
                    if (row[tx] <= stamp) continue;
                    minTx = std::min(minTx, tx);
                    maxTx = std::max(maxTx, tx);
                    minTy = std::min(minTy, ty);
                    maxTy = std::max(maxTy, ty);
                }
            }
        }
    }
    if (maxTx < minTx) return Rect{};
    return Rect{std::max(left, minTx << kTileShift), std::max(top, minTy << kTileShift),
                std::min(right, (maxTx + 1) << kTileShift), std::min(bottom, (maxTy + 1) << kTileShift)};
}

bool Picture::FromRgb(const unsigned char* rgb, int width, int height) {
    if (!Create(width, height)) return false;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = Row(y);
        const unsigned char* src = rgb + static_cast<size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x, src += 3)
            row[x] = (static_cast<std::uint32_t>(src[0]) << 16) | (static_cast<std::uint32_t>(src[1]) << 8) | src[2];
    }
    cairo_surface_mark_dirty(surface_);
    NoteWhole();
    return true;
}

bool Picture::Load(const std::string& path) {
    Release();
    platform::FileBytes bytes;
    std::string problem;
    if (!platform::ReadRegularFile(platform::ResolvePath(path), kMaxFileBytes, bytes, problem)) return false;
    return LoadFromMemory(bytes.data.get(), bytes.size);
}

bool Picture::LoadFromMemory(const void* data, std::size_t size) {
    Release();
    if (!data || size == 0 || size > kMaxFileBytes) return false;
    const auto* bytes = static_cast<const stbi_uc*>(data);
    if (!JpegTablesFit(bytes, size)) return false;
    int w = 0, h = 0, n = 0;
    // A header stb cannot read is left to the decoder, which refuses it.
    if (stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &n) && !CanHold(w, h, size)) return false;
    unsigned char* rgb = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &n, 3);
    if (!rgb) return false;
    const bool ok = FromRgb(rgb, w, h);
    stbi_image_free(rgb);
    return ok;
}

bool Picture::WriteFile(const std::string& path, bool png) const {
    if (!surface_) return false;
    cairo_surface_flush(surface_);
    std::vector<unsigned char> rgb(static_cast<size_t>(width_) * height_ * 3);
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* row = Row(y);
        unsigned char* dst = rgb.data() + static_cast<size_t>(y) * width_ * 3;
        for (int x = 0; x < width_; ++x, dst += 3) {
            dst[0] = static_cast<unsigned char>(row[x] >> 16);
            dst[1] = static_cast<unsigned char>(row[x] >> 8);
            dst[2] = static_cast<unsigned char>(row[x]);
        }
    }
    return png ? stbi_write_png(path.c_str(), width_, height_, 3, rgb.data(), width_ * 3) != 0
               : stbi_write_bmp(path.c_str(), width_, height_, 3, rgb.data()) != 0;
}

bool Picture::SavePng(const std::string& path) const { return WriteFile(path, true); }
bool Picture::SaveBmp(const std::string& path) const { return WriteFile(path, false); }

void Picture::BeginAccess() const {
    if (surface_) cairo_surface_flush(surface_);
}

std::uint64_t Picture::NewWriteStamp() const {
    lastWrite_ = ++g_stamps;
    return lastWrite_;
}

void Picture::EndAccessNoted(int left, int top, int width, int height) const {
    if (surface_ && width > 0 && height > 0) cairo_surface_mark_dirty_rectangle(surface_, left, top, width, height);
}

void Picture::EndAccess(int left, int top, int width, int height) const {
    if (!surface_ || width <= 0 || height <= 0) return;
    cairo_surface_mark_dirty_rectangle(surface_, left, top, width, height);
    NoteWrite(Rect{left, top, left + width, top + height});
}

Colour Picture::GetPixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return kInvalidColour;
    cairo_surface_flush(surface_);
    return FromPixel(Row(y)[x]);
}

void Picture::SetPixel(int x, int y, Colour colour) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    cairo_surface_flush(surface_);
    Row(y)[x] = ToPixel(colour);
    cairo_surface_mark_dirty_rectangle(surface_, x, y, 1, 1);
    NoteWrite(Rect{x, y, x + 1, y + 1});
}

void Picture::Fill(Colour colour) {
    if (!surface_) return;
    cairo_surface_flush(surface_);
    const std::uint32_t p = ToPixel(colour);
    for (int y = 0; y < height_; ++y) {
        std::uint32_t* row = Row(y);
        for (int x = 0; x < width_; ++x) row[x] = p;
    }
    cairo_surface_mark_dirty(surface_);
    NoteWhole();
}

}  // namespace draw
