#pragma once
// A drawing context over a Picture, with the semantics the displays and
// panels expect of a device context: a selected pen, brush and font, text
// and background colours and mode, lines that leave their end point
// unpainted, shapes in bounding rectangles, arcs counter-clockwise, text
// placed by the top-left corner of its cell, and pixel copies.
//
// Shapes take their rectangle as left and top inside, right and bottom
// outside: a 1-pixel outline of (10, 10, 20, 20) paints columns 10 and 19.
// Text comes from the process's glyph cache (TextCache); nothing else
// allocates while drawing.
//
// The canvas also keeps the damage of its picture: the rectangles drawers say
// they changed since the picture was last shown (AddDamage), for a window that
// repaints only those.
#include <array>
#include <cstdint>
#include <vector>

#include "Brush.h"
#include "DamageList.h"
#include "DrawTypes.h"
#include "Pen.h"

struct _cairo;
struct _cairo_scaled_font;

namespace draw {

class Font;
class Picture;
class RowCover;
struct CachedShape;

class Canvas {
public:
    Canvas();
    explicit Canvas(Picture* target);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The picture drawn into (not owned; it must outlive its selection).
    // Selecting a picture resets the clip to the whole picture.
    Picture* SelectPicture(Picture* target);
    Picture* GetPicture() const { return target_; }
    bool IsValid() const { return cr_ != nullptr; }
    int Width() const;
    int Height() const;

    // Selection answers the previous object. Pens and brushes are copied;
    // a font is referred to and must stay alive while it is selected (a null
    // or unusable font is not selected). A new canvas holds a black 1-pixel
    // pen, a white brush and no font (text then uses a 16-pixel Arial).
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    const Font* SelectFont(const Font* font);
    const Pen& GetPen() const { return pen_; }
    const Brush& GetBrush() const { return brush_; }
    const Font* GetFont() const;

    Colour SetTextColour(Colour colour);
    Colour GetTextColour() const { return textColour_; }
    Colour SetBackgroundColour(Colour colour);
    Colour GetBackgroundColour() const { return backColour_; }
    BackgroundMode SetBackgroundMode(BackgroundMode mode);
    BackgroundMode GetBackgroundMode() const { return backMode_; }

    // Drawing outside the clip rectangle is dropped.
    void SetClipRect(const Rect& clip);
    void ResetClip();
    Rect GetClipRect() const { return clip_; }

    void MoveTo(int x, int y);
    Point GetCurrentPosition() const { return position_; }
    // A line with the pen from the current position; the end point is not
    // painted by a 1-pixel pen. The end point becomes the current position.
    void LineTo(int x, int y);
    void Polyline(const Point* points, int count);
    // Outlined with the pen and filled with the brush (alternate filling).
    void Polygon(const Point* points, int count);

    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // Counter-clockwise on the screen from the ray through the start point
    // to the ray through the end point; equal rays give the whole ellipse.
    void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
    // The arc closed by its chord, outlined and filled.
    void Chord(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);

    void FillRect(const Rect& rect, const Brush& brush);
    void FillSolidRect(const Rect& rect, Colour colour);
    // FillSolidRect of the rectangle where the picture was written after the
    // stamp (Picture::WrittenSince), in the clip rectangle: over a rectangle
    // that was all of the colour at the stamp, the pixels of a whole fill.
    // Pixels of the cover are left alone: the drawing that follows writes
    // over them.
    void RefillWrittenSince(const Rect& rect, Colour colour, std::uint64_t stamp, const RowCover* cover = nullptr);

    // Text at (x, y), the top-left corner of its cell, in the selected font
    // (turned by its escapement). In opaque mode the cell is filled with the
    // background colour. A negative length means up to the terminator.
    void TextOut(int x, int y, const char* text, int length = -1);
    // The same turned by a further escapement (tenths of a degree,
    // counter-clockwise) about (x, y).
    void TextOutTurned(int x, int y, const char* text, int length, int escapement);
    // Width and height of the text cell in the selected font.
    Size GetTextExtent(const char* text, int length = -1) const;

    // Pixel copies from a picture: plain, and stretched (nearest pixel;
    // negative destination sizes mirror). False when nothing could be copied.
    bool BitBlt(int x, int y, int width, int height, const Picture& source, int xSource, int ySource);
    bool BitBlt(int x, int y, int width, int height, const Canvas& source, int xSource, int ySource);
    bool StretchBlt(int x, int y, int width, int height, const Picture& source, int xSource, int ySource,
                    int sourceWidth, int sourceHeight);

    // A plain copy that writes only the rows that differ; the rectangle of
    // the rows it wrote, empty when the picture already showed the source.
    Rect CopyChanged(int x, int y, int width, int height, const Picture& source, int xSource, int ySource);

    // Damage: rectangles of the picture drawn again, kept within the picture.
    void AddDamage(const Rect& rect);
    DamageList& Damage() { return damage_; }
    const DamageList& Damage() const { return damage_; }

    Colour GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Colour colour);

    // The Cairo context, for drawing the operations above do not offer.
    _cairo* Cairo() const { return cr_; }

private:
    void CosmeticLine(int x0, int y0, int x1, int y1, Colour colour, bool dashed);
    void WideLine(int x0, int y0, int x1, int y1, const Pen& pen);
    void ApplyPen(const Pen& pen);
    void SetSource(Colour colour);
    void FillAndStroke(bool fill, bool stroke);
    // Stamps the picture with what the current path would fill or stroke.
    void NoteExtents(bool stroke);
    std::int32_t PenFlags(bool fill, bool stroke) const;
    void BoxArc(bool chord, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
    template <class Path>
    void DrawShape(const std::array<std::int32_t, 16>& key, int anchorX, int anchorY, const Rect& box, bool fill,
                   bool stroke, const Path& path);
    template <class Path>
    void MakeShape(CachedShape& shape, int anchorX, int anchorY, const Rect& box, bool clipped, bool fill, bool stroke,
                   const Path& path);
    bool DrawsPen() const { return pen_.Style() != PenStyle::Null; }
    bool FillsBrush() const { return !brush_.IsHollow(); }
    void TextRun(int x, int y, const char* text, int length, int escapement);
    void CachedGlyphs(const Font& font, _cairo_scaled_font* sf, int escapement, double bx, double by, double ux,
                      double uy, const unsigned char* text, int length);

    Picture* target_ = nullptr;
    _cairo* cr_ = nullptr;
    Pen pen_{PenStyle::Solid, 1, 0};
    Brush brush_{0x00FFFFFF};
    const Font* font_ = nullptr;
    Colour textColour_ = 0;
    Colour backColour_ = 0x00FFFFFF;
    BackgroundMode backMode_ = BackgroundMode::Opaque;
    Point position_;
    Rect clip_;
    bool dashSet_ = false;
    DamageList damage_;
    std::vector<Rect> refill_;
};

}  // namespace draw
