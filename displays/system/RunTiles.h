#pragma once
// The write tiles of a picture that a fixed set of pixel runs touches, kept
// as runs of tiles along each row of tiles: a drawing put back from runs
// stamps what it wrote a few tile runs at a time rather than a run at a time,
// and stamps no tile it did not write.
#include <cstdint>
#include <vector>

#include "DrawTypes.h"

namespace draw {
class Picture;
}

class RunTiles {
public:
    void Clear();
    // A run of pixels [left, right) on row y (left < right, all of it on the picture).
    void Add(int y, int left, int right);
    // After the last Add: the tile runs sorted and joined.
    void Finish();
    // Stamps the tiles with the stamp (from the picture's NewWriteStamp).
    void Stamp(const draw::Picture& picture, std::uint64_t stamp) const;
    // The bounds of the runs added.
    const draw::Rect& GetBounds() const { return bounds_; }
    std::size_t GetTileRunCount() const { return spans_.size(); }

private:
    // y: the tile row's top; [left, right): its pixels, whole tiles.
    struct Span {
        std::int32_t y, left, right;
    };
    std::vector<Span> spans_;
    draw::Rect bounds_;
    bool empty_ = true;
};
