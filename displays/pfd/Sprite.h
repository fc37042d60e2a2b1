#pragma once
// A picture that does not change from frame to frame (a fixed scale, the
// dots of a deviation scale), drawn once when its item is placed and kept as
// runs of pixels, so that each frame only copies the runs into the target
// instead of drawing the wide lines and circles again. The pixels are the
// ones the drawing calls made; only what they painted is copied.
#include <cstdint>
#include <functional>
#include <vector>

#include "DrawTypes.h"

class BaseDisplay;
namespace draw {
class Canvas;
}

class Sprite {
public:
    // Draws through the drawing base into a picture covering the box (target
    // coordinates) and keeps what was painted; the base's own target is given
    // back afterwards. The drawing function gets the offset to add to target
    // coordinates.
    using DrawFunction = std::function<void(int dx, int dy)>;
    void Record(BaseDisplay& display, const draw::Rect& box, const DrawFunction& draw);
    void Clear() { runs_.clear(); }

    // Copies the runs into the target within its clip rectangle.
    void Draw(draw::Canvas* target) const;

    bool IsEmpty() const { return runs_.empty(); }
    std::size_t GetRunCount() const { return runs_.size(); }
    const draw::Rect& GetBox() const { return box_; }

private:
    struct Run {
        std::int32_t x, y, length;
        std::uint32_t pixel;
    };
    std::vector<Run> runs_;
    draw::Rect box_;
};
