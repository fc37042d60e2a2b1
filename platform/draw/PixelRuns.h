#pragma once
// What the drawing caches keep of a drawing Cairo made once: the pixels it
// inked, as runs along the rows relative to an anchor point, read from an
// alpha picture. The canvas draws without antialiasing, so every pixel is
// either inked or left alone, and painting the runs in a colour gives what
// Cairo gives in that colour.
#include <cstdint>
#include <cwchar>
#include <vector>

#include "DrawTypes.h"

namespace draw {

class Picture;

// `count` pixels from `first` set to `pixel`: a short run (most of a glyph's
// or a thin line's) by plain stores, which cost less than a call; a longer
// one by the C library's wide fill, which is vectorised where a plain loop at
// our optimisation level is not.
inline void FillPixels(std::uint32_t* first, int count, std::uint32_t pixel) {
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t), "a wide character is a pixel");
    constexpr int kShortRun = 12;
    if (count <= kShortRun) {
        for (int i = 0; i < count; ++i) first[i] = pixel;
        return;
    }
    std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(pixel), static_cast<std::size_t>(count));
}

struct PixelRun {
    std::int16_t dy;
    std::int16_t dx;
    std::uint16_t length;
};

struct RunImage {
    std::vector<PixelRun> runs;
    Rect box;           // bounds of the runs, relative to the anchor
    bool kept = false;  // false: the drawing is left to Cairo
};

// The inked pixels of an alpha picture as runs relative to (originX, originY)
// of the picture. False, with the image empty and not kept, when a pixel is
// partly inked or, unless `edgesCut` (the picture is the drawing's clip), ink
// touches the picture's edge (the drawing may not fit).
bool ReadRuns(const std::uint8_t* alpha, int stride, int width, int height, int originX, int originY,
              RunImage& image, bool edgesCut = false);

// Paints the runs anchored at (x, y) with the pixel value, within the clip
// (which lies inside the target); grows `dirty` by the part it painted. With
// a stamp (Picture::NewWriteStamp) the tiles of each run painted are stamped
// with it.
void PaintRuns(const RunImage& image, int x, int y, Picture& target, const Rect& clip, std::uint32_t pixel,
               Rect& dirty, std::uint64_t stamp = 0);

}  // namespace draw
