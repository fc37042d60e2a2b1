#pragma once
// An off-screen picture: 24-bit pixels in a Cairo image surface. Memory
// drawing contexts draw into one; pictures load from image files by name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DrawTypes.h"

struct _cairo_surface;

namespace draw {

class Picture {
public:
    static constexpr int kMaxSide = 16384;
    // Larger picture files are not read.
    static constexpr std::size_t kMaxFileBytes = 0x7FFFFFFF;

    Picture() = default;
    // A black picture; nothing when a side is below 1 or above kMaxSide.
    Picture(int width, int height);
    ~Picture();
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool Create(int width, int height);
    void Release();

    // Loads a picture file (BMP, PNG or JPEG). The name may be in Windows
    // form and may differ from the file's name in letter case. False, with
    // the picture left empty, when the file cannot be read or its header
    // declares more pixels than its bytes can hold.
    bool Load(const std::string& path);
    bool LoadFromMemory(const void* data, std::size_t size);
    bool SavePng(const std::string& path) const;
    bool SaveBmp(const std::string& path) const;

    bool IsValid() const { return surface_ != nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // kInvalidColour outside the picture; writes outside are dropped.
    Colour GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Colour colour);
    void Fill(Colour colour);

    // Direct access to the pixels (0x00RRGGBB words, rows of Stride() bytes).
    // Call BeginAccess before and EndAccess after writing through Data().
    std::uint32_t* Row(int y) const {
        return reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::size_t>(y) * stride_);
    }
    int Stride() const { return stride_; }
    void BeginAccess() const;
    void EndAccess(int left, int top, int width, int height) const;
    _cairo_surface* Surface() const { return surface_; }

    // Write stamps: every write to the pixels (EndAccess, SetPixel, Fill, a
    // new picture; Canvas notes what it draws through Cairo) stamps the
    // 8-pixel tiles it touches, and the 64-pixel blocks of tiles, with the
    // next number of a process-wide count. A drawer that remembers Stamp()
    // after writing an area can tell later that nothing has written there
    // since (looking at the tiles of the blocks written since only).
    static std::uint64_t Stamp();
    void NoteWrite(const Rect& area) const;
    // For a writer that stamps what it writes more finely than a rectangle
    // (runs along rows, the pixels of a slanted line): a new stamp, made the
    // picture's last write; the tiles of a row's pixels [left, right) stamped
    // with it (within the picture); and the end of the access that tells
    // Cairo of the rectangle written without stamping it whole.
    std::uint64_t NewWriteStamp() const;
    void NoteSpan(int y, int left, int right, std::uint64_t stamp) const {
        std::uint64_t* row = tiles_.data() + static_cast<std::size_t>(y >> kTileShift) * static_cast<std::size_t>(tilesAcross_);
        for (int tx = left >> kTileShift; tx <= (right - 1) >> kTileShift; ++tx) row[tx] = stamp;
        std::uint64_t* blocks =
            blocks_.data() + static_cast<std::size_t>(y >> kBlockShift) * static_cast<std::size_t>(blocksAcross_);
        for (int bx = left >> kBlockShift; bx <= (right - 1) >> kBlockShift; ++bx) blocks[bx] = stamp;
    }
    void EndAccessNoted(int left, int top, int width, int height) const;
    // The side of the square tiles the stamps are kept for.
    static constexpr int kWriteTile = 8;
    // True when no write has touched the tiles of the area after the stamp
    // (the area cut to the picture).
    bool UnwrittenSince(std::uint64_t stamp, const Rect& area) const;
    // The stamp of the picture's last write.
    std::uint64_t LastWrite() const { return lastWrite_; }
    // The parts of the area (cut to it and to the picture) whose tiles some
    // write has touched after the stamp: runs of tiles across, each as tall
    // as the tile rows it spans, a run of the same columns in the next tile
    // row joined to the one above. Every pixel of the area outside them is
    // as it was at the stamp.
    void WrittenSince(std::uint64_t stamp, const Rect& area, std::vector<Rect>& parts) const;
    // The bounds of those parts (empty when UnwrittenSince), found without
    // making them.
    Rect WrittenBoundsSince(std::uint64_t stamp, const Rect& area) const;

    static constexpr std::uint32_t ToPixel(Colour c) {
        return (static_cast<std::uint32_t>(RedOf(c)) << 16) | (static_cast<std::uint32_t>(GreenOf(c)) << 8) |
               BlueOf(c);
    }
    static constexpr Colour FromPixel(std::uint32_t p) {
        return Rgb(static_cast<std::uint8_t>((p >> 16) & 0xFF), static_cast<std::uint8_t>((p >> 8) & 0xFF),
                   static_cast<std::uint8_t>(p & 0xFF));
    }

private:
    bool FromRgb(const unsigned char* rgb, int width, int height);
    bool WriteFile(const std::string& path, bool png) const;
    // Stamps every tile: the pixels are new as a whole.
    void NoteWhole() const;

    static constexpr int kTileShift = 3;
    static_assert(kWriteTile == 1 << kTileShift);
    mutable std::vector<std::uint64_t> tiles_;
    // Per block of 8 x 8 tiles, the stamp of the last write that touched
    // it: blocks written before a stamp are passed over whole.
    static constexpr int kBlockShift = 6;
    mutable std::vector<std::uint64_t> blocks_;
    int blocksAcross_ = 0;
    mutable std::uint64_t lastWrite_ = 0;
    int tilesAcross_ = 0;

    _cairo_surface* surface_ = nullptr;
    unsigned char* data_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
};

}  // namespace draw
