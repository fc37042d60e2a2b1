#pragma once
// An item of a unit that draws the same pixels while what it draws falls on
// the same pixels (a compass card at a heading, the range rings at a range):
// from its third frame in a row with the same key on, it puts back the
// pixels kept of it instead of drawing (see KeptPixels); an item whose key
// changes at every frame (a turn) is drawn and costs no recording. Off, it
// is drawn at every frame.
#include <cstdint>
#include <functional>
#include <vector>

#include "DrawTypes.h"
#include "KeptPixels.h"

namespace draw {
class Canvas;
}

class KeptItem {
public:
    // Draws the item (paint) or puts back its kept pixels. The key holds what
    // the item's pixels follow from; where it is drawn (the picture and the
    // clip) is added here. The area holds all the item can paint.
    void Draw(draw::Canvas* canvas, std::vector<std::int64_t>& key, const draw::Rect& area,
              const std::function<void()>& paint);
    void SetOn(bool on);
    bool IsOn() const { return on_; }
    bool IsKept() const { return kept_.IsKept(); }

private:
    std::vector<std::int64_t> last_;
    KeptPixels kept_;
    int same_ = 0;          // frames in a row with the key of the last
    bool refused_ = false;  // the drawing of the key could not be kept
    bool on_ = false;
};
