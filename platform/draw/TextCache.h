#pragma once
// The rendered glyphs of the canvas's text, kept as pixel runs: one entry per
// font, turn and character, made by Cairo on first use and copied from then
// on, so a text costs a few row fills per glyph instead of a glyph rendering,
// and a number that changes every frame reuses the glyphs of its digits.
// Fonts draw without antialiasing, so the runs paint the text colour exactly
// where Cairo would. Glyphs that are not kept (grey pixels, too large) are
// drawn through Cairo. Bounded by a number of glyphs, the least recently used
// going first. One cache for the process.
#include <cstdint>
#include <functional>

#include "PixelRuns.h"
#include "RunCache.h"

struct _cairo_scaled_font;

namespace draw {

class TextCache : public RunCache<std::uint64_t, RunImage, std::hash<std::uint64_t>> {
public:
    static constexpr std::size_t kDefaultCapacity = 16384;
    // Glyphs with a bigger ink box are drawn through Cairo.
    static constexpr int kMaxSide = 512;

    static TextCache& Instance();

    // The runs of a glyph of the scaled font (that of font `serial` turned by
    // `escapement`, 0 to 3599) anchored at its origin on the pixel grid, made
    // on first use. Under Lock(); valid until the next Find.
    const RunImage& Find(std::uint32_t serial, int escapement, unsigned char ch, _cairo_scaled_font* font,
                         unsigned long index);

    // Cairo's rounding of a glyph position to the pixel grid: halves go up.
    // Inline, without the library's floor: it is asked for every glyph.
    static int RoundPosition(double v) {
        const double up = v + 0.5;
        const int whole = static_cast<int>(up);
        return up < whole ? whole - 1 : whole;
    }

private:
    TextCache() : RunCache(kDefaultCapacity) {}
    void Render(_cairo_scaled_font* font, unsigned long index, RunImage& glyph);
};

}  // namespace draw
