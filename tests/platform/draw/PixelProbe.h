#pragma once
// Pixel helpers of the drawing tests: counts and bounding boxes of colours
// in a picture, the first difference of two pictures (also of one drawing
// with a drawing cache and without it), and the folder where tests leave
// pictures to look at.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "Canvas.h"
#include "DrawTypes.h"
#include "Picture.h"
#include "TestSupport.h"

namespace probe {

// Inclusive bounds of the pixels found; empty when none was.
struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    int count = 0;
    bool Empty() const { return count == 0; }
    int Width() const { return Empty() ? 0 : right - left + 1; }
    int Height() const { return Empty() ? 0 : bottom - top + 1; }
};

inline draw::Rect Whole(const draw::Picture& p) { return draw::Rect{0, 0, p.Width(), p.Height()}; }

template <class Match>
Box Find(const draw::Picture& p, const draw::Rect& r, Match match) {
    Box b;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const draw::Colour c = p.GetPixel(x, y);
            if (c == draw::kInvalidColour || !match(c)) continue;
            ++b.count;
            if (x < b.left) b.left = x;
            if (x > b.right) b.right = x;
            if (y < b.top) b.top = y;
            if (y > b.bottom) b.bottom = y;
        }
    return b;
}

// Pixels of exactly this colour.
inline Box Of(const draw::Picture& p, draw::Colour c, const draw::Rect& r) {
    return Find(p, r, [c](draw::Colour x) { return x == c; });
}
inline Box Of(const draw::Picture& p, draw::Colour c) { return Of(p, c, Whole(p)); }

// Pixels of any other colour than the background.
inline Box NotOf(const draw::Picture& p, draw::Colour background, const draw::Rect& r) {
    return Find(p, r, [background](draw::Colour x) { return x != background; });
}
inline Box NotOf(const draw::Picture& p, draw::Colour background) { return NotOf(p, background, Whole(p)); }

// The first pixel where two pictures of one size differ, as "(x, y): a, b";
// "" when every pixel is equal.
inline std::string FirstDifference(const draw::Picture& a, const draw::Picture& b) {
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) {
                char at[96];
                std::snprintf(at, sizeof at, "(%d, %d): 0x%06X, 0x%06X", x, y, a.GetPixel(x, y), b.GetPixel(x, y));
                return at;
            }
    return "";
}

// The same drawing on a picture of the size with the cache off, then on: the
// first differing pixel (without, with the cache), "" when every pixel is
// equal. `cached`, when given, receives the picture drawn with the cache.
template <class Cache, class Draw>
std::string CacheDifference(Cache& cache, int width, int height, const Draw& drawing, draw::Picture* cached = nullptr) {
    draw::Picture plain(width, height), withCache(width, height);
    cache.SetEnabled(false);
    {
        draw::Canvas canvas(&plain);
        drawing(canvas);
    }
    cache.SetEnabled(true);
    {
        draw::Canvas canvas(&withCache);
        drawing(canvas);
    }
    const std::string diff = FirstDifference(plain, withCache);
    if (cached) *cached = std::move(withCache);
    return diff;
}

// Where tests write pictures for a person to look at.
inline std::string PictureFolder() { return testsupport::PictureDir(); }

}  // namespace probe
