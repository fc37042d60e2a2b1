// Sky, ground and caps of the ball: the ellipse and the chords of its
// bounding square, filled with the brush and outlined with the pen as the
// device context's Ellipse and Chord do, written straight into the target's
// rows (the curve filling of the general drawing calls costs the most of
// a whole frame).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ADIBall.h"
#include "Canvas.h"
#include "DisplayMath.h"
#include "Picture.h"
#include "RowCover.h"

namespace {
constexpr double kTwoPi = 6.283185307179586;

struct Disc {
    double cx, cy, rx, ry;
    int top, bottom;  // rows, bottom exclusive
};

Disc DiscOf(const draw::Rect& square) {
    const double l = square.left, t = square.top, r = square.right, b = square.bottom;
    return Disc{(l + r) / 2.0, (t + b) / 2.0, (r - l) / 2.0, (b - t) / 2.0, square.top, square.bottom};
}

// The pixels of a row whose centres lie in the ellipse: [left, right).
bool ComputeRowSpan(const Disc& d, int y, int& left, int& right) {
    if (y < d.top || y >= d.bottom || d.rx <= 0.0 || d.ry <= 0.0) return false;
    const double dy = (y + 0.5 - d.cy) / d.ry;
    if (dy < -1.0 || dy > 1.0) return false;
    const double half = d.rx * std::sqrt(1.0 - dy * dy);
    left = displaymath::Trunc(std::ceil(d.cx - half - 0.5));
    right = displaymath::Sum(displaymath::Trunc(std::floor(d.cx + half - 0.5)), 1);
    return right > left;
}

// Where the ray from the centre through (x, y) meets the ellipse.
void OnEllipse(const Disc& d, double x, double y, double& ex, double& ey) {
    const double dx = x - d.cx, dy = y - d.cy;
    const double n = std::hypot(dx / d.rx, dy / d.ry);
    if (!(n > 0.0)) {
        ex = d.cx + d.rx;
        ey = d.cy;
        return;
    }
    ex = d.cx + dx / n;
    ey = d.cy + dy / n;
}
}  // namespace

void ADIBall::ComputeRowSpans() {
    const Disc d = DiscOf(square_);
    const int rows = square_.bottom > square_.top ? square_.bottom - square_.top : 0;
    rowSpans_.assign(static_cast<std::size_t>(rows), RowSpan{0, 0, 0, 0});
    for (int i = 0; i < rows; ++i) {
        int left = 0, right = 0;
        if (ComputeRowSpan(d, square_.top + i, left, right))
            rowSpans_[static_cast<std::size_t>(i)] = {left, right, right, left};
    }
    // Rim: the pixels of a row that have no neighbour inside above or below.
    for (int i = 0; i < rows; ++i) {
        RowSpan& span = rowSpans_[static_cast<std::size_t>(i)];
        const int y = square_.top + i;
        int upLeft = 0, upRight = 0, downLeft = 0, downRight = 0;
        if (span.right > span.left && SpanOf(y - 1, upLeft, upRight) && SpanOf(y + 1, downLeft, downRight)) {
            span.innerLeft = std::max(span.left + 1, std::max(upLeft, downLeft));
            span.innerRight = std::min(span.right - 1, std::min(upRight, downRight));
        }
    }
}

bool ADIBall::SpanOf(int y, int& left, int& right) const {
    if (y < square_.top || y >= square_.bottom) return false;
    const RowSpan& span = rowSpans_[static_cast<std::size_t>(y - square_.top)];
    left = span.left;
    right = span.right;
    return right > left;
}

void ADIBall::AddSkyCover(const draw::Canvas* dc, draw::RowCover& cover) const {
    const draw::Picture* picture = dc ? dc->GetPicture() : nullptr;
    if (!picture || !picture->IsValid()) return;
    // As PaintRegion fills the whole disc.
    const draw::Rect clip = dc->GetClipRect();
    const int top = std::max(square_.top, clip.top), bottom = std::min(square_.bottom, clip.bottom);
    for (int y = top; y < bottom; ++y) {
        int left = 0, right = 0;
        if (SpanOf(y, left, right)) cover.AddSpan(y, std::max(left, clip.left), std::min(right, clip.right));
    }
}

namespace {
// The chord's half-plane: s(p) = a x + b y + c, kept where sign * s >= 0;
// all of the plane when no chord is given or the arc is the whole ellipse.
struct HalfPlane {
    bool whole = true;
    double a = 0.0, b = 0.0, c = 0.0, sign = 1.0;
    double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;  // the chord's ends on the ellipse
    double yMin = 0.0, yMax = 0.0;                  // the arc's extent down the screen
};

// Whether the arc from `from` falling by `sweep` passes the angle.
bool ArcHas(double from, double sweep, double angle) {
    double t = std::fmod(from - angle, kTwoPi);
    if (t < 0.0) t += kTwoPi;
    return t <= sweep;
}

HalfPlane ChordOf(const Disc& d, const draw::Point* start, const draw::Point* end) {
    HalfPlane h;
    if (!start || !end) return h;
    OnEllipse(d, start->x, start->y, h.ax, h.ay);
    OnEllipse(d, end->x, end->y, h.bx, h.by);
    const double from = std::atan2(h.ay - d.cy, h.ax - d.cx), to = std::atan2(h.by - d.cy, h.bx - d.cx);
    // Counter-clockwise on the screen is a falling angle with y downwards.
    double sweep = std::fmod(from - to, kTwoPi);
    if (sweep <= 1e-9) sweep += kTwoPi;
    if (sweep < kTwoPi - 1e-9 && std::hypot(h.bx - h.ax, h.by - h.ay) > 1e-9) {
        h.whole = false;
        const double mid = from - sweep / 2.0;
        const double mx = d.cx + d.rx * std::cos(mid), my = d.cy + d.ry * std::sin(mid);
        h.a = -(h.by - h.ay);
        h.b = h.bx - h.ax;
        h.c = -(h.a * h.ax + h.b * h.ay);
        h.sign = (h.a * mx + h.b * my + h.c) < 0.0 ? -1.0 : 1.0;
        // The part of the ellipse the chord cuts off lies within the arc's
        // rows: its ends, and the top or bottom of the ellipse if it passes them.
        h.yMin = ArcHas(from, sweep, -kTwoPi / 4.0) ? d.cy - d.ry : std::min(h.ay, h.by);
        h.yMax = ArcHas(from, sweep, kTwoPi / 4.0) ? d.cy + d.ry : std::max(h.ay, h.by);
    }
    return h;
}

// Narrows [from, to) of row y to the pixels whose centres the half-plane
// keeps; false when the row has none (a horizontal chord).
bool KeepRow(const HalfPlane& h, int y, int& from, int& to) {
    if (h.whole) return true;
    const double yc = y + 0.5;
    if (h.a == 0.0) return !(h.sign * (h.b * yc + h.c) < 0.0);
    const double threshold = -(h.b * yc + h.c) / h.a;  // s = 0 at this x
    if (h.sign * h.a > 0.0)
        from = std::max(from, displaymath::Trunc(std::ceil(threshold - 0.5)));
    else
        to = std::min(to, displaymath::Sum(displaymath::Trunc(std::floor(threshold - 0.5)), 1));
    return true;
}

void CopyRun(std::uint32_t* row, const std::vector<std::uint32_t>& pixels, int from, int to) {
    if (to > from) std::memcpy(row + from, pixels.data(), static_cast<std::size_t>(to - from) * sizeof(std::uint32_t));
}
}  // namespace

void ADIBall::PaintRegion(const draw::Point* start, const draw::Point* end, draw::Colour fill, draw::Colour rim,
                          const draw::Point* overStart, const draw::Point* overEnd, draw::Colour overFill) {
    draw::Picture* picture = dc_->GetPicture();
    if (!picture || !picture->IsValid()) return;
    const Disc d = DiscOf(square_);
    const HalfPlane base = ChordOf(d, start, end);
    // The chord over the whole ellipse: its pixels get the second fill in
    // the same pass, where a second pass would fill them twice.
    const bool over = base.whole && overStart && overEnd;
    const HalfPlane second = over ? ChordOf(d, overStart, overEnd) : HalfPlane{};
    const draw::Rect clip =
        dc_->GetClipRect().Clipped(draw::Rect{0, 0, picture->Width(), picture->Height()});
    int top = std::max(d.top, clip.top), bottom = std::min(d.bottom, clip.bottom);
    if (bottom <= top) return;
    if (!base.whole) {
        // Only the rows of the cut-off part, with a row to spare either side
        // for rounding: a cap is a few rows of the ball.
        top = std::max(top, displaymath::Trunc(std::floor(base.yMin)) - 2);
        bottom = std::min(bottom, displaymath::Sum(displaymath::Trunc(std::ceil(base.yMax)), 2));
    }
    const std::uint32_t fillPixel = draw::Picture::ToPixel(fill), rimPixel = draw::Picture::ToPixel(rim);
    const std::uint32_t overPixel = draw::Picture::ToPixel(overFill);
    // Rows are copied from a row of the fill colour (a block copy is several
    // times faster than a pixel loop over the ball's 40,000 pixels).
    const std::size_t width = static_cast<std::size_t>(std::max(0, square_.Width()));
    if (fillRow_.size() != width || (width && fillRow_[0] != fillPixel)) fillRow_.assign(width, fillPixel);
    if (over && (overRow_.size() != width || (width && overRow_[0] != overPixel))) overRow_.assign(width, overPixel);
    picture->BeginAccess();
    // What was written is stamped band by band of the picture's write tiles
    // (a band is one row of tiles): the square's corners outside the disc
    // stay unwritten, and the clear of the next frame leaves them alone.
    // Cairo is told of the whole once.
    constexpr int kBand = draw::Picture::kWriteTile;
    const std::uint64_t stamp = picture->NewWriteStamp();
    int bandTop = top, bandLeft = clip.right, bandRight = clip.left;
    int writtenLeft = clip.right, writtenRight = clip.left, writtenTop = bottom, writtenBottom = top;
    auto endBand = [&](int bandBottom) {
        if (bandRight > bandLeft) {
            picture->NoteSpan(bandTop, bandLeft, bandRight, stamp);
            writtenLeft = std::min(writtenLeft, bandLeft);
            writtenRight = std::max(writtenRight, bandRight);
            writtenTop = std::min(writtenTop, bandTop);
            writtenBottom = std::max(writtenBottom, bandBottom);
        }
        bandTop = bandBottom;
        bandLeft = clip.right;
        bandRight = clip.left;
    };
    for (int y = top; y < bottom; ++y) {
        if (y > bandTop && y % kBand == 0) endBand(y);
        const RowSpan& span = rowSpans_[static_cast<std::size_t>(y - square_.top)];
        const int left = span.left, right = span.right;
        if (right <= left) continue;
        int from = left, to = right;
        if (!KeepRow(base, y, from, to)) continue;
        from = std::max(from, clip.left);
        to = std::min(to, clip.right);
        if (to <= from) continue;
        const int rimLeft = span.innerLeft, rimRight = span.innerRight;
        std::uint32_t* row = picture->Row(y);
        int overFrom = left, overTo = right;
        if (over && KeepRow(second, y, overFrom, overTo)) {
            overFrom = std::max(overFrom, from);
            overTo = std::min(overTo, to);
        } else {
            overFrom = overTo = to;
        }
        if (overTo > overFrom) {
            CopyRun(row, fillRow_, from, overFrom);
            CopyRun(row, overRow_, overFrom, overTo);
            CopyRun(row, fillRow_, overTo, to);
        } else {
            CopyRun(row, fillRow_, from, to);
        }
        for (int x = from; x < std::min(to, rimLeft); ++x) row[x] = rimPixel;
        for (int x = std::max(from, rimRight); x < to; ++x) row[x] = rimPixel;
        bandLeft = std::min(bandLeft, from);
        bandRight = std::max(bandRight, to);
    }
    endBand(bottom);
    if (writtenRight > writtenLeft)
        picture->EndAccessNoted(writtenLeft, writtenTop, writtenRight - writtenLeft, writtenBottom - writtenTop);
    // The chords themselves, with the pen.
    for (const HalfPlane* h : {&base, &second}) {
        if (h->whole) continue;
        dc_->MoveTo(displaymath::Trunc(h->ax), displaymath::Trunc(h->ay));
        dc_->LineTo(displaymath::Trunc(h->bx), displaymath::Trunc(h->by));
    }
}
