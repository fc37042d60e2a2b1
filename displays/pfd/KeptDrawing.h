#pragma once
// What a drawing paints when every pixel it paints comes out the same
// whatever lay under it (texts on their own black cells, solid rules and
// boxes), kept as runs of painted pixels: putting the runs back gives the picture
// the drawing would give, at the cost of a copy. A drawing that mixes any of
// its pixels with what lies under it, or that reaches the edge of the area
// it was recorded in (and so might reach beyond), is not kept.
#include <cstdint>
#include <functional>

#include "DrawTypes.h"
#include "KeptRuns.h"
#include "RunTiles.h"

namespace draw {
class Canvas;
}

class KeptDrawing {
public:
    // Draws twice within the area (cut to the canvas's clip and picture),
    // over two colours no display uses, and gives the area back its pixels
    // and the canvas its clip. True when the drawing was kept.
    bool Record(draw::Canvas& canvas, const draw::Rect& area, const std::function<void()>& draw);
    void Clear();
    bool IsKept() const { return kept_; }
    // The area the drawing was recorded in (empty when none was kept).
    const draw::Rect& GetArea() const { return runs_.GetArea(); }
    std::size_t GetRunCount() const { return runs_.GetRuns().size(); }
    // Puts the runs back within the canvas's clip, stamping the write tiles
    // of the pixels written only.
    void Draw(draw::Canvas& canvas) const;

private:
    KeptRuns runs_;
    RunTiles tiles_;  // the write tiles of the runs
    bool kept_ = false;
};
