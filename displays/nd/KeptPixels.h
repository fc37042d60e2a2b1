#pragma once
// The pixels a drawing paints, kept as runs of painted pixels, for a drawing
// whose every pixel comes out the same whatever lay under it (the displays
// draw without antialiasing: lines, arcs and texts paint whole pixels).
// Putting the runs back gives the picture the drawing would give, at the cost
// of a copy. A drawing that mixes any pixel with what lies under it, or that
// reaches an edge of its area that the clip does not also cut, is not kept.
#include <cstdint>
#include <functional>
#include <vector>

#include "DrawTypes.h"
#include "KeptRuns.h"
#include "RunTiles.h"

namespace draw {
class Canvas;
class Picture;
}

class KeptPixels {
public:
    // Draws twice within the area (cut to the canvas's clip and picture),
    // over two colours no display uses, then gives the area back its pixels
    // and the canvas its clip. True when the drawing was kept.
    bool Record(draw::Canvas& canvas, const draw::Rect& area, const std::function<void()>& draw);
    void Clear();
    bool IsKept() const { return kept_; }
    std::size_t GetRunCount() const { return runs_.GetRuns().size(); }
    // Puts the runs back within the canvas's clip, noting as written only the
    // pixels written.
    void Draw(draw::Canvas& canvas) const;
    // Puts the runs back without stamping them (see the definition): a
    // drawing left where it lies leaves its tiles unwritten. False, with
    // nothing done, where the clip is not the recording's.
    bool DrawInPlace(draw::Canvas& canvas) const;
    // Notes the tiles of the runs as written, so that a clear of what was
    // written since takes them.
    void NoteRunsWritten(const draw::Picture& picture) const;

private:
    // The runs copied whole into the picture (within the recording's clip),
    // Cairo told of their bounds; stamping is the caller's.
    void CopyRuns(draw::Picture& picture) const;

    KeptRuns runs_;
    RunTiles tiles_;  // the write tiles of the runs, and the rectangle round them
    draw::Rect clip_;  // the canvas's clip (in the picture) at the recording
    bool kept_ = false;
};
