#include "TextCache.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace draw {

namespace {
// Blank pixels around the ink box that Cairo reports: hinting may move ink a
// pixel or two beyond it. Ink on the outermost pixels means it did not fit.
constexpr int kMargin = 3;

std::uint64_t KeyOf(std::uint32_t serial, int escapement, unsigned char ch) {
    return (static_cast<std::uint64_t>(serial) << 20) | (static_cast<std::uint64_t>(escapement) << 8) | ch;
}
}  // namespace

TextCache& TextCache::Instance() {
    static TextCache cache;
    return cache;
}

int TextCache::RoundPosition(double v) { return static_cast<int>(std::floor(v + 0.5)); }

void TextCache::SetEnabled(bool on) { enabled_.store(on, std::memory_order_relaxed); }

void TextCache::SetCapacity(std::size_t glyphs) {
    std::lock_guard<std::mutex> lock(mutex_);
    capacity_ = glyphs < 1 ? 1 : glyphs;
    Trim();
}

std::size_t TextCache::Capacity() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return capacity_;
}

void TextCache::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    index_.clear();
    order_.clear();
    statistics_ = Statistics{};
}

TextCache::Statistics TextCache::GetStatistics() const {
    std::lock_guard<std::mutex> lock(mutex_);
    Statistics s = statistics_;
    s.glyphs = order_.size();
    return s;
}

void TextCache::Trim() {
    while (order_.size() > capacity_) {
        index_.erase(order_.back().key);
        order_.pop_back();
        ++statistics_.evictions;
    }
}

const TextCache::Glyph& TextCache::Find(std::uint32_t serial, int escapement, unsigned char ch,
                                        _cairo_scaled_font* font, unsigned long index) {
    const std::uint64_t key = KeyOf(serial, escapement, ch);
    const auto found = index_.find(key);
    if (found != index_.end()) {
        ++statistics_.hits;
        order_.splice(order_.begin(), order_, found->second);
        return found->second->glyph;
    }
    ++statistics_.misses;
    order_.push_front(Entry{key, Glyph{}});
    index_.emplace(key, order_.begin());
    Render(font, index, order_.front().glyph);
    Trim();
    return order_.front().glyph;
}

// The glyph drawn by Cairo alone at a whole-pixel origin of an alpha picture
// of its own, read back as runs of full ink.
void TextCache::Render(_cairo_scaled_font* font, unsigned long index, Glyph& glyph) {
    glyph = Glyph{};
    if (!font) return;
    cairo_glyph_t g{index, 0.0, 0.0};
    cairo_text_extents_t te;
    cairo_scaled_font_glyph_extents(font, &g, 1, &te);
    if (!std::isfinite(te.x_bearing) || !std::isfinite(te.y_bearing) || !(te.width < kMaxSide) ||
        !(te.height < kMaxSide))
        return;
    const int left = static_cast<int>(std::floor(te.x_bearing)) - kMargin;
    const int top = static_cast<int>(std::floor(te.y_bearing)) - kMargin;
    const int width = static_cast<int>(std::ceil(te.width)) + 2 * kMargin + 2;
    const int height = static_cast<int>(std::ceil(te.height)) + 2 * kMargin + 2;
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
    scratch_.assign(static_cast<std::size_t>(stride) * height, 0);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(scratch_.data(), CAIRO_FORMAT_A8, width, height, stride);
    cairo_t* cr = cairo_create(surface);
    cairo_set_scaled_font(cr, font);
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    g.x = -left;
    g.y = -top;
    cairo_show_glyphs(cr, &g, 1);
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    if (!drawn) return;

    Rect box{width, height, -1, -1};
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = scratch_.data() + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && row[x] == 0xFF) ++x;
            // Grey ink, or ink that may have been cut by the picture's edge.
            if ((x < width && row[x] != 0) || start == 0 || x == width || y == 0 || y == height - 1) {
                glyph.runs = {};
                return;
            }
            glyph.runs.push_back(Run{static_cast<std::int16_t>(y + top), static_cast<std::int16_t>(start + left),
                                     static_cast<std::uint16_t>(x - start)});
            box.left = std::min(box.left, start + left);
            box.right = std::max(box.right, x + left);
            box.top = std::min(box.top, y + top);
            box.bottom = std::max(box.bottom, y + top + 1);
        }
    }
    glyph.box = glyph.runs.empty() ? Rect{} : box;
    glyph.runs.shrink_to_fit();
    glyph.kept = true;
}

}  // namespace draw
