#pragma once
// A drawing that paints its pixels in one colour whatever lay under them (a
// solid strip, filled triangles), kept as the runs of pixels it paints:
// filling the runs again gives the picture the drawing would give, without
// the drawing's cost. A drawing that paints more than one colour, mixes any
// pixel with what lies under it or reaches the edge of the area it was
// recorded in is not kept.
#include <cstdint>
#include <functional>
#include <vector>

#include "DrawTypes.h"
#include "KeptRuns.h"

namespace draw {
class Canvas;
class Picture;
}  // namespace draw

class KeptMask {
public:
    // Draws twice within the area (cut to the canvas's clip and picture),
    // over two colours no display uses, then gives the area back its pixels
    // and the canvas its clip. True when the drawing was kept.
    bool Record(draw::Canvas& canvas, const draw::Rect& area, const std::function<void()>& draw);
    void Clear();
    bool IsKept() const { return kept_; }
    std::size_t GetRunCount() const { return runs_.GetRuns().size(); }
    // Fills the runs again, stamping the write tiles of the pixels written.
    // False (and nothing drawn) when nothing is kept for this canvas's
    // picture and clip: the caller then draws.
    bool Draw(draw::Canvas& canvas) const;

private:
    KeptRuns runs_;
    // The rectangles whose write tiles the runs touch.
    std::vector<draw::Rect> stamps_;
    draw::Rect bounds_;
    std::uint32_t pixel_ = 0;
    draw::Rect clip_;
    const draw::Picture* picture_ = nullptr;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    bool kept_ = false;
};
