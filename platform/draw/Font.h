#pragma once
// Fonts by face name and height at the one logical resolution of the program
// (96 pixels per inch), rendered through fontconfig and FreeType without
// antialiasing, so that text is the same pixels on every run.
#include <cstdint>
#include <memory>

#include "DrawTypes.h"

struct _cairo_font_face;
struct _cairo_scaled_font;

namespace draw {

inline constexpr int kLogicalPixelsPerInch = 96;

// Character height in pixels of a font of the given size in tenths of a
// point, rounded to the nearest pixel; never below 1.
int PointSizeToPixels(int tenthsOfPoint);

struct FontDesc {
    const char* face = "Arial";
    // Logical units (pixels): below 0 the character height, above 0 the cell
    // height, 0 a default of 16 pixels character height.
    int height = 0;
    // Turn of the text, tenths of a degree counter-clockwise on the screen.
    int escapement = 0;
    int weight = 400;  // 100 to 900, 700 bold
    bool italic = false;
};

// A font of `tenthsOfPoint` tenths of a point (character height).
FontDesc PointFontDesc(int tenthsOfPoint, const char* face);

class Font {
public:
    explicit Font(const FontDesc& desc);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool IsValid() const { return scaled_ != nullptr; }
    // The absolute character height in pixels (the logical font's height).
    int CharHeight() const { return charHeight_; }
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }
    // Height of the text cell: ascent plus descent.
    int Height() const { return ascent_ + descent_; }
    int Escapement() const { return escapement_; }
    // Unique for the life of the process: the text cache's name of the font.
    std::uint32_t Serial() const { return serial_; }

    // Advance width of one character of the 8-bit text (Windows-1252).
    int Advance(unsigned char ch) const { return advance_[ch]; }
    // Sum of the advances; a negative length means up to the terminator.
    int TextWidth(const char* text, int length = -1) const;

    // For the canvas: glyph of a character, and the face turned by an
    // escapement (made on first use and kept with the font).
    unsigned long Glyph(unsigned char ch) const { return glyph_[ch]; }
    _cairo_scaled_font* ScaledFont(int escapement) const;

private:
    _cairo_scaled_font* MakeScaled(int escapement) const;

    _cairo_font_face* face_ = nullptr;
    _cairo_font_face* turnedFace_ = nullptr;
    _cairo_scaled_font* scaled_ = nullptr;  // escapement 0
    mutable std::unique_ptr<_cairo_scaled_font*[]> turned_;  // 3600 entries
    double emPixels_ = 16.0;
    int charHeight_ = 16;
    int ascent_ = 0;
    int descent_ = 0;
    int escapement_ = 0;
    std::uint32_t serial_ = 0;
    unsigned long glyph_[256] = {};
    std::int32_t advance_[256] = {};
};

}  // namespace draw
