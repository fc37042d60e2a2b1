#include "TextCache.h"

#include <cairo.h>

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

const RunImage& TextCache::Find(std::uint32_t serial, int escapement, unsigned char ch, _cairo_scaled_font* font,
                                unsigned long index) {
    bool found = false;
    RunImage& glyph = Entry(KeyOf(serial, escapement, ch), found);
    if (!found) Render(font, index, glyph);
    return glyph;
}

// The glyph drawn by Cairo alone at a whole-pixel origin of an alpha picture
// of its own, read back as runs.
void TextCache::Render(_cairo_scaled_font* font, unsigned long index, RunImage& glyph) {
    glyph = RunImage{};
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
    std::uint8_t* alpha = Scratch(static_cast<std::size_t>(stride) * height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(alpha, CAIRO_FORMAT_A8, width, height, stride);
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
    if (drawn) ReadRuns(alpha, stride, width, height, -left, -top, glyph);
}

}  // namespace draw
