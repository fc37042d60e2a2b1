#pragma once
// The pixels of the canvas's Cairo shapes (wide lines, ellipses, arcs and
// chords), kept as runs for the shapes a display draws again and again: its
// scales, rings and frames. A shape is named by its kind, its size and points
// relative to an anchor corner and its pen and fill (not their colours), so
// the same shape anywhere on the picture is one entry. A shape is kept the
// second time it is drawn; a shape drawn once (a moving needle) costs only
// its entry. Drawing without antialiasing inks whole pixels only, so the runs
// paint in each colour exactly what Cairo paints. A shape that reaches the
// clip is kept too, but only for its own place and clip (Cairo cuts a clipped
// shape a little differently from cutting whole pixels of the unclipped one):
// a range ring larger than the map, a mask around it. Bounded by a number of
// shapes, the least recently used going first. One cache for the process.
#include <array>
#include <cstddef>
#include <cstdint>

#include "PixelRuns.h"
#include "RunCache.h"

namespace draw {

// A drawing's parts in their order: the fill, the gaps of an opaque dashed
// one-pixel pen, the pen.
struct CachedShape {
    enum Layer { kFill, kGaps, kPen, kLayers };
    bool seen = false;  // drawn once through Cairo
    bool made = false;  // its runs made (kept or not)
    bool kept = false;
    RunImage layers[kLayers];
};

// Kind, size, points, pen flags; for a shape cut by the clip also its place
// and the clip (from kClippedKey on).
using ShapeKey = std::array<std::int32_t, 16>;
constexpr int kClippedKey = 8;

struct ShapeKeyHash {
    std::size_t operator()(const ShapeKey& key) const {
        std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
        for (std::int32_t v : key) h = (h ^ static_cast<std::uint32_t>(v)) * 1099511628211ULL;
        return static_cast<std::size_t>(h);
    }
};

class ShapeCache : public RunCache<ShapeKey, CachedShape, ShapeKeyHash> {
public:
    using Shape = CachedShape;
    using Key = ShapeKey;
    static constexpr int kFill = CachedShape::kFill;
    static constexpr int kGaps = CachedShape::kGaps;
    static constexpr int kPen = CachedShape::kPen;
    static constexpr int kLayers = CachedShape::kLayers;
    static constexpr std::size_t kDefaultCapacity = 1024;
    // Larger shapes are drawn through Cairo every time.
    static constexpr int kMaxSide = 1024;
    static constexpr std::size_t kMaxRuns = 4096;

    static ShapeCache& Instance();

    // The shape's entry, a new one the first time. Under Lock(); valid until
    // the next Find.
    Shape& Find(const Key& key) {
        bool found = false;
        return Entry(key, found);
    }

private:
    ShapeCache() : RunCache(kDefaultCapacity) {}
};

}  // namespace draw
