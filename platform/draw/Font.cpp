/*
 * Turns a face name, height, weight and slant into cairo scaled fonts, and measures 8-bit text
 * with them. The Font constructor gets a hinted and an unhinted face from a cache shared by the
 * process, settles the character height, then builds the upright scaled font and fills the glyph
 * and advance tables from it. Text widths are read from those tables without calling cairo. Turned
 * scaled fonts are made when first asked for and kept until the font is destroyed, while the faces
 * outlive it.
 */
#include "Font.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace draw {

namespace {

// A full turn in tenths of a degree, and also the number of entries in turned_.
constexpr int kTurnSteps = 3600;
constexpr int kMaxCharHeight = 1000;

// Windows-1252 code points of the bytes 0x80 to 0x9F (0 where undefined).
constexpr std::uint16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one to three bytes with no terminator and returns how many. Three bytes reach up to
// 0xFFFF, enough for the code points used here: 0x20AC becomes E2 82 AC.
int EncodeUtf8(std::uint32_t cp, char* out) {
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
}

// The first four fields are the cache key. The name is a copy, so an entry does not depend on the
// caller's string.
struct FaceEntry {
    std::string name;
    int weight;
    bool italic;
    bool hinted;
    cairo_font_face_t* face;
};

// Font faces are matched once per face name, weight and slant and kept for
// the life of the process. Turned text is drawn unhinted: hinting works on
// the pixel grid, which a turned glyph does not follow, and costs the most.
cairo_font_face_t* FindFace(const char* name, int weight, bool italic, bool hinted) {
    static std::mutex mutex;
    static std::vector<FaceEntry> faces;
    // Held through the whole match, so two threads asking for the same new face cannot both add
    // it. A failed match is not stored, and the next call tries again.
    std::lock_guard<std::mutex> lock(mutex);
    for (const FaceEntry& e : faces)
        if (e.weight == weight && e.italic == italic && e.hinted == hinted && e.name == name) return e.face;

    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return nullptr;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Both substitutions have to run before FcFontMatch, which expects a completed pattern. The
    // match is the nearest font, so a name that is not installed normally still gives a face.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return nullptr;
    // The rendering is fixed here, whatever the user's font settings say.
    const char* boolKeys[] = {FC_ANTIALIAS, FC_HINTING, FC_AUTOHINT, FC_EMBEDDED_BITMAP};
    const FcBool boolValues[] = {FcFalse, hinted ? FcTrue : FcFalse, FcFalse, FcFalse};
    for (int i = 0; i < 4; ++i) {
        // Adding appends to a key's list of values and the first one counts, so a value already in
        // the match would win if it were not deleted.
        FcPatternDel(match, boolKeys[i]);
        FcPatternAddBool(match, boolKeys[i], boolValues[i]);
    }
    FcPatternDel(match, FC_HINT_STYLE);
    FcPatternAddInteger(match, FC_HINT_STYLE, hinted ? FC_HINT_FULL : FC_HINT_NONE);
    FcPatternDel(match, FC_RGBA);
    FcPatternAddInteger(match, FC_RGBA, FC_RGBA_NONE);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);
    if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        return nullptr;
    }
    // Callers get the face pointer, not the address of the entry, so growth of the vector does not
    // disturb them. The cache keeps the reference.
    faces.push_back({name, weight, italic, hinted, face});
    return face;
}

cairo_font_options_t* MakeOptions(bool hinted) {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(o, hinted ? CAIRO_HINT_STYLE_FULL : CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, hinted ? CAIRO_HINT_METRICS_ON : CAIRO_HINT_METRICS_OFF);
    return o;
}

// Two option sets shared by all fonts and never destroyed; callers must not change or free them.
cairo_font_options_t* RenderOptions(bool hinted) {
    static cairo_font_options_t* upright = MakeOptions(true);
    static cairo_font_options_t* turned = MakeOptions(false);
    return hinted ? upright : turned;
}

// Brings any turn into 0 to 3599, fit to index turned_. As % keeps the sign, -900 stays -900 and
// then becomes 2700.
int NormaliseEscapement(int escapement) {
    int e = escapement % kTurnSteps;
    return e < 0 ? e + kTurnSteps : e;
}

}  // namespace

int PointSizeToPixels(int tenthsOfPoint) {
    // As MulDiv: rounded half away from zero.
    const long long num = static_cast<long long>(tenthsOfPoint < 0 ? -tenthsOfPoint : tenthsOfPoint) *
                          kLogicalPixelsPerInch;
    // Adding half the divisor rounds to nearest: 85 tenths give 8160, plus 360 is 8520, and 8520 /
    // 720 is 11 (11.33 before rounding).
    const long long px = (num + 360) / 720;
    return px < 1 ? 1 : static_cast<int>(px > kMaxCharHeight ? kMaxCharHeight : px);
}

FontDesc PointFontDesc(int tenthsOfPoint, const char* face) {
    FontDesc desc;
    desc.face = face;
    // Negative because FontDesc reads that as a character height: 90 tenths of a point give -12.
    desc.height = -PointSizeToPixels(tenthsOfPoint);
    return desc;
}

Font::Font(const FontDesc& desc) {
    static std::atomic<std::uint32_t> serials{0};
    serial_ = ++serials;
    escapement_ = NormaliseEscapement(desc.escapement);
    const int weight = desc.weight < 1 ? 400 : (desc.weight > 1000 ? 1000 : desc.weight);
    const char* name = desc.face && desc.face[0] ? desc.face : "Arial";
    face_ = FindFace(name, weight, desc.italic, true);
    turnedFace_ = FindFace(name, weight, desc.italic, false);
    // An early return leaves scaled_ null, so IsValid() is false and the glyph and advance tables
    // stay zero.
    if (!face_ || !turnedFace_) return;

    if (desc.height < 0) {
        charHeight_ = desc.height < -kMaxCharHeight ? kMaxCharHeight : -desc.height;
    } else if (desc.height > 0) {
        // A cell height: the character height that gives that cell.
        cairo_matrix_t unit, identity;
        // Measured at 1000 pixels with unrounded metrics, to get the cell's ratio to the character
        // height accurately. With a ratio of 1.15, a cell height of 23 gives a character height of
        // 20.
        cairo_matrix_init_scale(&unit, 1000.0, 1000.0);
        cairo_matrix_init_identity(&identity);
        cairo_font_options_t* plain = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(plain, CAIRO_HINT_METRICS_OFF);
        cairo_scaled_font_t* probe = cairo_scaled_font_create(face_, &unit, &identity, plain);
        cairo_font_options_destroy(plain);
        cairo_font_extents_t fe;
        cairo_scaled_font_extents(probe, &fe);
        const double cell = (fe.ascent + fe.descent) / 1000.0;
        cairo_scaled_font_destroy(probe);
        const int h = desc.height > kMaxCharHeight ? kMaxCharHeight : desc.height;
        // A face reporting almost no cell height would make the division blow up, so the requested
        // height is then used as it is.
        charHeight_ = cell > 0.1 ? static_cast<int>(std::lround(h / cell)) : h;
        if (charHeight_ < 1) charHeight_ = 1;
    } else {
        charHeight_ = 16;
    }
    // MakeScaled reads emPixels_, so it must be set before the first call.
    emPixels_ = charHeight_;

    cairo_scaled_font_t* upright = MakeScaled(0);
    if (!upright) return;
    cairo_font_extents_t fe;
    cairo_scaled_font_extents(upright, &fe);
    // Rounded up so the cell covers the whole extent; the small subtraction keeps 12.0000001 at 12
    // instead of 13.
    ascent_ = static_cast<int>(std::ceil(fe.ascent - 1e-6));
    descent_ = static_cast<int>(std::ceil(fe.descent - 1e-6));

    for (int c = 0; c < 256; ++c) {
        std::uint32_t cp = static_cast<std::uint32_t>(c);
        if (c >= 0x80 && c < 0xA0) cp = kCp1252High[c - 0x80];
        unsigned long index = 0;
        // Control bytes and undefined Windows-1252 bytes keep index 0, the font's missing glyph,
        // and take its advance. Bytes from 0xA0 up are their own code points.
        if (cp >= 0x20) {
            char utf8[4];
            const int n = EncodeUtf8(cp, utf8);
            cairo_glyph_t* glyphs = nullptr;
            int count = 0;
            if (cairo_scaled_font_text_to_glyphs(upright, 0, 0, utf8, n, &glyphs, &count, nullptr, nullptr,
                                                 nullptr) == CAIRO_STATUS_SUCCESS &&
                count > 0)
                index = glyphs[0].index;
            cairo_glyph_free(glyphs);
        }
        glyph_[c] = index;
        cairo_glyph_t g{index, 0, 0};
        cairo_text_extents_t te;
        cairo_scaled_font_glyph_extents(upright, &g, 1, &te);
        advance_[c] = static_cast<std::int32_t>(std::lround(te.x_advance));
    }
    // Set last, so a font counts as valid only once its metrics and tables are filled.
    scaled_ = upright;
}

// Entry 0 of turned_ is never filled, so scaled_ is not released twice. The faces belong to the
// cache and are left alone.
Font::~Font() {
    if (turned_)
        for (int i = 0; i < kTurnSteps; ++i)
            if (turned_[i]) cairo_scaled_font_destroy(turned_[i]);
    if (scaled_) cairo_scaled_font_destroy(scaled_);
}

// The caller owns the result. Cairo reports failure through an object in an error state, which is
// turned into null here.
cairo_scaled_font_t* Font::MakeScaled(int escapement) const {
    cairo_matrix_t matrix, identity;
    cairo_matrix_init_identity(&identity);
    if (escapement == 0) {
        cairo_matrix_init_scale(&matrix, emPixels_, emPixels_);
    } else {
        // Counter-clockwise on a y-down screen is a negative turn in cairo.
        cairo_matrix_init_rotate(&matrix, -escapement * M_PI / 1800.0);
        cairo_matrix_scale(&matrix, emPixels_, emPixels_);
    }
    cairo_scaled_font_t* sf = cairo_scaled_font_create(escapement ? turnedFace_ : face_, &matrix, &identity,
                                                       RenderOptions(escapement == 0));
    if (cairo_scaled_font_status(sf) != CAIRO_STATUS_SUCCESS) {
        cairo_scaled_font_destroy(sf);
        return nullptr;
    }
    return sf;
}

// The result stays owned by the font. The table is allocated at the first turned request, so fonts
// used only upright do without it; a turn that could not be made stays null and is tried again
// next time.
_cairo_scaled_font* Font::ScaledFont(int escapement) const {
    if (!scaled_) return nullptr;
    const int e = NormaliseEscapement(escapement);
    if (e == 0) return scaled_;
    if (!turned_) {
        turned_.reset(new cairo_scaled_font_t*[kTurnSteps]);
        std::memset(turned_.get(), 0, sizeof(cairo_scaled_font_t*) * kTurnSteps);
    }
    if (!turned_[e]) turned_[e] = MakeScaled(e);
    return turned_[e];
}

int Font::TextWidth(const char* text, int length) const {
    if (!text) return 0;
    int w = 0;
    if (length < 0) {
        // Read as unsigned, since a signed char from 0x80 up would index before the table.
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) w += advance_[*p];
    } else {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
        // With a given length, zero bytes do not end the text and add their advance too.
        for (int i = 0; i < length; ++i) w += advance_[p[i]];
    }
    return w;
}

}  // namespace draw
