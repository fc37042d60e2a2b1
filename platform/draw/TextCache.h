#pragma once
// The rendered glyphs of the canvas's text, kept as pixel runs: one entry per
// font, turn and character, made by Cairo on first use and copied from then
// on, so a text costs a few row fills per glyph instead of a glyph rendering.
// Fonts draw without antialiasing, so a glyph is ink or nothing at each pixel
// and its runs paint the text colour exactly where Cairo would. Glyphs that
// are not (grey pixels, too large) are not kept: the canvas draws those
// through Cairo. Bounded by a number of glyphs, the least recently used going
// first. One cache for the process; every call is under its own lock.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "DrawTypes.h"

struct _cairo_scaled_font;

namespace draw {

class TextCache {
public:
    // Pixels dx .. dx + length - 1 of row dy, relative to the glyph's origin
    // (its position on the pixel grid as Cairo rounds it).
    struct Run {
        std::int16_t dy;
        std::int16_t dx;
        std::uint16_t length;
    };
    struct Glyph {
        std::vector<Run> runs;
        Rect box;  // bounds of the runs, relative to the origin
        bool kept = false;  // false: draw this one through Cairo
    };
    struct Statistics {
        std::uint64_t hits = 0;
        std::uint64_t misses = 0;
        std::uint64_t evictions = 0;
        std::size_t glyphs = 0;
    };

    static constexpr std::size_t kDefaultCapacity = 16384;
    // Glyphs with a bigger ink box are drawn through Cairo.
    static constexpr int kMaxSide = 512;

    static TextCache& Instance();

    // Off: every text is drawn through Cairo (for comparisons).
    void SetEnabled(bool on);
    bool IsEnabled() const { return enabled_.load(std::memory_order_relaxed); }
    // At least one glyph; the least recently used go at once when it shrinks.
    void SetCapacity(std::size_t glyphs);
    std::size_t Capacity() const;
    void Clear();
    Statistics GetStatistics() const;

    // Held while a text is drawn from the entries Find answers.
    std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(mutex_); }
    // The entry of a glyph of the scaled font (that of font `serial` turned by
    // `escapement`, 0 to 3599), made on first use. Under Lock(); valid until
    // the lock is let go.
    const Glyph& Find(std::uint32_t serial, int escapement, unsigned char ch, _cairo_scaled_font* font,
                      unsigned long index);

    // Cairo's rounding of a glyph position to the pixel grid: halves go up.
    static int RoundPosition(double v);

private:
    struct Entry {
        std::uint64_t key;
        Glyph glyph;
    };
    using Order = std::list<Entry>;

    TextCache() = default;
    void Render(_cairo_scaled_font* font, unsigned long index, Glyph& glyph);
    void Trim();

    mutable std::mutex mutex_;
    std::atomic<bool> enabled_{true};
    std::size_t capacity_ = kDefaultCapacity;
    Order order_;  // most recently used first
    std::unordered_map<std::uint64_t, Order::iterator> index_;
    Statistics statistics_;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace draw
