// Copies of strip pictures that follow a value: the scrolling tapes and the
// rolling drum digits.
#include <cmath>

#include "BaseDisplay.h"
#include "Canvas.h"
#include "DisplayMath.h"
#include "Picture.h"

using displaymath::Trunc;

// The picture held by the memory context wins over the plain bitmap. The copies still need
// strip.bitmap even then, because they take their sizes from it.
const draw::Picture* BaseDisplay::StripSource(const ScrollStripRecord& strip) const {
    if (strip.source && strip.source->GetPicture()) return strip.source->GetPicture();
    return strip.bitmap;
}

// Callers must have checked dc_ first, as it is used here without a test.
bool BaseDisplay::CopyFromStrip(int x, int y, int width, int height, const draw::Picture& source, int xSource,
                                int ySource) {
    // The sums are made in 64 bits, so a large source offset cannot overflow before the
    // comparison.
    const long long right = static_cast<long long>(xSource) + width, bottom = static_cast<long long>(ySource) + height;
    // When the wanted part lies partly or wholly outside the strip, the target is first painted
    // with colour 0. The copy follows in either case.
    if (xSource < 0 || ySource < 0 || right > source.Width() || bottom > source.Height())
        dc_->FillSolidRect(Rect{x, y, displaymath::Sum(x, width), displaymath::Sum(y, height)}, 0);
    return dc_->BitBlt(x, y, width, height, source, xSource, ySource);
}

// A vertical strip uses only offset, in pixels from the strip's top, and ignores value. A
// horizontal one ignores offset and works out its own from value, so the finite check comes after
// the vertical case.
bool BaseDisplay::BlitScrolled(double value, const ScrollStripRecord& strip, int offset) {
    const draw::Picture* source = StripSource(strip);
    if (!dc_ || !source || !strip.bitmap || !strip.window) return false;
    const Rect& w = *strip.window;
    if (strip.vertical) return CopyFromStrip(w.left, w.top, strip.bitmap->Width(), w.Height(), *source, 0, offset);
    if (!std::isfinite(value)) return false;
    const int x = Trunc(strip.pixelsPerUnit * (value - strip.origin));
    return CopyFromStrip(w.left, w.top, w.Width(), strip.bitmap->Height(), *source, x, 0);
}

bool BaseDisplay::BlitScrolledCentred(double value, const ScrollStripRecord& strip) {
    if (!std::isfinite(value)) return false;
    // Values fall going down the strip, and half the span puts the value in the middle of the
    // window. With origin 100, value 40, span 20 and 5 pixels per unit, the offset is 5 * (60 -
    // 10) = 250. The value itself sits at row 300, 50 pixels below the top of a 100 pixel window.
    const int offset = Trunc(strip.pixelsPerUnit * ((strip.origin - value) - strip.span / 2.0));
    return BlitScrolled(value, strip, offset);
}

// Gives the place on a digit strip, in digits. The digit stands still for most of a step and rolls
// to the next within the last rollWindow units. With step 100, rollWindow 20 and value 1290, a is
// 0.8, b is 5, n is 12 and d is 2. f is 0.9, so the position is 2 + 0.1 * 5 = 2.5, halfway between
// 2 and 3. After a 9 it climbs towards 10, not back to 0.
bool BaseDisplay::DrumPosition(double value, double step, double rollWindow, double& position) {
    if (!std::isfinite(value) || !std::isfinite(step) || !std::isfinite(rollWindow) || step == 0.0 ||
        rollWindow == 0.0)
        return false;
    const double a = (step - rollWindow) / step;
    const double b = step / rollWindow;
    const double nTrunc = std::trunc(value / step);
    // Bounds the quotient before the cast, since converting an out-of-range double to an integer
    // is undefined.
    if (!std::isfinite(nTrunc) || std::fabs(nTrunc) > 2.0e9) return false;
    const long long n = static_cast<long long>(nTrunc);
    const double f = (value - n * step) / step;
    long long d = n;
    if (d >= 10) d %= 10;  // n modulo 10 for non-negative n; negative n stay as they are
    position = f <= a ? static_cast<double>(d) : d + (f - a) * b;
    return std::isfinite(position);
}

// Only one axis moves and the other offset stays 0. On failure sx and sy are left untouched.
bool BaseDisplay::DrumOffset(double value, const DrumStripRecord& drum, int& sx, int& sy) {
    double p = 0.0;
    if (!DrumPosition(value, drum.step, drum.rollWindow, p)) return false;
    sx = sy = 0;
    // A vertical drum is centred like a tape, with the position in digits taking the place of the
    // value. Origin 10, position 2.5, span 3 and 30 pixels per unit give 30 * (7.5 - 1.5) = 180.
    if (drum.vertical)
        sy = Trunc(drum.pixelsPerUnit * ((drum.origin - p) - drum.span / 2.0));
    else
        sx = Trunc(drum.pixelsPerUnit * (p - drum.origin));
    return true;
}

bool BaseDisplay::BlitDrumDigit(double value, const DrumStripRecord& drum) {
    const draw::Picture* source = StripSource(drum);
    if (!dc_ || !source || !drum.bitmap || !drum.window) return false;
    int sx = 0, sy = 0;
    if (!DrumOffset(value, drum, sx, sy)) return false;
    const Rect& w = *drum.window;
    return CopyFromStrip(w.left, w.top, drum.bitmap->Width(), w.Height(), *source, sx, sy);
}

// Copies from the strip's top left corner without scrolling, so origin, span and pixelsPerUnit
// play no part.
bool BaseDisplay::BlitStrip(const ScrollStripRecord& strip) {
    const draw::Picture* source = StripSource(strip);
    if (!dc_ || !source || !strip.bitmap || !strip.window) return false;
    const Rect& w = *strip.window;
    return dc_->BitBlt(w.left, w.top, strip.bitmap->Width(), w.Height(), *source, 0, 0);
}

bool BaseDisplay::StretchStrip(const ScrollStripRecord& strip) {
    const draw::Picture* source = StripSource(strip);
    if (!dc_ || !source || !strip.bitmap || !strip.window) return false;
    const Rect& w = *strip.window;
    return dc_->StretchBlt(w.left, w.top, strip.bitmap->Width(), w.Height(), *source, 0, 0, w.Width(), w.Height());
}

// The same coordinates serve for source and target, so the source must be laid out like the target
// canvas.
bool BaseDisplay::BlitRect(const Rect& rect, const draw::Canvas* source) {
    if (!dc_ || !source) return false;
    return dc_->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), *source, rect.left, rect.top);
}

bool BaseDisplay::BlitRectFrom(const Rect& rect, const Point& sourcePoint, const draw::Canvas* source) {
    if (!dc_ || !source) return false;
    return dc_->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), *source, sourcePoint.x, sourcePoint.y);
}
