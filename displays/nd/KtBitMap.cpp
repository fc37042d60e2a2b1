/*
 * Paints terrain cells by copying one pattern, either once over the cell or repeatedly on a
 * jittered grid. SetJitter fills the offsets and SetCell stores the range from which Subdivisions
 * sizes the grid, so both come before DrawCell.
 */
#include "KtBitMap.h"

#include "DisplayMath.h"

namespace {
const char kSourceIdent[] = "%Z% KtBitMap KT-P-0001-03-1181 KtBitMap.cpp 1.1";

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

KtBitMap::KtBitMap() : BitMapItem(kSourceIdent, kSourceIdent) {}

void KtBitMap::SetJitter(double scale, int a, int b) {
    // At scale 1.0 the multiplier is 3, so with a and b of 1 the first offset is -3, -6.
    const int m = displaymath::Trunc(3.0 * scale);
    static const int kTable[10][2] = {{-1, -2}, {2, 1}, {-4, 2}, {3, 1}, {2, -3}, {-4, 1}, {3, 3}, {2, -2}, {1, -1}, {1, -3}};
    for (int k = 0; k < 10; ++k) jitter_[k] = {kTable[k][0] * a * m, kTable[k][1] * b * m};
    Load();
}

void KtBitMap::SetCell(const draw::Rect& r, int range) {
    cellWidth_ = r.right - r.left;
    cellHeight_ = r.bottom - r.top;
    range_ = range;
}

// Range 10 with detail 50 gives 5; an unlisted range, or a detail below the divisor, gives 0 and
// is held at 1, a whole-cell copy.
int KtBitMap::Subdivisions(int detail) const {
    int n = 0;
    switch (range_) {
        case 5:
        case 10: n = detail / 10; break;
        case 20: n = detail / 20; break;
        case 40: n = detail / 30; break;
        case 80:
        case 160:
        case 320: n = 1; break;
        default: n = 0; break;
    }
    return Clamp(n, 1, 10);
}

void KtBitMap::DrawCell(const draw::Rect& r, int density, int detail) {
    const int n = Subdivisions(detail);
    if (n == 1) {
        Blit(r);
        return;
    }
    density = Clamp(density, 0, 100);
    cellWidth_ = r.right - r.left;
    cellHeight_ = r.bottom - r.top;
    const int w = cellWidth_ / n, h = cellHeight_ / n;
    // Growth per side: a copy 20 wide at density 50 gains 5 pixels left and right.
    const int growX = density * w / 200, growY = density * h / 200;
    int k = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (++k > 9) k = 0;
            // Skips row 0, column 0 and products divisible by 4: a grid of 5 paints 8 of its 25
            // places. k has already advanced, so skipped places use up offsets too.
            if ((i * j) % 4 == 0) continue;
            const int left = r.left + jitter_[j].x + w * i, top = r.top + jitter_[k].y + h * j;
            Blit(draw::Rect{left - growX, top - growY, left + w + growX, top + h + growY});
        }
        ++k;
    }
}

void KtBitMap::EdgeStrips(const draw::Rect& r, int width, int height) {
    // At least one pixel, so strips survive in cells under 20 pixels.
    const int dx = Clamp(width / 20, 1, 200), dy = Clamp(height / 20, 1, 100);
    Blit({r.left - dx, r.top + dy, r.left + 18 * dx, r.bottom - dy});
    Blit({r.right - 2 * dx, r.top + dy, r.right + dx, r.bottom - dy});
    Blit({r.left + dx, r.top - dy, r.left + 20 * dx, r.top});
    Blit({r.left + dx, r.bottom - dy, r.left + 20 * dx, r.bottom + dy});
}

void KtBitMap::DrawNoDataCell(const draw::Rect& r, int detail) {
    const int width = r.right - r.left, height = r.bottom - r.top;
    Blit(r);
    if (detail == 50 || detail == 100) EdgeStrips(r, width, height);
    if (detail == 100) EdgeStrips({r.left + width / 10, r.top + height / 10, r.right + width / 10, r.bottom + height / 10}, width, height);
}
