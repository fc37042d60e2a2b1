#pragma once
// An off-screen picture: 24-bit pixels in a Cairo image surface. Memory
// drawing contexts draw into one; pictures load from image files by name.
#include <cstddef>
#include <cstdint>
#include <string>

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

    _cairo_surface* surface_ = nullptr;
    unsigned char* data_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
};

}  // namespace draw
