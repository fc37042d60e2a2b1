#pragma once
// The runs of pixels a drawing paints within an area, found by drawing it
// twice there over two colours no display uses: a pixel is painted when it
// shows something other than the colour under it. The area gets its pixels
// back afterwards and the canvas its clip. A drawing is refused when a painted
// pixel comes out differently over the two colours (it mixes with what lies
// under it), or lies on an edge of the area beyond which the drawing might go
// on; which edges those are is the caller's to say.
#include <cstdint>
#include <functional>
#include <vector>

#include "DrawTypes.h"

namespace draw {
class Canvas;
class Picture;
}  // namespace draw

class KeptRuns {
public:
    // Painted pixels side by side in a row; with Colours::kEach theirs start
    // at GetPixels()[first].
    struct Run {
        std::int32_t x, y, length;
        std::uint32_t first;
    };
    // The edges of the area a painted pixel may not touch.
    enum class Edges {
        kAll,         // every edge
        kNotClipped,  // those the clip (cut to the picture) does not lie on as well
        kNotCut,      // those where neither the clip nor the picture cuts the area asked for
    };
    enum class Colours {
        kEach,  // each painted pixel the same over both colours, its unused alpha
                // byte aside; the pixels of the second drawing are kept
        kOne,   // the colour of every painted pixel the same over both and all
                // of them one colour, alpha aside; at least one painted
    };

    // Draws twice within the area (cut to the canvas's clip and picture). True
    // when the drawing was kept; otherwise nothing is kept.
    bool Record(draw::Canvas& canvas, const draw::Rect& area, Edges edges, Colours colours,
                const std::function<void()>& draw);
    void Clear();
    const std::vector<Run>& GetRuns() const { return runs_; }
    const std::vector<std::uint32_t>& GetPixels() const { return pixels_; }
    // With Colours::kOne: the colour painted, with the alpha byte of the
    // second drawing, the one a drawing leaves once its shapes are cached.
    std::uint32_t GetColour() const { return colour_; }
    // The area recorded in: the one asked for, cut to the clip and picture.
    const draw::Rect& GetArea() const { return area_; }
    // Puts the kept pixels of the runs back within the clip, noting as written
    // with the stamp the pixels written only.
    void PutBackClipped(draw::Picture& picture, const draw::Rect& clip, std::uint64_t stamp) const;

private:
    std::vector<Run> runs_;
    std::vector<std::uint32_t> pixels_;
    std::uint32_t colour_ = 0;
    draw::Rect area_;
};
