#include "Canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "Font.h"
#include "Picture.h"
#include "RowCover.h"
#include "ShapeCache.h"
#include "TextCache.h"

namespace draw {

namespace {

constexpr int kDashOn = 18;
constexpr int kDashPeriod = 24;
constexpr double kDashes[2] = {kDashOn, kDashPeriod - kDashOn};
// Shapes reaching further than this from the origin are not drawn; it keeps
// every coordinate well inside Cairo's fixed-point range.
constexpr long long kFar = 1 << 21;
constexpr int kGlyphBatch = 256;
// Shapes and slanted lines at least this wide and tall are stamped by the
// tiles of their pixels; smaller ones by their box, which costs less.
constexpr int kFineStampSide = 48;

const Font& DefaultFont() {
    static const Font font{FontDesc{}};
    return font;
}

bool IsFar(long long v) { return v > kFar || v < -kFar; }

int ClampFar(int v) { return v > kFar ? static_cast<int>(kFar) : (v < -kFar ? static_cast<int>(-kFar) : v); }

// Liang-Barsky clipping of a segment to a rectangle; false when nothing is left.
bool ClipSegment(double& x0, double& y0, double& x1, double& y1, double left, double top, double right,
                 double bottom) {
    double t0 = 0.0, t1 = 1.0;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
        } else {
            const double r = q[i] / p[i];
            if (p[i] < 0.0) {
                if (r > t1) return false;
                t0 = std::max(t0, r);
            } else {
                if (r < t0) return false;
                t1 = std::min(t1, r);
            }
        }
    }
    const double ox = x0, oy = y0;
    x0 = ox + t0 * dx;
    y0 = oy + t0 * dy;
    x1 = ox + t1 * dx;
    y1 = oy + t1 * dy;
    return true;
}

// Cubic pieces of the elliptical arc from parameter a0 by sweep (at most a
// full turn), appended to the current path; the first point is moved to
// when `move` is set.
void AppendArc(cairo_t* cr, double cx, double cy, double rx, double ry, double a0, double sweep, bool move) {
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (M_PI / 2) - 1e-9)));
    const double step = sweep / pieces;
    const double k = 4.0 / 3.0 * std::tan(step / 4.0);
    double a = a0;
    double px = cx + rx * std::cos(a), py = cy + ry * std::sin(a);
    if (move)
        cairo_move_to(cr, px, py);
    else
        cairo_line_to(cr, px, py);
    for (int i = 0; i < pieces; ++i) {
        const double b = a + step;
        const double qx = cx + rx * std::cos(b), qy = cy + ry * std::sin(b);
        cairo_curve_to(cr, px - k * rx * std::sin(a), py + k * ry * std::cos(a), qx + k * rx * std::sin(b),
                       qy - k * ry * std::cos(b), qx, qy);
        a = b;
        px = qx;
        py = qy;
    }
}

// The arc of the ellipse inside the box (pen centred on its edge) from the
// direction of the start point counter-clockwise to that of the end point, a
// full turn when they coincide, as a new sub-path; false when the box is
// empty or reaches too far.
bool AppendBoxArc(cairo_t* cr, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                  int yEnd) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (IsFar(left) || IsFar(top) || IsFar(right) || IsFar(bottom)) return false;
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    const double rx = (right - left) / 2.0 - 0.5, ry = (bottom - top) / 2.0 - 0.5;
    if (rx <= 0.0 || ry <= 0.0) return false;
    const double a0 = std::atan2((yStart - cy) * rx, (xStart - cx) * ry);
    const double a1 = std::atan2((yEnd - cy) * rx, (xEnd - cx) * ry);
    // Counter-clockwise on a y-down screen: the parameter falls.
    double sweep = a1 - a0;
    while (sweep > 0.0) sweep -= 2 * M_PI;
    while (sweep <= -2 * M_PI) sweep += 2 * M_PI;
    if (std::fabs(sweep) < 1e-9) sweep = -2 * M_PI;
    AppendArc(cr, cx, cy, rx, ry, a0, sweep, true);
    return true;
}

void EllipsePath(cairo_t* cr, double left, double top, double right, double bottom) {
    const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
    AppendArc(cr, (left + right) / 2.0, (top + bottom) / 2.0, rx, ry, 0.0, 2 * M_PI, true);
    cairo_close_path(cr);
}

// The box of an arc that AppendBoxArc draws.
bool IsBoxArc(int left, int top, int right, int bottom) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (IsFar(left) || IsFar(top) || IsFar(right) || IsFar(bottom)) return false;
    return (right - left) / 2.0 - 0.5 > 0.0 && (bottom - top) / 2.0 - 0.5 > 0.0;
}

// The pen's width and ends (a 1-pixel pen has flat ends).
void SetLine(cairo_t* cr, const Pen& pen) {
    cairo_set_line_width(cr, pen.Width());
    cairo_set_line_cap(cr, pen.Cap() == PenCap::Square ? CAIRO_LINE_CAP_SQUARE
                           : pen.Width() == 1           ? CAIRO_LINE_CAP_BUTT
                                                        : CAIRO_LINE_CAP_ROUND);
}

// The scratch picture of a shape's runs: alpha, the canvas's rendering rules.
void SetRules(cairo_t* cr) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

}  // namespace

Canvas::Canvas() = default;

Canvas::Canvas(Picture* target) : Canvas() { SelectPicture(target); }

Canvas::~Canvas() {
    if (cr_) cairo_destroy(cr_);
}

Picture* Canvas::SelectPicture(Picture* target) {
    Picture* previous = target_;
    if (cr_) cairo_destroy(cr_);
    cr_ = nullptr;
    target_ = target;
    dashSet_ = false;
    damage_.Clear();
    clip_ = Rect{};
    if (target_ && target_->IsValid()) {
        cr_ = cairo_create(target_->Surface());
        if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
            cairo_destroy(cr_);
            cr_ = nullptr;
        } else {
            SetRules(cr_);
            clip_ = Rect{0, 0, target_->Width(), target_->Height()};
        }
    }
    return previous;
}

int Canvas::Width() const { return cr_ ? target_->Width() : 0; }
int Canvas::Height() const { return cr_ ? target_->Height() : 0; }

Pen Canvas::SelectPen(const Pen& pen) {
    const Pen previous = pen_;
    pen_ = pen;
    return previous;
}

Brush Canvas::SelectBrush(const Brush& brush) {
    const Brush previous = brush_;
    brush_ = brush;
    return previous;
}

const Font* Canvas::SelectFont(const Font* font) {
    const Font* previous = font_;
    if (font && font->IsValid()) font_ = font;
    return previous;
}

const Font* Canvas::GetFont() const { return font_ ? font_ : &DefaultFont(); }

Colour Canvas::SetTextColour(Colour colour) {
    const Colour previous = textColour_;
    textColour_ = colour & 0x00FFFFFF;
    return previous;
}

Colour Canvas::SetBackgroundColour(Colour colour) {
    const Colour previous = backColour_;
    backColour_ = colour & 0x00FFFFFF;
    return previous;
}

BackgroundMode Canvas::SetBackgroundMode(BackgroundMode mode) {
    const BackgroundMode previous = backMode_;
    backMode_ = mode;
    return previous;
}

void Canvas::SetClipRect(const Rect& clip) {
    if (!cr_) return;
    clip_.left = std::max(0, clip.left);
    clip_.top = std::max(0, clip.top);
    clip_.right = std::min(target_->Width(), clip.right);
    clip_.bottom = std::min(target_->Height(), clip.bottom);
    if (clip_.IsEmpty()) clip_ = Rect{0, 0, 0, 0};
    cairo_reset_clip(cr_);
    cairo_rectangle(cr_, clip_.left, clip_.top, clip_.Width(), clip_.Height());
    cairo_clip(cr_);
}

void Canvas::ResetClip() {
    if (!cr_) return;
    clip_ = Rect{0, 0, target_->Width(), target_->Height()};
    cairo_reset_clip(cr_);
}

void Canvas::SetSource(Colour c) {
    cairo_set_source_rgb(cr_, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0);
}

void Canvas::ApplyPen(const Pen& pen) {
    SetLine(cr_, pen);
    if (dashSet_) {
        cairo_set_dash(cr_, nullptr, 0, 0);
        dashSet_ = false;
    }
}

// The one-pixel line rule: every pixel from the start point along the major
// axis up to, not including, the end point.
void Canvas::CosmeticLine(int x0, int y0, int x1, int y1, Colour colour, bool dashed) {
    if (!cr_ || clip_.IsEmpty()) return;
    const long long dx = static_cast<long long>(x1) - x0, dy = static_cast<long long>(y1) - y0;
    const long long adx = std::llabs(dx), ady = std::llabs(dy);
    const long long n = std::max(adx, ady);
    if (n == 0) return;
    const bool xMajor = adx >= ady;
    const long long major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
    const int sMajor = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int sMinor = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long aMinor = xMajor ? ady : adx;
    const long long lo = xMajor ? clip_.left : clip_.top, hi = (xMajor ? clip_.right : clip_.bottom) - 1;
    const long long mlo = xMajor ? clip_.top : clip_.left, mhi = (xMajor ? clip_.bottom : clip_.right) - 1;

    long long iBegin, iEnd;
    if (sMajor > 0) {
        iBegin = std::max(0LL, lo - major0);
        iEnd = std::min(n, hi - major0 + 1);
    } else {
        iBegin = std::max(0LL, major0 - hi);
        iEnd = std::min(n, major0 - lo + 1);
    }
    if (iBegin >= iEnd) return;

    const std::uint32_t ink = Picture::ToPixel(colour);
    if (!dashed && aMinor == 0) {
        // Level or upright: one row or column of pixels, the same as the steps below give.
        if (minor0 < mlo || minor0 > mhi) return;
        const long long a = major0 + sMajor * iBegin, b = major0 + sMajor * (iEnd - 1);
        const int first = static_cast<int>(std::min(a, b)), last = static_cast<int>(std::max(a, b));
        const int fixed = static_cast<int>(minor0);
        FillSolidRect(xMajor ? Rect{first, fixed, last + 1, fixed + 1} : Rect{fixed, first, fixed + 1, last + 1}, colour);
        return;
    }

    // Minor offset of step i: floor((2 i aMinor + n) / 2n), kept as quotient and remainder.
    const __int128 num = static_cast<__int128>(2) * iBegin * aMinor + n;
    long long q = static_cast<long long>(num / (2 * n));
    long long r = static_cast<long long>(num % (2 * n));

    const std::uint32_t gap = Picture::ToPixel(backColour_);
    const bool paintGaps = dashed && backMode_ == BackgroundMode::Opaque;
    target_->BeginAccess();
    // A long slanted line is stamped tile by tile, leaving most tiles of its
    // box unstamped; a short or a nearly level one by its box.
    const bool fine = adx >= kFineStampSide && ady >= kFineStampSide;
    const std::uint64_t stamp = fine ? target_->NewWriteStamp() : 0;
    // The first and the last pixel painted: the line runs one way in x and
    // one way in y, so they are the corners of what it painted.
    long long firstX = -1, firstY = -1, lastX = -1, lastY = -1;
    // The steps, with the stamps of their tiles or without.
    const auto steps = [&](auto fineStamps) {
        long long tileX = -1, tileY = -1;
        for (long long i = iBegin; i < iEnd; ++i) {
            const long long major = major0 + sMajor * i;
            const long long minor = minor0 + sMinor * q;
            if (minor >= mlo && minor <= mhi) {
                const bool on = !dashed || (i % kDashPeriod) < kDashOn;
                if (on || paintGaps) {
                    const long long x = xMajor ? major : minor, y = xMajor ? minor : major;
                    target_->Row(static_cast<int>(y))[x] = on ? ink : gap;
                    if (decltype(fineStamps)::value &&
                        (x / Picture::kWriteTile != tileX || y / Picture::kWriteTile != tileY)) {
                        tileX = x / Picture::kWriteTile;
                        tileY = y / Picture::kWriteTile;
                        target_->NoteSpan(static_cast<int>(y), static_cast<int>(x), static_cast<int>(x) + 1, stamp);
                    }
                    if (firstX < 0) {
                        firstX = x;
                        firstY = y;
                    }
                    lastX = x;
                    lastY = y;
                }
            }
            r += 2 * aMinor;
            if (r >= 2 * n) {
                r -= 2 * n;
                ++q;
            }
        }
    };
    if (fine) steps(std::true_type{});
    else steps(std::false_type{});
    const long long minX = std::min(firstX, lastX), maxX = std::max(firstX, lastX);
    const long long minY = std::min(firstY, lastY), maxY = std::max(firstY, lastY);
    if (maxX >= 0 && fine)
        target_->EndAccessNoted(static_cast<int>(minX), static_cast<int>(minY), static_cast<int>(maxX - minX + 1),
                                static_cast<int>(maxY - minY + 1));
    else if (maxX >= 0)
        target_->EndAccess(static_cast<int>(minX), static_cast<int>(minY), static_cast<int>(maxX - minX + 1),
                           static_cast<int>(maxY - minY + 1));
}

void Canvas::WideLine(int x0, int y0, int x1, int y1, const Pen& pen) {
    if (x0 == x1 && y0 == y1) return;
    const double off = (pen.Width() % 2) ? 0.5 : 0.0;
    double ax = x0 + off, ay = y0 + off, bx = x1 + off, by = y1 + off;
    const double margin = pen.Width() + 2.0;
    if (!ClipSegment(ax, ay, bx, by, clip_.left - margin, clip_.top - margin, clip_.right + margin,
                     clip_.bottom + margin))
        return;
    // Keep the caps where they belong: only a clipped end loses its cap.
    auto path = [=](cairo_t* cr) {
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
    };
    const bool whole = ax == x0 + off && ay == y0 + off && bx == x1 + off && by == y1 + off;
    if (!whole) {
        path(cr_);
        FillAndStroke(false, true);
        return;
    }
    const int reach = pen.Width() + 2;
    DrawShape(ShapeCache::Key{1, x1 - x0, y1 - y0, 0, 0, 0, 0, PenFlags(false, true)}, x0, y0,
              Rect{std::min(x0, x1) - reach, std::min(y0, y1) - reach, std::max(x0, x1) + reach + 1,
                   std::max(y0, y1) + reach + 1},
              false, true, path);
}

void Canvas::MoveTo(int x, int y) { position_ = Point{x, y}; }

void Canvas::LineTo(int x, int y) {
    const Point from = position_;
    position_ = Point{x, y};
    if (!cr_ || !DrawsPen()) return;
    if (pen_.IsCosmetic())
        CosmeticLine(from.x, from.y, x, y, pen_.GetColour(), pen_.Style() == PenStyle::Dash);
    else
        WideLine(from.x, from.y, x, y, pen_);
}

void Canvas::Polyline(const Point* points, int count) {
    if (!points || count < 2) return;
    MoveTo(points[0].x, points[0].y);
    for (int i = 1; i < count; ++i) LineTo(points[i].x, points[i].y);
}

void Canvas::NoteExtents(bool stroke) {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    if (stroke) cairo_stroke_extents(cr_, &x1, &y1, &x2, &y2);
    else cairo_fill_extents(cr_, &x1, &y1, &x2, &y2);
    if (!(x2 > x1) || !(y2 > y1)) return;
    // A pixel more all round for the edge Cairo's antialiasing may touch.
    auto low = [](double v) { return static_cast<int>(std::max(-1e9, std::floor(v))) - 1; };
    auto high = [](double v) { return static_cast<int>(std::min(1e9, std::ceil(v))) + 1; };
    const Rect r{std::max(clip_.left, low(x1)), std::max(clip_.top, low(y1)), std::min(clip_.right, high(x2)),
                 std::min(clip_.bottom, high(y2))};
    target_->NoteWrite(r);
}

void Canvas::FillAndStroke(bool fill, bool stroke) {
    if (fill && FillsBrush()) {
        SetSource(brush_.GetColour());
        NoteExtents(false);
        cairo_fill_preserve(cr_);
    }
    if (stroke && DrawsPen()) {
        ApplyPen(pen_);
        NoteExtents(true);
        if (pen_.IsCosmetic() && pen_.Style() == PenStyle::Dash) {
            if (backMode_ == BackgroundMode::Opaque) {
                SetSource(backColour_);
                cairo_stroke_preserve(cr_);
            }
            cairo_set_dash(cr_, kDashes, 2, 0);
            dashSet_ = true;
        }
        SetSource(pen_.GetColour());
        cairo_stroke_preserve(cr_);
    }
    cairo_new_path(cr_);
}

std::int32_t Canvas::PenFlags(bool fill, bool stroke) const {
    // What a shape's pixels depend on besides its geometry: the pen's width,
    // ends and style, whether the fill and the strokes are drawn, and the
    // gaps of an opaque dashed pen. Not the colours.
    const bool drawsPen = stroke && DrawsPen();
    const bool dashed = drawsPen && pen_.IsCosmetic() && pen_.Style() == PenStyle::Dash;
    return (fill && FillsBrush() ? 1 : 0) | (drawsPen ? 2 : 0) | (dashed ? 4 : 0) |
           (dashed && backMode_ == BackgroundMode::Opaque ? 8 : 0) | (pen_.Cap() == PenCap::Square ? 16 : 0) |
           (drawsPen ? pen_.Width() << 8 : 0);
}

// The runs of a shape's parts, drawn by Cairo into the cache's scratch
// picture with the canvas's rules, pen and path; the shape is kept when every
// part fits and is whole-pixel ink.
template <class Path>
void Canvas::MakeShape(ShapeCache::Shape& shape, int anchorX, int anchorY, const Rect& box, bool clipped, bool fill,
                       bool stroke, const Path& path) {
    shape.made = true;
    shape.kept = false;
    const int width = box.Width(), height = box.Height();
    if (width < 1 || height < 1 || width > ShapeCache::kMaxSide || height > ShapeCache::kMaxSide) return;
    const bool drawsPen = stroke && DrawsPen();
    const bool dashed = drawsPen && pen_.IsCosmetic() && pen_.Style() == PenStyle::Dash;
    const bool layers[ShapeCache::kLayers] = {fill && FillsBrush(), dashed && backMode_ == BackgroundMode::Opaque,
                                              drawsPen};
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
    for (int layer = 0; layer < ShapeCache::kLayers; ++layer) {
        shape.layers[layer] = RunImage{};
        if (!layers[layer]) continue;
        std::uint8_t* alpha = ShapeCache::Instance().Scratch(static_cast<std::size_t>(stride) * height);
        cairo_surface_t* surface = cairo_image_surface_create_for_data(alpha, CAIRO_FORMAT_A8, width, height, stride);
        // The shape at its own place on the picture: the scratch picture's origin is the box's corner.
        cairo_surface_set_device_offset(surface, -box.left, -box.top);
        cairo_t* cr = cairo_create(surface);
        SetRules(cr);
        if (clipped) {
            // The clip as the canvas sets it, so Cairo cuts the shape as it cuts it there.
            cairo_rectangle(cr, box.left, box.top, box.Width(), box.Height());
            cairo_clip(cr);
        }
        cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
        path(cr);
        if (layer == ShapeCache::kFill) {
            cairo_fill(cr);
        } else {
            SetLine(cr, pen_);
            if (layer == ShapeCache::kPen && dashed) cairo_set_dash(cr, kDashes, 2, 0);
            cairo_stroke(cr);
        }
        const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        cairo_surface_destroy(surface);
        if (!drawn ||
            !ReadRuns(alpha, stride, width, height, anchorX - box.left, anchorY - box.top, shape.layers[layer], clipped) ||
            shape.layers[layer].runs.size() > ShapeCache::kMaxRuns) {
            for (RunImage& image : shape.layers) image = RunImage{};
            return;
        }
    }
    shape.kept = true;
}

// A shape whose path `path` appends: from the shape cache when it keeps the
// shape, else through Cairo as FillAndStroke draws it.
template <class Path>
void Canvas::DrawShape(const ShapeCache::Key& key, int anchorX, int anchorY, const Rect& box, bool fill, bool stroke,
                       const Path& path) {
    ShapeCache& cache = ShapeCache::Instance();
    // Cairo's clip (and the picture's edge) takes a shape apart a little
    // differently from cutting its whole pixels: a shape that reaches the clip
    // is drawn by Cairo.
    const bool inside = box.left >= clip_.left && box.top >= clip_.top && box.right <= clip_.right &&
                        box.bottom <= clip_.bottom;
    // A shape reaching the clip is one entry for its place and this clip,
    // made on a scratch picture of the clip's size.
    ShapeCache::Key placed = key;
    if (!inside) {
        const std::int32_t where[] = {1, anchorX, anchorY, clip_.left, clip_.top, clip_.right, clip_.bottom};
        std::copy(std::begin(where), std::end(where), placed.begin() + kClippedKey);
    }
    const bool meets = box.left < clip_.right && clip_.left < box.right && box.top < clip_.bottom && clip_.top < box.bottom;
    // Runs are kept as 16-bit offsets from the anchor.
    const bool near = inside || (std::llabs(static_cast<long long>(anchorX) - clip_.left) < 16384 &&
                                 std::llabs(static_cast<long long>(anchorY) - clip_.top) < 16384);
    // Nothing of a shape whose box misses the clip is drawn (the box bounds
    // what the runs of the shape hold), and Cairo's measuring of its path for
    // the write stamps costs as much as drawing it: a map symbol beyond the
    // map's clip.
    if (cache.IsEnabled() && !meets) return;
    if (cache.IsEnabled() && near) {
        std::unique_lock<std::mutex> lock = cache.Lock();
        ShapeCache::Shape& shape = cache.Find(placed);
        if (!shape.made && shape.seen) MakeShape(shape, anchorX, anchorY, inside ? box : clip_, !inside, fill, stroke, path);
        shape.seen = true;
        if (shape.kept) {
            const Colour colours[ShapeCache::kLayers] = {brush_.GetColour(), backColour_, pen_.GetColour()};
            Rect dirty{clip_.right, clip_.bottom, clip_.left, clip_.top};
            target_->BeginAccess();
            // A large shape is stamped run by run (a ring or an arc leaves the
            // tiles inside it unstamped), a small one by its box.
            const bool fine = box.Width() >= kFineStampSide && box.Height() >= kFineStampSide;
            const std::uint64_t stamp = fine ? target_->NewWriteStamp() : 0;
            for (int layer = 0; layer < ShapeCache::kLayers; ++layer)
                if (shape.layers[layer].kept)
                    PaintRuns(shape.layers[layer], anchorX, anchorY, *target_, clip_, Picture::ToPixel(colours[layer]),
                              dirty, stamp);
            if (!dirty.IsEmpty() && fine) target_->EndAccessNoted(dirty.left, dirty.top, dirty.Width(), dirty.Height());
            else if (!dirty.IsEmpty()) target_->EndAccess(dirty.left, dirty.top, dirty.Width(), dirty.Height());
            return;
        }
    }
    path(cr_);
    FillAndStroke(fill, stroke);
}

void Canvas::Polygon(const Point* points, int count) {
    if (!cr_ || !points || count < 2) return;
    for (int i = 0; i < count; ++i)
        if (IsFar(points[i].x) || IsFar(points[i].y)) return;
    if (FillsBrush() && count > 2) {
        const auto path = [=](cairo_t* cr) {
            cairo_move_to(cr, points[0].x + 0.5, points[0].y + 0.5);
            for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i].x + 0.5, points[i].y + 0.5);
            cairo_close_path(cr);
        };
        if (count == 3) {
            // A filled triangle (a mask, a pointer) is a cached shape.
            const Point &a = points[0], &b = points[1], &c = points[2];
            DrawShape(ShapeCache::Key{6, b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y, 0, 0, PenFlags(true, false)}, a.x,
                      a.y,
                      Rect{std::min({a.x, b.x, c.x}) - 2, std::min({a.y, b.y, c.y}) - 2, std::max({a.x, b.x, c.x}) + 3,
                           std::max({a.y, b.y, c.y}) + 3},
                      true, false, path);
        } else {
            path(cr_);
            FillAndStroke(true, false);
        }
    }
    if (!DrawsPen()) return;
    if (pen_.IsCosmetic()) {
        const bool dashed = pen_.Style() == PenStyle::Dash;
        for (int i = 0; i < count; ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % count];
            CosmeticLine(a.x, a.y, b.x, b.y, pen_.GetColour(), dashed);
        }
    } else {
        const double off = (pen_.Width() % 2) ? 0.5 : 0.0;
        cairo_move_to(cr_, points[0].x + off, points[0].y + off);
        for (int i = 1; i < count; ++i) cairo_line_to(cr_, points[i].x + off, points[i].y + off);
        cairo_close_path(cr_);
        FillAndStroke(false, true);
    }
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
    if (!cr_) return;
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    left = ClampFar(left);
    top = ClampFar(top);
    right = ClampFar(right);
    bottom = ClampFar(bottom);
    if (right - left < 1 || bottom - top < 1) return;
    if (FillsBrush()) FillSolidRect(Rect{left, top, right, bottom}, brush_.GetColour());
    if (!DrawsPen()) return;
    if (pen_.IsCosmetic()) {
        const Colour c = pen_.GetColour();
        if (pen_.Style() == PenStyle::Solid) {
            FillSolidRect(Rect{left, top, right, top + 1}, c);
            FillSolidRect(Rect{left, bottom - 1, right, bottom}, c);
            FillSolidRect(Rect{left, top, left + 1, bottom}, c);
            FillSolidRect(Rect{right - 1, top, right, bottom}, c);
        } else {
            CosmeticLine(left, top, right - 1, top, c, true);
            CosmeticLine(right - 1, top, right - 1, bottom - 1, c, true);
            CosmeticLine(right - 1, bottom - 1, left, bottom - 1, c, true);
            CosmeticLine(left, bottom - 1, left, top, c, true);
            if (right - left == 1 || bottom - top == 1) CosmeticLine(left, top, right, bottom, c, true);
        }
        return;
    }
    cairo_rectangle(cr_, left + 0.5, top + 0.5, right - left - 1, bottom - top - 1);
    FillAndStroke(false, true);
}


void Canvas::Ellipse(int left, int top, int right, int bottom) {
    if (!cr_) return;
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (IsFar(left) || IsFar(top) || IsFar(right) || IsFar(bottom)) return;
    if (right - left < 1 || bottom - top < 1) return;
    if (right - left < 3 || bottom - top < 3) {
        // Too small for a curve: the box in the pen colour.
        if (DrawsPen()) FillSolidRect(Rect{left, top, right, bottom}, pen_.GetColour());
        return;
    }
    const int w = right - left, h = bottom - top;
    const int reach = pen_.Width() + 2;
    const Rect box{left - reach, top - reach, right + reach, bottom + reach};
    if (FillsBrush())
        DrawShape(ShapeCache::Key{2, w, h, 0, 0, 0, 0, PenFlags(true, false)}, left, top, box, true, false,
                  [=](cairo_t* cr) { EllipsePath(cr, left, top, right, bottom); });
    if (DrawsPen())
        DrawShape(ShapeCache::Key{3, w, h, 0, 0, 0, 0, PenFlags(false, true)}, left, top, box, false, true,
                  [=](cairo_t* cr) { EllipsePath(cr, left + 0.5, top + 0.5, right - 0.5, bottom - 0.5); });
}

void Canvas::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    if (!cr_ || !DrawsPen()) return;
    BoxArc(false, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

void Canvas::Chord(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    if (!cr_) return;
    BoxArc(true, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

// An arc, or a chord (closed and filled), as a shape of the cache named by
// its box and its two points relative to the box's corner.
void Canvas::BoxArc(bool chord, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                    int yEnd) {
    if (!IsBoxArc(left, top, right, bottom)) return;
    auto path = [=](cairo_t* cr) {
        AppendBoxArc(cr, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
        if (chord) cairo_close_path(cr);
    };
    if (IsFar(xStart) || IsFar(yStart) || IsFar(xEnd) || IsFar(yEnd)) {
        path(cr_);
        FillAndStroke(chord, true);
        return;
    }
    const int reach = pen_.Width() + 2;
    DrawShape(ShapeCache::Key{chord ? 5 : 4, right - left, bottom - top, xStart - left, yStart - top, xEnd - left,
                              yEnd - top, PenFlags(chord, true)},
              left, top,
              Rect{std::min(left, right) - reach, std::min(top, bottom) - reach, std::max(left, right) + reach,
                   std::max(top, bottom) + reach},
              chord, true, path);
}

void Canvas::FillRect(const Rect& rect, const Brush& brush) {
    if (!brush.IsHollow()) FillSolidRect(rect, brush.GetColour());
}

void Canvas::FillSolidRect(const Rect& rect, Colour colour) {
    if (!cr_) return;
    const int l = std::max(rect.left, clip_.left), t = std::max(rect.top, clip_.top);
    const int r = std::min(rect.right, clip_.right), b = std::min(rect.bottom, clip_.bottom);
    if (r <= l || b <= t) return;
    const std::uint32_t p = Picture::ToPixel(colour);
    target_->BeginAccess();
    // Row by row: a fill stores only, where a copy of the first row would
    // load as much as it stores.
    for (int y = t; y < b; ++y) FillPixels(target_->Row(y) + l, r - l, p);
    target_->EndAccess(l, t, r - l, b - t);
}

void Canvas::RefillWrittenSince(const Rect& rect, Colour colour, std::uint64_t stamp, const RowCover* cover) {
    if (!cr_) return;
    target_->WrittenSince(stamp, rect, refill_);
    if (refill_.empty()) return;
    const std::uint32_t p = Picture::ToPixel(colour);
    const bool covered = cover && !cover->IsEmpty();
    // The cost of filling a row of `width` pixels: a call's worth, then as
    // much again for every 48 pixels (the stores reach memory, slower than
    // the instructions that make them).
    constexpr long long kRowCall = 24;
    const auto rowsCost = [](const Rect& r) { return static_cast<long long>(r.Height()) * (kRowCall + r.Width() / 2); };
    Rect bounds;
    long long partsCost = 0;
    for (const Rect& whole : refill_) {
        const Rect part = whole.Clipped(clip_);
        if (part.IsEmpty()) continue;
        partsCost += rowsCost(part);
        bounds = bounds.Joined(part);
    }
    if (bounds.IsEmpty()) return;
    const auto fillRows = [this, p, covered, cover](const Rect& part) {
        for (int y = part.top; y < part.bottom; ++y) {
            std::uint32_t* row = target_->Row(y);
            if (covered)
                cover->ForEachUncovered(y, part.left, part.right,
                                        [row, p](int from, int to) { FillPixels(row + from, to - from, p); });
            else
                FillPixels(row + part.left, part.Width(), p);
        }
    };
    // One access for all the parts: each stamped as written, Cairo told of
    // their bounds once. Many small parts (ticks, the cells of a text) cost
    // more to fill one by one than the rows of their bounds: all the pixels
    // between them are of the colour already, and only the parts are stamped.
    target_->BeginAccess();
    const bool byBounds = rowsCost(bounds) < partsCost;
    if (byBounds) fillRows(bounds);
    for (const Rect& whole : refill_) {
        const Rect part = whole.Clipped(clip_);
        if (part.IsEmpty()) continue;
        if (!byBounds) fillRows(part);
        target_->NoteWrite(part);
    }
    target_->EndAccessNoted(bounds.left, bounds.top, bounds.Width(), bounds.Height());
}

void Canvas::TextRun(int x, int y, const char* text, int length, int escapement) {
    if (!cr_ || !text) return;
    if (length < 0) length = static_cast<int>(std::strlen(text));
    if (length == 0 || IsFar(x) || IsFar(y)) return;
    const Font& font = *GetFont();
    cairo_scaled_font_t* sf = font.ScaledFont(font.Escapement() + escapement);
    if (!sf) return;
    const int e = ((font.Escapement() + escapement) % 3600 + 3600) % 3600;
    const double angle = e * M_PI / 1800.0;
    const double ux = e ? std::cos(angle) : 1.0, uy = e ? -std::sin(angle) : 0.0;
    const double vx = -uy, vy = ux;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);

    if (backMode_ == BackgroundMode::Opaque) {
        const int w = font.TextWidth(text, length), h = font.Height();
        if (e == 0) {
            FillSolidRect(Rect{x, y, x + w, y + h}, backColour_);
        } else {
            cairo_move_to(cr_, x, y);
            cairo_line_to(cr_, x + ux * w, y + uy * w);
            cairo_line_to(cr_, x + ux * w + vx * h, y + uy * w + vy * h);
            cairo_line_to(cr_, x + vx * h, y + vy * h);
            cairo_close_path(cr_);
            SetSource(backColour_);
            NoteExtents(false);
            cairo_fill(cr_);
        }
    }

    const double bx = x + vx * font.Ascent(), by = y + vy * font.Ascent();
    TextCache& cache = TextCache::Instance();
    if (cache.IsEnabled()) {
        CachedGlyphs(font, sf, e, bx, by, ux, uy, p, length);
        return;
    }
    cairo_glyph_t glyphs[kGlyphBatch];
    cairo_set_scaled_font(cr_, sf);
    SetSource(textColour_);
    long long pen = 0;
    int i = 0;
    while (i < length) {
        int n = 0;
        for (; n < kGlyphBatch && i < length; ++n, ++i) {
            glyphs[n].index = font.Glyph(p[i]);
            glyphs[n].x = bx + ux * static_cast<double>(pen);
            glyphs[n].y = by + uy * static_cast<double>(pen);
            pen += font.Advance(p[i]);
        }
        target_->NoteWrite(clip_);  // glyphs through Cairo: anywhere in the clip
        cairo_show_glyphs(cr_, glyphs, n);
        if (pen > kFar) break;
    }
}

// The glyphs at the places Cairo would put them (the same positions, rounded
// to the pixel grid as Cairo rounds them), painted from the text cache; a
// glyph the cache does not keep is drawn through Cairo after the others,
// which changes nothing as every glyph paints the one text colour.
void Canvas::CachedGlyphs(const Font& font, _cairo_scaled_font* sf, int escapement, double bx, double by,
                          double ux, double uy, const unsigned char* text, int length) {
    if (clip_.IsEmpty()) return;
    TextCache& cache = TextCache::Instance();
    const std::uint32_t ink = Picture::ToPixel(textColour_);
    cairo_glyph_t glyphs[kGlyphBatch];
    int pending = 0;
    Rect dirty{clip_.right, clip_.bottom, clip_.left, clip_.top};
    auto endAccess = [&] {
        if (!dirty.IsEmpty()) target_->EndAccess(dirty.left, dirty.top, dirty.Width(), dirty.Height());
        dirty = Rect{clip_.right, clip_.bottom, clip_.left, clip_.top};
    };
    auto drawPending = [&] {
        endAccess();
        cairo_set_scaled_font(cr_, sf);
        SetSource(textColour_);
        target_->NoteWrite(clip_);
        cairo_show_glyphs(cr_, glyphs, pending);
        pending = 0;
        target_->BeginAccess();
    };

    std::unique_lock<std::mutex> lock = cache.Lock();
    target_->BeginAccess();
    long long pen = 0;
    for (int i = 0; i < length; ++i) {
        const double gx = bx + ux * static_cast<double>(pen), gy = by + uy * static_cast<double>(pen);
        const RunImage& glyph = cache.Find(font.Serial(), escapement, text[i], sf, font.Glyph(text[i]));
        if (glyph.kept) {
            PaintRuns(glyph, TextCache::RoundPosition(gx), TextCache::RoundPosition(gy), *target_, clip_, ink, dirty);
        } else {
            glyphs[pending++] = cairo_glyph_t{font.Glyph(text[i]), gx, gy};
            if (pending == kGlyphBatch) drawPending();
        }
        pen += font.Advance(text[i]);
        if (pen > kFar) break;
    }
    if (pending > 0) drawPending();
    endAccess();
}

void Canvas::TextOut(int x, int y, const char* text, int length) { TextRun(x, y, text, length, 0); }

void Canvas::TextOutTurned(int x, int y, const char* text, int length, int escapement) {
    TextRun(x, y, text, length, escapement);
}

Size Canvas::GetTextExtent(const char* text, int length) const {
    const Font& font = *GetFont();
    return Size{font.TextWidth(text, length), font.Height()};
}

namespace {
// The part of a copy inside the source picture and the clip: source and
// destination moved together; false when nothing is left.
bool TrimCopy(long long& sx, long long& sy, long long& dx, long long& dy, long long& w, long long& h,
              const Picture& source, const Rect& clip) {
    auto trim = [](long long& s, long long& d, long long& len, long long sMax, long long dMin, long long dMax) {
        if (s < 0) {
            d -= s;
            len += s;
            s = 0;
        }
        if (d < dMin) {
            s += dMin - d;
            len -= dMin - d;
            d = dMin;
        }
        len = std::min(len, sMax - s);
        len = std::min(len, dMax - d);
    };
    trim(sx, dx, w, source.Width(), clip.left, clip.right);
    trim(sy, dy, h, source.Height(), clip.top, clip.bottom);
    return w > 0 && h > 0;
}
}  // namespace

bool Canvas::BitBlt(int x, int y, int width, int height, const Picture& source, int xSource, int ySource) {
    if (!cr_ || !source.IsValid() || width <= 0 || height <= 0) return false;
    long long sx = xSource, sy = ySource, dx = x, dy = y, w = width, h = height;
    if (!TrimCopy(sx, sy, dx, dy, w, h, source, clip_)) return false;
    source.BeginAccess();
    target_->BeginAccess();
    const bool upwards = &source == target_ && dy > sy;
    for (long long i = 0; i < h; ++i) {
        const long long row = upwards ? h - 1 - i : i;
        std::memmove(target_->Row(static_cast<int>(dy + row)) + dx, source.Row(static_cast<int>(sy + row)) + sx,
                     static_cast<size_t>(w) * 4);
    }
    target_->EndAccess(static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(w), static_cast<int>(h));
    return true;
}

Rect Canvas::CopyChanged(int x, int y, int width, int height, const Picture& source, int xSource, int ySource) {
    if (!cr_ || !source.IsValid() || &source == target_ || width <= 0 || height <= 0) return Rect{};
    long long sx = xSource, sy = ySource, dx = x, dy = y, w = width, h = height;
    if (!TrimCopy(sx, sy, dx, dy, w, h, source, clip_)) return Rect{};
    source.BeginAccess();
    target_->BeginAccess();
    const size_t bytes = static_cast<size_t>(w) * 4;
    int first = -1, last = -1;
    for (long long i = 0; i < h; ++i) {
        std::uint32_t* to = target_->Row(static_cast<int>(dy + i)) + dx;
        const std::uint32_t* from = source.Row(static_cast<int>(sy + i)) + sx;
        if (std::memcmp(to, from, bytes) == 0) continue;
        std::memcpy(to, from, bytes);
        if (first < 0) first = static_cast<int>(dy + i);
        last = static_cast<int>(dy + i);
    }
    if (first < 0) return Rect{};
    const Rect changed{static_cast<int>(dx), first, static_cast<int>(dx + w), last + 1};
    target_->EndAccess(changed.left, changed.top, changed.Width(), changed.Height());
    return changed;
}

void Canvas::AddDamage(const Rect& rect) {
    if (!cr_) return;
    damage_.Add(Rect{std::max(0, rect.left), std::max(0, rect.top), std::min(target_->Width(), rect.right),
                     std::min(target_->Height(), rect.bottom)});
}

bool Canvas::BitBlt(int x, int y, int width, int height, const Canvas& source, int xSource, int ySource) {
    if (!source.target_) return false;
    return BitBlt(x, y, width, height, *source.target_, xSource, ySource);
}

bool Canvas::StretchBlt(int x, int y, int width, int height, const Picture& source, int xSource, int ySource,
                        int sourceWidth, int sourceHeight) {
    if (!cr_ || !source.IsValid() || &source == target_) return false;
    if (width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0) return false;
    if (IsFar(x) || IsFar(y) || IsFar(width) || IsFar(height) || IsFar(xSource) || IsFar(ySource)) return false;
    // Destination (u, v) shows source (xs + (u - x) sw / w, ys + (v - y) sh / h).
    const double fx = static_cast<double>(sourceWidth) / width, fy = static_cast<double>(sourceHeight) / height;
    cairo_matrix_t m;
    cairo_matrix_init(&m, fx, 0, 0, fy, xSource - x * fx, ySource - y * fy);
    cairo_set_source_surface(cr_, source.Surface(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr_);
    cairo_pattern_set_matrix(pattern, &m);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    const int l = std::min(x, x + width), r = std::max(x, x + width);
    const int t = std::min(y, y + height), b = std::max(y, y + height);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr_, l, t, r - l, b - t);
    target_->NoteWrite(Rect{l, t, r, b});
    cairo_fill(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    SetSource(0);
    return true;
}

Colour Canvas::GetPixel(int x, int y) const { return target_ && cr_ ? target_->GetPixel(x, y) : kInvalidColour; }

void Canvas::SetPixel(int x, int y, Colour colour) {
    if (!cr_ || x < clip_.left || x >= clip_.right || y < clip_.top || y >= clip_.bottom) return;
    target_->SetPixel(x, y, colour);
}

}  // namespace draw
