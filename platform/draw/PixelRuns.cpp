/*
 * Turns an alpha picture into solid runs relative to an anchor, and paints such runs back in one
 * colour at another anchor. ReadRuns accepts a picture only if its ink is fully opaque, since a
 * run holds no alpha. PaintRuns has a direct path for images wholly inside the clip when no write
 * stamp is wanted, and a path that cuts each run and stamps the tiles it touches.
 */
#include "PixelRuns.h"

#include <algorithm>
#include <cstddef>

#include "Picture.h"

namespace draw {

bool ReadRuns(const std::uint8_t* alpha, int stride, int width, int height, int originX, int originY,
              RunImage& image, bool edgesCut) {
    image = RunImage{};
    // Starts inside out, so the first run sets all four sides through min and max.
    Rect box{width, height, -1, -1};
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = alpha + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && row[x] == 0xFF) ++x;
            const bool atEdge = start == 0 || x == width || y == 0 || y == height - 1;
            // The run stopped at a pixel that is neither clear nor opaque, as at the third of FF
            // FF 80. A partly inked pixel at the start gives a run of length zero and is caught
            // here too, so no empty run is stored.
            if ((x < width && row[x] != 0) || (atEdge && !edgesCut)) {
                image.runs = {};
                return false;
            }
            // Offsets from the anchor must fit in 16 signed bits, and lengths in 16 unsigned ones.
            image.runs.push_back(PixelRun{static_cast<std::int16_t>(y - originY),
                                          static_cast<std::int16_t>(start - originX),
                                          static_cast<std::uint16_t>(x - start)});
            box.left = std::min(box.left, start);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    image.box = image.runs.empty()
                    ? Rect{}
                    : Rect{box.left - originX, box.top - originY, box.right - originX, box.bottom - originY};
    image.runs.shrink_to_fit();
    image.kept = true;
    return true;
}

void PaintRuns(const RunImage& image, int x, int y, Picture& target, const Rect& clip, std::uint32_t pixel,
               Rect& dirty, std::uint64_t stamp) {
    const Rect whole{x + image.box.left, y + image.box.top, x + image.box.right, y + image.box.bottom};
    const Rect box = whole.Clipped(clip);
    if (box.IsEmpty()) return;
    // A stamp rules this path out because it never calls NoteSpan.
    if (!stamp && box == whole) {
        // Wholly inside the clip (most glyphs): every run painted as it is,
        // without cutting it to the clip.
        const std::ptrdiff_t stride = target.Stride() / static_cast<std::ptrdiff_t>(sizeof(std::uint32_t));
        std::uint32_t* const pixels = target.Row(0);
        // With 100 pixels a row, an anchor at (5, 10) is index 1005; a run with dy -2 and dx 3
        // starts at 1005 - 200 + 3 = 808, which is row 8, column 8.
        const std::ptrdiff_t anchor = static_cast<std::ptrdiff_t>(y) * stride + x;
        for (const PixelRun& run : image.runs)
            FillPixels(pixels + (anchor + static_cast<std::ptrdiff_t>(run.dy) * stride + run.dx), run.length, pixel);
    } else {
        // The last two spans of tiles stamped, in one tile row: the runs of a
        // ring's rows (a left and a right one) stamp each tile row's tiles once.
        constexpr int kTile = Picture::kWriteTile;
        struct Stamped {
            int tileRow = -1, first = 0, last = -1;
            bool Covers(int r, int a, int b) const { return r == tileRow && a >= first && b <= last; }
        } stamped[2];
        int next = 0;
        for (const PixelRun& run : image.runs) {
            const int row = y + run.dy;
            if (row < box.top || row >= box.bottom) continue;
            const int from = std::max(box.left, x + run.dx);
            const int to = std::min(box.right, x + run.dx + run.length);
            if (from < to) {
                FillPixels(target.Row(row) + from, to - from, pixel);
                if (stamp) {
                    // The right end is exclusive, hence to - 1: pixels 16 to 40 touch tiles 2 to
                    // 4, not 5.
                    const int tileRow = row / kTile, first = from / kTile, last = (to - 1) / kTile;
                    if (!stamped[0].Covers(tileRow, first, last) && !stamped[1].Covers(tileRow, first, last)) {
                        target.NoteSpan(row, from, to, stamp);
                        stamped[next] = Stamped{tileRow, first, last};
                        // Alternates between the two slots, so the older entry is the one
                        // replaced.
                        next ^= 1;
                    }
                }
            }
        }
    }
    // Grows by the clipped bounds, not run by run. An all-zero rectangle passed as dirty would
    // stretch to the picture's origin.
    dirty.left = std::min(dirty.left, box.left);
    dirty.top = std::min(dirty.top, box.top);
    dirty.right = std::max(dirty.right, box.right);
    dirty.bottom = std::max(dirty.bottom, box.bottom);
}

}  // namespace draw
